/*
 * Advances scaled and unscaled time once per frame, then counts how many fixed steps that advance
 * has earned.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(double realSeconds) {
    const float real = std::clamp(static_cast<float>(realSeconds), 0.0f, MaximumDeltaTime);
    unscaledDeltaTime_ = real;
    deltaTime_ = real * timeScale_;
    smoothDeltaTime_ += (real - smoothDeltaTime_) * 0.2f;
    time_ += deltaTime_;
    unscaledTime_ += real;
    ++frameCount_;
}

int Time::TakeFixedSteps() {
    int steps = 0;
    while (fixedTime_ + fixedDeltaTime_ <= time_ && steps < 8) {
        fixedTime_ += fixedDeltaTime_;
        ++steps;
    }
    // With 0.02 s steps, a frame advancing 0.3 s runs eight and drops the remaining 0.14 s.
    if (steps == 8) fixedTime_ = time_;  // fell far behind: catch up instead of spiralling
    return steps;
}

}  // namespace engine
