// The sign-in card from the main screen's sign-in entry: the seven-day card and the three-day
// card side by side; a tap on today's day of either card signs it.
#pragma once

#include "windows/Signin/SigninView.h"

namespace windows {

class SigninWinView : public ui::UIWindow {
public:
    static void Describe(engine::Type<SigninWinView>& type);

    engine::Ref<engine::SceneObject> items_root;
    engine::Ref<engine::SceneObject> threeDayRoot;
    std::shared_ptr<shop::SigninComponent> signinComponent;

    bool ListenEventOnlyActive() const override;
    void RefreshView() override;

private:
    void Fill(engine::SceneObject& root, int firstRow, int curDay, bool canSignin,
              std::function<void()> sign);
};

}  // namespace windows
