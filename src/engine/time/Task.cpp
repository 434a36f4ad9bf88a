#include "engine/time/Task.h"

#include <atomic>
#include <future>
#include <thread>

namespace engine {

void MainThreadQueue::Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(actions_);
    }
    for (auto& action : batch) action();
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return actions_.size();
}

namespace detail {
void StartWorker(const std::shared_ptr<MainThreadQueue>& queue, std::function<void()> work,
                 std::function<void()> done) {
    if (queue->Deterministic()) {
        // The work still runs on another thread, but its result always arrives at the next drain.
        auto finished = std::make_shared<std::future<void>>(std::async(std::launch::async, work));
        queue->Post([finished, done = std::move(done)] {
            finished->wait();
            done();
        });
        return;
    }
    std::thread([queue, work = std::move(work), done = std::move(done)]() mutable {
        work();
        queue->Post(std::move(done));
    }).detach();
}

}  // namespace detail
}  // namespace engine
