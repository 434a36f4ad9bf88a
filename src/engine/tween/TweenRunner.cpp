/*
 * Plays tweens and sequences of tweens, kept in reusable slots that handles name by index and
 * generation. A frame's step runs from Tick through Advance, which uses up the delay and starts
 * the tween, to GoTo, which walks the loops between the old position and the new one. A plain
 * tween then writes its factor to its track, while a sequence hands the range to its children,
 * which GoTo moves in turn. Callbacks may kill or add tweens midway, so a kill only marks the
 * slot, and slots are recycled when the outermost Busy scope ends.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Beyond this many loops in one step (a tiny duration), the skipped ones pass without callbacks.
constexpr int kMaxLoopsPerStep = 1000;

// Callbacks run in the middle of a sweep, so an exception is logged and dropped here and the step
// goes on. An exception from a track is not caught here: under Tick it ends the whole top-level
// tween.
template <class F>
void Guarded(F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error("a tween callback failed: {}", e.what());
    } catch (...) {
        Log::Error("a tween callback failed");
    }
}

}  // namespace

// State of one tween or sequence. The slots hold it by pointer, so references to it survive the
// growth of slots_.
struct TweenRunner::Data {
    uint32_t generation = 1;
    uint32_t self = 0;
    bool used = false;
    // Set by KillQuietly. The data stays readable until Release, so a sweep can test this flag
    // after each callback.
    bool killed = false;
    bool isSequence = false;
    // Slot of the sequence that holds this tween, or kNone. A nested tween is moved by that
    // sequence alone; Tick, Restart, Rewind and Complete pass over it.
    uint32_t parent = kNone;
    Ref<Object> owner;
    // Tells a tween that never had an owner from one whose owner is gone; only the latter is
    // killed.
    bool owned = false;
    const void* target = nullptr;
    std::string id;

    double duration = 0.0;  // one loop; until a speed-based tween starts, its speed
    // Negative is endless; otherwise at least 1.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float delay = 0.0f;
    float timeScale = 1.0f;
    bool unscaled = false;
    bool autoKill = true;
    bool speedBased = false;
    EaseType ease = EaseType::EaseOutQuad;
    std::optional<Curve> curve;

    bool playing = true;
    bool started = false;
    // Can be true before started: a speed-based tween is captured when it joins a sequence.
    bool captured = false;
    bool complete = false;
    bool fresh = true;  // at the very start, with whatever lies at time 0 still due
    float delayElapsed = 0.0f;
    // Seconds over all loops, not within one: with a duration of 2, position 5 is 1 second into
    // loop 2, counting from 0. It stays 0 for a tween without length.
    double position = 0.0;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
    std::function<void(int)> onWaypoint;
    std::unique_ptr<TweenTrack> track;

    // A sequence's timeline, in order of start; an item is a tween or a callback.
    struct Item {
        uint32_t tween = kNone;
        double start = 0.0;
        std::function<void()> callback;
        // The tween's own length with its loops, and whether it has ended, kept here so that a
        // sweep passes ended tweens without reading them.
        double full = 0.0;
        bool complete = false;
    };
    std::vector<Item> items;
    // Where the last tween was placed, before its delay was added; Join puts the next one there.
    double lastStart = 0.0;
};

// Covers a stretch in which callbacks may run. Scopes nest and only the end of the outermost
// recycles slots, so a Data& taken inside still names the same tween after a callback has killed
// it.
struct TweenRunner::Busy {
    explicit Busy(TweenRunner& runner) : runner(runner) { ++runner.busy_; }
    ~Busy() {
        --runner.busy_;
        runner.ReleaseIfIdle();
    }
    TweenRunner& runner;
};

TweenRunner::TweenRunner(Random& random) : random_(random) {}

// Defined here because destroying slots_ needs the complete Data. No onKill is called for tweens
// still alive.
TweenRunner::~TweenRunner() = default;

// Gives null for a handle of another runner, a killed tween, or a slot since reused, whose
// generation has moved on.
TweenRunner::Data* TweenRunner::Find(const TweenHandle& handle) const {
    if (handle.runner_ != this || handle.index_ >= slots_.size()) return nullptr;
    Data& d = *slots_[handle.index_];
    if (!d.used || d.killed || d.generation != handle.generation_) return nullptr;
    return &d;
}

TweenTrack* TweenRunner::TrackOf(const TweenHandle& handle) const {
    Data* d = Find(handle);
    return d ? d->track.get() : nullptr;
}

// Takes the slot freed last, or adds one. active_ can grow here while a callback runs, which is
// why the loops over it go by index and not by iterator.
TweenRunner::Data& TweenRunner::NewData() {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back(std::make_unique<Data>());
    }
    Data& d = *slots_[index];
    d.used = true;
    d.self = index;
    active_.push_back(index);
    return d;
}

TweenHandle TweenRunner::Add(std::unique_ptr<TweenTrack> track, float duration) {
    Data& d = NewData();
    d.track = std::move(track);
    d.duration = std::max(0.0f, duration);
    return TweenHandle(this, d.self, d.generation);
}

Sequence TweenRunner::MakeSequence() {
    Data& d = NewData();
    d.isSequence = true;
    return Sequence(this, d.self, d.generation);
}

void TweenRunner::Tick(float scaledDelta, float unscaledDelta) {
    Busy busy(*this);
    // Taken before the loop, so tweens that callbacks create during this tick first move in the
    // next one.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        Data& t = Slot(active_[i]);
        if (t.killed || t.parent != kNone) continue;
        if (t.owned && !t.owner) {
            KillQuietly(t);
            continue;
        }
        if (!t.playing || t.complete) continue;
        try {
            Advance(t, (t.unscaled ? unscaledDelta : scaledDelta) * t.timeScale);
        } catch (const std::exception& e) {
            // A target that throws would throw every frame: the tween ends.
            Log::Error("a tween failed and was killed: {}", e.what());
            KillQuietly(t);
        }
    }
}

void TweenRunner::ReleaseIfIdle() {
    if (busy_ == 0) Release();
}

// Needs busy_ at 0, as it resets data that a running sweep could still refer to. The active_ list
// is filtered first: resetting a slot clears its killed flag, and a dead index would then stay in
// the list.
void TweenRunner::Release() {
    std::erase_if(active_, [this](uint32_t index) {
        const Data& d = Slot(index);
        return d.killed || d.parent != kNone;
    });
    for (uint32_t index : dead_) {
        Data& d = Slot(index);
        // The raised generation outlives the reset, so old handles no longer find the slot.
        const uint32_t generation = d.generation + 1;
        d = Data{};
        d.generation = generation;
        free_.push_back(index);
    }
    dead_.clear();
}

// Moves a top-level tween by a delta already multiplied by its time scale, so the delay is scaled
// too.
void TweenRunner::Advance(Data& t, float delta) {
    if (t.delayElapsed < t.delay) {
        t.delayElapsed += delta;
        if (t.delayElapsed < t.delay) return;
        // Time beyond the delay goes to the tween: with a delay of 0.5, 0.4 of it elapsed and a
        // delta of 0.3, the tween moves by 0.2.
        delta = t.delayElapsed - t.delay;
        t.delayElapsed = t.delay;
    }
    if (!t.started) {
        Start(t, true);
        if (t.killed) return;
    }
    const bool completed = GoTo(t, t.position + delta, true);
    if (t.killed) return;
    // onUpdate comes on each step after the delay, even when the position did not change, and
    // before onComplete. Either may kill the tween, hence the checks between.
    Call(t, t.onUpdate);
    if (!completed || t.killed) return;
    Call(t, t.onComplete);
    if (!t.killed && t.autoKill) Kill(t, false);
}

void TweenRunner::Start(Data& t, bool fire) {
    t.started = true;
    CaptureValues(t);
    if (fire) Call(t, t.onStart);
}

// Runs once. A second run would take the duration, by then in seconds, for a speed again.
void TweenRunner::CaptureValues(Data& t) {
    if (t.captured) return;
    t.captured = true;
    if (!t.track) return;
    t.track->Capture();
    if (t.speedBased) {
        const double speed = t.duration;
        // A distance of 10 at speed 5 gives a loop of 2 seconds; a speed of 0 gives no length, so
        // the tween ends on its first step.
        t.duration = speed > 0.0 ? t.track->Distance() / speed : 0.0;
    }
}

double TweenRunner::FullDuration(const Data& t) const {
    if (t.loops < 0) return std::numeric_limits<double>::infinity();
    return t.duration * std::max(1, t.loops);
}

// The very end belongs to the last loop: with 3 loops of 2 seconds, position 6 gives floor 3,
// capped to loop 2. Endless loops are capped at 1e9 so that the cast to int cannot overflow.
int TweenRunner::LoopAt(const Data& t, double position) const {
    if (t.duration <= 0.0) return 0;
    const double loop = std::floor(position / t.duration);
    if (t.loops < 0) return static_cast<int>(std::min(loop, 1e9));
    return std::min(static_cast<int>(loop), std::max(1, t.loops) - 1);
}

// Turns time within a loop into the eased factor. A loop without length counts as finished, giving
// 1, or 0 when mirrored.
float TweenRunner::FactorAt(const Data& t, double local, bool mirrored) const {
    float u =
        t.duration > 0.0 ? static_cast<float>(std::clamp(local / t.duration, 0.0, 1.0)) : 1.0f;
    if (mirrored) u = 1.0f - u;
    // The ends are exact whatever the ease, so a tween finishes on its end value.
    if (u <= 0.0f) return 0.0f;
    if (u >= 1.0f) return 1.0f;
    // A curve takes precedence over the ease; SetEase drops it again.
    return t.curve ? t.curve->Evaluate(u) : Ease::Evaluate(t.ease, 0.0f, 1.0f, u);
}

// Odd loops of a Yoyo run backwards. Incremental hands the track the number of loops already
// finished, so loop 2 passes 2 steps; the other types pass 0.
void TweenRunner::Render(Data& t, int loop, double local) {
    if (!t.track) return;
    const bool mirrored = t.loopType == LoopType::Yoyo && loop % 2 == 1;
    const int steps = t.loopType == LoopType::Incremental ? loop : 0;
    t.track->Apply(FactorAt(t, local, mirrored), steps);
}

// Moves to an absolute position, forward or back, and returns true only when this call completed
// the tween. With fire false no callbacks run. A negative target also undoes what lies at time 0,
// so that a later pass meets it afresh.
bool TweenRunner::GoTo(Data& t, double to, bool fire) {
    const bool wasComplete = t.complete;
    const bool endless = t.loops < 0;
    const double length = t.duration;
    const bool before = to < 0.0;  // before the start: whatever lies at time 0 becomes due again

    if (length <= 0.0) {
        // Everything happens at once.
        if (before) {
            if (t.fresh) return false;
            if (t.isSequence) SweepSequence(t, 0.0, -1.0, false, false);
            Render(t, 0, 0.0);
            t.complete = false;
            t.fresh = true;
            return false;
        }
        // A finite tween without length happens once until it is rewound. An endless one stays
        // fresh and makes one pass per call, since it could never run out of loops.
        if (t.complete || (!t.fresh && !endless)) return false;
        if (t.isSequence) SweepSequence(t, 0.0, 0.0, t.fresh, fire);
        // Shows the last loop: a Yoyo of 2 loops ends mirrored, at factor 0.
        Render(t, std::max(1, t.loops) - 1, 0.0);
        if (t.killed) return false;
        const int passes = endless ? 1 : std::max(1, t.loops);
        for (int i = 0; fire && i < passes && !t.killed; ++i) Call(t, t.onStepComplete);
        t.fresh = endless;
        t.complete = !endless;
        return t.complete;
    }

    const double full = FullDuration(t);
    const double from = t.position;
    to = std::clamp(to, 0.0, full);
    // A step of no size still counts while the tween is fresh, or items at time 0 would be missed
    // by a zero delta or by the GoTo(0) in Restart.
    if (to > from || (to == from && t.fresh && !before)) {
        int first = LoopAt(t, from);
        const int last = LoopAt(t, to);
        double start = from;
        if (last - first > kMaxLoopsPerStep) {
            // Leaves only the last two loops to sweep.
            first = last - 1;
            start = first * length;
        }
        for (int k = first; k <= last; ++k) {
            bool fresh = k == first && t.fresh;
            if (k != first) {
                // Entering a loop reports the end of the one before; the end of the final loop has
                // no successor and is reported after the walk.
                if (fire) Call(t, t.onStepComplete);
                if (t.killed) return false;
                // A restarting sequence puts everything back before its next pass.
                if (t.isSequence && t.loopType != LoopType::Yoyo) {
                    SweepSequence(t, length, -1.0, false, false);
                }
                // A Yoyo turns at a time it has just reached, so what lies there must not be met
                // twice. Other types jump back to 0, where items are due again.
                fresh = t.loopType != LoopType::Yoyo;
            }
            // With loops of 1 second, a step from 0.8 to 2.3 sweeps 0.8 to 1 in loop 0, 0 to 1 in
            // loop 1 and 0 to 0.3 in loop 2.
            const double a = k == first ? start - k * length : 0.0;
            const double b = k == last ? to - k * length : length;
            SweepLoop(t, k, a, b, fresh, fire);
            t.fresh = false;
            if (t.killed) return false;
        }
        if (fire && !endless && to >= full && !wasComplete) Call(t, t.onStepComplete);
    } else if (to < from) {
        const int first = LoopAt(t, from);
        const int last = LoopAt(t, to);
        // Going back walks the loops in reverse and reports no onStepComplete.
        for (int k = first; k >= last && !t.killed; --k) {
            const double a = k == first ? from - k * length : length;
            const double b = k == last ? to - k * length : 0.0;
            SweepLoop(t, k, a, b, false, fire);
        }
    }
    if (t.killed) return false;
    if (before && !t.fresh) {
        // The walk stops at 0, and children starting there are only at their first moment; going
        // on to -1 marks them as not yet reached.
        if (t.isSequence) SweepSequence(t, 0.0, -1.0, false, false);
        t.fresh = true;
    }
    // Set after the sweep, so callbacks fired within it still read the old position through the
    // handle.
    t.position = to;
    t.complete = !endless && to >= full;
    // The track is written once per call, at the final position, however many loops were crossed.
    // A sequence has its children write instead.
    if (!t.isSequence) {
        const int loop = LoopAt(t, to);
        Render(t, loop, to - loop * length);
    }
    return t.complete && !wasComplete;
}

void TweenRunner::SweepLoop(Data& t, int loop, double from, double to, bool fresh, bool fire) {
    const bool mirrored = t.loopType == LoopType::Yoyo && loop % 2 == 1;
    if (t.isSequence) {
        const double length = t.duration;
        // A mirrored loop runs the timeline from its end: with a length of 3, local 0.5 to 1
        // becomes 2.5 to 2.
        SweepSequence(t, mirrored ? length - from : from, mirrored ? length - to : to,
                      fresh && !mirrored, fire);
        return;
    }
    if (!fire || !t.onWaypoint || !t.track) return;
    const int count = t.track->Waypoints();
    // Waypoints are compared by eased factor, not by time, so they fire when the target passes
    // them under any ease.
    const float a = FactorAt(t, from, mirrored);
    const float b = FactorAt(t, to, mirrored);
    // Waypoints lie in order along the track: the first one the step reaches is found by halves
    // (a long path is walked a step a frame), and the look ends at the first one beyond it.
    if (b >= a) {
        // A step covers the points after a up to and including b, so one lying exactly between two
        // steps fires once. A fresh loop includes a as well.
        const auto reached = [&](int w) {
            const float at = t.track->WaypointFactor(w);
            return at > a || (fresh && at >= a);
        };
        int first = 0;
        for (int last = count; first < last;) {
            const int middle = first + (last - first) / 2;
            if (reached(middle)) {
                last = middle;
            } else {
                first = middle + 1;
            }
        }
        for (int w = first; w < count && !t.killed; ++w) {
            if (t.track->WaypointFactor(w) > b) break;
            Guarded([&] { t.onWaypoint(w); });
        }
    } else {
        // Backwards the range includes b and leaves out a, which the way up has already reported.
        for (int w = count - 1; w >= 0 && !t.killed; --w) {
            const float at = t.track->WaypointFactor(w);
            if (at < b) break;
            if (at < a) Guarded([&] { t.onWaypoint(w); });
        }
    }
}

// Moves the timeline between two times within one loop. Items are taken by start when going
// forward and in reverse when going back, so that where tweens share a target, the earliest one
// restores it last.
void TweenRunner::SweepSequence(Data& seq, double from, double to, bool fresh, bool fire) {
    const size_t count = seq.items.size();
    const bool forward = to >= from;
    for (size_t n = 0; n < count && !seq.killed; ++n) {
        Data::Item& item = seq.items[forward ? n : count - 1 - n];
        const double start = item.start;
        if (item.tween == kNone) {
            // Forward counts starts after from up to to: a callback at 1 fires in the step 0 to 1
            // and not again in 1 to 2. Backward counts from to up to, but not including, from.
            const bool crossed = forward ? (start > from || (fresh && start >= from)) && start <= to
                                         : start >= to && start < from;
            if (fire && crossed) Call(seq, item.callback);
            continue;
        }
        // Going forward, a tween writes its target only while the timeline passes through it:
        // one still ahead (back at its start since the last pass) or one already ended would only
        // write its start or end again, over the tweens running now.
        if (forward && (to < start || (item.complete && to - start >= item.full))) continue;
        Data& child = Slot(item.tween);
        if (child.killed) continue;
        if (child.owned && !child.owner) {
            KillQuietly(child);
            continue;
        }
        if (!child.started) {
            // A tween that never started has captured nothing, so there is nothing to put back.
            if (!forward) continue;
            Start(child, fire);
            if (child.killed) continue;
        }
        const double was = child.position;
        // The child is set to the sequence's time less its start, negative when the timeline lies
        // before it. Its own pause, time scale and auto-kill are not consulted, so it survives
        // completion and can play again in the next loop.
        const bool done = GoTo(child, to - start, fire);
        // Follows the child both ways: a rewound tween becomes due again for the skip test above.
        item.complete = child.complete;
        if (!fire || child.killed) continue;
        // A tween without length completes without moving its position, so done is tested as well.
        if (done || child.position != was) Call(child, child.onUpdate);
        if (done && !child.killed) Call(child, child.onComplete);
    }
}

void TweenRunner::Call(Data& t, const std::function<void()>& callback) {
    (void)t;
    if (callback) Guarded(callback);
}

// Goes back silently, then plays again with callbacks. The captured values are kept, and onStart
// does not fire a second time for a tween that had started.
void TweenRunner::Restart(Data& t, bool includeDelay) {
    if (t.parent != kNone) return;
    if (t.started) GoTo(t, -1.0, false);
    t.complete = false;
    t.playing = true;
    t.delayElapsed = includeDelay ? 0.0f : t.delay;
    // The delay is due again, so Advance does the rest once it has passed.
    if (t.delayElapsed < t.delay) return;
    if (!t.started) Start(t, true);
    if (!t.killed) GoTo(t, 0.0, true);
}

// As Restart, but leaves the tween paused at its start, with the delay due again and no callbacks
// fired.
void TweenRunner::Rewind(Data& t) {
    if (t.parent != kNone) return;
    if (t.started) GoTo(t, -1.0, false);
    t.complete = false;
    t.playing = false;
    t.delayElapsed = 0.0f;
}

// Jumps to the end with the callbacks on the way, except the tween's own onUpdate. A tween that
// has not started skips its delay and starts first.
void TweenRunner::Complete(Data& t) {
    if (t.complete || t.parent != kNone) return;
    if (!t.started) {
        t.delayElapsed = t.delay;
        Start(t, true);
        if (t.killed) return;
    }
    // Endless loops end with the one in progress.
    if (t.loops < 0) t.loops = LoopAt(t, t.position) + 1;
    // An endless tween with a duration of 2 at position 5 is in loop 2; it now has 3 loops for
    // good and ends at 6.
    const bool done = GoTo(t, FullDuration(t), true);
    if (!done || t.killed) return;
    Call(t, t.onComplete);
    if (!t.killed && t.autoKill) Kill(t, false);
}

void TweenRunner::Kill(Data& t, bool complete) {
    if (t.killed) return;
    if (complete) {
        Complete(t);
        // Complete has then already killed an auto-kill tween and called onKill.
        if (t.killed) return;
    }
    KillQuietly(t);
    Call(t, t.onKill);
}

// Marks the tween and everything nested in it, without calling onKill. A slot must enter dead_
// only once, or two later tweens would share it; a nested tween killed earlier is therefore added
// only when its sequence goes.
void TweenRunner::KillQuietly(Data& t) {
    if (t.killed) return;
    t.killed = true;
    t.playing = false;
    // A nested tween keeps its slot until its sequence goes, which still names it.
    if (t.parent == kNone) dead_.push_back(t.self);
    for (const Data::Item& item : t.items) {
        if (item.tween == kNone) continue;
        Data& child = Slot(item.tween);
        child.parent = kNone;  // so that it is released with its sequence
        if (child.killed) {
            dead_.push_back(child.self);
        } else {
            KillQuietly(child);
        }
    }
}

// Looks at top-level tweens only; nested ones go with their sequence. The size is read on each
// turn, so tweens added by callbacks are looked at too.
int TweenRunner::KillById(std::string_view id, bool complete) {
    Busy busy(*this);
    int killed = 0;
    for (size_t i = 0; i < active_.size(); ++i) {
        Data& t = Slot(active_[i]);
        if (t.killed || t.parent != kNone || t.id != id) continue;
        Kill(t, complete);
        ++killed;
    }
    return killed;
}

// A null target matches nothing; otherwise it would catch the tweens that never had one set.
int TweenRunner::Kill(const void* target, bool complete) {
    Busy busy(*this);
    int killed = 0;
    for (size_t i = 0; i < active_.size(); ++i) {
        Data& t = Slot(active_[i]);
        if (t.killed || t.parent != kNone || !target || t.target != target) continue;
        Kill(t, complete);
        ++killed;
    }
    return killed;
}

int TweenRunner::KillOwnedBy(const Object& owner, bool complete) {
    Busy busy(*this);
    int killed = 0;
    for (size_t i = 0; i < active_.size(); ++i) {
        Data& t = Slot(active_[i]);
        if (t.killed || t.parent != kNone || t.owner.TryGet() != &owner) continue;
        Kill(t, complete);
        ++killed;
    }
    return killed;
}

// Calls onKill for each top-level tween, and with complete brings it to its end first; Clear does
// neither.
void TweenRunner::KillAll(bool complete) {
    Busy busy(*this);
    for (size_t i = 0; i < active_.size(); ++i) {
        Data& t = Slot(active_[i]);
        if (!t.killed && t.parent == kNone) Kill(t, complete);
    }
}

void TweenRunner::Clear() {
    Busy busy(*this);
    for (size_t i = 0; i < active_.size(); ++i) {
        Data& t = Slot(active_[i]);
        if (t.parent == kNone) KillQuietly(t);
    }
}

// Paused tweens and completed ones kept by SetAutoKill(false) count; a sequence counts as one,
// whatever it holds.
size_t TweenRunner::ActiveCount() const {
    return static_cast<size_t>(std::count_if(active_.begin(), active_.end(), [this](uint32_t i) {
        const Data& d = Slot(i);
        return !d.killed && d.parent == kNone;
    }));
}

// Adds a tween at the start of the last one (join), at a given time, or at the end.
void TweenRunner::Place(const Sequence& sequence, const TweenHandle& tween,
                        std::optional<float> time, bool join) {
    Data* seq = Find(sequence);
    Data* child = Find(tween);
    if (!seq || !child || !seq->isSequence) return;
    // Sweeps hold references into items, so the list must not change from here on.
    if (seq->started) {
        Log::Warning("a sequence cannot change once it has started");
        return;
    }
    if (child == seq || child->parent != kNone || child->started) {
        Log::Warning("a tween joins one sequence, before it starts");
        return;
    }
    if (child->loops < 0) {
        Log::Warning("a tween in a sequence cannot loop for ever; it loops once");
        child->loops = 1;
    }
    // The timeline needs the length in seconds now, so a speed-based tween reads its values on
    // joining instead of on starting.
    if (child->speedBased) CaptureValues(*child);
    const double at = join ? seq->lastStart : time ? static_cast<double>(*time) : seq->duration;
    // The delay becomes part of the start: appended at 3 with a delay of 0.5, a tween starts at
    // 3.5, while a tween joined to it is placed at 3.
    const double start = at + child->delay;
    child->delay = 0.0f;
    child->parent = seq->self;
    auto& items = seq->items;
    // Goes behind items with the same start, so equal ones run in the order they were added.
    auto where = std::upper_bound(items.begin(), items.end(), start,
                                  [](double s, const Data::Item& item) { return s < item.start; });
    items.insert(where, Data::Item{child->self, start, {}, FullDuration(*child)});
    seq->lastStart = at;
    // Only ever lengthens: a 1 second tween inserted at 0.5 leaves a sequence of 2 seconds as it
    // is.
    seq->duration = std::max(seq->duration, start + FullDuration(*child));
}

// Handles.

#define TWEEN_SELF()                                                    \
    TweenRunner::Data* self = runner_ ? runner_->Find(*this) : nullptr; \
    (void)self

bool TweenHandle::IsActive() const { return runner_ && runner_->Find(*this); }

bool TweenHandle::IsPlaying() const {
    TWEEN_SELF();
    return self && self->playing && !self->complete;
}

bool TweenHandle::IsComplete() const {
    TWEEN_SELF();
    return self && self->complete;
}

// Without loops, a tween of 3 loops of 2 seconds that has ended gives 2, not 0, since LoopAt keeps
// the end in the last loop.
float TweenHandle::Elapsed(bool includeLoops) const {
    TWEEN_SELF();
    if (!self) return 0.0f;
    if (includeLoops) return static_cast<float>(self->position);
    return static_cast<float>(self->position -
                              runner_->LoopAt(*self, self->position) * self->duration);
}

float TweenHandle::Duration(bool includeLoops) const {
    TWEEN_SELF();
    if (!self) return 0.0f;
    // Until captured, the duration field still holds the speed.
    if (self->speedBased && !self->captured) return 0.0f;
    return static_cast<float>(includeLoops ? runner_->FullDuration(*self) : self->duration);
}

int TweenHandle::CompletedLoops() const {
    TWEEN_SELF();
    if (!self) return 0;
    // LoopAt stops one short at the end, so a completed tween answers from its loop count.
    if (self->complete) return std::max(1, self->loops);
    return runner_->LoopAt(*self, self->position);
}

TweenHandle TweenHandle::SetEase(EaseType ease) const {
    TWEEN_SELF();
    if (self) {
        self->ease = ease;
        self->curve.reset();
    }
    return *this;
}

TweenHandle TweenHandle::SetCurve(Curve curve) const {
    TWEEN_SELF();
    if (self) self->curve = std::move(curve);
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    TWEEN_SELF();
    if (self && !self->started) self->delay = std::max(0.0f, seconds);
    return *this;
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
    TWEEN_SELF();
    // A sequence has already counted the full length of a tween it holds, so the loops are fixed
    // on joining.
    if (self && !self->started && self->parent == TweenRunner::kNone) {
        self->loops = loops < 0 ? -1 : std::max(1, loops);
        self->loopType = type;
    }
    return *this;
}

TweenHandle TweenHandle::SetTimeScale(float scale) const {
    TWEEN_SELF();
    // Time never runs backwards here; a scale of 0 holds the tween still while it counts as
    // playing.
    if (self) self->timeScale = std::max(0.0f, scale);
    return *this;
}

TweenHandle TweenHandle::SetUnscaled(bool unscaled) const {
    TWEEN_SELF();
    if (self) self->unscaled = unscaled;
    return *this;
}

TweenHandle TweenHandle::SetSpeedBased(bool speedBased) const {
    TWEEN_SELF();
    if (self && !self->captured) self->speedBased = speedBased;
    return *this;
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
    TWEEN_SELF();
    if (self && self->track && !self->captured) self->track->SetRelative(relative);
    return *this;
}

TweenHandle TweenHandle::From() const {
    TWEEN_SELF();
    if (self && self->track && !self->captured) self->track->SetFromMode(true);
    return *this;
}

// With false, a completed tween keeps its slot and handle, so it can be restarted, until something
// kills it.
TweenHandle TweenHandle::SetAutoKill(bool autoKill) const {
    TWEEN_SELF();
    if (self) self->autoKill = autoKill;
    return *this;
}

TweenHandle TweenHandle::SetId(std::string id) const {
    TWEEN_SELF();
    if (self) self->id = std::move(id);
    return *this;
}

TweenHandle TweenHandle::SetTarget(const void* target) const {
    TWEEN_SELF();
    if (self) self->target = target;
    return *this;
}

TweenHandle TweenHandle::SetOwner(Object& owner) const {
    TWEEN_SELF();
    if (self) {
        self->owner = Ref<Object>(&owner);
        self->owned = true;
    }
    return *this;
}

TweenHandle TweenHandle::OnStart(std::function<void()> callback) const {
    TWEEN_SELF();
    if (self) self->onStart = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::OnUpdate(std::function<void()> callback) const {
    TWEEN_SELF();
    if (self) self->onUpdate = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::OnStepComplete(std::function<void()> callback) const {
    TWEEN_SELF();
    if (self) self->onStepComplete = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
    TWEEN_SELF();
    if (self) self->onComplete = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::OnKill(std::function<void()> callback) const {
    TWEEN_SELF();
    if (self) self->onKill = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::OnWaypoint(std::function<void(int)> callback) const {
    TWEEN_SELF();
    if (self) self->onWaypoint = std::move(callback);
    return *this;
}

void TweenHandle::Pause() const {
    TWEEN_SELF();
    if (self) self->playing = false;
}

// Resumes where it stood. A completed tween stays at its end, as Tick passes over it; Restart
// plays it again.
void TweenHandle::Play() const {
    TWEEN_SELF();
    if (self) self->playing = true;
}

void TweenHandle::Restart(bool includeDelay) const {
    TWEEN_SELF();
    if (!self) return;
    // Keeps self valid if a callback kills the tween during the call.
    TweenRunner::Busy busy(*runner_);
    runner_->Restart(*self, includeDelay);
}

void TweenHandle::Rewind() const {
    TWEEN_SELF();
    if (!self) return;
    TweenRunner::Busy busy(*runner_);
    runner_->Rewind(*self);
}

void TweenHandle::Complete() const {
    TWEEN_SELF();
    if (!self) return;
    TweenRunner::Busy busy(*runner_);
    runner_->Complete(*self);
}

void TweenHandle::Kill(bool complete) const {
    TWEEN_SELF();
    if (!self) return;
    TweenRunner::Busy busy(*runner_);
    runner_->Kill(*self, complete);
}

Sequence Sequence::Append(TweenHandle tween) const {
    if (runner_) runner_->Place(*this, tween, std::nullopt, false);
    return *this;
}

Sequence Sequence::Join(TweenHandle tween) const {
    if (runner_) runner_->Place(*this, tween, std::nullopt, true);
    return *this;
}

Sequence Sequence::Insert(float time, TweenHandle tween) const {
    if (runner_) runner_->Place(*this, tween, std::max(0.0f, time), false);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    TWEEN_SELF();
    // Only the length grows; the gap appears because the next Append starts at the new end.
    if (self && self->isSequence && !self->started) self->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    TWEEN_SELF();
    if (!self || !self->isSequence || self->started) return *this;
    seconds = std::max(0.0f, seconds);
    // Every start moves by the same amount, so the items stay sorted.
    for (auto& item : self->items) item.start += seconds;
    self->duration += seconds;
    self->lastStart += seconds;
    return *this;
}

// The callback runs after the tweens that end at this time, since they start earlier and are swept
// first.
Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    TWEEN_SELF();
    if (self) InsertCallback(static_cast<float>(self->duration), std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float time, std::function<void()> callback) const {
    TWEEN_SELF();
    if (!self || !self->isSequence || self->started) return *this;
    const double at = std::max(0.0f, time);
    auto& items = self->items;
    auto where = std::upper_bound(
        items.begin(), items.end(), at,
        [](double s, const TweenRunner::Data::Item& item) { return s < item.start; });
    items.insert(where, TweenRunner::Data::Item{TweenRunner::kNone, at, std::move(callback)});
    // A callback beyond the end lengthens the sequence, so that the timeline reaches it.
    self->duration = std::max(self->duration, at);
    return *this;
}

#undef TWEEN_SELF

}  // namespace engine
