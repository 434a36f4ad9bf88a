// A run of the shipped game's tables and types up to the main screen, with a new game started and
// the main window on top, in which a test builds the widgets it looks at from a few lines of XML.
#pragma once

#include "mainscreen/Register.h"

#include "kit/Register.h"
#include "linkgame/Register.h"
#include "services/Register.h"
#include "shop/Register.h"
#include "shop/components/ShopComponent.h"
#include "shop/model/GameModel.h"
#include "shop/model/StateModel.h"
#include "ui/Register.h"

#include "framework/Register.h"
#include "framework/model/ModuleManager.h"
#include "vocabulary/Register.h"
#include "vocabulary/ScreenState.h"

#include "engine/EngineTypes.h"
#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"

#include <string>

namespace test {

inline engine::Runtime::Options MainScreenOptions() {
    engine::Runtime::Options options;
    options.assetRoots.emplace_back(std::string(SNACK_TEST_OUTPUT) + "/assets");
    options.assetRoots.emplace_back(std::string(SNACK_FIXTURES) + "/../../assets");
    options.seed = 1;
    options.deterministic = true;
    return options;
}

struct MainScreenRun {
    engine::Runtime runtime{MainScreenOptions()};

    MainScreenRun() {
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
        engine::StartEngineServices(runtime, {false});
        runtime.Texts().Load(runtime.Resources());
        shop::InstallViewContext();
        framework::ModuleManager::Instance().Init();
        vocabulary::ScreenState::Current().currentWindow = vocabulary::WindowType::Main;
    }
    ~MainScreenRun() {
        engine::StopEngineServices();
        engine::Log::SetQuiet(false);
    }

    engine::SceneObject* Make(std::string_view xml) {
        return runtime.Loader().InstantiateText(xml, "test.xml");
    }
    // Frames of seconds each, the model ticked with them.
    void Frames(int count, float seconds = 1.0f / 60) {
        for (int i = 0; i < count; ++i) {
            runtime.Frame(seconds);
            framework::ModuleManager::Instance().Update(seconds);
        }
    }
    shop::StateModel& State() {
        return *framework::ModuleManager::Instance().GetModule<shop::StateModel>();
    }
    shop::ShopComponent& Shop() {
        return *shop::CurrentShop()->GetComponent<shop::ShopComponent>();
    }
};

}  // namespace test
