// The shipped game up to its feature windows, running: a new game started, the game scene loaded
// with its shop floor and window manager, the main window on top. Tests play it through the
// model, the events and the windows' own buttons.
#pragma once

#include "windows/Register.h"

#include "kit/Register.h"
#include "linkgame/Register.h"
#include "mainscreen/Register.h"
#include "services/Register.h"
#include "shop/Register.h"
#include "shop/components/BuffComponent.h"
#include "shop/components/RewardComponent.h"
#include "shop/components/ShopComponent.h"
#include "shop/components/StoreComponent.h"
#include "shop/model/GameModel.h"
#include "shop/model/StateModel.h"
#include "ui/Register.h"
#include "ui/window/UIManager.h"

#include "framework/Register.h"
#include "framework/events/EventManager.h"
#include "framework/model/ModuleManager.h"
#include "vocabulary/Register.h"
#include "vocabulary/ScreenState.h"

#include "engine/EngineTypes.h"
#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"

#include <map>
#include <string>

namespace test {

inline engine::Runtime::Options GameOptions() {
    engine::Runtime::Options options;
    options.assetRoots.emplace_back(std::string(SNACK_TEST_OUTPUT) + "/assets");
    options.assetRoots.emplace_back(std::string(SNACK_FIXTURES) + "/../../assets");
    options.seed = 1;
    options.deterministic = true;
    return options;
}

struct GameRun {
    engine::Runtime runtime{GameOptions()};
    // How often each window type has come on top, from the window manager's own announcements.
    std::map<vocabulary::WindowType, int> opened;

    GameRun() {
        engine::Log::SetQuiet(true);
        runtime.Device().Set(engine::DateTime(2027, 1, 4, 9, 0, 0));
        engine::RegisterEngineTypes(runtime.Types());
        vocabulary::RegisterTypes(runtime.Types());
        framework::RegisterTypes(runtime.Types());
        services::RegisterTypes(runtime.Types());
        shop::RegisterTypes(runtime.Types());
        kit::RegisterTypes(runtime.Types());
        ui::RegisterTypes(runtime.Types());
        linkgame::RegisterTypes(runtime.Types());
        mainscreen::RegisterTypes(runtime.Types());
        windows::RegisterTypes(runtime.Types());
        engine::StartEngineServices(runtime, {false});
        runtime.Texts().Load(runtime.Resources());
        shop::InstallViewContext();
        framework::ModuleManager::Instance().Init();
        auto& events = framework::EventManager::Instance().GetDispatcher<vocabulary::UIEvent>();
        events.AddListener(framework::EventManager::KeyOf(vocabulary::UIEvent::OnOpenUI),
                           [this](const engine::Args& args) -> std::any {
                               if (auto* w = std::any_cast<ui::UIWindow*>(&args.at(0)); w && *w) {
                                   ++opened[(*w)->Type];
                               }
                               return {};
                           });
        loaded = runtime.Loader().LoadScene("Main");
        Frames(10);
    }
    ~GameRun() {
        engine::StopEngineServices();
        engine::Log::SetQuiet(false);
    }

    // Frames of seconds each, the model ticked with them.
    void Frames(int count, float seconds = 1.0f / 60) {
        for (int i = 0; i < count; ++i) {
            runtime.Frame(seconds);
            framework::ModuleManager::Instance().Update(seconds);
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 4 + 0.5), 0.25f); }

    shop::StateModel& State() {
        return *framework::ModuleManager::Instance().GetModule<shop::StateModel>();
    }
    template <class C>
    C& Com() {
        return *shop::CurrentShop()->GetComponent<C>();
    }
    ui::UIManager& Windows() { return *ui::UIManager::Instance(); }
    vocabulary::WindowType Current() const { return ui::UIManager::CurrentWindowType(); }

    bool loaded = false;
};

}  // namespace test
