// The menu window: tabs for the lottery, the time machine, the shop's stats and the photo album.
// The lottery and the time machine open as the shop unlocks them; their toggles stay grey until
// then. Pages made by other windows' owners come in by template path through TabContent.
#pragma once

#include "shop/components/UnLockComponent.h"
#include "shop/model/StateModel.h"

#include "ui/window/UIWindow.h"

#include <string>

namespace windows {

class MenuView : public ui::UIPanel {
public:
    static void Describe(engine::Type<MenuView>& type);

    shop::StateModel* stateModel = nullptr;
    shop::UnLockComponent* unLockComponent = nullptr;

    bool IsChildOpen(int index) const override;
};

// A tab page's content from a template path, built the first time the page shows. Until the
// template exists the page shows its empty object instead.
class TabContent : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<TabContent>& type);

    std::string path;
    engine::Ref<engine::SceneObject> empty;

    void OnEnable() override;
    // The built content, or nullptr while there is none.
    engine::SceneObject* Content() const { return content_.TryGet(); }

private:
    engine::Ref<engine::SceneObject> content_;
    bool tried_ = false;
};

}  // namespace windows
