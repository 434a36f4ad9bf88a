/*
 * Loads the shipped templates and asset tables and checks that what the code asks for by name,
 * enum value or row id is really there. The fixture starts a runtime on the shipped assets, and
 * the test bodies then fetch the configs through their static Instance(), so nothing here may
 * touch a config before run exists. Tests that walk a folder, a registered enum or a config table
 * pick up new entries by themselves; the lists written out by hand have to be extended together
 * with the content.
 */
#include "Harness.h"

#include "ui/audio/AudioManager.h"
#include "ui/config/Configs.h"
#include "ui/config/EffectController.h"

#include "framework/config/Config.h"
#include "framework/config/Rows.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Scene.h"
#include "engine/types/TypeRegistry.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

// The shipped assets only: what the game itself reads.
struct Shipped : ::testing::Test {
    test::UiRun run{false};
};

// The templates of the UI layer: shared window parts, effects and the shop floor. The windows of
// later layers (the link game's under Prefabs/Scene/LinkGame too) are tested with their classes.
TEST_F(Shipped, EveryTemplateBuildsWithoutAnError) {
    test::LogCapture log;
    std::vector<std::string> templates = {"Prefabs/UI/UIRoot", "Prefabs/UI/AudioManager"};
    for (const char* folder : {"Prefabs/UI/Common", "Prefabs/Effects", "Prefabs/Scene"}) {
        for (auto& path : run.runtime.Resources().List(folder, ".xml")) {
            // rfind with position 0 can match only at the start of the path, so this is a prefix
            // test.
            if (path.rfind("Prefabs/Scene/LinkGame/", 0) != 0) templates.push_back(path);
        }
    }
    // Without this floor a renamed folder would leave just the two templates named above, and the
    // loop would pass having checked almost nothing.
    ASSERT_GT(templates.size(), 20u);
    for (const std::string& path : templates) {
        // The count is taken anew for each template, so an error is blamed on the path that logged
        // it and not on those after it.
        const int before = log.Errors();
        engine::SceneObject* made = run.runtime.Loader().Instantiate(path);
        EXPECT_NE(made, nullptr) << path;
        EXPECT_EQ(log.Errors(), before) << path << ": " << log.lines.back().message;
        // Destroyed before the next one is built, so no template is tested with another's objects
        // still in the world.
        if (made) run.runtime.World().DestroyImmediate(*made);
    }
}

TEST_F(Shipped, EverySoundAndMusicHasAClip) {
    auto config = AudioConfig::Instance();
    ASSERT_NE(config, nullptr);
    // The clip names come from the type registry, so a newly registered clip is checked without an
    // edit here.
    const auto* clips = run.Types().FindEnum<AudioManager::Clip>();
    for (const auto& [name, value] : clips->values) {
        EXPECT_NE(AudioManager::GetClip(static_cast<AudioManager::Clip>(value)), nullptr) << name;
    }
    // The music is listed by hand: a new BGM value is not covered until it is added to this list.
    for (auto music :
         {AudioManager::BGM::Normal, AudioManager::BGM::Charm, AudioManager::BGM::Heart}) {
        auto clip = AudioManager::GetBGM(music);
        ASSERT_NE(clip, nullptr) << static_cast<int>(music);
        EXPECT_GE(clip->Length(), 30.0f);
    }
}

