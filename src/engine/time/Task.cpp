#include "engine/time/Task.h"

#include <algorithm>

#include <atomic>
#include <future>
#include <thread>

namespace engine {

namespace {
TaskFrames* currentFrames = nullptr;  // main thread only, set by the run
}  // namespace

TaskFrames* TaskFrames::Current() { return currentFrames; }
void TaskFrames::SetCurrent(TaskFrames* frames) { currentFrames = frames; }

void TaskFrames::Remove(std::coroutine_handle<> frame) {
    auto it = std::find(frames_.begin(), frames_.end(), frame);
    if (it != frames_.end()) frames_.erase(it);
}

void TaskFrames::DestroyAll() {
    // Destroying a frame removes it from the list (its link goes), and may end others.
    while (!frames_.empty()) {
        std::coroutine_handle<> frame = frames_.back();
        frames_.pop_back();
        frame.destroy();
    }
}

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
