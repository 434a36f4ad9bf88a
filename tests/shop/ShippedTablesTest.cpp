// The game's own tables hold together: every id, level, skin and term that a row names exists, and
// the shape the rules expect of the data holds. Rebalancing may change any number here but these.
#include "shop/Register.h"
#include "shop/Tables.h"
#include "shop/components/RewardComponent.h"
#include "shop/components/ShopComponent.h"
#include "shop/components/StoreComponent.h"
#include "shop/model/GameModel.h"
#include "shop/model/Invariants.h"
#include "shop/model/StateModel.h"

#include "framework/Register.h"
#include "framework/events/EventManager.h"
#include "framework/model/ModuleManager.h"
#include "vocabulary/Events.h"
#include "vocabulary/Register.h"
#include "vocabulary/ScreenState.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <set>

using namespace GameConfig;
using shop::Tables::Get;

namespace {

// Loads the game's real assets for each test. Faults are gathered in a list and reported together
// at the end, so one run names every broken row instead of stopping at the first.
struct Shipped : ::testing::Test {
    std::unique_ptr<engine::Runtime> run;
    std::vector<std::string> faults;

    void SetUp() override {
        // Goes two folders up from the fixtures and into assets, so tests/fixtures leads to assets
        // beside tests. A trailing slash in SNACK_FIXTURES would use up one of the two steps.
        auto assets = std::filesystem::path(SNACK_FIXTURES).parent_path().parent_path() / "assets";
        run = std::make_unique<engine::Runtime>(engine::Runtime::Options{{assets}, 1, true});
        engine::Log::SetQuiet(true);
        vocabulary::RegisterTypes(run->Types());
        framework::RegisterTypes(run->Types());
        shop::RegisterTypes(run->Types());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no row is judged
        // without its texts.
        ASSERT_TRUE(run->Texts().Load(run->Resources()));
    }
    void TearDown() override {
        for (const auto& fault : faults) ADD_FAILURE() << fault;
        engine::Log::SetQuiet(false);
    }
    // Only records the fault and returns, so code that goes on to use a row has to test it for
    // null itself, as the box loop does with its continue.
    void Check(bool holds, std::string what) {
        if (!holds) faults.push_back(std::move(what));
    }
    // An empty key counts as a fault of its own, and `where` names the row in the report.
    void Term(const std::string& term, const std::string& where) {
        Check(!term.empty() && run->Texts().Has(term), where + ": no text for '" + term + "'");
    }
    bool Snack(int level) { return shop::Tables::Row<ElemtValueCfg>(level) != nullptr; }
    bool Skin(int uid) { return shop::Tables::Row<AvatarInfoCfg>(uid) != nullptr; }
};

}  // namespace

