// The events of the advert tree: handlers are only ever added, and each raise calls them all in
// the order added. A handler added while the event is raised waits for the next raise.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace services {

template <class... A>
class Multicast {
public:
    using Handler = std::function<void(A...)>;

    Multicast& operator+=(Handler handler) {
        handlers_.push_back(std::move(handler));
        return *this;
    }
    void operator()(A... values) const {
        const size_t count = handlers_.size();
        for (size_t i = 0; i < count; ++i) handlers_[i](values...);
    }
    size_t Count() const { return handlers_.size(); }

private:
    std::vector<Handler> handlers_;
};

}  // namespace services
