/*
 * Fills two sign-in cards from one config table and turns a tap on the current day into a sign-in
 * call. Both sign-in events lead back to RefreshView, which refills the day items and their tap
 * handlers from the component's current state.
 */
#include "windows/SigninWin/SigninWinView.h"

#include "engine/types/Fields.h"

#include "framework/config/Config.h"

namespace windows {

void SigninWinView::Describe(engine::Type<SigninWinView>& type) {
    type.Base<ui::UIWindow>();
    type.Field("items_root", &SigninWinView::items_root);
    type.Field("threeDayRoot", &SigninWinView::threeDayRoot);
    type.Inject(&SigninWinView::signinComponent);
    type.Listen(vocabulary::SigninEvent::OnSignined, &SigninWinView::RefreshView);
    type.Listen(vocabulary::SigninEvent::OnThreeDaySignined, &SigninWinView::RefreshView);
}

bool SigninWinView::ListenEventOnlyActive() const { return true; }

void SigninWinView::RefreshView() {
    UIWindow::RefreshView();
    if (!signinComponent) return;
    shop::SigninComponent& signin = *signinComponent;
    // The handler keeps a reference to the component, so signinComponent must keep that object
    // alive while the items can be tapped.
    Fill(*items_root, 0, signin.CurSigninDay(), !signin.IsSignined, [&signin] { signin.Signin(); });
    Fill(*threeDayRoot, shop::SigninComponent::kThreeDayRows, signin.CurThreeDaySigninDay(),
         !signin.IsThreeDaySignined, [&signin] { signin.ThreeDaySignin(); });
}

void SigninWinView::Fill(engine::SceneObject& root, int firstRow, int curDay, bool canSignin,
                         std::function<void()> sign) {
    auto days = framework::ConfigManager::Instance().GetConfig<GameConfig::SigninCfg>();
    int d = 0;
    for (engine::SceneObject* child : root.Children()) {
        auto* item = child->GetComponent<SigninItemView>();
        if (!item) continue;
        // Only children with a SigninItemView count as days, so a decoration between them shifts
        // nothing. The second item of the three-day card reads row kThreeDayRows + 2.
        ++d;
        auto row = days ? days->Get(firstRow + d) : nullptr;
        if (!row) continue;
        item->SetData(*row, d, curDay, canSignin);
        // Only today's day signs; the component refuses a second sign-in on the same day.
        item->onClick = [item, curDay, sign] {
            if (item->day == curDay) sign();
        };
    }
}

}  // namespace windows
