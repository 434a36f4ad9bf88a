/*
 * Builds a dropdown from a hidden template with one row, then opens it, picks an option and
 * dismisses it by tapping elsewhere. The list's rows are read back as text to show that they were
 * made from the options. The picked list records change events, which tells a real choice from a
 * mere closing.
 */
#include "WidgetFixture.h"

#include "engine/ui/Text.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Toggle.h"

#include <string>
#include <vector>

using namespace engine;
using engine::testing::Widgets;

TEST_F(Widgets, ADropdownListsItsOptionsPicksOneAndClosesOnATapOutside) {
    SceneObject& box = Panel("Language", {0, 0}, {400, 100});
    // The box stays inactive while it is wired up, so the dropdown comes alive with its template,
    // caption and options already set.
    box.SetActive(false);
    Text* caption = Panel("Caption", {0, 0}, {380, 90}, &box).AddComponent<Text>();
    SceneObject& shape = Panel("Template", {0, -100}, {400, 100}, &box);
    SceneObject& row = Panel("Item", {0, -100}, {400, 100}, &shape);
    row.AddComponent<Toggle>();
    Panel("Label", {0, -100}, {380, 90}, &row).AddComponent<Text>();
    auto* dropdown = box.AddComponent<Dropdown>();
    dropdown->SetTemplate(&shape);
    dropdown->SetCaptionText(caption);
    dropdown->SetOptions({"English", "Chinese", "French"});
    std::vector<int> picked;
    dropdown->onValueChanged.AddListener([&](int index) { picked.push_back(index); });
    box.SetActive(true);
    Idle();
    EXPECT_EQ(caption->GetText(), "English");
    EXPECT_FALSE(shape.ActiveSelf()) << "the template stays hidden";

    Tap({0, 0});
    ASSERT_TRUE(dropdown->IsExpanded());
    std::vector<std::string> rows;
    std::vector<Text*> labels;
    dropdown->List()->GetComponentsInChildren(labels);
    for (Text* text : labels) rows.push_back(text->GetText());
    EXPECT_EQ(rows, (std::vector<std::string>{"English", "Chinese", "French"}));

    // Rows stand one below another from the template's row down: the third is at y -300.
    Tap({0, -300});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(caption->GetText(), "French");
    EXPECT_EQ(picked, std::vector<int>{2});

    Tap({0, 0});
    ASSERT_TRUE(dropdown->IsExpanded());
    // Beyond the box and its rows, yet still within the canvas, whose top edge is at y 960.
    Tap({0, 700});
    Idle();
    EXPECT_FALSE(dropdown->IsExpanded()) << "a tap outside closes the list";
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(scene->Find("Canvas/Dropdown List"), nullptr);
    // Closing without a choice must raise no second event.
    EXPECT_EQ(picked, std::vector<int>{2});
}
