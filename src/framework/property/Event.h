// An ordered list of subscribers: called in subscription order, a handler subscribed twice is
// called twice, and an error in one stops the later ones and reaches the code that raised it.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace framework {

template <class... A>
class Event {
public:
    using Handler = std::function<void(A...)>;

    // owner names the subscriber for Remove; the id names this one subscription.
    int Add(Handler handler, const void* owner = nullptr) {
        int id = nextId_++;
        handlers_.push_back(Entry{id, owner, std::move(handler)});
        return id;
    }
    // Removes the latest subscription of owner.
    void Remove(const void* owner) {
        for (size_t i = handlers_.size(); i-- > 0;) {
            if (handlers_[i].owner == owner) {
                handlers_.erase(handlers_.begin() + static_cast<long>(i));
                return;
            }
        }
    }
    void RemoveId(int id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() { handlers_.clear(); }
    bool Empty() const { return handlers_.empty(); }
    size_t Count() const { return handlers_.size(); }

    void operator()(A... args) const {
        auto snapshot = handlers_;
        for (const auto& entry : snapshot) {
            if (entry.handler) entry.handler(args...);
        }
    }

private:
    struct Entry {
        int id;
        const void* owner;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int nextId_ = 1;
};

}  // namespace framework
