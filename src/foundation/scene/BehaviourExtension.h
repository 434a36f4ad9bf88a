// Runs an action later on a component: when a condition holds, after a delay, in the next frame
// or at the end of this one. Each routine belongs to the component, so it stops, without running
// its action, when the component's object is deactivated or destroyed; the returned handle stops
// it too. Work from other threads, or a delay that must outlive a scene, goes through
// EngineThread instead.
#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

#include <functional>
#include <string_view>

namespace foundation::BehaviourExtension {

using Action = std::function<void()>;
using When = std::function<bool()>;

engine::RoutineHandle ExecuteWhen(engine::Component& component, Action action, When condition);
engine::RoutineHandle ExecuteDelay(engine::Component& component, Action action, float seconds,
                                   bool timeScale);
engine::RoutineHandle ExecuteNextFrame(engine::Component& component, Action action);
engine::RoutineHandle ExecuteEndOfFrame(engine::Component& component, Action action);
engine::RoutineHandle Co(engine::Component& component,
                         std::function<engine::Routine()> makeRoutine);
// Stops the routines started under methodName through RestartRoutine, then starts the
// component's described method of that name again (it must return a Routine).
engine::RoutineHandle RestartRoutine(engine::Component& component, std::string_view methodName);

engine::Routine ExecuteWhenRoutine(Action action, When condition);
engine::Routine ExecuteDelayRoutine(Action action, float seconds, bool timeScale);
engine::Routine ExecuteNextFrameRoutine(Action action);
engine::Routine ExecuteEndOfFrameRoutine(Action action);
engine::Routine CoNestedRoutine(std::function<engine::Routine()> makeRoutine);

}  // namespace foundation::BehaviourExtension
