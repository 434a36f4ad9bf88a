// The engine's tweens: values that change over time, ticked once a frame by the run. A tween is a
// value inside the runner reached through a TweenHandle; a handle to a tween that has ended is
// harmless and does nothing. A tween with an owner ends quietly, without touching anything, once
// the owner is destroyed. Sequences place tweens, intervals and callbacks on one timeline.
//
//     Tweens::Scale(icon, glm::vec3(1.2f), 0.2f).SetLoops(2, LoopType::Yoyo);
//     Sequence toast = Tweens::MakeSequence();
//     toast.AppendCallback(show).Append(Tweens::Scale(item, glm::vec3(1), 0.5f)).AppendInterval(2);
#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTrack.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Random;
class TweenRunner;
class Sequence;

// What a loop does at its end: start again, come back, or go on from where it ended.
enum class LoopType { Restart, Yoyo, Incremental };

class TweenHandle {
public:
    TweenHandle() = default;

    // The tween exists: it has not been killed (a finished tween kept with SetAutoKill(false)
    // still exists).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played, after the delay; with includeLoops false, within the current loop.
    float Elapsed(bool includeLoops = true) const;
    // One loop, or all of them (infinity for endless loops). A speed-based tween knows its
    // duration once it starts.
    float Duration(bool includeLoops = false) const;
    int CompletedLoops() const;

    // Settings. Timing and values are set before the tween starts; ease, time scale and callbacks
    // may change at any time. Each returns the handle, so they chain.
    TweenHandle SetEase(EaseType ease) const;
    // Shapes the factor by a curve over [0, 1] instead of the ease.
    TweenHandle SetCurve(Curve curve) const;
    TweenHandle SetDelay(float seconds) const;
    // -1 loops for ever.
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
    TweenHandle SetTimeScale(float scale) const;
    // Runs on unscaled time, so it goes on while the game's time scale is 0.
    TweenHandle SetUnscaled(bool unscaled = true) const;
    // The duration given at creation is a speed in units a second.
    TweenHandle SetSpeedBased(bool speedBased = true) const;
    // The end value is an offset from the start.
    TweenHandle SetRelative(bool relative = true) const;
    // Runs from the given end value back to what the target holds now.
    TweenHandle From() const;
    // A fixed start instead of what the target holds when the tween starts.
    template <class T>
    TweenHandle SetStartValue(std::type_identity_t<T> start) const;
    // Kept after it completes, to be restarted (default: killed at completion).
    TweenHandle SetAutoKill(bool autoKill) const;
    TweenHandle SetId(std::string id) const;
    TweenHandle SetTarget(const void* target) const;
    // The tween ends with the owner, without calling anything.
    TweenHandle SetOwner(Object& owner) const;

    TweenHandle OnStart(std::function<void()> callback) const;
    TweenHandle OnUpdate(std::function<void()> callback) const;
    TweenHandle OnStepComplete(std::function<void()> callback) const;
    TweenHandle OnComplete(std::function<void()> callback) const;
    TweenHandle OnKill(std::function<void()> callback) const;
    // Paths: called with each waypoint's number as it is passed; the start is 0.
    TweenHandle OnWaypoint(std::function<void(int)> callback) const;

    // Control.
    void Pause() const;
    void Play() const;
    // Back to the start and playing again, callbacks at the start run at once (unless a delay
    // is due first).
    void Restart(bool includeDelay = true) const;
    // Back to the start, paused, without callbacks.
    void Rewind() const;
    // To the end: OnComplete runs (and the tween is killed unless kept). Endless loops end with
    // the current one.
    void Complete() const;
    // Ends the tween; OnKill runs. With complete true it first jumps to the end.
    void Kill(bool complete = false) const;

    bool operator==(const TweenHandle&) const = default;

protected:
    friend class TweenRunner;
    TweenHandle(TweenRunner* runner, uint32_t index, uint32_t generation)
        : runner_(runner), index_(index), generation_(generation) {}

