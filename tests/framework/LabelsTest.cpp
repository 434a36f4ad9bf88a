#include "framework/Register.h"
#include "framework/config/TextConfig.h"
#include "framework/model/ModuleManager.h"
#include "framework/util/Extend.h"
#include "framework/util/Extensions.h"
#include "vocabulary/Register.h"

#include "engine/EngineTypes.h"
#include "engine/Runtime.h"

#include <gtest/gtest.h>

using namespace framework;
using vocabulary::RewardType;

namespace {

// A run over the label fixtures: three small tables, their texts and the reward terms.
struct Labels : ::testing::Test {
    engine::Runtime run{engine::Runtime::Options{{SNACK_FIXTURES "/labels"}, 1, true}};
    engine::Text* label = nullptr;
    void SetUp() override {
        engine::RegisterEngineTypes(run.Types());
        vocabulary::RegisterTypes(run.Types());
        framework::RegisterTypes(run.Types());
        ASSERT_TRUE(run.Texts().Load(run.Resources()));
        engine::TextServices::Of(run.World()).translator = [this](std::string_view term) {
            return run.Texts().Translate(term);
        };
        label = run.World().CreateObject("Label").AddComponent<engine::Text>();
    }
    const std::string& Shown() const { return label->GetText(); }
};

struct Reward {
    RewardType type;
    double value;
};

}  // namespace

TEST_F(Labels, TermsTakeTheirParametersInPairsAndKeepThemAcrossRebinding) {
    TextConfig::SetTextTerm(label, "Label/Pair", std::vector<std::string>{"a", "tea", "b", "cake"});
    EXPECT_EQ(Shown(), "tea and cake");
    TextConfig::SetParam(label, {"a", "x", "b"});
    EXPECT_EQ(Shown(), "tea and cake") << "an odd list sets nothing";
    TextConfig::SetTextTerm(label, "Label/Candy");
    TextConfig::SetTextTerm(label, "Label/Pair");
    EXPECT_EQ(Shown(), "tea and cake") << "parameters stay until overwritten";

    TextConfig::SetTextTerm(label, "Label/Unknown", std::string("fallback"));
    EXPECT_EQ(Shown(), "fallback");
    EXPECT_EQ(label->Term(), "Label/Pair") << "an unknown term leaves the binding";

    TextConfig::SetSnacksTerm(label, 1);
    EXPECT_EQ(Shown(), "Candy");
    TextConfig::SetSnacksTerm(label, 99);
    EXPECT_EQ(Shown(), "Candy");

    EXPECT_EQ(TextConfig::GetLevelString(0), "Lv.0");
    EXPECT_EQ(TextConfig::GetLevelString(-3), "Lv.-3");
    TextConfig::Instance().SetLevelText(nullptr, 3);
    TextConfig::Instance().SetLevelText(label, 12);
    EXPECT_EQ(Shown(), "Lv.12");
    SetAppVersion("1.4.2");
    TextConfig::Instance().SetVersionText(label);
    EXPECT_EQ(Shown(), "Version:1.4.2");
}

TEST_F(Labels, ARewardIsNamedByItsRowOrByItsKindWithTheAmount) {
    const std::pair<Reward, std::string_view> cases[] = {
        {{RewardType::Glod, 1500}, "1.50K coins"},   {{RewardType::Dimond, 5}, "5 diamonds"},
        {{RewardType::Dimond, 2.5}, "2.5 diamonds"}, {{RewardType::Buff, 2.9}, "Double earnings"},
        {{RewardType::Avatar, 101}, "Sunny shelf"},  {{RewardType::Box, 3}, "3"},
    };
    for (const auto& [reward, text] : cases) {
        TextConfig::Instance().SetRewardDes(label, reward);
        EXPECT_EQ(Shown(), text) << static_cast<int>(reward.type);
    }
    TextConfig::Instance().SetRewardDes(label, Reward{RewardType::Buff, 7});
    EXPECT_EQ(Shown(), "3") << "a missing buff row leaves the label";
}

TEST_F(Labels, ChildrenAreReusedBeforeCloningAndVisitedLastFirst) {
    auto& grid = run.World().CreateObject("Grid");
    auto& first = run.World().CreateObject("Item", &grid);
    first.AddComponent<engine::Text>();
    run.World().CreateObject("Plain", &grid);
    std::vector<int> updated;
    auto record = [&](int index, engine::Transform&) { updated.push_back(index); };

    TransformExtend::UpdateChild(&grid.Transform(), 0, record);
    EXPECT_FALSE(first.ActiveSelf()) << "count 0 hides the template too";
    TransformExtend::UpdateChild(&grid.Transform(), 3, record);
    EXPECT_EQ(updated, (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(grid.Transform().ChildCount(), 3u);
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_TRUE(grid.Transform().Child(2).Object().ActiveSelf());
    EXPECT_EQ(TransformExtend::GetChilds<engine::Text>(&grid.Transform()).size(), 2u)
        << "the clone of the first child has its label";

    std::vector<std::string> order;
    grid.Transform().Child(2).Object().SetName("Third");
    TransformExtend::ForeachChild(
        &grid.Transform(), [&](engine::Transform& t) { order.push_back(t.Object().Name()); });
    EXPECT_EQ(order, (std::vector<std::string>{"Third", "Plain", "Item"}));
    TransformExtend::UpdateChild(nullptr, 2, record);

    engine::Image* image = first.AddComponent<engine::Image>();
    auto sprite = std::make_shared<engine::Sprite>();
    SpriteExtend::SetSprite(image, sprite);
    SpriteExtend::SetSprite(image, nullptr);
    EXPECT_EQ(image->GetSprite(), sprite);

    auto& other = run.World().CreateObject("Other");
    other.Transform().SetLocalPosition({5, 6, 0});
    other.Transform().SetLocalScale({2, 2, 1});
    Extend::ResetPosAndScale(other.Transform(), grid.Transform());
    EXPECT_EQ(other.Parent(), &grid);
    EXPECT_EQ(other.Transform().LocalPosition(), glm::vec3(0));
    EXPECT_EQ(other.Transform().LocalScale(), glm::vec3(1));
    const std::vector<std::string> names{"a", "b", "b"};
    EXPECT_EQ(Extend::IndexOf(names, std::string("b")), 1);
    EXPECT_EQ(Extend::IndexOf(names, std::string("z")), -1);
    EXPECT_EQ(StringExtend::Format("{0} of {1}", 2, "3"), "2 of 3");
}

TEST_F(Labels, RollingDigitsShowEveryCharacterAfterTenDigitsEach) {
    auto handle = TextExtend::PlayRollAnim(*label, "12");
    std::vector<std::string> shown{Shown()};
    for (int frame = 0; frame < 25 && run.World().Routines().IsRunning(handle); ++frame) {
        run.Frame(1.0 / 60);
        if (shown.back() != Shown()) shown.push_back(Shown());
    }
    std::vector<std::string> expected;
    for (char d = '0'; d <= '9'; ++d) expected.push_back(std::string(1, d) + "?");
    expected.push_back("1?");
    for (char d = '0'; d <= '9'; ++d) expected.push_back(std::string("1") + d);
    expected.push_back("12");
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(run.Clock().FrameCount(), 22) << "one step a frame";
    auto again = TextExtend::GetRollAnimEnumerable(*label, "7");
    label->StartRoutine(again());
    EXPECT_EQ(Shown(), "0") << "every run starts afresh";
}
