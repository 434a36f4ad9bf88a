/*
 * Computes frame times for named channels by multiplying the engine's scaled frame time with
 * stored scales. The functions taking an object first turn it into a channel key and then go
 * through those taking a key; TimeShareBehaviour picks between the two by singleMode. The scales
 * live in one Channels service of the current runtime, so a change reaches its readers at their
 * next call.
 */
#include "kit/timer/TimeShare.h"

#include "engine/Runtime.h"
#include "engine/types/Fields.h"

namespace kit {
namespace TimeShare {

Channels& Tables() { return engine::Runtime::Current().Service<Channels>(); }

float GlobalTimeScale() { return GetTimeScale(DefaultKey); }
void SetGlobalTimeScale(float timeScale) { SetTimeScale(DefaultKey, timeScale); }
float EngineDeltaTime() { return engine::Runtime::Current().Clock().DeltaTime(); }

float GetTimeScale(std::string_view key) {
    return GetValue(Tables().keyScaleDic, key, DefaultValue);
}

namespace {
// The view can point into the table's own string, so it holds only while that entry stays
// unchanged.
std::string_view KeyOf(const engine::Object* obj) {
    if (!obj) return DefaultKey;
    const auto& dic = Tables().objKeyDic;
    auto it = dic.find(obj);
    return it == dic.end() ? DefaultKey : std::string_view(it->second);
}
}  // namespace

float GetTimeScale(const engine::Object* obj) { return GetTimeScale(KeyOf(obj)); }

float GetDeltaTime(std::string_view key) {
    // With a channel at 0.5, the global scale at 0.5 and a frame of 0.02 s this gives 0.005 s.
    return GetTimeScale(key) * GlobalTimeScale() * EngineDeltaTime();
}
float GetDeltaTime(const engine::Object* obj) { return GetDeltaTime(KeyOf(obj)); }

float GetDeltaTimeWithoutGlobal(std::string_view key) {
    return GetTimeScale(key) * EngineDeltaTime();
}
float GetDeltaTimeWithoutGlobal(const engine::Object* obj) {
    return GetDeltaTimeWithoutGlobal(KeyOf(obj));
}

void SetTimeScale(std::string_view key, float timeScale) {
    TryAdd(Tables().keyScaleDic, key, timeScale);
}
void SetTimeScale(const engine::Object* obj, float timeScale) {
    SetTimeScale(std::string(KeyOf(obj)), timeScale);
}

}  // namespace TimeShare

void TimeShareBehaviour::Describe(engine::Type<TimeShareBehaviour>& type) {
    type.Field("Key", &TimeShareBehaviour::key, engine::Optional);
    type.Field("SingleMode", &TimeShareBehaviour::singleMode, engine::Optional);
}

float TimeShareBehaviour::DeltaTime() const {
    return singleMode ? TimeShare::GetDeltaTime(this) : TimeShare::GetDeltaTime(key);
}

float TimeShareBehaviour::DeltaTimeWithoutGlobal() const {
    return singleMode ? TimeShare::GetDeltaTimeWithoutGlobal(this)
                      : TimeShare::GetDeltaTimeWithoutGlobal(key);
}

float TimeShareBehaviour::TimeScale() const {
    return singleMode ? TimeShare::GetTimeScale(this) : TimeShare::GetTimeScale(key);
}

void TimeShareBehaviour::SetTimeScale(float timeScale) {
    if (singleMode) {
        // The qualifier is needed: inside the class, this method's own name hides the functions of
        // the namespace.
        TimeShare::SetTimeScale(this, timeScale);
    } else {
        TimeShare::SetTimeScale(key, timeScale);
    }
}

}  // namespace kit
