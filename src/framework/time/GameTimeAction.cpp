/*
 * Counts delays down in game time and runs callbacks when they expire, and drives the per-frame
 * hook of the scene's GameTime components. Delayed actions live in the component they were added
 * to. The GameTime list and the number of the last walked frame are instead shared through one
 * runtime service: OnStart fills the list, and the first OnFrame of a frame walks it.
 */
#include "framework/time/GameTimeAction.h"

#include "framework/core/GameSetting.h"

#include "engine/Runtime.h"

#include <algorithm>

namespace framework {
namespace {

struct GameTimes {
    std::vector<engine::Ref<GameTime>> list;
    int64_t walkedFrame = -1;
};

}  // namespace

GameTimeAction::Handle GameTimeAction::AddAction(float delay, std::function<void()> action) {
    auto made = std::make_shared<DelayAction>(DelayAction{delay, std::move(action)});
    actions_.push_back(made);
    return made;
}

void GameTimeAction::RemoveAction(const Handle& action) {
    if (action) std::erase(actions_, action);
}

GameTimeAction::Handle GameTimeAction::AddAction(engine::SceneObject& obj, float delay,
                                                 std::function<void()> action) {
    auto* own = obj.GetComponent<GameTimeAction>();
    if (!own) own = obj.AddComponent<GameTimeAction>();
    return own->AddAction(delay, std::move(action));
}

void GameTimeAction::RemoveAction(engine::SceneObject& obj, const Handle& action) {
    auto* own = obj.GetComponent<GameTimeAction>();
    if (!own) own = obj.AddComponent<GameTimeAction>();
    own->RemoveAction(action);
}

void GameTimeAction::OnFrame() {
    if (actions_.empty()) return;
    // Callbacks may add or remove actions, which would invalidate iterators into actions_, so the
    // walk uses a copy.
    temp_ = actions_;
    const float step = GameSetting::DeltaTime();
    for (const Handle& entry : temp_) {
        entry->delay -= step;
        // With delay 0.05 and steps of 0.02 the action runs in the third frame, at -0.01; exactly
        // 0 runs too.
        if (entry->delay > 0) continue;
        if (entry->action) entry->action();
        std::erase(actions_, entry);
    }
    temp_.clear();
}

std::vector<engine::Ref<GameTime>>& GameTimeManager::gameTimes() {
    return engine::Runtime::Current().Service<GameTimes>().list;
}

void GameTime::OnStart() {
    auto& list = GameTimeManager::gameTimes();
    // Rebuilding from empty keeps a component from being listed twice when several start.
    list.clear();
    Object().OwnerScene().ForEachObject([&list](engine::SceneObject& object) {
        std::vector<GameTime*> found;
        object.GetComponents(found);
        for (GameTime* time : found) {
            if (time->IsActiveAndEnabled()) list.emplace_back(time);
        }
    });
}

void GameTime::OnFrame() {
    // Every GameTime gets this call, but the list is walked once a frame: each UpdateTime runs
    // once, however many GameTime components the scene holds.
    auto& times = engine::Runtime::Current().Service<GameTimes>();
    const int64_t frame = engine::Runtime::Current().Clock().FrameCount();
    if (times.walkedFrame == frame) return;
    times.walkedFrame = frame;
    // An OnStart triggered by UpdateTime clears the shared list, so the walk needs its own copy.
    auto list = times.list;
    for (const auto& entry : list) {
        if (GameTime* time = entry.TryGet()) time->UpdateTime();
    }
}

}  // namespace framework
