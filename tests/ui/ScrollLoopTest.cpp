/*
 * Drives a vertical list of 100-high items in a 300 by 250 view and checks which items its few
 * recycled children show. Make builds the view and finds its parts, and Init then binds the items,
 * so Make has to come first. The children are named "item" plus their item number; Showing reads
 * the numbers back from the active ones, while shown records what the bind callback was told.
 * Scrolling and the arrows are checked after Settle has run some frames.
 */
#include "Harness.h"

#include "ui/widgets/ScrollLoop.h"

#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <set>

using namespace ui;

namespace {

struct Lists : ::testing::Test {
    test::UiRun run;
    ScrollLoop* list = nullptr;
    ScrollLoopArrow* arrows = nullptr;
    engine::SceneObject* itemTemplate = nullptr;
    std::map<std::string, int> shown;  // child name -> item bound last

    void Make(int lineCount) {
        engine::SceneObject* view = run.Make(fmt::format(
            "<Object name='View' size='300 250'>"
            "  <ScrollRect content='Content' viewport='.' horizontal='false' vertical='true'/>"
            "  <ScrollLoop scrollRect='.' gridRect='Content' lineCount='{}'/>"
            "  <ScrollLoopArrow scrollLoop='.' left='Left' right='Right'/>"
            "  <Object name='Content' anchorMin='0 1' anchorMax='0 1' pivot='0 1' size='300 0'/>"
            "  <Object name='Template' anchorMin='0 1' anchorMax='0 1' pivot='0 0.5' "
            "          size='100 100' active='false'/>"
            "  <Object name='Left'/><Object name='Right'/>"
            "</Object>",
            lineCount));
        ASSERT_NE(view, nullptr);
        list = view->GetComponent<ScrollLoop>();
        arrows = view->GetComponent<ScrollLoopArrow>();
        itemTemplate = &view->Transform().Find("Template")->Object();
    }
    // The callback reads the name the list has already given the child, so shown pairs that name
    // with the index passed for it. It captures this, so the fixture must outlive the list's
    // binds.
    void Init(int count) {
        list->InitChilds(count, itemTemplate, [this](int index, engine::SceneObject& item) {
            shown[item.Name()] = index;
        });
    }
    // The items the active children show now.
    std::set<int> Showing() const {
        std::set<int> items;
        for (engine::SceneObject* child : list->gridRect->Children()) {
            // Hidden children are spare ones and are skipped; substr(4) drops the "item" prefix.
            // As the result is a set, two children showing the same item count once, so a double
            // bind makes Active() fall short.
            if (child->ActiveSelf()) items.insert(std::stoi(child->Name().substr(4)));
        }
        return items;
    }
    int Active() const { return static_cast<int>(Showing().size()); }
    void Settle(int frames = 60) {
        for (int i = 0; i < frames; ++i) run.Frame();
    }
};

TEST_F(Lists, KeepOnlyTheVisibleLinesPlusOne) {
    Make(1);
    Init(10);
    // 250 / 100 is 2.5, so three lines can be in view, and one more makes four.
    EXPECT_EQ(list->OneLineCacheCount(), 4);
    EXPECT_EQ(Active(), 4);
    // The content is as high as all ten items, 10 * 100, though only four children exist.
    EXPECT_FLOAT_EQ(list->gridRect->Transform().SizeDelta().y, 1000.0f);
    EXPECT_EQ(Showing(), (std::set<int>{0, 1, 2, 3}));

    // A list that fits keeps one child per item, and children of the longer list are hidden.
    Init(3);
    EXPECT_EQ(Showing(), (std::set<int>{0, 1, 2}));
}

TEST_F(Lists, ScrollingRebindsChildrenAtTheEndsAndStopsAtTheBounds) {
    Make(1);
    Init(10);
    list->SetStartIndex(20);
    Settle();
    EXPECT_FLOAT_EQ(list->gridRect->Transform().AnchoredPosition().y, 750.0f);
    EXPECT_EQ(Showing(), (std::set<int>{6, 7, 8, 9}));
    list->SetStartIndex(-3);
    Settle();
    EXPECT_FLOAT_EQ(list->gridRect->Transform().AnchoredPosition().y, 0.0f);
    EXPECT_EQ(Showing(), (std::set<int>{0, 1, 2, 3}));
    // Item 3 begins at 300, below the 250-high view, and still counts as inner: the answer follows
    // the bound lines, not what can be seen.
    EXPECT_TRUE(list->IsInner(3));
    EXPECT_FALSE(list->IsInner(4));

    // Nothing to centre scrolls to the start.
    list->SetStartIndex(5);
    Settle();
    list->SetMiddleIndex(-1);
    Settle();
    EXPECT_FLOAT_EQ(list->gridRect->Transform().AnchoredPosition().y, 0.0f);
}

TEST_F(Lists, ArrowsHideAtTheEnds) {
    Make(1);
    Init(10);
    Settle(1);
    EXPECT_FALSE(arrows->left->ActiveSelf());
    EXPECT_TRUE(arrows->right->ActiveSelf());
    // The scroll ends at 750. Start 7 is offset 700, with something left below; start 8 is 800, at
    // or past the end, so the right arrow hides.
    const std::pair<int, bool> cases[] = {{7, true}, {8, false}};
    for (auto [start, rightShows] : cases) {
        list->gridRect->Transform().SetAnchoredPosition({0, 100.0f * start});
        Settle(1);
        EXPECT_TRUE(arrows->left->ActiveSelf()) << start;
        EXPECT_EQ(arrows->right->ActiveSelf(), rightShows) << start;
    }
}

TEST_F(Lists, SeveralItemsALineBindTheItemsOfTheirLines) {
    Make(2);
    Init(10);  // five lines of two
    // Four lines of two items, as with one item a line, out of the five lines there are.
    EXPECT_EQ(list->TotleCacheCount(), 8);
    EXPECT_EQ(Showing(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    // Rebinding from the second line shows the items of lines 1 to 4.
    list->gridRect->Transform().SetAnchoredPosition({0, 100});
    // Rebinds at once, with no frame needed. An offset of 100 is one line down, so the first item
    // is 1 * 2 = 2 and four lines reach item 9.
    list->UpdateChilds();
    EXPECT_EQ(Showing(), (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9}));

    list->SetStartIndex(0);
    Settle();
    list->SetMiddleIndex(6);  // line 3 centred: the list starts at its second line
    Settle();
    EXPECT_EQ(Showing(), (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    // This covers each name bound since Init, also those of items that have scrolled away since.
    for (const auto& [name, item] : shown) EXPECT_EQ(name, "item" + std::to_string(item));
    // Each item stands in its own line and column.
    for (engine::SceneObject* child : list->gridRect->Children()) {
        if (!child->ActiveSelf()) continue;
        const int item = std::stoi(child->Name().substr(4));
        EXPECT_EQ(child->Transform().AnchoredPosition(), list->ItemPosition(item)) << item;
    }

    // Scrolling back up has to rebind in the other direction, from items 2 to 9 to items 0 to 7.
    list->SetStartIndex(0);
    Settle();
    EXPECT_EQ(Showing(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
