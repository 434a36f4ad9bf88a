// A widget's event (a button's click, a slider's new value): calls authored in the scene as
// "StoreView.OnClickBuy" (or "Path/To/Object:StoreView.OnClickBuy", or with one literal argument,
// "TabView.Select(2)"), then C++ listeners. An authored call gets its own argument when it has one,
// otherwise the event's values. An exception out of a call is logged and the others still run.
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/types/Args.h"
#include "engine/types/Fields.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct AuthoredCall {
    std::string text;  // as authored, for messages
    Ref<Component> target;
    const MethodInfo* method = nullptr;
    Args args;  // empty: the event's own values

    void Invoke(const Args& eventArgs) const;
};

namespace detail {
// Reads "[path:]Type.Method[(argument)]" and binds it once the instance exists.
bool ParseAuthoredCall(AuthoredCall& call, std::string_view text, FieldContext& context);
void RunCalls(const std::vector<AuthoredCall>& calls, const Args& args);
}  // namespace detail

template <class... A>
class Signal {
public:
    using Listener = std::function<void(A...)>;

    int AddListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return calls.size() + listeners_.size(); }

    void Invoke(A... values) const {
        if (!calls.empty()) detail::RunCalls(calls, Args{std::any(values)...});
        // A copy, so that a listener may add or remove listeners.
        const auto listeners = listeners_;
        for (const auto& [id, listener] : listeners) {
            try {
                listener(values...);
            } catch (const std::exception& error) {
                Log::Error("widget listener: {}", error.what());
            }
        }
    }

    std::vector<AuthoredCall> calls;

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int lastId_ = 0;
};

template <class... A>
struct FieldCodec<Signal<A...>> {
    static bool Parse(Signal<A...>& value, std::string_view text, FieldContext& context) {
        value.calls.clear();
        for (std::string_view part : detail::SplitFields(text, ';')) {
            if (detail::Trim(part).empty()) continue;
            value.calls.emplace_back();
        }
        // Bind after every slot exists: the bindings keep pointers into the list.
        size_t i = 0;
        for (std::string_view part : detail::SplitFields(text, ';')) {
            if (detail::Trim(part).empty()) continue;
            if (!detail::ParseAuthoredCall(value.calls[i++], part, context)) return false;
        }
        return true;
    }
    static void Copy(Signal<A...>& to, const Signal<A...>& from, CloneMap& map) {
        to.calls = from.calls;
        for (AuthoredCall& call : to.calls) {
            if (call.target) call.target = static_cast<Component*>(map.Map(call.target.Get()));
        }
    }
};

}  // namespace engine
