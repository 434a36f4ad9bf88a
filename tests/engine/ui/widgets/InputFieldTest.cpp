/*
 * Checks a text field from both sides: what typing does to its text, and where its caret is drawn.
 * The first test needs no fonts or label because it reads the stored string alone. The second
 * lends the scene a font library so that letters have widths and the caret a measurable place.
 * Keys and text are fed in as input events, and reach the field once a tap has focused it.
 */
#include "WidgetFixture.h"

#include "engine/text/Fonts.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/InputField.h"

#include <string>
#include <vector>

using namespace engine;
using engine::testing::Widgets;

TEST_F(Widgets, ATappedTextFieldTakesFilteredTypingUntilReturnOrATapElsewhere) {
    InputField* field = Panel("Field", {0, 0}, {400, 80}).AddComponent<InputField>();
    Panel("Elsewhere", {0, 400}, {400, 80});
    field->SetContentType(ContentType::IntegerNumber);
    field->SetCharacterLimit(4);
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](std::string text) { ended.push_back(text); });

    Frame([](Input& in) { in.TextEntered("12"); });
    EXPECT_EQ(field->GetText(), "") << "not selected yet";
    Tap({0, 0});
    EXPECT_TRUE(field->IsFocused());
    // With integers and a limit of four, the a is dropped to give -12; of 345 the 3 alone fits, as
    // the minus sign counts too. Backspace frees one place, which the 9 takes.
    const std::pair<const char*, const char*> typing[] = {
        {"-1a2", "-12"}, {"345", "-123"}, {"\b", "-12"}, {"9", "-129"}};
    for (auto [typed, expected] : typing) {
        Frame([&](Input& in) {
            if (typed[0] == '\b') {
                in.KeyDown("Backspace");
            } else {
                in.TextEntered(typed);
            }
        });
        EXPECT_EQ(field->GetText(), expected) << typed;
    }
    Frame([](Input& in) { in.KeyDown("Return"); });
    EXPECT_FALSE(field->IsFocused());
    Tap({0, 0});
    Tap({0, 400});
    // Return and a tap elsewhere both end the edit, and the second one is reported although the
    // text did not change in between.
    EXPECT_EQ(ended, (std::vector<std::string>{"-129", "-129"}));
}

TEST_F(Widgets, AFocusedFieldDrawsABlinkingCaretWhereTheNextLetterGoes) {
    FontLibrary fonts;
    ASSERT_TRUE(fonts.LoadDefaults()) << fonts.Error();
    // The scene keeps a pointer to a library local to this test, and TearDown shuts the scene down
    // after that library is gone, so the pointer is cleared at the end.
    TextServices::Of(*scene).fonts = &fonts;
    SceneObject& box = Panel("Field", {0, 0}, {600, 80});
    box.SetActive(false);
    Text* label = Panel("Label", {0, 0}, {580, 80}, &box).AddComponent<Text>();
    label->SetAlignment(TextAnchor::MiddleLeft);
    auto* field = box.AddComponent<InputField>();
    field->SetTextComponent(label);
    box.SetActive(true);
    Idle();
    ASSERT_TRUE(field->Caret());
    EXPECT_FALSE(field->Caret()->ActiveInHierarchy()) << "no caret until the field is focused";

    Tap({0, 0});
    Idle(20);  // the press springs back
    Frame([](Input& in) { in.TextEntered("Snack"); });
    ASSERT_TRUE(field->Caret()->ActiveInHierarchy());
    const float atEnd = field->Caret()->Transform().Position().x;
    // Both presses arrive within one frame and each must move the caret, so key events may not be
    // merged per frame.
    Frame([](Input& in) {
        in.KeyDown("Left");
        in.KeyDown("Left");
    });
    const float inside = field->Caret()->Transform().Position().x;
    EXPECT_LT(inside, atEnd - 20) << "two letters back";
    // The label is 580 wide and centred, so its text starts at x -290; the caret should be at
    // least 40 beyond that.
    EXPECT_GT(inside, -290 + 40) << "past the first three letters";
    Frame([](Input& in) { in.KeyDown("Home"); });
    EXPECT_NEAR(field->Caret()->Transform().Position().x, -290, 3) << "before the first letter";

    // Untouched, it blinks: off for some of the next second, then on again after a key.
    bool off = false;
    for (int i = 0; i < 60; ++i) {
        Idle();
        off = off || !field->Caret()->ActiveInHierarchy();
    }
    EXPECT_TRUE(off);
    Frame([](Input& in) { in.KeyDown("End"); });
    EXPECT_TRUE(field->Caret()->ActiveInHierarchy());
    EXPECT_NEAR(field->Caret()->Transform().Position().x, atEnd, 0.5f);

    Tap({0, 600});
    EXPECT_FALSE(field->Caret()->ActiveInHierarchy());
    TextServices::Of(*scene).fonts = nullptr;
}
