// The frame clock. The engine hands it each frame's real duration; everything that waits reads
// it here. Scaled time stops when the time scale is 0; unscaled time always runs.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float MaximumDeltaTime = 1.0f / 3.0f;

    float DeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ * timeScale_ : deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    float SmoothDeltaTime() const { return smoothDeltaTime_; }
    float FixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    // Seconds of scaled and of unscaled time since the run began.
    double Now() const { return time_; }
    double UnscaledNow() const { return unscaledTime_; }
    int64_t FrameCount() const { return frameCount_; }
    bool InFixedStep() const { return inFixedStep_; }

    // Called by the engine at the start of a frame with the real time since the last one.
    void BeginFrame(double realSeconds);
    // How many fixed steps this frame owes; the engine runs them before the frame's update.
    int TakeFixedSteps();
    void SetInFixedStep(bool inFixedStep) { inFixedStep_ = inFixedStep; }

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float smoothDeltaTime_ = 1.0f / 60.0f;
    float fixedDeltaTime_ = 0.02f;
    float timeScale_ = 1.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
