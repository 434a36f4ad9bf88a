/*
 * Drives the menu and dialog pools of a loaded scene through showing, covering, going back and
 * preloading. Each pool keeps a stack of shown windows and a list of hidden ones, and the
 * controller decides which pool a Back reaches. Sorting orders are read from the windows'
 * canvases.
 */
#include "kit/KitRun.h"

#include "kit/window/UIController.h"
#include "kit/window/UISorting.h"

using namespace kit;

namespace {

// Counts the messages and hooks a window hears.
struct Windows : kittest::KitRun {
    UIController* ui = nullptr;
    // A fatal failure here keeps the test body from running, so the tests use `ui` and its menu
    // pool without checking them again.
    void SetUp() override {
        ASSERT_TRUE(run.Loader().LoadScene("KitWindows")) << (errors.empty() ? "" : errors[0]);
        ui = UIController::Ins();
        ASSERT_TRUE(ui->menu);
    }
    int Order(UIBehaviour* window) { return window->canvas->SortingOrder(); }
};

}  // namespace

TEST_F(Windows, AWindowAboveHidesTheOneBelowUntilItCloses) {
    UIPool& menus = *ui->menu;
    UIBehaviour* a = menus.Show("Prefabs/Kit/Menu");
    UIBehaviour* b = menus.Show("Prefabs/Kit/Menu");
    ASSERT_NE(a, b) << "the same template twice gives two windows";
    EXPECT_FALSE(a->Object().ActiveSelf());
    EXPECT_EQ(b->previous.TryGet(), a);
    EXPECT_EQ(Order(b), 10) << "the top window sits at the layer's order";
    menus.Back();
    EXPECT_FALSE(b->Object().ActiveSelf());
    EXPECT_TRUE(a->Object().ActiveSelf());
    EXPECT_EQ(menus.Current(), a);
    // The closed window is kept in the hidden list; the one brought back is not in it.
    EXPECT_EQ(menus.HideList().size(), 1u);
}

TEST_F(Windows, OverlaidWindowsStackTheirOrdersAndSortTheirInsides) {
    UIPool& dialogs = *ui->dialog;
    std::vector<UIBehaviour*> shown;
    for (int i = 0; i < 3; ++i) shown.push_back(dialogs.Show("Prefabs/Kit/Dialog"));
    EXPECT_EQ(Order(shown[0]), 100);
    EXPECT_EQ(Order(shown[1]), 120);
    EXPECT_EQ(Order(shown[2]), 140);
    auto* glow =
        shown[2]->Object().Transform().Find("Glow")->Object().GetComponent<engine::Canvas>();
    ASSERT_NE(glow, nullptr);
    // The insides sort relative to their window: 140 for the third dialog plus 5 for the glow.
    EXPECT_EQ(glow->SortingOrder(), 145);
    shown[1]->Object().SetActive(false);
    // Orders are recomputed after the change: the first dialog keeps 100 and the third moves down
    // one step of 20.
    dialogs.CaculateSortOrder();
    EXPECT_EQ(Order(shown[2]), 120) << "an inactive window takes no step";
}

TEST_F(Windows, TheControllerClosesDialogsBeforeMenus) {
    UIBehaviour* menu1 = ui->menu->Show("Prefabs/Kit/Menu");
    ui->menu->Show("Prefabs/Kit/Menu");
    ui->dialog->Show("Prefabs/Kit/Dialog");
    ui->Back();
    EXPECT_EQ(ui->dialog->ShowCount(), 0);
    // A covered menu is inactive but still counts as shown.
    EXPECT_EQ(ui->menu->ShowCount(), 2);
    ui->dialog->Show("Prefabs/Kit/Dialog");
    ui->dialog->Show("Prefabs/Kit/Dialog");
    ui->BackTo(menu1);
    EXPECT_EQ(ui->dialog->ShowCount(), 0);
    EXPECT_EQ(ui->Current(), menu1);

    engine::SceneObject& stray =
        Build(R"(<Object name="Stray"><Kit.UIBehaviour Layer="2"/></Object>)");
    stray.SetActive(false);
    ui->Preload(&stray);
    // Three are the second menu and two dialogs. The dialog closed first was shown again, or there
    // would be four.
    EXPECT_EQ(ui->menu->HideList().size() + ui->dialog->HideList().size(), 3u)
        << "a window on layer 2 is not preloaded";
}
