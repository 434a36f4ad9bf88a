/*
 * Implements small independent components plus a log splitter. ShowFPS measures in OnFrame and
 * draws in OnGui, sharing the rate between the two; TimeShift and LowPerformace do their work anew
 * each frame. LogReciver keeps its handlers in a run service that holds a single engine log
 * subscription. PoolTest runs on three timers, two that spawn into a shared list and one that
 * hands part of the list back to the pool.
 */
#include "kit/debug/DebugTools.h"

#include "kit/pool/PoolManager.h"
#include "kit/timer/Timer.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/types/Fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace kit {

void ShowFPS::Describe(engine::Type<ShowFPS>& type) {
    type.Field("Location", &ShowFPS::Location, engine::Optional);
    type.Field("TargetFrame", &ShowFPS::TargetFrame, engine::Optional);
    type.Field("LowFrame", &ShowFPS::LowFrame, engine::Optional);
    type.Field("FontSize", &ShowFPS::FontSize, engine::Optional);
    type.Field("ColorNormal", &ShowFPS::ColorNormal, engine::Optional);
    type.Field("ColorWarning", &ShowFPS::ColorWarning, engine::Optional);
}

void ShowFPS::OnFrame() { Measure(engine::Runtime::Current().Clock().UnscaledDeltaTime()); }

// Counts frames until 0.2 s have gathered, then divides. With frames of 0.07 s the third brings
// the timer to 0.21, giving 3 / 0.21 = 14.29 fps; 0.01 s and 14.29 × 0.01 = 0.14 frames carry
// over.
void ShowFPS::Measure(float unscaledSeconds) {
    _timer += unscaledSeconds;
    _frames += 1;
    if (_timer < _updateInterval) return;
    _fps = _frames / _timer;
    // The frames of the overshoot belong to the next interval.
    _frames = _fps * (_timer - _updateInterval);
    // Has to follow the line above, which still needs the full timer to work out the overshoot.
    _timer -= _updateInterval;
}

engine::Color ShowFPS::TargetColor() const {
    // 0 at LowFrame or below and 1 at TargetFrame or above. With the defaults, 42.5 fps gives 17.5
    // / 35 = 0.5, halfway between the two colours. The two limits must differ, as their difference
    // is the divisor.
    const float t = std::clamp((_fps - LowFrame) / (TargetFrame - LowFrame), 0.0f, 1.0f);
    return engine::Color::Lerp(ColorWarning, ColorNormal, t);
}

std::string ShowFPS::Text() const { return fmt::format("FPS: {:.2f}", _fps); }

// Sizes are in units of a 1080-high screen: at a height of 540 s is 0.5, and LeftTop with font
// size 32 becomes {5, 5, 50, 16}. The right-hand corners start 5 font sizes plus 10 units from the
// edge, so at 1920 × 1080 x is 1920 - 170 = 1750.
engine::gui::Rect ShowFPS::LabelRect(glm::vec2 screen) {
    const float s = screen.y / 1080.0f;
    const float f = static_cast<float>(FontSize);
    const float w = screen.x;
    const float h = screen.y;
    switch (Location) {
        case FPSLocType::LeftTop:
            _showRect = {10 * s, 10 * s, 100 * s, f * s};
            break;
        case FPSLocType::LeftBotton:
            _showRect = {10 * s, h - s * (f + 10), 100 * s, 20 * s};
            break;
        case FPSLocType::RightTop:
            _showRect = {w - s * (5 * f + 10), 10 * s, 100 * s, f * s};
            break;
        case FPSLocType::RightBotton:
            _showRect = {w - s * (5 * f + 10), h - s * (f + 10), 100 * s, 20 * s};
            break;
    }
    return _showRect;
}

void ShowFPS::OnGui() {
    if (!engine::gui::Active()) return;
    const glm::vec2 screen = engine::gui::ScreenSize();
    const float s = screen.y / 1080.0f;
    // Covers a share of the remaining distance: a frame of 0.02 s moves the colour a tenth of the
    // way, and one of 0.2 s or longer reaches the target at once.
    const float blend =
        std::clamp(engine::Runtime::Current().Clock().UnscaledDeltaTime() * 5.0f, 0.0f, 1.0f);
    color_ = engine::Color::Lerp(color_, TargetColor(), blend);
    const float fontSize = std::floor(static_cast<float>(FontSize) * s);
    engine::gui::LabelAt(LabelRect(screen), Text(), color_, fontSize);
}

void TimeShift::Describe(engine::Type<TimeShift>& type) {
    type.Field("Speed", &TimeShift::Speed, engine::Optional);
}

// Applied again every frame, so a time scale set elsewhere lasts only until this component's next
// frame. SetSpeed also stores Speed, or this would undo it.
void TimeShift::OnFrame() { engine::Runtime::Current().Clock().SetTimeScale(Speed); }

void TimeShift::SetSpeed(float speed) {
    Speed = speed;
    engine::Runtime::Current().Clock().SetTimeScale(speed);
}

