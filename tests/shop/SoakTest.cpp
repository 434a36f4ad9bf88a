/*
 * Plays the shop at random for 100000 steps and checks after each one that it is still sound.
 * Player draws an action and its arguments from one seeded generator, often choosing values the
 * shop has to refuse. The test then asks the invariants for problems and makes sure lifetime money
 * has not fallen. Now and then it saves, loads and compares the shop with its state before. A
 * listener runs through the whole play to catch a reward handled twice.
 */
#include "ShopHarness.h"

#include "shop/Tables.h"
#include "shop/model/Invariants.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

using shop::Element;
using State = shop::Element::State;

namespace {

// Holds the shop by reference, so the shop must outlive it.
class Player {
public:
    // With a constant seed a given build draws the same numbers on each run, which helps to reach
    // a failing step again.
    explicit Player(test::Shop& shop) : shop_(shop), rng_(20270104) {}

    // Gives 0 to n - 1. For n of 0 or less it gives 0 and leaves the generator untouched.
    int Pick(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // Null when the table is empty, so the actions below also meet a missing snack.
    std::shared_ptr<Element> AnySnack() {
        auto snacks = shop_.Table().GetTableElements();
        return snacks.empty() ? nullptr : snacks[static_cast<size_t>(Pick(int(snacks.size())))];
    }
    // Occupied places are drawn as well as free ones, so a drop can land on another snack.
    std::shared_ptr<shop::TableSlot> AnyPlace() {
        auto& slots = shop_.Table().tableSlots;
        return slots[static_cast<size_t>(Pick(int(slots.Count())))];
    }
    std::shared_ptr<shop::ShelfSlot> AnyShelfPlace() {
        auto& shelves = shop_.Table().shelfes;
        auto shelf = shelves[static_cast<size_t>(Pick(int(shelves.Count())))];
        // Counts on every shelf having places 0 and 1.
        return shelf->shelfSlots[static_cast<size_t>(Pick(2))];
    }

    // Each of the 22 actions is equally likely. Return values are mostly ignored, because a
    // refusal is a valid outcome and the test judges only the state left behind.
    void Step() {
        auto& table = shop_.Table();
        auto& store = shop_.Com<shop::StoreComponent>();
        auto& rewards = shop_.Com<shop::RewardComponent>();
        switch (Pick(22)) {
            case 0:
                // Runs 1 to 5 frames of 0.05 to 0.32 seconds; a draw of 9, for example, gives 0.05
                // + 0.27.
                shop_.Tick(0.05f + 0.3f * float(Pick(10)) / 10, 1 + Pick(5));
                break;
            case 1:
                table.DropElementToTableSlot(AnySnack(), AnyPlace());
                break;
            case 2:
                table.DropElementToShelf(AnySnack(), AnyShelfPlace());
                break;
            case 3:
                table.PutElementOnShelf(AnySnack());
                break;
            case 4:
                table.ClickTableElement(AnySnack());
                break;
            case 5:
                table.DeleteElement(AnySnack());
                break;
            case 6:
                table.AutoMerge();
                break;
            case 7:
                // Draws ids 1 to 5, while the small buff table ends at 4.
                shop_.Com<shop::BuffComponent>().AddBuff(1 + Pick(5));
                break;
            case 8:
                // Draws levels 0 to 7; level 0 has no row.
                store.BuyElement(Pick(8), static_cast<vocabulary::BuyType>(Pick(4)));
                break;
            case 9:
                store.QuickBuy();
                break;
            case 10: {
                const vocabulary::RewardType types[] = {
                    vocabulary::RewardType::Buff,      vocabulary::RewardType::Box,
                    vocabulary::RewardType::Dimond,    vocabulary::RewardType::Element,
                    vocabulary::RewardType::Glod,      vocabulary::RewardType::TableSlot,
                    vocabulary::RewardType::ShelfSlot, vocabulary::RewardType::Avatar};
                // Values run from -2 to 9, so negative, zero and too large ones occur for every
                // reward type.
                rewards.AddReward(shop::RewardData::Make(types[Pick(8)], Pick(12) - 2,
                                                         shop::RewardSource::Lottery));
                break;
            }
            case 11:
                rewards.ConfirmAllRewards();
                break;
            case 12:
                rewards.ConfirmReward();
                break;
            case 13: {
                shop::Customer customer;
                for (const auto& e : table.GetSellingElements()) {
                    // Each snack on sale is taken with even odds, so a customer may also check out
                    // with nothing.
                    if (Pick(2)) customer.Collect(e);
                }
                table.CheckOut(customer);
                break;
            }
            case 14:
                // The amount, up to 4999, may be more than the shop owns.
                shop_.State().MinusMoney(Pick(5000));
                break;
            case 15:
                shop_.State().MinusDiamond(Pick(30));
                break;
            case 16:
                store.UpgradeElement(AnySnack(), Pick(2) == 0);
                break;
            case 17:
                // A start is also refused while an upgrade is running, so this branch is what
                // hurries a running one along and finishes it.
                if (!store.StartLevelUp()) {
                    store.SpeedUpUpgrad(600);
                    store.FinishLevelUp();
                }
                break;
            case 18: {
                auto rows = shop::Tables::Get<GameConfig::TechnologyValueCfg>()->Rows();
                // Any row may come up, including a second level before the first or one already
                // bought.
                shop_.Com<shop::TechnologyComponent>().BuyTechnology(*rows[Pick(int(rows.size()))]);
                break;
            }
            case 19:
                shop_.Com<shop::SigninComponent>().Signin();
                shop_.Com<shop::CompetitorComponent>().GiveReward(1 + Pick(6));
                shop_.Com<shop::CompetitorComponent>().NextCompetitor();
                break;
            case 20:
                shop_.Run().Device().Advance(Pick(40000));
                break;
            case 21:
                // Main is three times as likely as Store, and the choice stays until this action
                // is drawn again.
                vocabulary::ScreenState::Current().currentWindow =
                    Pick(4) ? vocabulary::WindowType::Main : vocabulary::WindowType::Store;
                shop_.Game().NextDay();
                break;
        }
    }

private:
    test::Shop& shop_;
    std::mt19937 rng_;
};

}  // namespace

TEST(ShopSoak, RandomPlayKeepsTheShopSoundAcrossSavesAndLoads) {
    test::Shop shop;
    Player player(shop);
    // Identity is the object's address, so two rewards of equal content are not mistaken for one.
    std::set<const shop::RewardData*> given;
    std::vector<std::shared_ptr<shop::RewardData>> kept;  // so no address is reused
    int givenTwice = 0;
    auto& handled = framework::EventManager::Instance().GetDispatcher<vocabulary::RewardEvent>();
    handled.AddListener(framework::EventManager::KeyOf(vocabulary::RewardEvent::OnHandleReward),
                        [&](const engine::Args& args) {
                            auto reward = engine::ArgAs<std::shared_ptr<shop::RewardData>>(args[0]);
                            kept.push_back(reward);
                            if (!given.insert(reward.get()).second) ++givenTwice;
                            return std::any{};
                        });
    // Follows money ever earned, which spending must not lower.
    engine::BigInt lifetime = shop.State().TotleMoney.Value();
    int loads = 0;
    for (int op = 0; op < 100000; ++op) {
        player.Step();
        // Checking after every step pins a problem to the action that caused it.
        auto problems = shop::Invariants::Problems(shop.Game(), &shop.State());
        ASSERT_TRUE(problems.empty()) << "after step " << op << ": " << problems.front();
        ASSERT_GE(shop.State().TotleMoney.Value(), lifetime)
            << op << ": " << shop.State().TotleMoney.Value().ToString();
        lifetime = shop.State().TotleMoney.Value();
        // One step in 4000 on average, about 25 round trips in all. The draw comes from the
        // player's generator, so it is part of the repeatable sequence.
        if (player.Pick(4000) == 0) {
            shop.Tick(0.001f);  // the last frame's time, so that the load finds no time away
            const std::string before = shop.Dump();
            ASSERT_TRUE(shop.Load(shop.Save())) << op;
            ASSERT_EQ(shop.Dump(), before) << op;
            for (const auto& e : shop.Table().GetSellingElements()) {
                // Shared pointers compare by address: the shelf must hold the very object on sale,
                // not an equal copy.
                ASSERT_EQ(shop.Table().FindShelfSlotByElement(e)->element.Value(), e);
            }
            ++loads;
        }
    }
    EXPECT_EQ(givenTwice, 0);
    // These two lower bounds keep the test from passing when hardly any loads or rewards took
    // place.
    EXPECT_GT(loads, 10);
    EXPECT_GT(given.size(), 1000u);
}
