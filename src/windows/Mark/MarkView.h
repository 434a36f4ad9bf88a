// The rating prompt over the main screen. It asks at most once a day, after the best snack first
// reaches level 10 or after a successful share, until the player has rated; four or five stars go
// to the app store page, fewer to the feedback panel.
#pragma once

#include "shop/model/StateModel.h"

#include "ui/widgets/Widgets.h"
#include "ui/window/UIManager.h"

#include <string>

namespace windows {

class MarkView : public framework::GameBehaviour {
public:
    static constexpr int kLevelThatAsks = 10;
    static constexpr int kStarsForStore = 4;

    static void Describe(engine::Type<MarkView>& type);

    engine::Ref<ui::StarGroups> groups;
    engine::Ref<engine::SceneObject> mark_obj;
    engine::Ref<engine::SceneObject> feedBack;
    std::string triggerType;
    shop::StateModel* stateModel = nullptr;

    void OnCreate() override;
    void OnClickSubmit();
    void OnClickClose();
    void OnStarsChange() {}
    void CloseFeedBack();
    void CheckState();
    void OnElementMaxLevelUpdate(int level);
    void OnShare();

private:
    engine::Routine ShowLater();
    void SendRate();
};

// Puts the rating prompt over the game scene's windows when the window manager starts.
class MarkViewCtrl : public ui::UIController {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/Mark/MarkView";
    static void Describe(engine::Type<MarkViewCtrl>& type) { type.Base<ui::UIController>(); }
    void OnStart() override;
};

}  // namespace windows