void LowPerformace::Describe(engine::Type<LowPerformace>& type) {
    type.Field("Count", &LowPerformace::Count, engine::Optional);
}

// Adds 0 to Count - 1, so a Count of 5 gives 10 and a Count of zero or less gives 0. The loop is
// the load itself; _sum keeps its result readable through Sum.
void LowPerformace::OnFrame() {
    // 32-bit arithmetic that wraps, done in unsigned to stay defined.
    uint32_t sum = 0;
    for (int32_t i = 0; i < Count; ++i) sum += static_cast<uint32_t>(i);
    _sum = static_cast<int32_t>(sum);
}

namespace LogReciver {
namespace {

enum class Kind { Log, Error, Warning, Exception };

// The run's subscription to the engine's log, handed on by kind.
struct Fan {
    std::mutex lock;
    std::map<int, std::pair<Kind, Handler>> handlers;
    int next = 1;
    int listener = 0;

    Fan() {
        listener = engine::Log::AddListener([this](const engine::LogEntry& entry) {
            const Kind kind = entry.level == engine::LogLevel::Error     ? Kind::Error
                              : entry.level == engine::LogLevel::Warning ? Kind::Warning
                                                                         : Kind::Log;
            // Handlers are copied under the lock and called after it is released, because
            // std::mutex is not recursive and a handler may itself call Add or Remove. A handler
            // removed meanwhile can still receive the entry in progress.
            std::vector<Handler> calls;
            {
                std::lock_guard hold(lock);
                for (auto& [id, handler] : handlers) {
                    if (handler.first == kind) calls.push_back(handler.second);
                }
            }
            for (const Handler& call : calls) call(entry.message, {});
        });
    }
    // The listener captures this, so it must not outlive the object.
    ~Fan() { engine::Log::RemoveListener(listener); }

    // Ids count up from 1 and are not reused within a run. The map is ordered by id, so handlers
    // of one kind are called in the order they were added.
    int Add(Kind kind, Handler handler) {
        std::lock_guard hold(lock);
        handlers.emplace(next, std::make_pair(kind, std::move(handler)));
        return next++;
    }
};

Fan& Current() { return engine::Runtime::Current().Service<Fan>(); }

}  // namespace

int OnLog(Handler handler) { return Current().Add(Kind::Log, std::move(handler)); }
int OnLogError(Handler handler) { return Current().Add(Kind::Error, std::move(handler)); }
int OnLogWarning(Handler handler) { return Current().Add(Kind::Warning, std::move(handler)); }
int OnLogException(Handler handler) { return Current().Add(Kind::Exception, std::move(handler)); }

void Remove(int id) {
    Fan& fan = Current();
    std::lock_guard hold(fan.lock);
    fan.handlers.erase(id);
}

}  // namespace LogReciver

void PoolTest::Describe(engine::Type<PoolTest>& type) {
    type.Field("Ball", &PoolTest::Ball, engine::Optional);
    type.Field("Cube", &PoolTest::Cube, engine::Optional);
}

void PoolTest::OnStart() {
    timers_.push_back(Timer::Interval(
        [this] {
            SpawnAt(Ball.TryGet(), {-30, 10, -10}, {30, 50, 10});
        },
        0.16f, true));
    timers_.push_back(Timer::Interval(
        [this] {
            SpawnAt(Cube.TryGet(), {-30, 10, -30}, {30, 50, 30});
        },
        0.33f, true));
    timers_.push_back(Timer::Interval([this] { GiveBack(); }, 2.0f, true));
}

// The timer callbacks capture this, so they are stopped before the component goes away.
void PoolTest::OnDestroy() {
    for (int key : timers_) Timer::Stop(key);
    timers_.clear();
}

void PoolTest::SpawnAt(engine::SceneObject* prefab, glm::vec3 low, glm::vec3 high) {
    PoolManager* pools = PoolManager::Ins();
    if (!pools || !prefab) return;
    engine::Random& random = engine::Runtime::Current().Rng();
    engine::SceneObject* made = (*pools)["Test"].Spawn(prefab);
    made->Transform().SetPosition(
        {random.Range(low.x, high.x), random.Range(low.y, high.y), random.Range(low.z, high.z)});
    _list.emplace_back(made);
}

void PoolTest::GiveBack() {
    PoolManager* pools = PoolManager::Ins();
    if (_list.empty() || !pools) return;
    const int half = static_cast<int>(_list.size() / 2);
    // The random range is asked for only when half is above zero; a list of one entry uses r = 0
    // and gives that entry back.
    const int r = half > 0 ? engine::Runtime::Current().Rng().Range(0, half) : 0;
    Pool& pool = (*pools)["Test"];
    // Runs downwards so that each erase shifts only entries already dealt with. With ten entries
    // and r = 3, indices 3, 2, 1 and 0 go and six entries remain.
    for (int i = r; i >= 0; --i) {
        pool.Despawn(_list[static_cast<size_t>(i)].TryGet());
        _list.erase(_list.begin() + i);
    }
}

}  // namespace kit
