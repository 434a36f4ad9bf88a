// A new game on the shipped tables and templates with the window manager up and every window
// controller listening, ticked as the game ticks: engine frame, then the modules.
#pragma once

#include "windows/Register.h"

#include "kit/Register.h"
#include "linkgame/Register.h"
#include "mainscreen/Register.h"
#include "services/Register.h"
#include "ui/Register.h"
#include "ui/window/UIManager.h"

#include "shop/Register.h"
#include "shop/components/RewardComponent.h"
#include "shop/components/ShopComponent.h"
#include "shop/model/GameModel.h"
#include "shop/model/StateModel.h"

#include "framework/Register.h"
#include "framework/core/GameSetting.h"
#include "framework/model/ModuleManager.h"
#include "vocabulary/Register.h"
#include "vocabulary/ScreenState.h"

#include "engine/EngineTypes.h"
#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"

#include <string>

namespace test {

// A fixed seed and deterministic mode make a run repeatable. The test output folder and the
// shipped assets are both given as roots, in that order.
inline engine::Runtime::Options GameOptions() {
    engine::Runtime::Options options;
    options.assetRoots.emplace_back(std::string(SNACK_TEST_OUTPUT) + "/assets");
    options.assetRoots.emplace_back(std::string(SNACK_FIXTURES) + "/../../assets");
    options.seed = 1;
    options.deterministic = true;
    return options;
}

struct WindowsRun {
    // Declared first and so destroyed last: the services are stopped in the destructor body while
    // the runtime still exists.
    engine::Runtime runtime{GameOptions()};
    ui::UIManager* manager = nullptr;

    WindowsRun() {
        // Quiet is a global switch, so the destructor turns it off again for whatever runs next.
        engine::Log::SetQuiet(true);
        engine::TypeRegistry& types = runtime.Types();
        // All layers register their types before the services start and before a prefab that may
        // use them is loaded.
        engine::RegisterEngineTypes(types);
        vocabulary::RegisterTypes(types);
        framework::RegisterTypes(types);
        services::RegisterTypes(types);
        shop::RegisterTypes(types);
        kit::RegisterTypes(types);
        ui::RegisterTypes(types);
        linkgame::RegisterTypes(types);
        mainscreen::RegisterTypes(types);
        windows::RegisterTypes(types);
        engine::StartEngineServices(runtime, {false});
        runtime.Texts().Load(runtime.Resources());
        // A set device clock keeps results from depending on the day or hour of the test run.
        runtime.Device().Set(engine::DateTime(2027, 1, 4, 9, 0, 0));
        shop::InstallViewContext();
        // The windows are tested without the tutorial over them.
        framework::GameSetting::openGuide() = false;
        // The modules are ready before the root prefab brings up the window manager.
        framework::ModuleManager::Instance().Init();
        runtime.Loader().Instantiate("Prefabs/UI/UIRoot");
        // Read only after the root is instantiated, since that is what creates the manager.
        manager = ui::UIManager::Instance();
        Frame();
    }
    ~WindowsRun() {
        engine::StopEngineServices();
        engine::Log::SetQuiet(false);
    }

    // The first argument is the length of one frame, not the total: Frame(0.25f, 4) advances one
    // second. The modules see each frame after the engine has finished it.
    void Frame(float seconds = 1.0f / 60.0f, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runtime.Frame(seconds);
            framework::ModuleManager::Instance().Update(seconds);
        }
    }
    template <class T>
    T& Module() {
        return *framework::ModuleManager::Instance().GetModule<T>();
    }
    template <class T>
    T& Com() {
        // Needs a current shop that carries the component, as both pointers are dereferenced
        // unchecked.
        return *shop::CurrentShop()->GetComponent<T>();
    }
    vocabulary::WindowType Current() const { return ui::UIManager::CurrentWindowType(); }
    template <class W>
    W* Window() const {
        // Gives null when the top window is of another class, so a test can use it to check the
        // kind as well.
        return dynamic_cast<W*>(ui::UIManager::CurrentWindow());
    }
};

}  // namespace test
