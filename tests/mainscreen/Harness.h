// A run of the shipped game's tables and types up to the main screen, with a new game started and
// the main window on top, in which a test builds the widgets it looks at from a few lines of XML.
#pragma once

#include "support/ShopRun.h"

#include "mainscreen/Register.h"

#include "kit/Register.h"
#include "linkgame/Register.h"
#include "services/Register.h"
#include "shop/Register.h"
#include "shop/components/ShopComponent.h"
#include "ui/Register.h"

#include "framework/Register.h"
#include "vocabulary/Register.h"
#include "vocabulary/ScreenState.h"

#include <string_view>

namespace test {

inline void RegisterMainScreenLayers(engine::TypeRegistry& types) {
    vocabulary::RegisterTypes(types);
    framework::RegisterTypes(types);
    services::RegisterTypes(types);
    shop::RegisterTypes(types);
    kit::RegisterTypes(types);
    ui::RegisterTypes(types);
    linkgame::RegisterTypes(types);
    mainscreen::RegisterTypes(types);
}

struct MainScreenRun : ShopRun {
    MainScreenRun() : ShopRun(RegisterMainScreenLayers) {
        vocabulary::ScreenState::Current().currentWindow = vocabulary::WindowType::Main;
    }

    engine::SceneObject* Make(std::string_view xml) {
        return runtime.Loader().InstantiateText(xml, "test.xml");
    }
    shop::ShopComponent& Shop() {
        return *shop::CurrentShop()->GetComponent<shop::ShopComponent>();
    }
};

}  // namespace test
