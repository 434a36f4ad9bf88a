#include "WidgetFixture.h"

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
    EXPECT_EQ(ended, (std::vector<std::string>{"-129", "-129"}));
}
