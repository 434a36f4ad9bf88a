/*
 * Runs queued steps through two cooperating methods: Execute starts at most one step per idle
 * queue, and DoAction, a coroutine, awaits that step and marks the queue idle again. isDoing is
 * what keeps two steps of one queue from overlapping. A drained queue is only noted in
 * removeList_, and Execute erases it after its walk.
 */
#include "framework/queue/TaskQueueManager.h"

#include "framework/events/EventManager.h"
#include "vocabulary/Events.h"

#include "engine/core/Log.h"
#include "engine/time/Routine.h"

#include <algorithm>

namespace framework {
namespace {

// The source is taken by value, so the coroutine still owns one after ActionToTask has returned.
engine::Routine CompleteAfter(engine::TaskCompletionSource<void> source, float seconds) {
    co_await engine::WaitRealtime(seconds);
    source.TrySetResult();
}

}  // namespace

TaskQueueManager::TaskData& TaskQueueManager::Queue(std::string_view id) {
    for (auto& queue : actions_) {
        if (queue->id == id) return *queue;
    }
    auto made = std::make_shared<TaskData>();
    made->id = std::string(id);
    actions_.push_back(made);
    // The reference survives growth of actions_, because the vector holds pointers to the queues.
    return *made;
}

const TaskQueueManager::TaskData* TaskQueueManager::Find(std::string_view id) const {
    for (const auto& queue : actions_) {
        if (queue->id == id) return queue.get();
    }
    return nullptr;
}

void TaskQueueManager::Enqueue(std::string_view id, Step factory) {
    Queue(id).funcs.push_back(std::move(factory));
}

void TaskQueueManager::Enqueue(std::string_view id, std::function<void()> action, float length) {
    Enqueue(id, [action = std::move(action), length] { return ActionToTask(action, length); });
}

engine::Task<void> TaskQueueManager::ActionToTask(std::function<void()> action, float time) {
    // An error thrown here leaves before any wait starts and is logged by DoAction. An empty
    // action makes the step a plain delay.
    if (action) action();
    engine::TaskCompletionSource<void> done;
    if (time > 0) {
        engine::Runtime::Current().World().Routines().Start(CompleteAfter(done, time), nullptr);
    } else {
        done.TrySetResult();
    }
    return done.GetTask();
}

void TaskQueueManager::Execute() {
    // A queue made by a step that completes at once waits for the next call.
    running_.assign(actions_.begin(), actions_.end());
    for (auto& queue : running_) {
        if (!queue->funcs.empty() && !queue->isDoing) DoAction(queue);
    }
    running_.clear();
    for (const auto& id : removeList_) {
        auto it = std::find_if(actions_.begin(), actions_.end(),
                               [&id](const auto& queue) { return queue->id == id; });
        // Checked again because a queue may have been refilled since it drained. An id can also be
        // listed twice, when a queue drains between two calls, is refilled and drains at once in
        // this one; the second search then finds nothing.
        if (it != actions_.end() && (*it)->funcs.empty() && !(*it)->isDoing) actions_.erase(it);
    }
    removeList_.clear();
}

// The shared pointer is passed by value to keep the queue alive while the coroutine is suspended.
engine::Task<void> TaskQueueManager::DoAction(std::shared_ptr<TaskData> queue) {
    queue->isDoing = true;
    // Moved into the coroutine so that the callable and its captures live until the awaited task
    // ends.
    Step step = std::move(queue->funcs.front());
    queue->funcs.pop_front();
    // A failing step is logged and its queue goes on with the next one.
    try {
        engine::Task<void> running = step();
        co_await running;
    } catch (const std::exception& error) {
        engine::Log::Error("A step of the queue {} failed: {}", queue->id, error.what());
    }
    // Cleared before the event, so a listener sees an idle queue and may enqueue to it again.
    queue->isDoing = false;
    if (queue->funcs.empty()) {
        removeList_.push_back(queue->id);
        EventManager::Instance().Dispatch(vocabulary::NamedEvent::TaskQueueComple, {queue->id});
    }
}

}  // namespace framework
