// Components that count in game time (GameSetting::DeltaTime), so that they stop with the game
// while a guide sequence or the link game holds its time scale at 0.
//
// GameTimeAction runs callbacks after a delay of game time. GameTime is a base with a per-frame
// hook, UpdateTime, called through the list of the scene's live GameTime components.
#pragma once

#include "framework/behaviour/GameBehaviour.h"

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <memory>
#include <vector>

namespace framework {

class GameTimeAction : public engine::Component {
public:
    struct DelayAction {
        float delay = 0;  // seconds of game time left
        std::function<void()> action;
    };
    using Handle = std::shared_ptr<DelayAction>;

    static void Describe(engine::Type<GameTimeAction>&) {}

    Handle AddAction(float delay, std::function<void()> action);
    // A null handle is ignored.
    void RemoveAction(const Handle& action);
    // The same on the object's GameTimeAction, added when it has none.
    static Handle AddAction(engine::SceneObject& obj, float delay, std::function<void()> action);
    static void RemoveAction(engine::SceneObject& obj, const Handle& action);

    size_t Pending() const { return actions_.size(); }

    // Counts every pending action down; an action added meanwhile waits for the next frame, one
    // removed by another callback meanwhile still counts and runs in this walk.
    void OnFrame() override;

private:
    std::vector<Handle> actions_;
    std::vector<Handle> temp_;
};

class GameTime : public GameBehaviour {
public:
    static void Describe(engine::Type<GameTime>& type) { type.Base<GameBehaviour>(); }

    float runtime = 0;

    virtual void UpdateTime() {}

    // Refreshes the run's list of live GameTime components.
    void OnStart() override;
    // Calls UpdateTime on every entry of the list that still exists, once a frame in all.
    void OnFrame() override;
};

namespace GameTimeManager {
std::vector<engine::Ref<GameTime>>& gameTimes();
}

}  // namespace framework
