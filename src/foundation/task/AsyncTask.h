// Runs a list of steps one after another on the main thread, across frames: each step runs its
// action once, then waits, testing once per frame, until its condition holds. When the list is
// used up the finish action runs. The runner is a routine on AsyncTaskManager, a host that
// survives scene loads.
#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace foundation {

class SingleTask {
public:
    SingleTask() : SingleTask(nullptr, nullptr) {}
    // A null condition always holds.
    SingleTask(std::function<void()> action, std::function<bool()> condition);
    virtual ~SingleTask() = default;

    // Runs the action the first time only.
    void Execute();
    bool Check() const { return Condition(); }

    std::function<void()> Action;
    std::function<bool()> Condition;

private:
    bool _excute = false;
};

class AsyncTaskManager : public engine::Component {
public:
    static AsyncTaskManager* Ins();
};

template <class T = SingleTask>
class AsyncTask {
    // Shared with the runner, so that a sequence may go out of scope while it runs.
    struct State {
        std::vector<std::shared_ptr<T>> tasks;
        std::function<void()> onFinish;
        bool isExcute = false;
        bool isFinish = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();

public:
    explicit AsyncTask(std::function<void()> onFinish = nullptr) {
        state_->onFinish = [onFinish = std::move(onFinish)] {
            if (onFinish) onFinish();
        };
    }

    std::shared_ptr<T> Append(std::shared_ptr<T> task) {
        Tasks.push_back(task);
        return task;
    }
    // Makes a plain step; in a sequence of a derived step type it stands as an empty entry,
    // which ends the run like the end of the list.
    std::shared_ptr<T> Append(std::function<void()> action, std::function<bool()> doneCondition) {
        auto step = std::make_shared<SingleTask>(std::move(action), std::move(doneCondition));
        auto typed = std::dynamic_pointer_cast<T>(step);
        Tasks.push_back(typed);
        return typed;
    }
    void Execute() {
        if (IsExcute) return;
        IsExcute = true;
        AsyncTaskManager::Ins()->StartRoutine(Run(state_));
    }
    void Clear() {
        Tasks.clear();
        IsExcute = false;
        IsFinish = false;
    }

    std::vector<std::shared_ptr<T>>& Tasks = state_->tasks;
    std::function<void()>& OnFinish = state_->onFinish;
    bool& IsExcute = state_->isExcute;
    bool& IsFinish = state_->isFinish;

    AsyncTask(const AsyncTask&) = delete;
    AsyncTask& operator=(const AsyncTask&) = delete;

private:
    static engine::Routine Run(std::shared_ptr<State> state) {
        auto first = [&]() -> std::shared_ptr<T> {
            return state->tasks.empty() ? nullptr : state->tasks.front();
        };
        for (auto step = first(); step; step = first()) {
            step->Execute();
            while (!step->Check()) {
                co_await engine::NextFrame();
                step->Execute();
            }
            state->tasks.erase(state->tasks.begin());
        }
        state->onFinish();
        state->isFinish = true;
        state->isExcute = false;
    }
};

}  // namespace foundation
