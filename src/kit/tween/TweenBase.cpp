/*
 * Keeps the clock of a tween and turns it into a factor. Of the three frame hooks, the one
 * matching updateType calls TweenUpdate while the tween plays outside a group. Factor moves the
 * run time, handles the ends according to the play type and shapes the result by ease and then
 * curve. Play, Stop and their relatives steer it through the shared run time, direction and flags.
 */
#include "kit/tween/TweenBase.h"

#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>

namespace kit {

void TweenBase::Describe(engine::Type<TweenBase>& type) {
    type.Field("Curve", &TweenBase::curve, engine::Optional);
    type.Field("PlayType", &TweenBase::playType, engine::Optional);
    type.Field("EaseType", &TweenBase::easeType, engine::Optional);
    type.Field("Duration", &TweenBase::duration, engine::Optional);
    type.Field("StartDelay", &TweenBase::startDelay, engine::Optional);
    type.Field("AutoPlay", &TweenBase::autoPlay, engine::Optional);
    type.Field("UpdateType", &TweenBase::updateType, engine::Optional);
    type.Field("TimeScale", &TweenBase::timeScale, engine::Optional);
    type.Field("Control", &TweenBase::control, engine::Optional);
    type.Field("Trigger", &TweenBase::trigger, engine::Optional);
    type.Field("Tag", &TweenBase::tag, engine::Optional);
    type.Method("Play", &TweenBase::Play);
    type.Method("PlayBackword", &TweenBase::PlayBackword);
    type.Method("PlayBackwordImmediately", &TweenBase::PlayBackwordImmediately);
    type.Method("Pause", &TweenBase::Pause);
    type.Method("Stop", &TweenBase::Stop);
    type.Method("Restart", &TweenBase::Restart);
}

engine::SceneObject* TweenBase::Target() {
    if (!target_) target_ = &Object();
    return target_.Get();
}

// Scaled time is multiplied by the clock's scale, so at scale 0 such a tween stands still.
float TweenBase::RealTime() const {
    const engine::Time& clock = engine::Runtime::Current().Clock();
    if (updateType == UpdateType::FixedStep) {
        return timeScale ? clock.FixedDeltaTime() * clock.TimeScale() : clock.FixedDeltaTime();
    }
    return timeScale ? clock.SmoothDeltaTime() * clock.TimeScale() : clock.UnscaledDeltaTime();
}

// Outside a group a call also moves the tween's time, so a second read in the same update would
// make it run twice as fast.
float TweenBase::Factor() {
    if (isInGroup_) return nowFactor_;
    nowFactor_ = 0.0f;
    if (startDelay > delayTimer_) {
        // With startDelay 0.05 and steps of 0.02, three updates pass here before the tween starts
        // to move.
        delayTimer_ += RealTime();
        return 0.0f;
    }
    // A tween without length shows its From value and never ends by itself.
    if (std::fabs(static_cast<double>(duration)) < 1e-6) return 0.001f;

    runTime_ += isPlayBackword_ ? -RealTime() : RealTime();
    // t is taken before the switch because Stop and Restart set the run time to 0. At 2.1 s of a 2
    // s tween t is 1.05; after Stop it is still there to be clamped to 1, so the last update shows
    // the end value.
    float t = runTime_ / duration;
    switch (playType) {
        case PlayType::Once:
            if (t >= 1.0f) Stop();
            if (t <= 0.0f && isPlayBackword_) Stop();
            break;
        case PlayType::Loop:
            if (t >= 1.0f) {
                ++playCount_;
                // For this play type the Stop inside Restart marks the delay as served, so laps
                // follow each other without waiting.
                Restart();
            }
            break;
        case PlayType::PingPong:
            // PlayBackword sets the run time to the full duration, so the way back starts exactly
            // at the end.
            if (t >= 1.0f) PlayBackword();
            if (t <= 0.0f) {
                ++playCount_;
                Restart();
            }
            break;
        case PlayType::PingPongOnce:
            if (t >= 1.0f) PlayBackword();
            if (t <= 0.0f) {
                ++playCount_;
                if (playCount_ >= 1) Stop();
            }
            break;
    }
    t = std::clamp(t, 0.0f, 1.0f);
    float f = engine::Ease::Evaluate(easeType, 0.0f, 1.0f, t);
    if (!curve.Empty()) f = curve.Evaluate(f);
    nowFactor_ = f;
    return f;
}

void TweenBase::SetSchedule(float schedule) {
    runTime_ = std::clamp(schedule, 0.0f, 1.0f) * duration;
    TweenUpdate();
}

void TweenBase::SetStart() {
    runTime_ = 0.0f;
    TweenUpdate();
}

void TweenBase::SetEnd() {
    runTime_ = duration;
    TweenUpdate();
}

void TweenBase::OnFrame() {
    if (isPlaying_ && !isInGroup_ && updateType == UpdateType::Frame) TweenUpdate();
}

void TweenBase::OnLateFrame() {
    if (isPlaying_ && !isInGroup_ && updateType == UpdateType::LateFrame) TweenUpdate();
}

void TweenBase::OnFixedStep() {
    if (isPlaying_ && !isInGroup_ && updateType == UpdateType::FixedStep) TweenUpdate();
}

// The run time is left alone, so Play after Pause goes on, forwards, from where the tween stood.
void TweenBase::Play() {
    SetEnabled(true);
    isPlaying_ = true;
    isPlayBackword_ = false;
}

void TweenBase::PlayBackword() {
    // Enabling comes before the flags, since OnEnable may call Play, which clears the backward
    // direction.
    SetEnabled(true);
    isPlaying_ = true;
    isPlayBackword_ = true;
    runTime_ = duration;
}

void TweenBase::PlayBackwordImmediately() {
    // A tween at 0.5 s of 2 s turns round and needs 0.5 s to get back; one still at the start
    // jumps to the end first.
    if (runTime_ <= 1e-6f) runTime_ = duration;
    SetEnabled(true);
    isPlaying_ = true;
    isPlayBackword_ = true;
}

void TweenBase::Pause() { isPlaying_ = false; }

// Nothing is written to the target here, so it keeps the last value it was given.
void TweenBase::Stop() {
    SetEnabled(false);
    // Only a tween that plays once waits its delay again on the next Play.
    delayTimer_ = playType != PlayType::Once ? startDelay : 0.0f;
    runTime_ = 0.0f;
    isPlaying_ = false;
    isPlayBackword_ = false;
}

void TweenBase::Restart() {
    Stop();
    Play();
}

void TweenBase::Reset() {
    target_ = &Object();
    playType = PlayType::Once;
    easeType = engine::EaseType::Linear;
    curve = engine::Curve::Identity();
    startDelay = 0.0f;
    delayTimer_ = 0.0f;
    duration = 1.0f;
    timeScale = true;
    autoPlay = AutoPlayType::None;
    updateType = UpdateType::Frame;
}

void TweenBase::OnCreate() {
    target_ = &Object();
    playCount_ = 0;
    if (!StartsBySelf()) {
        // Clearing autoPlay also keeps OnEnable and OnStart from playing the tween later.
        autoPlay = AutoPlayType::None;
    } else if (autoPlay == AutoPlayType::Created) {
        Play();
    }
}

void TweenBase::OnEnable() {
    if (autoPlay == AutoPlayType::Enabled && StartsBySelf()) Play();
}

void TweenBase::OnStart() {
    if (autoPlay == AutoPlayType::FirstFrame && StartsBySelf()) Play();
}

}  // namespace kit