// The order of the sections matters: the count of normal snacks found first bounds the box, store
// and earning reward checks, and the skins counted per kind bound the skin tasks.
TEST_F(Shipped, EveryRowNamesWhatExists) {
    // Snacks: the normal levels first, then the advance ones, numbered from 1 without gaps.
    auto snacks = Get<ElemtValueCfg>();
    ASSERT_TRUE(snacks);
    int normal = 0, advance = 0;
    for (size_t i = 0; i < snacks->Count(); ++i) {
        auto row = snacks->At(i);
        // Index 0 must hold id 1 and so on, so a gap, a duplicate or a swap shows at the first row
        // out of place.
        Check(row->id() == static_cast<int>(i) + 1, fmt::format("snack row {} out of order", i));
        (row->QualityType() == 0 ? normal : advance)++;
        // Index 30 is id 31, the first that may be an advance snack. Together with the totals of
        // 30 and 6 this fixes where the two groups meet.
        Check(row->QualityType() == 0 || i >= 30, fmt::format("advance snack {} early", row->id()));
        Term(row->name_keys(), fmt::format("snack {}", row->id()));
        Check(row->GuestReflash() > 0 && row->sanckEarning() > 0,
              fmt::format("snack {} neither draws nor earns", row->id()));
    }
    Check(normal == 30 && advance == 6,
          fmt::format("{} normal, {} advance snacks", normal, advance));

    for (int level = 1; level <= normal; ++level) {
        auto box = shop::Tables::Row<BoxValueCfg>(level);
        Check(box != nullptr, fmt::format("no box row for level {}", level));
        if (!box) continue;
        // All three columns must name a normal snack: a 0 or an advance level such as 31 is a
        // fault.
        for (int named : {box->PaperBoxReward(), box->GoldBoxReward(), box->QuickBuy()}) {
            Check(named >= 1 && named <= normal, fmt::format("box row {} names {}", level, named));
        }
    }

    // Player levels bring the table to 15 places and the normal shelves to 10.
    const auto& basic = shop::Tables::Basic();
    auto levels = Get<LevelValueCfg>();
    ASSERT_TRUE(levels);
    Check(levels->Count() == 40, "40 player levels");
    // Both sums start two above the basic values, and the level rows add the rest. Negative
    // entries count as none. The totals must match exactly, so a surplus place is as much a fault
    // as a missing one.
    int tables = basic.DefaultField() + 2, shelves = basic.DefaultShelf() + 2;
    for (const auto& row : levels->Rows()) {
        tables += std::max(0, row->SyntheticField());
        shelves += std::max(0, row->ShelfField());
        Check(row->exp() > 0, fmt::format("level {} needs no experience", row->id()));
        // 0 means that the level unlocks no skin.
        Check(row->SkinID() == 0 || Skin(row->SkinID()),
              fmt::format("level {} unlocks skin {}", row->id(), row->SkinID()));
    }
    Check(tables == shop::ShopComponent::kMaxTableSlots, fmt::format("{} table places", tables));
    Check(shelves == 10, fmt::format("{} shelf places", shelves));

    // Store levels: rising ceilings within the snacks, skin groups that exist, rates from rows.
    auto stores = Get<StoreLevelInfoCfg>();
    ASSERT_TRUE(stores);
    Check(stores->Count() == 9, "nine store levels");
    int ceiling = 0;
    for (const auto& row : stores->Rows()) {
        // The ceiling starts at 0 and must rise strictly, so two store levels with the same limit
        // are a fault: the upgrade would open no new snack.
        Check(row->MaxSnackLv() > ceiling && row->MaxSnackLv() <= normal,
              fmt::format("store level {} sells up to {}", row->id(), row->MaxSnackLv()));
        ceiling = row->MaxSnackLv();
        Check(row->SkinGroupID() == row->id(), fmt::format("store level {} skin group", row->id()));
        // The last level has no upgrade after it, so its time is free. The others take at least a
        // minute and less than a day: 86399 s passes and 86400 does not.
        const bool last = row->id() == static_cast<int>(stores->Count());
        Check(last || (row->LevelUpTime() >= 60 && row->LevelUpTime() < 86400),
              fmt::format("store level {} takes {} s", row->id(), row->LevelUpTime()));
        Term(row->DesKey(), fmt::format("store level {}", row->id()));
        auto tech = Get<TechnologyValueCfg>();
        for (auto [line, level] :
             {std::pair{1, row->EarningLv()}, std::pair{2, row->DiscountLv()}}) {
            Check(level == 0 || tech->Find([&](const TechnologyValue& t) {
                return t.BuffName1() == line && t.Level() == level;
            }),
                  fmt::format("store level {} names technology {}/{}", row->id(), line, level));
        }
    }

    // Skins: uid = kind × 100 + index, index 1 of every kind, tasks within reach.
    auto skins = Get<AvatarInfoCfg>();
    ASSERT_TRUE(skins);
    std::map<int, int> perKind;
    for (const auto& row : skins->Rows()) {
        // For uid 103, 103 / 100 gives kind 1 and 103 % 100 gives index 3. A uid of 100 would
        // fail, because indexes start at 1.
        Check(row->Type() == row->id() / 100 && row->id() % 100 >= 1,
              fmt::format("skin {} of kind {}", row->id(), row->Type()));
        ++perKind[row->Type()];
        Term(row->name_Keys(), fmt::format("skin {}", row->id()));
        Term(row->unlock_Keys(), fmt::format("skin {}", row->id()));
    }
    // For kind 0 the first skin is uid 1, for kind 4 it is 401.
    for (int kind = 0; kind < 5; ++kind) {
        Check(Skin(kind * 100 + 1), fmt::format("kind {} has no first skin", kind));
    }
    for (const auto& task : Get<AvatarTaskInfoCfg>()->Rows()) {
        // A task can ask for no more skins than its kind has. A kind without skins reads as 0 from
        // the map, so a task on it fails as soon as it asks for one.
        Check(task->Count() <= perKind[task->Type()],
              fmt::format("task {} unreachable", task->id()));
        Term(task->Des_keys(), fmt::format("skin task {}", task->id()));
    }
    for (const auto& photo : Get<SkinPhotoInfoCfg>()->Rows()) {
        for (int uid : photo->skins()) {
            Check(Skin(uid), fmt::format("photo {} shows skin {}", photo->id(), uid));
        }
        Term(photo->textID(), fmt::format("photo {}", photo->id()));
    }

    // Rivals: a full reward group each, paying snacks that exist.
    auto rewards = Get<EarningRewardCfg>();
    for (const auto& rival : Get<CompetitorDefCfg>()->Rows()) {
        // A rival of shop level n is paid from the nth group of three rows, so level 2 needs at
        // least 6 rows in the reward table.
        Check(rival->ShopLevel() >= 1 &&
                  rewards->Count() >= static_cast<size_t>(3 * rival->ShopLevel()),
              fmt::format("rival {} has no full reward group", rival->id()));
    }
    for (const auto& row : rewards->Rows()) {
        // The paid snack may be an advance one, as any existing row will do, while the record
        // needed for the reward must lie within the normal levels.
        Check(Snack(row->SnackID()),
              fmt::format("earning reward {} pays {}", row->id(), row->SnackID()));
        Check(row->NeedMaxSnackLv() >= 1 && row->NeedMaxSnackLv() <= normal,
              fmt::format("earning reward {} needs {}", row->id(), row->NeedMaxSnackLv()));
    }

    // Sign-in: days 1-7 and 101-103; skins that exist; only day 7 has a second reward.
    for (int id : {1, 2, 3, 4, 5, 6, 7, 101, 102, 103}) {
        auto row = shop::Tables::Row<SigninCfg>(id);
        Check(row != nullptr, fmt::format("no sign-in row {}", id));
        if (!row) continue;
        // Type 3 makes the value a skin's uid. For other types the value is an amount, which is
        // not looked up here.
        Check(row->type() != 3 || Skin(row->value()), fmt::format("sign-in {} skin", id));
        Check(id == 7 || row->value2() == 0, fmt::format("sign-in {} has a second reward", id));
        Check(row->type2() != 3 || Skin(row->value2()), fmt::format("sign-in {} skin", id));
    }

    for (int id = 1; id <= 3; ++id) {
        auto row = shop::Tables::Row<UnlockInfoCfg>(id);
        // The type must equal the row's id, so the rows stand in feature order, and only the two
        // known conditions are allowed.
        Check(row && row->Type() == id && (row->Condition() == 1 || row->Condition() == 2),
              fmt::format("unlock row {}", id));
        if (row) Term(row->NameKey(), fmt::format("unlock {}", id));
    }
    std::set<int> kinds;
    for (const auto& buff : Get<BuffVauleCfg>()->Rows()) {
        kinds.insert(buff->BuffKind());
        Term(buff->name_keys(), fmt::format("buff {}", buff->id()));
        Check(buff->BuffTime() > 0, fmt::format("buff {} lasts no time", buff->id()));
    }
    // Comparing whole sets fails on a missing kind and on an extra one alike.
    Check(kinds == std::set<int>{1, 2, 3, 4, 5}, "every kind of buff");
    Check(shop::Tables::Row<BuffVauleCfg>(2) &&
              shop::Tables::Row<BuffVauleCfg>(2)->BuffKind() == 2 &&
              shop::Tables::Row<BuffVauleCfg>(3)->BuffKind() == 3,
          "the charm is buff 2 and the guide's auto-merge buff 3");
    for (int line : {1, 2}) {
        // Both lines need every level from 1 to 8, since technology is bought one level after the
        // other and a gap would end the line early.
        for (int level = 1; level <= 8; ++level) {
            auto row = Get<TechnologyValueCfg>()->Find([&](const TechnologyValue& t) {
                return t.BuffName1() == line && t.Level() == level;
            });
            Check(row != nullptr, fmt::format("technology {}/{}", line, level));
            if (row) Term(row->Buff_name(), fmt::format("technology {}", row->id()));
        }
    }
    for (const auto& boost : Get<BoostsCfg>()->Rows()) {
        Term(boost->name_key(), fmt::format("boost {}", boost->id()));
    }
    for (const auto& talk : Get<TalkInfoCfg>()->Rows()) {
        Term(talk->text_Keys(), fmt::format("talk {}", talk->id()));
    }
}

