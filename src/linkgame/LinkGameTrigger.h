// The offer of a link game: a button that shows for a while when the manager offers a game. An
// offer left unanswered hands the manager back to waiting, so another comes later.
#pragma once

#include "framework/behaviour/GameBehaviour.h"
#include "framework/util/Extend.h"

namespace linkgame {

class LinkGameTrigger : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<LinkGameTrigger>& type);

    engine::Ref<engine::SceneObject> view;
    // Seconds of game time the offer stays.
    float show_time = 15.0f;
    framework::StateMachine stateMachine;

    void OnCreate() override;
    void OnFrame() override { stateMachine.Update(); }
    void OnLinkGameOpen();
    void OnClickStart();

private:
    bool accepted_ = false;
};

}  // namespace linkgame
