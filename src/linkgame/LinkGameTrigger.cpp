/*
 * Shows the offer when the manager announces a game and turns a tap into a started one. Idel hides
 * the view, and Opening shows it for show_time before falling back to Idel. The accepted_ flag
 * links the tap to the expiry handler, so that an accepted offer is not handed back as unanswered.
 */
#include "linkgame/LinkGameTrigger.h"

#include "engine/types/Fields.h"

#include "linkgame/LinkGameManager.h"

#include "services/core/Backends.h"
#include "services/platform/Vibrator.h"
#include "shop/Fronts.h"
#include "vocabulary/Events.h"

namespace linkgame {

void LinkGameTrigger::Describe(engine::Type<LinkGameTrigger>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("view", &LinkGameTrigger::view, engine::Optional);
    type.Field("show_time", &LinkGameTrigger::show_time, engine::Optional);
    type.Listen(vocabulary::GameEvent::OnLinkGameOpen, &LinkGameTrigger::OnLinkGameOpen);
    type.Method("OnClickStart", &LinkGameTrigger::OnClickStart);
}

void LinkGameTrigger::OnCreate() {
    GameBehaviour::OnCreate();
    stateMachine.AddState(std::make_unique<framework::EmptyState>("Idel", [this] {
        if (view) view->SetActive(false);
    }));
    auto show = [this] {
        accepted_ = false;
        if (!view) return;
        view->SetActive(true);
        view->Transform().SetAsLastSibling();
    };
    auto expire = [this] {
        auto* manager = LinkGameManager::Ins();
        // Only a manager still in Opening is reset, so a game that has already started keeps its
        // state.
        if (!accepted_ && manager && manager->linkGameState == LinkGameManager::State::Opening) {
            manager->ResetGame();
        }
    };
    stateMachine.AddState(
        std::make_unique<framework::TimerState>("Opening", show_time, "Idel", show, expire));
    stateMachine.SetState("Idel");
}

void LinkGameTrigger::OnLinkGameOpen() {
    shop::Track("UI_Interview", {{"Type", "小游戏选择是否开始"}});
    services::Backends::Current().Vibration().Vibrate();
    stateMachine.SetState("Opening");
}

void LinkGameTrigger::OnClickStart() {
    // Must be set before the state changes: expire does nothing once it is true, and the manager
    // is still in Opening for StartLinkGame to accept.
    accepted_ = true;
    stateMachine.SetState("Idel");
    if (auto* manager = LinkGameManager::Ins()) manager->StartLinkGame();
}

}  // namespace linkgame
