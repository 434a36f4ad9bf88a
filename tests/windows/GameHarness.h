// The shipped game up to its feature windows, running: a new game started, the game scene loaded
// with its shop floor and window manager, the main window on top. Tests play it through the
// model, the events and the windows' own buttons.
#pragma once

#include "mainscreen/Harness.h"
#include "support/ShopRun.h"

#include "windows/Register.h"

#include "shop/components/BuffComponent.h"
#include "shop/components/RewardComponent.h"
#include "shop/components/ShopComponent.h"
#include "shop/components/StoreComponent.h"
#include "ui/window/UIManager.h"

#include "framework/core/GameSetting.h"
#include "framework/events/EventManager.h"
#include "framework/model/ModuleManager.h"
#include "vocabulary/ScreenState.h"

#include <map>

namespace test {

inline void RegisterWindowLayers(engine::TypeRegistry& types) {
    RegisterMainScreenLayers(types);
    windows::RegisterTypes(types);
}

struct GameRun : ShopRun {
    // How often each window type has come on top, from the window manager's own announcements.
    std::map<vocabulary::WindowType, int> opened;

    GameRun() : ShopRun(RegisterWindowLayers) {
        // The tutorial is played by its own tests; here the windows meet a player past it.
        framework::GameSetting::openGuide() = false;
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

    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 4 + 0.5), 0.25f); }

    template <class M>
    M& Module() {
        return *framework::ModuleManager::Instance().GetModule<M>();
    }
    template <class C>
    C& Com() {
        return *shop::CurrentShop()->GetComponent<C>();
    }
    ui::UIManager& Windows() { return *ui::UIManager::Instance(); }
    vocabulary::WindowType Current() const { return ui::UIManager::CurrentWindowType(); }
    // The window on top as its own class, or null when another kind is on top.
    template <class W>
    W* Window() const {
        return dynamic_cast<W*>(ui::UIManager::CurrentWindow());
    }

    bool loaded = false;
};

}  // namespace test
