// The super shelf offer and the offers after a purchase, played in the running game: opened by the
// events that open them, answered by their own buttons, then back on the main window.
#include "GameHarness.h"

#include "windows/FreeUpgrade/FreeUpgradeViews.h"
#include "windows/SuperShelf/SuperShelfView.h"

#include "shop/Fronts.h"
#include "shop/model/Element.h"

#include <gtest/gtest.h>

using vocabulary::WindowType;

namespace {

constexpr int kSuperShelf = windows::SuperShelfView::kSuperShelfBuff;

// Offered on a drop the buff comes once; offered when it ended, twice (at once and as a reward, or
// as two rewards when free). The rewards are given as the window closes onto the main window.
TEST(SuperShelfOffer, GrantsTheBuffOnceAfterADropAndTwiceAfterItEnded) {
    struct Case {
        bool afterEnd;
        bool buy;
        int grants;
    };
    const Case cases[] = {{false, true, 1}, {false, false, 1}, {true, true, 2}, {true, false, 2}};
    for (const Case& c : cases) {
        test::GameRun game;
        ASSERT_TRUE(game.loaded);
        const std::string what = std::string(c.afterEnd ? "after the end, " : "after a drop, ") +
                                 (c.buy ? "bought" : "free");
        auto& buffs = game.Com<shop::BuffComponent>();
        game.State().AddDiamond(100);
        if (c.afterEnd) {
            buffs.AddBuff(kSuperShelf);
            buffs.RemoveBuff(kSuperShelf);
        } else {
            auto snack = shop::Element::Make(31, shop::Element::State::Selling,
                                             shop::Element::SourceType::Buy);
            framework::EventManager::Instance().Dispatch(
                vocabulary::GameEvent::NoSuperShelfBuff,
                {snack, std::shared_ptr<shop::ShelfSlot>()});
        }
        game.Frames(2);
        ASSERT_EQ(game.Current(), WindowType::SuperShelf) << what;
        auto* view = dynamic_cast<windows::SuperShelfView*>(ui::UIManager::CurrentWindow());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->state2->ActiveSelf(), c.afterEnd) << what;

        int grants = 0;
        auto& events = framework::EventManager::Instance().GetDispatcher<vocabulary::BuffEvent>();
        for (auto key : {vocabulary::BuffEvent::OnAddBuff, vocabulary::BuffEvent::OnBuffUpdate}) {
            events.AddListener(framework::EventManager::KeyOf(key),
                               [&grants](const engine::Args& args) -> std::any {
                                   auto buff =
                                       std::any_cast<std::shared_ptr<shop::BuffData>>(args.at(0));
                                   grants += buff && buff->id == kSuperShelf;
                                   return {};
                               });
        }
        const int64_t diamonds = game.State().Diamond.Value();
        const int price = view->cfg->BuffPrice();
        if (c.buy) {
            view->OnClickBuyBtn();
        } else {
            view->OnClickFreeBtn();
        }
        game.Frames(30);
        EXPECT_EQ(game.Current(), WindowType::Main) << what;
        EXPECT_EQ(grants, c.grants) << what;
        EXPECT_EQ(game.State().Diamond.Value(), diamonds - (c.buy ? price : 0)) << what;
        auto buff = buffs.GetBuff(kSuperShelf);
        ASSERT_TRUE(buff) << what;
        const float once = static_cast<float>(view->cfg->BuffTime());
        EXPECT_NEAR(buff->timer, c.grants * once, 1.0f) << what;
        EXPECT_EQ(game.opened[WindowType::SuperShelf], 1) << what;
        EXPECT_TRUE(game.Com<shop::RewardComponent>().rewards.empty()) << what;
    }
}

struct PurchaseOffers : ::testing::Test {
    test::GameRun game;
    shop::StoreComponent* store = nullptr;

    void SetUp() override {
        ASSERT_TRUE(game.loaded);
        shop::StandIn().interstitialReady = true;
        store = &game.Com<shop::StoreComponent>();
        game.State().AddMoney(1e15);
        game.State().AddDiamond(10000);
    }
    int Offers() {
        return game.opened[WindowType::FreeUpgrade] + game.opened[WindowType::FreeSnackx4];
    }
    bool OfferOnTop() const {
        return game.Current() == WindowType::FreeUpgrade ||
               game.Current() == WindowType::FreeSnackx4;
    }
    // Boxes keep arriving on the table, and the store works out afresh which levels it sells:
    // each purchase gets a cleared table and its level on sale.
    void Buy(int level, vocabulary::BuyType how = vocabulary::BuyType::Glod) {
        store->MaxGlodCanBuyLevel = store->MaxDimondCanBuyLevel = level;
        auto& shop = game.Com<shop::ShopComponent>();
        for (const auto& snack : shop.GetTableElements()) shop.RemoveEle(snack);
        const int before = store->BuyCount;
        store->BuyElement(level, how);
        EXPECT_EQ(store->BuyCount, before + 1) << "bought level " << level;
        game.Frames(2);
    }
    void Decline() {
        game.Seconds(1);  // the upgrade offer ignores a close in its first half second
        game.Windows().Back();
        game.Frames(30);
    }
};

// One purchase makes at most one offer, the offer is on screen once and stays gone when declined,
// and the next comes only after the spacing.
TEST_F(PurchaseOffers, APurchaseOffersOnceAndTheNextOfferWaitsForTheSpacing) {
    game.Seconds(85);  // 85 s and the 10 s credit of level 6 pass the 90 s spacing
    Buy(4);
    EXPECT_EQ(Offers(), 0) << "no offer below level 5";
    Buy(6);
    ASSERT_TRUE(OfferOnTop());
    EXPECT_EQ(Offers(), 1);
    int onStack = 0;
    for (const auto& window : game.Windows().Stack()) {
        onStack += window && (window->Type == WindowType::FreeUpgrade ||
                              window->Type == WindowType::FreeSnackx4);
    }
    EXPECT_EQ(onStack, 1);

    Decline();
    EXPECT_EQ(game.Current(), WindowType::Main);
    game.Seconds(5);
    EXPECT_EQ(game.Current(), WindowType::Main) << "a declined offer does not come back";

    Buy(6);
    Buy(5);
    EXPECT_EQ(Offers(), 1) << "within the spacing nothing more is offered";
    game.Seconds(90);
    Buy(6);
    EXPECT_TRUE(OfferOnTop());
    EXPECT_EQ(Offers(), 2);
}

TEST_F(PurchaseOffers, OnlyMoneyPurchasesWithAnAdvertReadyMakeAnOffer) {
    game.Seconds(85);
    Buy(6, vocabulary::BuyType::Dimond);
    shop::StandIn().interstitialReady = false;
    Buy(6);
    EXPECT_EQ(Offers(), 0);
    EXPECT_EQ(game.Current(), WindowType::Main);
}

}  // namespace
