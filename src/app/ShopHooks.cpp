/*
 * Connects start-up's hooks to the shop's modules. The hooks look a module up when they are called
 * and do not capture it, because LoadData can replace the whole ModuleManager.
 */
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
namespace {

// Returns the first module that is an M, or null if there is no manager or no match. The shared
// pointer keeps the module alive during the caller's use.
template <class M>
std::shared_ptr<M> Loaded() {
    if (!framework::ModuleManager::Exists()) return nullptr;
    for (const auto& module : framework::ModuleManager::Instance().Modules()) {
        if (auto found = std::dynamic_pointer_cast<M>(module)) return found;
    }
    return nullptr;
}

}  // namespace

void JoinShopHooks() {
    shop::InstallServiceFronts();
    GameHooks& hooks = GameHooks::Current();
    hooks.statePause = [](bool paused) {
        if (auto state = Loaded<shop::StateModel>()) state->OnApplicationPause(paused);
    };
    hooks.stateQuit = [] {
        if (auto state = Loaded<shop::StateModel>()) state->OnApplicationQuit();
    };
    hooks.newGameStarted = [] {
        shop::LanterData::instance().AddData(vocabulary::LanterEvent::NewGameStart, false, false,
                                             shop::LanterData::kRed, nullptr);
    };
    // Without a guide module the answer is false and saving is refused, whereas an unset hook
    // would allow it.
    hooks.startGuideFinished = [] {
        auto guide = Loaded<shop::GuideModel>();
        return guide && guide->IsFinished(vocabulary::GuideStep::StartGuide);
    };
    shop::InstallViewContext();
    linkgame::InstallShopFront();
}

}  // namespace app
