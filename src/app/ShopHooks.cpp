#include "app/ShopHooks.h"

#include "shop/ServiceFronts.h"

#include "app/GameManager.h"
#include "linkgame/ShopFront.h"
#include "shop/Register.h"
#include "shop/guide/GuideModel.h"
#include "shop/lantern/LanterData.h"
#include "shop/model/StateModel.h"

#include "framework/model/ModuleManager.h"

namespace app {
void JoinShopHooks() {
    shop::InstallServiceFronts();
    GameHooks& hooks = GameHooks::Current();
    hooks.statePause = [](bool paused) {
        if (auto state = framework::ModuleManager::Loaded<shop::StateModel>())
            state->OnApplicationPause(paused);
    };
    hooks.stateQuit = [] {
        if (auto state = framework::ModuleManager::Loaded<shop::StateModel>())
            state->OnApplicationQuit();
    };
    hooks.newGameStarted = [] {
        shop::LanterData::instance().AddData(vocabulary::LanterEvent::NewGameStart, false, false,
                                             shop::LanterData::kRed, nullptr);
    };
    hooks.startGuideFinished = [] {
        auto guide = framework::ModuleManager::Loaded<shop::GuideModel>();
        return guide && guide->IsFinished(vocabulary::GuideStep::StartGuide);
    };
    shop::InstallViewContext();
    linkgame::InstallShopFront();
}

}  // namespace app