TEST_F(Shipped, EveryEffectKindAndSlotHasAPlayableTemplate) {
    // Capturing starts before the config is fetched, so an error logged while fetching it breaks
    // the final zero check as well as one from playing an effect.
    test::LogCapture log;
    auto config = EffectConfig::Instance();
    ASSERT_NE(config, nullptr);
    const auto* kinds = run.Types().FindEnum<EffectConfig::EffectAsset>();
    engine::SceneObject& parent = run.runtime.World().CreateObject("Parent");
    for (const auto& [name, value] : kinds->values) {
        engine::SceneObject* effect =
            EffectConfig::PlayEffect(static_cast<EffectConfig::EffectAsset>(value), &parent);
        ASSERT_NE(effect, nullptr) << name;
        EXPECT_NE(effect->GetComponent<EffectController>(), nullptr) << name;
    }
    // The six slot functions are called through one pointer type, so they must keep the same
    // signature.
    for (auto* play : {&EffectConfig::BoxBornEffect, &EffectConfig::MergeEffect,
                       &EffectConfig::ExpEffect, &EffectConfig::ExpUpEffect,
                       &EffectConfig::PutOnEffect, &EffectConfig::DragElementEffect}) {
        EXPECT_NE(play(&parent), nullptr);
    }
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(Shipped, SpriteTablesGiveEveryBoxBuyTypeBasketAndRewardAnIcon) {
    auto sprites = SpriteConfig::Instance();
    ASSERT_NE(sprites, nullptr);
    // Asserted, not just expected, because the loop below reads entries 0 to 2 by index.
    ASSERT_EQ(sprites->boxSprites.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(sprites->boxSprites[i] && sprites->boxShadowSprites[i]) << i;
    }
    ASSERT_EQ(sprites->blaskets.size(), 6u);
    for (const auto& basket : sprites->blaskets) EXPECT_TRUE(basket);
    for (const auto& buy : sprites->buyTypes) EXPECT_TRUE(buy);
    // The six baskets have indexes 0 to 5, so 6 is the first one past the end and must give null.
    EXPECT_EQ(sprites->GetBlasketSprite(6), nullptr);

    auto rewards = RewardTypeConfig::Instance();
    ASSERT_NE(rewards, nullptr);
    using vocabulary::RewardType;
    for (RewardType type : {RewardType::Box, RewardType::Dimond, RewardType::Glod,
                            RewardType::TableSlot, RewardType::ShelfSlot}) {
        EXPECT_NE(rewards->GetRewardSprite(type, 1), nullptr) << static_cast<int>(type);
    }
    // Dimond has a single icon: passing 5 gives the same entry of reward_icons.
    EXPECT_EQ(rewards->GetRewardSprite(RewardType::Dimond, 5),
              rewards->reward_icons.at(RewardType::Dimond));
}

// A snack added to the table without its drawing or its shadow would show as nothing on the table,
// the shelves and every card.
TEST_F(Shipped, EverySnackHasAPictureAndAShadow) {
    auto sprites = SpriteConfig::Instance();
    auto snacks = framework::ConfigManager::Instance().GetConfig<GameConfig::ElemtValueCfg>();
    ASSERT_TRUE(sprites && snacks);
    // A minimum, so the table may grow, but an empty or cut-off one cannot pass by giving the loop
    // nothing to do.
    ASSERT_GE(snacks->Rows().size(), 36u);
    test::LogCapture log;
    for (const auto& row : snacks->Rows()) {
        EXPECT_NE(sprites->GetElementSprite(row->id()), nullptr) << row->IconName();
        EXPECT_NE(sprites->GetElementShadow(row->id()), nullptr) << row->ShadowName();
    }
}

TEST_F(Shipped, EarningsIconsGoFromWeakestToStrongest) {
    SpriteConfig sprites = *SpriteConfig::Instance();
    ASSERT_EQ(sprites.earningsBuffs.size(), 4u);
    engine::SceneObject& holder = run.runtime.World().CreateObject("Icon");
    auto* image = holder.AddComponent<engine::Image>();
    // Each pair is a value and the expected index in earningsBuffs. 12 already reaches the last
    // icon, index 3, and 100 stays on it.
    const std::pair<float, int> cases[] = {{2, 0}, {4, 1}, {12, 3}, {100, 3}};
    for (auto [value, icon] : cases) {
        sprites.SetEarningsBuffSprite(image, value);
        EXPECT_EQ(image->GetSprite(), sprites.earningsBuffs[icon]) << value;
    }
}

}  // namespace
