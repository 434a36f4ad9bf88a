/*
 * Checks one snack card of the main window: which way of buying it offers, how a locked snack
 * looks and which guide name the card answers to. The fixture makes the card from its prefab in a
 * fresh run, Show hands it a snack of the store by level, and the tests then read the card's
 * widgets. A test that changes the guide step refreshes the card before it looks again.
 */
#include "Harness.h"

#include "mainscreen/bar/ShopBar.h"

#include "shop/components/StoreComponent.h"
#include "shop/guide/GuideModel.h"

#include "framework/identity/IdentityManager.h"

#include "engine/input/PointerEvent.h"

#include <gtest/gtest.h>

using namespace mainscreen;

namespace {

struct Bar : ::testing::Test {
    test::MainScreenRun run;
    ShopBarItem* card = nullptr;
    shop::StoreComponent* store = nullptr;

    void SetUp() override {
        engine::SceneObject* made = run.runtime.Loader().Instantiate("Prefabs/UI/Main/SnackCard");
        ASSERT_NE(made, nullptr);
        made->SetActive(true);
        run.Frames(1);
        card = made->GetComponent<ShopBarItem>();
        store = shop::CurrentShop()->GetComponent<shop::StoreComponent>().get();
    }
    void Show(int level) { card->SetData(store->GetGoodsByLevel(level)); }
    // Asking the hierarchy counts a label as hidden when only a parent is off; an unbound label
    // counts as hidden too.
    bool Shown(const engine::Ref<engine::Text>& label) const {
        return label && label->Object().ActiveInHierarchy();
    }
};

TEST_F(Bar, EachCardOffersTheWayItCanBeBoughtNow) {
    auto& guide = *framework::ModuleManager::Instance().GetModule<shop::GuideModel>();
    // Level 2 has to lie within the money limit, or the money expectation after the tutorial step
    // would not hold.
    ASSERT_GE(store->MaxGlodCanBuyLevel, 2);

    // The first tutorial step gives the second snack away.
    guide.CurrentGuide = vocabulary::GuideStep::StartGuide;
    Show(2);
    EXPECT_EQ(card->buyType, vocabulary::BuyType::Guide);
    EXPECT_TRUE(Shown(card->freeCost_lab));
    EXPECT_FALSE(card->buyType_image->Object().ActiveSelf());
    EXPECT_FALSE(card->cost->Object().ActiveSelf());

    guide.CurrentGuide = vocabulary::GuideStep::None;
    card->UpdateView();
    EXPECT_EQ(card->buyType, vocabulary::BuyType::Glod);
    EXPECT_FALSE(Shown(card->freeCost_lab));
    EXPECT_TRUE(card->cost->Object().ActiveSelf());
    EXPECT_EQ(card->level->GetText(), "LV.2");

    // Above the money limit, diamonds.
    Show(store->MaxGlodCanBuyLevel + 1);
    // With equal limits, say 5 and 5, level 6 is past the diamond limit as well, so no diamond
    // offer is expected.
    if (store->MaxGlodCanBuyLevel < store->MaxDimondCanBuyLevel) {
        EXPECT_EQ(card->buyType, vocabulary::BuyType::Dimond);
        EXPECT_TRUE(card->contentObj->ActiveSelf());
    }
}

TEST_F(Bar, ASnackOfALaterStoreLevelNamesThatLevelAndATapBuysNothing) {
    int locked = 0;
    for (const auto& goods : store->GetSellingGoods()) {
        auto needs = store->GetShopLevelInfoBySnackLv(goods->level);
        if (needs && needs->Level() > store->CurShopLevel()) {
            locked = goods->level;
            break;
        }
    }
    // Zero here means no snack on sale is locked; the test then fails instead of passing without
    // having seen a locked card.
    ASSERT_GT(locked, 0);
    Show(locked);
    EXPECT_FALSE(card->contentObj->ActiveSelf());
    ASSERT_TRUE(Shown(card->unLockDes));
    const int needed = store->GetShopLevelInfoBySnackLv(locked)->Level();
    EXPECT_EQ(card->unLockDes->GetText(), "Store Lv." + std::to_string(needed));

    const auto before = run.State().CurrentMoney.Value();
    engine::PointerEvent tap;
    card->OnPointerClick(tap);
    EXPECT_EQ(run.State().CurrentMoney.Value(), before);
    for (const auto& slot : run.Shop().tableSlots) EXPECT_EQ(slot->element.Value(), nullptr);
}

TEST_F(Bar, ACardMovedToAnotherSnackAnswersOnlyToTheNewSnacksName) {
    auto& identities = framework::IdentityManager::Instance();
    // Gives null when no living object holds the name for that level.
    auto holder = [&](int level) {
        return identities.GetHandler(ShopBarItem::IdentityOf(level)).obj.TryGet();
    };
    Show(2);
    EXPECT_EQ(holder(2), &card->Object());
    Show(1);
    EXPECT_EQ(holder(1), &card->Object());
    EXPECT_EQ(holder(2), nullptr) << "the guide must not point at a card showing another snack";

    // A name another card took meanwhile stays with that card.
    engine::SceneObject* other = run.runtime.Loader().Instantiate("Prefabs/UI/Main/SnackCard");
    ASSERT_NE(other, nullptr);
    other->SetActive(true);
    run.Frames(1);
    other->GetComponent<ShopBarItem>()->SetData(store->GetGoodsByLevel(1));
    // The first card last showed level 1, whose name the other card has since taken. Moving on to
    // level 2 must not clear that name.
    Show(2);
    EXPECT_EQ(holder(1), other);
    EXPECT_EQ(holder(2), &card->Object());
}

}  // namespace
