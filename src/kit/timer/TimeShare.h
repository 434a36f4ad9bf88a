// Named time-scale channels, so that groups of objects can run slower or faster than the rest,
// with the channel "Global" on top of them all. The channels belong to the run.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/types/Type.h"

#include <map>
#include <string>
#include <string_view>

namespace kit {
namespace TimeShare {

inline constexpr std::string_view DefaultKey = "Global";
inline constexpr float DefaultValue = 1.0f;

struct Channels {
    // No part of the kit maps an object, so every object reads "Global".
    std::map<const engine::Object*, std::string> objKeyDic;
    std::map<std::string, float, std::less<>> keyScaleDic;
};
Channels& Tables();

float GlobalTimeScale();
void SetGlobalTimeScale(float timeScale);
// The engine's scaled frame time.
float EngineDeltaTime();

float GetTimeScale(std::string_view key);
float GetTimeScale(const engine::Object* obj);
// Channel scale times the global scale times the scaled frame time.
float GetDeltaTime(std::string_view key);
float GetDeltaTime(const engine::Object* obj);
// Channel scale times the scaled frame time.
float GetDeltaTimeWithoutGlobal(std::string_view key);
float GetDeltaTimeWithoutGlobal(const engine::Object* obj);
void SetTimeScale(std::string_view key, float timeScale);
// Sets the channel the object reads.
void SetTimeScale(const engine::Object* obj, float timeScale);

// The stored value, or defaultValue for no key or a key not in the map.
template <class Map, class Key>
typename Map::mapped_type GetValue(const Map& dic, const Key& key,
                                   typename Map::mapped_type defaultValue) {
    auto it = dic.find(key);
    return it == dic.end() ? defaultValue : it->second;
}
// Adds or replaces.
template <class Map, class Key>
void TryAdd(Map& dic, const Key& key, typename Map::mapped_type value) {
    auto it = dic.find(key);
    if (it == dic.end()) {
        dic.emplace(typename Map::key_type(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

}  // namespace TimeShare

// A component that reads its channel: by its Key, or in single mode by itself.
class TimeShareBehaviour : public engine::Component {
public:
    static void Describe(engine::Type<TimeShareBehaviour>& type);

    std::string key{TimeShare::DefaultKey};
    bool singleMode = false;

    float DeltaTime() const;
    float DeltaTimeWithoutGlobal() const;
    float TimeScale() const;
    void SetTimeScale(float timeScale);
};

}  // namespace kit
