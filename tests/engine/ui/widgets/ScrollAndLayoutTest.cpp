/*
 * Covers two ways of placing children: a scroll view moved by drag, inertia and wheel, and layout
 * groups that arrange panels by rule. The scroll tests share a fixture with a view and a taller
 * list, and follow the list's offset from the top. The layout tests need a frame after a change
 * before positions and sizes are read, because the groups apply their rules while the scene runs.
 * Expected places are worked out by hand from the parent's edges.
 */
#include "WidgetFixture.h"

#include "engine/ui/Mask.h"
#include "engine/ui/widgets/Layout.h"
#include "engine/ui/widgets/ScrollRect.h"

using namespace engine;
using engine::testing::Widgets;

namespace {

struct ScrollView : Widgets {
    ScrollRect* scroll = nullptr;
    SceneObject* content = nullptr;

    // A 400 x 400 view at the centre with a 400 x 1600 list anchored to its top.
    void SetUp() override {
        // Has to come first: it creates the scene and the canvas that Panel uses.
        Widgets::SetUp();
        SceneObject& view = Panel("View", {0, 0}, {400, 400});
        view.AddComponent<RectMask>();
        content = &scene->CreateObject("Content", &view);
        content->Transform().SetIsRect(true);
        content->Transform().SetAnchorMin({0, 1});
        content->Transform().SetAnchorMax({1, 1});
        content->Transform().SetPivot({0.5f, 1});
        // The width comes from the anchors, which span the view, so 0 here means the view's own
        // 400; the height is the full 1600.
        content->Transform().SetSizeDelta({0, 1600});
        scroll = view.AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetAxes(false, true);
        Idle();
    }
    // Offset of the list from its top position: 0 at the start, growing as the list moves up, to
    // 1600 - 400 = 1200 at the end. Negative means pulled down past the top.
    float Top() const { return content->Transform().AnchoredPosition().y; }
};

}  // namespace

TEST_F(ScrollView, AFlingCoastsSlowsAndStopsInsideTheContent) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f) << "starts at the top";
    // Six moves of 50 units at 60 frames a second are about 3000 units a second, well above the
    // speed expected at release.
    Drag({0, -150}, {0, 150}, 6);  // 300 px up in a tenth of a second
    const float released = Top();
    EXPECT_GT(released, 240.0f) << "follows the finger from where the drag began";
    EXPECT_GT(scroll->Velocity().y, 1000.0f);
    Idle(6);
    EXPECT_GT(Top(), released + 50.0f) << "inertia keeps it going";
    Idle(600);
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0.0f));
    EXPECT_GE(Top(), 0.0f);
    EXPECT_LE(Top(), 1200.0f) << "never past the end once settled";
}

TEST_F(ScrollView, AnElasticViewSpringsBackAndAClampedOneStopsAtTheEdge) {
    Drag({0, 0}, {0, -300}, 6);  // pull down past the top
    EXPECT_LT(Top(), 0.0f);
    EXPECT_GT(Top(), -300.0f) << "rubber band: it follows the finger less";
    Idle(120);
    EXPECT_NEAR(Top(), 0.0f, 0.5f);

    scroll->SetMovementType(MovementType::Clamped);
    scroll->SetScrollSensitivity(100);
    // Each frame puts the pointer over the view before turning the wheel, and twenty notches are
    // more than enough to reach the end.
    for (int i = 0; i < 20; ++i) {
        Frame([](Input& in) {
            in.PointerMoved({0, 0});
            in.Wheel({0, -1});
        });
    }
    EXPECT_FLOAT_EQ(Top(), 1200.0f) << "the wheel stops at the bottom";
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
    // The normalised position is 1 at the top and 0 at the bottom, so one half is 600 of the 1200.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(Top(), 600.0f);
}

TEST_F(Widgets, LayoutGroupsPlaceChildrenByPaddingSpacingAlignmentAndFlexibleSpace) {
    SceneObject& column = Panel("Column", {0, 0}, {300, 600});
    auto* vertical = column.AddComponent<VerticalLayoutGroup>();
    // The third number is the top padding: the first row starts 20 below the column's upper edge.
    // The first two are the sides.
    vertical->padding = {10, 10, 20, 0};
    vertical->spacing = 5;
    vertical->childAlignment = TextAnchor::UpperCenter;
    vertical->childForceExpandHeight = false;
    vertical->childForceExpandWidth = false;
    SceneObject* rows[3];
    for (int i = 0; i < 3; ++i) rows[i] = &Panel("Row", {0, 0}, {100, 50}, &column);
    Idle();
    // World y of each row's centre: the column's top is 300.
    const float expected[] = {300 - 20 - 25, 300 - 20 - 50 - 5 - 25, 300 - 20 - 110 - 25};
    // With neither expansion nor height control the rows keep their height of 50, which puts the
    // centres at y 255, 200 and 145.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(rows[i]->Transform().Position().y, expected[i], 0.01f) << i;
        EXPECT_NEAR(rows[i]->Transform().Position().x, 0.0f, 0.01f) << "centred";
    }

    vertical->childControlHeight = true;
    vertical->childForceExpandHeight = true;
    rows[1]->AddComponent<LayoutElement>()->flexibleSize = {-1, 3};
    // An inactive row takes neither space nor a gap, so two rows share 580 - 5 = 575: 143.75 and
    // 431.25.
    rows[2]->SetActive(false);
    Idle();
    // 580 inside the padding, less one gap, shared 1 : 3 after each row's own 0.
    EXPECT_NEAR(rows[0]->Transform().Size().y, 575.0f / 4, 0.01f);
    EXPECT_NEAR(rows[1]->Transform().Size().y, 575.0f * 3 / 4, 0.01f);

    SceneObject& grid = Panel("Grid", {0, 0}, {330, 400});
    auto* cells = grid.AddComponent<GridLayoutGroup>();
    // Cells get this size whatever the panels' own 1 x 1. Three columns need 3 * 100 + 2 * 10 =
    // 320 and a fourth would need 430.
    cells->cellSize = {100, 100};
    cells->spacing = {10, 10};
    std::vector<SceneObject*> items;
    for (int i = 0; i < 5; ++i) items.push_back(&Panel("Cell", {0, 0}, {1, 1}, &grid));
    Idle();
    // Three columns fit in 330; the fourth item starts the second row.
    EXPECT_NEAR(items[2]->Transform().Position().x, -165 + 220 + 50, 0.01f);
    EXPECT_NEAR(items[3]->Transform().Position().x, -165 + 50, 0.01f);
    EXPECT_NEAR(items[3]->Transform().Position().y, 200 - 110 - 50, 0.01f);

    auto* fit = grid.AddComponent<ContentSizeFitter>();
    // Five cells in three columns make two rows, so the height drops from 400 to 2 * 100 + 10 =
    // 210.
    fit->verticalFit = FitMode::PreferredSize;
    Idle();
    EXPECT_FLOAT_EQ(grid.Transform().Size().y, 210.0f) << "two rows and one gap";
}
