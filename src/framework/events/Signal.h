// Typed callbacks without keys: a signal keeps a list of listeners and, apart from it, an event of
// subscribers; a dispatch calls the list in order of adding, then the subscribers. Nothing may be
// added or removed while a signal dispatches (std::logic_error). SignalManager hands out one
// shared signal per signal class.
#pragma once

#include "framework/core/Singleton.h"
#include "framework/property/Event.h"

#include "engine/types/Args.h"

#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace framework {

class SignalBase {
public:
    using Handler = std::function<void(const engine::Args&)>;
    // Names a listener for removal: its target object and its method. Free callbacks get a
    // key of their own from AddListener.
    struct Key {
        const void* target = nullptr;
        std::string method;
        bool operator==(const Key&) const = default;
    };

    virtual ~SignalBase() = default;

    virtual void AddListener(Key key, Handler handler);
    // Removes the first listener with this key; nothing when there is none.
    virtual void RemoveListener(const Key& key);
    virtual void Clear();
    virtual void Dispatch(const engine::Args& args);
    static void Invoke(const Handler& handle, const engine::Args& args) {
        if (handle) handle(args);
    }

    size_t ListenerCount() const { return handlers_.size(); }

protected:
    void RefuseDuringDispatch() const {
        if (dispatching_) throw std::logic_error("a signal cannot change while it dispatches");
    }
    template <class T, class M>
    static Key KeyOf(T* target, M method) {
        std::string bytes(sizeof method, '\0');
        std::memcpy(bytes.data(), &method, sizeof method);
        return Key{target, std::move(bytes)};
    }
    Key NextFreeKey() { return Key{this, "free" + std::to_string(nextFree_++)}; }

    std::vector<std::pair<Key, Handler>> handlers_;
    bool dispatching_ = false;
    int nextFree_ = 1;
};

template <class... A>
class Signal : public SignalBase {
public:
    using Callback = std::function<void(A...)>;

    // A method of an object; removed again by the same object and method.
    template <class T>
    void AddListener(T* target, void (T::*method)(A...)) {
        SignalBase::AddListener(KeyOf(target, method),
                                Adapt([target, method](A... a) { (target->*method)(a...); }));
    }
    template <class T>
    void RemoveListener(T* target, void (T::*method)(A...)) {
        SignalBase::RemoveListener(KeyOf(target, method));
    }
    // Any callable; the key returned removes it.
    Key AddListener(Callback callback) {
        Key key = NextFreeKey();
        SignalBase::AddListener(key, Adapt(std::move(callback)));
        return key;
    }
    using SignalBase::RemoveListener;

    // The event-style subscribers, called after the listeners.
    Event<A...> handler;

    void Dispatch(A... args) {
        SignalBase::Dispatch(engine::Args{std::any(args)...});
        if (!handler.Empty()) handler(args...);
    }
    void Clear() override {
        SignalBase::Clear();
        handler.Clear();
    }

private:
    static Handler Adapt(Callback callback) {
        return [callback = std::move(callback)](const engine::Args& args) {
            Call(callback, args, std::index_sequence_for<A...>{});
        };
    }
    template <size_t... I>
    static void Call(const Callback& callback, const engine::Args& args,
                     std::index_sequence<I...>) {
        callback(engine::ArgAt<std::remove_cvref_t<A>>(args, I)...);
    }
};

class SignalManager : public Singleton<SignalManager> {
public:
    // The one signal object of class T, made on the first request.
    template <class T>
    T& GetSignal() {
        for (auto& [type, signal] : signals_) {
            if (type == typeid(T)) return static_cast<T&>(*signal);
        }
        signals_.emplace_back(typeid(T), std::make_unique<T>());
        return static_cast<T&>(*signals_.back().second);
    }

private:
    std::vector<std::pair<std::type_index, std::unique_ptr<SignalBase>>> signals_;
};

}  // namespace framework
