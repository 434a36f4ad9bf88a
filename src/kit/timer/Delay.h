// Runs one action after a wait, as a routine on a host component (the Delay component itself
// when none is given), on scaled or real time. The host can stop it with the returned handle.
#pragma once

#include "foundation/scene/ComponentSingleton.h"

#include "engine/time/Routine.h"

#include <functional>

namespace kit {

class Delay : public foundation::ComponentSingleton<Delay> {
public:
    static void Describe(engine::Type<Delay>& type);

    static engine::RoutineHandle Invoke(std::function<void()> action, float delaySeconds,
                                        bool timeScale, engine::Component* host = nullptr);
    static engine::Routine DoEvent(std::function<void()> action, float delaySeconds,
                                   bool timeScale);
};

}  // namespace kit
