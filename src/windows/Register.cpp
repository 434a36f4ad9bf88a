/*
 * Hands the engine's type registry the classes behind the feature windows, each paired with a
 * name. RegisterTypes is the single entry point: it first runs the registration functions of five
 * larger features, then the two local groups, then adds one enum and the remaining windows itself.
 * The registry is the only state involved, and it is passed by reference through each step. A
 * window's list items, the window and its controller are separate classes, so each has an entry of
 * its own.
 */
#include "windows/Register.h"

#include "windows/Aibum/AibumView.h"
#include "windows/AutoMerge/AutoMergeView.h"
#include "windows/Boosts/BoostsView.h"
#include "windows/Charm/CharmView.h"
#include "windows/DIY_Shop/DIY_ShopView.h"
#include "windows/DailyPaper/DailyPaperView.h"
#include "windows/ElementConfirm/ElementConfirmView.h"
#include "windows/FreeUpgrade/FreeUpgradeViews.h"
#include "windows/Handbook/HandBookView.h"
#include "windows/LevelUp/LevelUpView.h"
#include "windows/Lottery/LotteryView.h"
#include "windows/Mark/MarkView.h"
#include "windows/Menu/MenuView.h"
#include "windows/OffLineReward/OffLineRewardView.h"
#include "windows/RandomReward/RandomRewardView.h"
#include "windows/Rank/RankView.h"
#include "windows/RewardConfirm/RewardConfirmView.h"
#include "windows/Setting/SettingView.h"
#include "windows/Share/ShareView.h"
#include "windows/ShopLevelUp/ShopLevelUpViews.h"
#include "windows/Signin/SigninView.h"
#include "windows/SigninWin/SigninWinView.h"
#include "windows/SkinPhoto/SkinPhotoView.h"
#include "windows/Stats/StatsView.h"
#include "windows/Store/StoreViews.h"
#include "windows/SuperShelf/SuperShelfView.h"
#include "windows/Technology/TechnologyViews.h"
#include "windows/UnLockElement/UnlockElementView.h"

#include "engine/types/TypeRegistry.h"

namespace windows {
namespace {

// The end of the day, the gifts and the confirmations.
void RegisterDayWindows(engine::TypeRegistry& types) {
    // The string is the registered name and is independent of the C++ identifier. Renaming a class
    // leaves the old name in the registry until the literal is edited too.
    types.Add<DailyPaperRewardItem>("DailyPaperRewardItem");
    types.Add<DailyPaperView>("DailyPaperView");
    types.Add<DailyPaperViewCtrl>("DailyPaperViewCtrl");
    types.Add<RandomRewardView>("RandomRewardView");
    types.Add<RandomEventViewCtrl>("RandomEventViewCtrl");
    // The view and its controller are registered separately because they live apart: the
    // controller listens for reward events and opens the view when one arrives.
    types.Add<RewardConfirmView>("RewardConfirmView");
    types.Add<RewardConfirmViewCtrl>("RewardConfirmViewCtrl");
    types.Add<ElementConfirmView>("ElementConfirmView");
    types.Add<ElementConfirmViewCtrl>("ElementConfirmViewCtrl");
    types.Add<SigninItemView>("SigninItemView");
    types.Add<SigninView>("SigninView");
    types.Add<SigninViewCtrl>("SigninViewCtrl");
    types.Add<SigninWinView>("SigninWinView");
    types.Add<OffLineRewardView>("OffLineRewardView");
    types.Add<OffLineRewardViewCtrl>("OffLineRewardViewCtrl");
    types.Add<LevelUpRewardItemView>("LevelUpRewardItemView");
    types.Add<LevelUpView>("LevelUpView");
    types.Add<LevelUpViewCtrl>("LevelUpViewCtrl");
}

// The shop's progress: the new best snack, the handbook, the stats page and the leaderboard.
void RegisterProgressWindows(engine::TypeRegistry& types) {
    types.Add<UnlockElementView>("UnlockElementView");
    types.Add<UnlockElementViewCtrl>("UnlockElementViewCtrl");
    types.Add<HandBookItemView>("HandBookItemView");
    types.Add<HandBookView>("HandBookView");
    types.Add<EquipItemView>("EquipItemView");
    types.Add<StatsView>("StatsView");
    // The leaderboard nests three types: RankView refers to a RankItemSwitcherView for the
    // player's own row, and that one holds a list of RankItemView looks. All three need an entry.
    types.Add<RankItemView>("RankItemView");
    types.Add<RankItemSwitcherView>("RankItemSwitcherView");
    types.Add<RankView>("RankView");
}

}  // namespace

void RegisterTypes(engine::TypeRegistry& types) {
    // These five functions register several types per feature, so a new class in one of those
    // features belongs there and not in the list below.
    RegisterStoreTypes(types);
    RegisterTechnologyTypes(types);
    RegisterShopLevelUpTypes(types);
    RegisterLotteryTypes(types);
    RegisterFreeUpgradeTypes(types);
    RegisterDayWindows(types);
    RegisterProgressWindows(types);
    // Enum values are listed by hand, so a new ShareEvent value has no registered name until it is
    // added here. ShareView dispatches OnShare after a successful share.
    types.AddEnum<ShareEvent>("ShareEvent", {{"OnShare", ShareEvent::OnShare}});

    types.Add<MenuView>("MenuView");
    types.Add<BoostsItemView>("BoostsItemView");
    types.Add<BoostsView>("BoostsView");
    types.Add<AibumItemView>("AibumItemView");
    types.Add<AibumView>("AibumView");
    types.Add<SkinPhotoView>("SkinPhotoView");
    types.Add<DIY_ShopItemView>("DIY_ShopItemView");
    types.Add<AvatarTaskView>("AvatarTaskView");
    types.Add<DIY_ShopView>("DIY_ShopView");
    types.Add<CharmView>("CharmView");
    types.Add<AutoMergeView>("AutoMergeView");
    types.Add<SuperShelfView>("SuperShelfView");
    types.Add<SuperShelfViewCtrl>("SuperShelfViewCtrl");
    types.Add<SettingView>("SettingView");
    // SendMailBtn, FeedBackView and the language classes are declared beside SettingView but are
    // components in their own right, so registering SettingView does not cover them.
    types.Add<SendMailBtn>("SendMailBtn");
    types.Add<FeedBackView>("FeedBackView");
    types.Add<SetLanguageBtn>("SetLanguageBtn");
    types.Add<LanguageView>("LanguageView");
    types.Add<LanguageCtrl>("LanguageCtrl");
    types.Add<MarkView>("MarkView");
    types.Add<MarkViewCtrl>("MarkViewCtrl");
    types.Add<ShareView>("ShareView");
}

}  // namespace windows
