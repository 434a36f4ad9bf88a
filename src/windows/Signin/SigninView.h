// The daily sign-in: seven days of gifts, one a day. The window manager opens it on the main
// screen from level 3 while today's sign-in is due, and it cannot be closed before signing in.
// SigninItemView is one day of a card; the card window (SigninWin) uses it too.
#pragma once

#include "ui/window/UIManager.h"

#include "shop/components/SigninComponent.h"
#include "shop/model/StateModel.h"

#include "engine/input/Handlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <vector>

namespace windows {

class SigninItemView : public framework::GameBehaviour, public engine::PointerClickHandler {
public:
    static void Describe(engine::Type<SigninItemView>& type);

    engine::Ref<engine::Text> title_text;
    engine::Ref<engine::Text> value_text;
    engine::Ref<engine::Text> value_text2;
    engine::Ref<engine::Image> icon_image;
    engine::Ref<engine::Image> icon_image2;
    engine::Ref<engine::Image> mark_image;
    engine::Ref<engine::Image> mask_image;
    // The icon of each kind of sign-in reward, by SigninRewardType.
    std::vector<engine::SpriteRef> icon_dic;
    engine::Ref<engine::SceneObject> effect;
    engine::Ref<engine::SceneObject> finger_obj;
    std::function<void()> onClick;
    int day = 0;

    void SetData(const GameConfig::Signin& row, int day, int curDay, bool canSignin);
    static std::string GetValueText(vocabulary::SigninRewardType type, int value);
    void OnPointerClick(engine::PointerEvent& event) override;

private:
    void SetReward(engine::Image* icon, engine::Text* label, int type, int value);
};

class SigninView : public ui::UIWindow {
public:
    static void Describe(engine::Type<SigninView>& type);

    engine::Ref<engine::SceneObject> items_root;
    engine::Ref<engine::SceneObject> des_text;
    engine::Ref<engine::Button> signin_btn;
    engine::Ref<engine::Button> close_btn;
    std::vector<engine::Ref<SigninItemView>> items;
    std::shared_ptr<shop::SigninComponent> signinComponent;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void RefreshView() override;
    void UpdateView();
    void OnClickBtn();
    void Close() override;
    void OnClickMask() override;
};

// The window manager opens the daily sign-in by itself while it is due; this controller only
// stands beside the others.
class SigninViewCtrl : public ui::UIController {
public:
    static void Describe(engine::Type<SigninViewCtrl>& type);
};

}  // namespace windows
