#include "services/core/MainThread.h"

#include "engine/Runtime.h"
#include "engine/time/Routine.h"

namespace services::MainThread {

namespace {

engine::Routine Delay(std::function<void()> action, float seconds, bool scaled) {
    if (scaled) {
        co_await engine::Wait(seconds);
    } else {
        co_await engine::WaitRealtime(seconds);
    }
    action();
}

}  // namespace

Poster CurrentPoster() {
    std::shared_ptr<engine::MainThreadQueue> queue = engine::Runtime::Current().MainQueue();
    return [queue](std::function<void()> action) { queue->Post(std::move(action)); };
}

void ExecuteUpdate(std::function<void()> action) {
    engine::Runtime::Current().MainQueue()->Post(std::move(action));
}

void ExecuteDelay(std::function<void()> action, float seconds, bool scaled) {
    engine::Runtime::Current().World().Routines().Start(Delay(std::move(action), seconds, scaled),
                                                        nullptr);
}

}  // namespace services::MainThread