// The shipped tables played by a plain player for twenty minutes of game time: boxes are opened,
// the lowest pair merged, the best snacks shelved, every customer served at once, the quick buy
// used when affordable and rewards taken. The shop stays sound and the first sale comes soon.
TEST_F(Shipped, APlainPlayerSellsSoonAndClimbs) {
    vocabulary::ScreenState::Current().currentWindow = vocabulary::WindowType::Main;
    run->Device().Set(engine::DateTime(2027, 1, 4, 9, 0, 0));
    framework::ModuleManager::Instance().Init();
    auto room = shop::CurrentShop();
    auto& table = *room->GetComponent<shop::ShopComponent>();
    auto& store = *room->GetComponent<shop::StoreComponent>();
    auto& rewards = *room->GetComponent<shop::RewardComponent>();
    auto game = framework::ModuleManager::Instance().GetModule<shop::GameModel>();
    auto state = framework::ModuleManager::Instance().GetModule<shop::StateModel>();
    int customers = 0;
    // The listener only counts arrivals. Serving waits for the loop below, so that no checkout
    // runs in the middle of the event's dispatch.
    framework::EventManager::Instance().GetDispatcher<vocabulary::GameEvent>().AddListener(
        framework::EventManager::KeyOf(vocabulary::GameEvent::OnAddCustomer),
        [&](const engine::Args&) {
            ++customers;
            return std::any{};
        });
    // -1 stands for no sale yet. It would pass the upper limit at the end by itself, which is why
    // the test also requires a value above 0.
    float firstSale = -1;
    float time = 0;
    for (int second = 0; second < 20 * 60; ++second) {
        // Four frames of 0.25 s make one second of play. The player acts once a second, while
        // customers are served within the frame they arrive in.
        for (int frame = 0; frame < 4; ++frame) {
            run->Frame(0.25);
            framework::ModuleManager::Instance().Update(0.25f);
            time += 0.25f;
            while (customers > 0) {
                --customers;
                shop::Customer customer;
                // The customer takes everything on sale, so a sale fails to earn only when the
                // shelves offer nothing.
                for (const auto& e : table.GetSellingElements()) customer.Collect(e);
                const auto before = state->TotleMoney.Value();
                table.CheckOut(customer);
                // Lifetime money is compared because spending does not lower it; a rise across
                // CheckOut can only be income from this customer. An empty basket leaves it
                // unchanged and does not count as the first sale.
                if (firstSale < 0 && state->TotleMoney.Value() > before) firstSale = time;
            }
        }
        for (const auto& e : table.GetTableElements()) {
            if (e->state() == shop::Element::State::Boxing) table.ClickTableElement(e);
        }
        // At most one merge a second, which keeps the climb at a human pace.
        if (auto pair = table.FindCanMergeElement())
            table.MergeElement(pair->second, pair->first, false);
        // Fetched again because opening boxes and merging have just changed what is on the table.
        auto snacks = table.GetTableElements();
        // The best snacks come first, so they get the free shelf places before the weaker ones;
        // equal levels keep their order on the table.
        std::stable_sort(snacks.begin(), snacks.end(),
                         [](const auto& a, const auto& b) { return a->Level() > b->Level(); });
        for (const auto& e : snacks) {
            if (e->state() == shop::Element::State::Idle) table.PutElementOnShelf(e);
        }
        // Tried at second 0, 5, 10 and so on, 240 times in all, whether or not the money is there;
        // QuickBuy has to cope with a player who cannot pay.
        if (second % 5 == 0) store.QuickBuy();
        rewards.ConfirmAllRewards();
        // An ended day waits for this call and nothing in the shop moves meanwhile, so without it
        // the game would stand still from the end of day 1.
        if (game->dayState == shop::GameModel::DayState::Ending) game->NextDay();
        // Checked after each second and not just at the end, so a failure names the second in
        // which the shop first broke. The message reads front() only when the assertion fails,
        // when the list has at least one entry.
        auto problems = shop::Invariants::Problems(*game, state.get());
        ASSERT_TRUE(problems.empty()) << second << ": " << problems.front();
    }
    engine::Log::Info("plain player: first sale {} s, best snack {}, level {}, money {}", firstSale,
                      table.SnackLevelRecord.Value(), state->Level.Value(),
                      state->TotleMoney.Value().ToString());
    EXPECT_GT(firstSale, 0);
    EXPECT_LT(firstSale, 90) << "the first sale within a minute and a half";
    // These are floors and not exact results, so the tables can be rebalanced as long as a plain
    // player still gets this far in twenty minutes.
    EXPECT_GE(table.SnackLevelRecord, 6);
    EXPECT_GE(state->Level, 3);
}
