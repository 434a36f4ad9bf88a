/*
 * Puts the main window prefab into a running game and takes its sign-in entry through three
 * states, writing the sign-in component's fields directly and calling UpdateSigninEntry after each
 * change.
 */
#include "Harness.h"

#include "mainscreen/MainView.h"

#include "shop/components/SigninComponent.h"

#include <gtest/gtest.h>

using namespace mainscreen;

namespace {

TEST(MainWindow, TheSignInEntryShowsWhatIsDueAndGoesWhenEverythingIsSigned) {
    test::MainScreenRun run;
    engine::SceneObject* made = run.runtime.Loader().Instantiate("Prefabs/UI/Main/MainView");
    ASSERT_NE(made, nullptr);
    made->SetActive(true);
    run.Frames(2);
    auto* view = made->GetComponent<MainView>();
    auto& signin = *shop::CurrentShop()->GetComponent<shop::SigninComponent>();
    ASSERT_EQ(view->sprites.size(), 2u);
    ASSERT_TRUE(signin.NeedSignin());
    EXPECT_EQ(view->signinEntry->GetSprite(), view->sprites[0]);

    signin.IsSignined = true;
    signin.IsThreeDaySignined = true;
    view->UpdateSigninEntry();
    EXPECT_EQ(view->signinEntry->GetSprite(), view->sprites[1]);

    // Both flags are still set, so the counts 7 and 3 alone make the difference: nothing is left
    // to sign, and the entry's object is switched off.
    signin.SignidedCount = 7;
    signin.threeDaySigninded = 3;
    view->UpdateSigninEntry();
    EXPECT_FALSE(view->signinEntry->Object().ActiveSelf());
}

}  // namespace
