// Steps of the main screen's task queues that take more than one wait: the routine runs on the
// scene with no owner (a hidden view does not stall its queue) and the step ends with it.
#pragma once

#include "engine/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "engine/time/Task.h"

namespace mainscreen {

namespace detail {
inline engine::Routine CompleteWhenDone(engine::Routine inner,
                                        engine::TaskCompletionSource<void> done) {
    co_await inner;
    done.TrySetResult();
}
}  // namespace detail

inline engine::Task<void> RunAsStep(engine::Routine routine) {
    engine::TaskCompletionSource<void> done;
    engine::Runtime::Current().World().Routines().Start(
        detail::CompleteWhenDone(std::move(routine), done), nullptr);
    return done.GetTask();
}

}  // namespace mainscreen
