// The game's event bus. A key is a value of an event enumeration, or a text for the few named
// events. The manager keeps one dispatcher per key type; a dispatcher calls the listeners of a key
// highest priority first (equal priorities in the order they were added, so runs repeat), drops
// listeners whose object has been destroyed, fits the argument list to each listener's parameters
// and stops at the first listener that answers true.
#pragma once

#include "framework/core/Singleton.h"

#include "engine/types/Args.h"
#include "engine/types/Type.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace framework {

class EventDispatcher {
public:
    struct EventData {
        uint64_t id = 0;
        engine::EventKey type;
        engine::Ref<engine::Object> obj;
        engine::Object* target = nullptr;  // identity only; nullptr for a free function
        int priority = 0;
        std::string method;
        engine::Invoker invoke;
    };
    struct EventList {
        std::vector<std::shared_ptr<EventData>> events;
        bool needSort = false;
    };

    // keyType: the enumeration, or nullptr for text keys.
    explicit EventDispatcher(const engine::EnumInfo* keyType) : keyType_(keyType) {}

    const engine::EnumInfo* KeyType() const { return keyType_; }

    void AddListener(const engine::EventKey& type, engine::Object* obj, std::string method,
                     engine::Invoker invoke, int priority = 0);
    // By the name of a described method of obj's class; throws std::invalid_argument when the
    // class has none.
    void AddListener(const engine::EventKey& type, engine::Object* obj, std::string_view methodName,
                     int priority = 0);
    // A listener that needs no target object.
    void AddListener(const engine::EventKey& type,
                     std::function<std::any(const engine::Args&)> call, int priority = 0);
    void RemoveListenner(const engine::EventKey& type, const engine::Object* obj,
                         std::string_view methodName);
    void RemoveAllListener(const engine::Object* obj);
    void Dispatch(const engine::EventKey& type, const engine::Args& args = {});

    // The listeners of a key, in calling order (tests and the debugger).
    size_t ListenerCount(const engine::EventKey& type) const;
    // The listeners of every key (a long run's check that listeners do not pile up).
    size_t ListenerCount() const;
    bool HasList(const engine::EventKey& type) const { return events_.count(Key(type)) != 0; }

    static const engine::MethodInfo* GetMethodInfo(const engine::Object& obj,
                                                   std::string_view name);

private:
    using ListKey = std::pair<int64_t, std::string>;
    static ListKey Key(const engine::EventKey& type) {
        return type.IsText() ? ListKey{0, type.text} : ListKey{type.value, {}};
    }
    std::string KeyText(const engine::EventKey& type) const;

    const engine::EnumInfo* keyType_;
    std::map<ListKey, EventList> events_;
    uint64_t nextId_ = 1;
};

class EventManager : public Singleton<EventManager> {
public:
    EventDispatcher& GetDispatcher(const engine::EnumInfo* keyType);
    template <class E>
    EventDispatcher& GetDispatcher() {
        if constexpr (std::is_enum_v<E>) {
            return GetDispatcher(&EnumOf<E>());
        } else {
            return GetDispatcher(nullptr);
        }
    }

    template <class E>
    requires std::is_enum_v<E>
    void Dispatch(E key, const engine::Args& args = {}) {
        GetDispatcher<E>().Dispatch(KeyOf(key), args);
    }
    void Dispatch(std::string_view name, const engine::Args& args = {}) {
        GetDispatcher(nullptr).Dispatch(KeyOf(name), args);
    }

    // Every dispatcher, in the order made.
    const std::vector<std::unique_ptr<EventDispatcher>>& Dispatchers() const {
        return dispatchers_;
    }
    // Removes obj's listeners from every dispatcher.
    void RemoveEverywhere(const engine::Object* obj);

    template <class E>
    static const engine::EnumInfo& EnumOf() {
        const engine::EnumInfo* info = engine::Runtime::Current().Types().FindEnum<E>();
        if (!info) throw std::logic_error("event enumeration not registered");
        return *info;
    }
    template <class E>
    requires std::is_enum_v<E>
    static engine::EventKey KeyOf(E key) {
        return engine::EventKey{&EnumOf<E>(), static_cast<int64_t>(key), {}};
    }
    static engine::EventKey KeyOf(std::string_view name) {
        return engine::EventKey{nullptr, 0, std::string(name)};
    }

private:
    std::vector<std::unique_ptr<EventDispatcher>> dispatchers_;
};

// An event key chosen in scene data: the enumeration's name and the value's name, resolved on
// first use and kept.
class EventItem {
public:
    EventItem() = default;
    EventItem(std::string typeName, std::string valueName = {})
        : type(std::move(typeName)), value(std::move(valueName)) {}

    std::string type;
    std::string value;

    // The key type; nullptr when the name is unknown (looked up again next time).
    const engine::EnumInfo* Type();
    // Throws std::invalid_argument for an unknown type or value name.
    engine::EventKey Value();
    void Dispatch(const engine::Args& args = {});

private:
    const engine::EnumInfo* type_ = nullptr;
    std::optional<int64_t> value_;
};

}  // namespace framework
