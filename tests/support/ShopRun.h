// The shipped game's tables and types in a run on a fixed date, with a new game started: the base
// of the harnesses of the layers above the shop. Each program passes the registration of the
// layers it links, since a layer's tests cannot link the app.
#pragma once

#include "support/Fixture.h"

#include "shop/Register.h"
#include "shop/components/ShopComponent.h"
#include "shop/model/GameModel.h"
#include "shop/model/StateModel.h"

#include "framework/model/ModuleManager.h"

#include "engine/EngineTypes.h"
#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"

namespace test {

struct ShopRun {
    engine::Runtime runtime{ShippedOptions()};

    explicit ShopRun(void (*registerTypes)(engine::TypeRegistry&)) {
        engine::Log::SetQuiet(true);
        runtime.Device().Set(engine::DateTime(2027, 1, 4, 9, 0, 0));
        engine::RegisterEngineTypes(runtime.Types());
        registerTypes(runtime.Types());
        engine::StartEngineServices(runtime, {false});
        runtime.Texts().Load(runtime.Resources());
        shop::InstallViewContext();
        framework::ModuleManager::Instance().Init();
    }
    ~ShopRun() {
        engine::StopEngineServices();
        engine::Log::SetQuiet(false);
    }
    ShopRun(const ShopRun&) = delete;
    ShopRun& operator=(const ShopRun&) = delete;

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
};

}  // namespace test
