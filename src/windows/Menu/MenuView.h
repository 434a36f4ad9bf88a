// The menu window: tabs for the lottery, the time machine, the shop's stats and the photo album.
// The lottery and the time machine open as the shop unlocks them; their toggles stay grey until
// then.
#pragma once

#include "shop/components/UnLockComponent.h"
#include "shop/model/StateModel.h"

#include "ui/window/UIWindow.h"

namespace windows {

class MenuView : public ui::UIPanel {
public:
    static void Describe(engine::Type<MenuView>& type);

    shop::StateModel* stateModel = nullptr;
    shop::UnLockComponent* unLockComponent = nullptr;

    bool IsChildOpen(int index) const override;
};

}  // namespace windows
