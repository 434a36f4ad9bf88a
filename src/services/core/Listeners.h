// The report side of an outside SDK: a list of listeners that the SDK may call from any thread.
// A listener is removed when its Subscription goes; a report that is being delivered at that
// moment still reaches it, so a listener only posts its work onward (see MainThread).
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace services {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            cancel_ = std::exchange(other.cancel_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    ~Subscription() { Reset(); }
    void Reset() {
        if (cancel_) std::exchange(cancel_, {})();
    }

private:
    std::function<void()> cancel_;
};

template <class L>
class Listeners {
public:
    Subscription Add(L listener) {
        auto shared = std::make_shared<L>(std::move(listener));
        std::lock_guard lock(state_->mutex);
        state_->items.push_back(shared);
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, raw = shared.get()] {
            if (auto state = weak.lock()) {
                std::lock_guard lock(state->mutex);
                std::erase_if(state->items, [raw](const auto& item) { return item.get() == raw; });
            }
        });
    }
    // Calls visit(listener) for each listener, outside the lock; safe from any thread.
    template <class F>
    void ForEach(F&& visit) const {
        std::vector<std::shared_ptr<L>> snapshot;
        {
            std::lock_guard lock(state_->mutex);
            snapshot = state_->items;
        }
        for (const auto& item : snapshot) visit(*item);
    }

private:
    struct State {
        std::mutex mutex;
        std::vector<std::shared_ptr<L>> items;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace services
