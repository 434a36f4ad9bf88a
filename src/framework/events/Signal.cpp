/*
 * Changes and walks a signal's list of keyed handlers. Dispatch iterates the list itself, not a
 * copy, so changing it mid-walk would invalidate the iteration; each changing method therefore
 * checks the flag first.
 */
#include "framework/events/Signal.h"

#include <algorithm>

namespace framework {

void SignalBase::AddListener(Key key, Handler handler) {
    RefuseDuringDispatch();
    handlers_.emplace_back(std::move(key), std::move(handler));
}

void SignalBase::RemoveListener(const Key& key) {
    RefuseDuringDispatch();
    auto it = std::find_if(handlers_.begin(), handlers_.end(),
                           [&key](const auto& entry) { return entry.first == key; });
    // One entry goes per call, so a listener added twice needs two removals.
    if (it != handlers_.end()) handlers_.erase(it);
}

void SignalBase::Clear() {
    RefuseDuringDispatch();
    handlers_.clear();
}

void SignalBase::Dispatch(const engine::Args& args) {
    dispatching_ = true;
    try {
        for (const auto& [key, handle] : handlers_) Invoke(handle, args);
    } catch (...) {
        dispatching_ = false;
        throw;
    }
    dispatching_ = false;
}

}  // namespace framework