    TweenRunner* runner_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

// A timeline of tweens, intervals and callbacks. Build it before it starts (the first tick after
// it is made); the tweens placed in it belong to it and follow its loops and controls. A placed
// tween's delay moves its place on the timeline; its own time scale is not used.
class Sequence : public TweenHandle {
public:
    Sequence() = default;

    // After everything so far.
    Sequence Append(TweenHandle tween) const;
    // At the same time as the tween added last.
    Sequence Join(TweenHandle tween) const;
    Sequence Insert(float time, TweenHandle tween) const;
    Sequence AppendInterval(float seconds) const;
    // Moves everything later by `seconds`.
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float time, std::function<void()> callback) const;

private:
    friend class TweenRunner;
    using TweenHandle::TweenHandle;
};

class TweenRunner {
public:
    explicit TweenRunner(Random& random);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // A tween of any value through a getter and a setter: float, double, int, the glm vectors or
    // Color. The default ease is out-quad.
    template <class T>
    TweenHandle To(std::function<T()> getter, std::function<void(const T&)> setter,
                   std::type_identity_t<T> to, float duration) {
        return Add(std::make_unique<ValueTrack<T>>(std::move(getter), std::move(setter), to),
                   duration);
    }
    // A tween over a track made elsewhere (helpers and the UI layer use this).
    TweenHandle Add(std::unique_ptr<TweenTrack> track, float duration);
    Sequence MakeSequence();

    // Advances every playing tween; the run calls it once a frame, after the scene's frame hooks.
    // Tweens made during the tick begin in the next one.
    void Tick(float scaledDelta, float unscaledDelta);

    // Kills the tweens with that id, or that target; the count killed.
    int KillById(std::string_view id, bool complete = false);
    int Kill(const void* target, bool complete = false);
    int KillOwnedBy(const Object& owner, bool complete = false);
    void KillAll(bool complete = false);
    // Ends everything without a callback (the end of a run).
    void Clear();
    // Tweens that are not nested in a sequence and not killed.
    size_t ActiveCount() const;

    Random& Rng() { return random_; }

private:
    friend class TweenHandle;
    friend class Sequence;
    struct Data;
    static constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

    Data* Find(const TweenHandle& handle) const;
    TweenTrack* TrackOf(const TweenHandle& handle) const;
    Data& NewData();
    Data& Slot(uint32_t index) const { return *slots_[index]; }

    void Advance(Data& t, float delta);
    void Start(Data& t, bool fire);
    void CaptureValues(Data& t);
    bool GoTo(Data& t, double to, bool fire);
    void SweepLoop(Data& t, int loop, double from, double to, bool fresh, bool fire);
    void SweepSequence(Data& seq, double from, double to, bool fresh, bool fire);
    void Render(Data& t, int loop, double local);
    float FactorAt(const Data& t, double local, bool mirrored) const;
    int LoopAt(const Data& t, double position) const;
    double FullDuration(const Data& t) const;

    void Restart(Data& t, bool includeDelay);
    void Rewind(Data& t);
    void Complete(Data& t);
    void Kill(Data& t, bool complete);
    void KillQuietly(Data& t);
    void Call(Data& t, const std::function<void()>& callback);
    void Place(const Sequence& sequence, const TweenHandle& tween, std::optional<float> time,
               bool join);
    void Release();
    void ReleaseIfIdle();

    Random& random_;
    std::vector<std::unique_ptr<Data>> slots_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> active_;
    std::vector<uint32_t> dead_;
    // Slots of killed tweens are reused only when no tick or control call is under way, since
    // callbacks run inside those.
    int busy_ = 0;
    struct Busy;
};

template <class T>
TweenHandle TweenHandle::SetStartValue(std::type_identity_t<T> start) const {
    if (runner_) {
        if (auto* track = dynamic_cast<ValueTrack<T>*>(runner_->TrackOf(*this)))
            track->SetStart(start);
    }
    return *this;
}

}  // namespace engine
