/*
 * Builds a shop for one test, gives access to its models and takes it down again. The constructor
 * writes the CSV tables to a folder of its own, creates a runtime over that folder, registers the
 * types and then, unless told not to, initialises the modules. Tests reach the models through the
 * module manager, move time with Tick and put snacks down with Place. Messages filters what its
 * listener has recorded, so it has to exist before the action under test. The destructor releases
 * the runtime before it deletes the folder.
 */
#include "ShopHarness.h"

#include <algorithm>
#include <fstream>

#include <unistd.h>

namespace test {

// Each key becomes a file name and each text a CSV whose first row names the columns. Tests count
// on these numbers: a new game has 200 money and 20 diamonds, snacks go up to level 8, and a
// change here shifts their expected values.
Tables SmallTables() {
    return {
        {"BasicDateCfg",
         "id,InitialGold,InitialDiamonds,DefaultField,DefaultShelf,BoxOpenTime,GetBoxSpacng,"
         "increase1,increase2,CritDiamondPrice,OfflineRevenue,SkipLimit,DefaultCustomerSpeed,"
         "StoreVideoSpacing,CharmPrice,OfflineMax,MemberReward,SecondPreDay\n"
         "1,200,20,5,1,6,10,0.04,0.07,12,0.1,3,7,90,10,8,5,300\n"},
        {"ElemtValueCfg",
         "id,QualityType,sanckGold,sanckDemond,sanckEarning,GuestReflash,SanckReward,ExpGet\n"
         "1,0,100,5,10,0.5,0,1\n2,0,300,6,30,0.5,50,2\n3,0,900,7,90,1,100,3\n"
         "4,0,2700,8,270,1,200,4\n5,0,8100,9,810,1,400,5\n6,0,24300,10,2430,1,800,6\n"
         "7,1,0,20,5000,1,0,0\n8,1,0,30,15000,1,0,0\n"},
        {"LevelValueCfg",
         "id,exp,DiamondsReward,SyntheticField,ShelfField,SkinID\n"
         "1,10,0,1,0,0\n2,20,5,0,1,0\n3,40,5,1,0,103\n4,80,10,0,1,0\n"},
        {"BoxValueCfg",
         "id,PaperBoxReward,GoldBoxReward,QuickBuy\n1,1,1,1\n2,1,1,1\n3,1,2,1\n4,2,2,2\n"
         "5,2,3,3\n6,3,4,4\n7,3,4,4\n8,3,4,4\n"},
        {"StoreLevelInfoCfg",
         "id,MaxSnackLv,LevelUpTime,BroadcastTime,Cost,EarningLv,CharmRate,DiscountLv,SkinGroupID\n"
         "1,4,60,30,1000,0,0,0,1\n2,6,1800,150,10000,1,0.5,1,2\n3,6,600,300,100000,2,1,2,3\n"},
        {"BuffVauleCfg",
         "id,BuffKind,Vaule,BuffTime,BuffMaxTime\n1,1,1,300,600\n2,2,2,300,600\n3,3,0,300,600\n"
         "4,5,0,100,50\n"},
        {"TechnologyValueCfg",
         "id,Level,BuffName1,BuffEffect,BuffPrice\n1,1,1,0.1,500\n2,2,1,0.2,5000\n"
         "3,1,2,0.05,400\n4,2,2,0.1,4000\n"},
        {"UnlockInfoCfg", "id,Type,Condition,Value\n1,1,2,4\n2,2,1,2\n3,3,1,3\n"},
        {"CompetitorDefCfg",
         "id,TotleEarning,NextThreshold,Name,ShopLevel\n1,1000,2000,Pip,1\n2,50000,80000,Maple,2\n"
         "3,900000,1000000,Sugar,3\n"},
        {"EarningRewardCfg",
         "id,TotleEarning,NeedMaxSnackLv,SnackID\n1,100,2,1\n2,500,3,2\n3,1500,4,3\n"
         "4,3000,4,3\n5,6000,5,4\n6,9000,5,7\n"},
        {"SigninCfg",
         "id,type,value,type2,value2\n1,1,20,0,0\n2,2,3,0,0\n3,0,1,0,0\n4,1,30,0,0\n5,2,5,0,0\n"
         "6,0,2,0,0\n7,3,102,1,50\n101,1,10,0,0\n102,2,2,0,0\n"},
        {"AvatarInfoCfg",
         "id,Type,State,BuyType,Price\n1,0,2,0,0\n2,0,1,0,100\n3,0,0,1,10\n101,1,0,0,0\n"
         "102,1,1,0,100\n103,1,0,1,10\n201,2,0,0,0\n202,2,0,0,100\n203,2,0,1,10\n"},
        {"AvatarTaskInfoCfg", "id,Type,Count,RewardType,Num\n1,1,3,0,500\n2,0,2,1,10\n"},
        {"SkinPhotoInfoCfg", "id,skins\n1,1;101;201\n2,2;102;202\n"},
        {"GuestVauleCfg", "id,name,UnlockLV,RefreshPro,MinSpeed,MaxSpeed\n1,bear,1,0.5,1,2\n"},
        {"BoostsCfg", "id,hour,diamond\n1,2,20\n"},
    };
}

namespace {
// Counts the fixtures of this process; joined to the process id it keeps apart the folders of
// tests that run in parallel or one after another.
int fixtureCount = 0;
}

Shop::Shop(const Tables& replaced, bool start) {
    folder_ = std::filesystem::path(SNACK_TEST_OUTPUT) / "shop-tables" /
              (std::to_string(getpid()) + "-" + std::to_string(++fixtureCount));
    // A process id can come round again, so whatever an earlier run left under the same name is
    // cleared first.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "Configs");
    Tables tables = SmallTables();
    // Replacement is by whole table, not by row or column; a name the small set lacks is simply
    // added.
    for (const auto& [name, text] : replaced) tables[name] = text;
    for (const auto& [name, text] : tables) {
        // The stream is a temporary, closed at the end of this statement, so each file is complete
        // before the runtime is created.
        std::ofstream(folder_ / "Configs" / (name + ".csv")) << text;
    }
    run_ = std::make_unique<engine::Runtime>(engine::Runtime::Options{{folder_}, 7, true});
    engine::Log::SetQuiet(true);
    // A fixed starting time keeps tests that advance the clock independent of the real date.
    run_->Device().Set(engine::DateTime(2027, 1, 4, 9, 0, 0));
    vocabulary::RegisterTypes(run_->Types());
    framework::RegisterTypes(run_->Types());
    shop::RegisterTypes(run_->Types());
    // Tests switch this window through the same static accessor, so it is put to Main before the
    // modules start.
    vocabulary::ScreenState::Current().currentWindow = vocabulary::WindowType::Main;
    if (start) Start();
}

Shop::~Shop() {
    // Members would otherwise be destroyed only after this body, with the runtime outliving its
    // folder.
    run_.reset();
    engine::Log::SetQuiet(false);
    std::error_code ignored;
    // The overload with an error code reports failure without throwing, which matters in a
    // destructor.
    std::filesystem::remove_all(folder_, ignored);
}

void Shop::Start() { framework::ModuleManager::Instance().Init(); }

// In each frame the runtime goes first and the modules follow with the same seconds.
void Shop::Tick(float seconds, int frames) {
    for (int i = 0; i < frames; ++i) {
        run_->Frame(seconds);
        framework::ModuleManager::Instance().Update(seconds);
    }
}

// This and the next two accessors dereference the module unchecked, so with start set to false
// call Start first.
shop::GameModel& Shop::Game() {
    return *framework::ModuleManager::Instance().GetModule<shop::GameModel>();
}
shop::StateModel& Shop::State() {
    return *framework::ModuleManager::Instance().GetModule<shop::StateModel>();
}
shop::GuideModel& Shop::Guide() {
    return *framework::ModuleManager::Instance().GetModule<shop::GuideModel>();
}
shop::ShopRoom& Shop::Room() { return *Game().world->CurShop(); }

std::shared_ptr<shop::Element> Shop::Place(int level, shop::Element::State state) {
    auto slot = Table().FindEmptyTableSlot();
    if (!slot) return nullptr;
    auto element = shop::Element::Make(level, state, shop::Element::SourceType::Normal);
    Table().AddElementOnTable(element, slot);
    // The slot is read back, so the caller gets the snack only if it really lies there. Loops that
    // fill the table rely on the null result to end.
    return slot->element.Value() == element ? element : nullptr;
}

// Keeps the order of dispatch and any repeats; a GameMessage without arguments is passed over.
std::vector<vocabulary::MessageType> Messages::Codes() const {
    std::vector<vocabulary::MessageType> codes;
    for (const auto& [key, args] : heard.calls) {
        if (key == vocabulary::GameEvent::GameMessage && !args.empty()) {
            codes.push_back(engine::ArgAs<vocabulary::MessageType>(args[0]));
        }
    }
    return codes;
}

bool Messages::Has(vocabulary::MessageType code) const {
    auto codes = Codes();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace test
