// Plays steps one after another per named queue, so that reward and level-up animations do not
// overlap and wait for the player to be back on the main screen. The window manager calls Execute
// once per frame while the main window is current, no guide step shows and the link game is not
// played; only the start of a step waits for that, a running step goes on. Queues run side by side.
#pragma once

#include "framework/core/Singleton.h"

#include "engine/time/Task.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

class TaskQueueManager : public Singleton<TaskQueueManager> {
public:
    // Starts one step and returns what it awaits.
    using Step = std::function<engine::Task<void>()>;

    struct TaskData {
        std::deque<Step> funcs;
        bool isDoing = false;
        std::string id;
    };

    void Enqueue(std::string_view id, Step factory);
    // A step that runs action at once and then, when length > 0, waits length seconds of real time.
    void Enqueue(std::string_view id, std::function<void()> action, float length);
    static engine::Task<void> ActionToTask(std::function<void()> action, float time);

    // Starts the next step of every idle queue that has one, then drops the queues that ran empty
    // before this call and are still empty and idle.
    void Execute();

    // The queue of an id, or nullptr when there is none (tests and the debugger).
    const TaskData* Find(std::string_view id) const;
    size_t QueueCount() const { return actions_.size(); }

private:
    engine::Task<void> DoAction(std::shared_ptr<TaskData> queue);
    TaskData& Queue(std::string_view id);

    // In order of creation, which is the order Execute walks them.
    std::vector<std::shared_ptr<TaskData>> actions_;
    std::vector<std::string> removeList_;
    std::vector<std::shared_ptr<TaskData>> running_;  // Execute's copy, kept for its room
};

}  // namespace framework
