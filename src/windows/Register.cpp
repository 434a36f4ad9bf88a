#include "windows/Register.h"

#include "windows/DailyPaper/CoinSpawner.h"
#include "windows/DailyPaper/DailyPaperView.h"
#include "windows/ElementConfirm/ElementConfirmView.h"
#include "windows/Handbook/HandBookView.h"
#include "windows/LevelUp/LevelUpView.h"
#include "windows/OffLineReward/OffLineRewardView.h"
#include "windows/RandomReward/RandomRewardView.h"
#include "windows/Rank/RankView.h"
#include "windows/RewardConfirm/RewardConfirmView.h"
#include "windows/Signin/SigninView.h"
#include "windows/SigninWin/SigninWinView.h"
#include "windows/Stats/StatsView.h"
#include "windows/UnLockElement/UnlockElementView.h"

#include "engine/types/TypeRegistry.h"

namespace windows {
namespace {

// The end of the day, the gifts and the confirmations. The sign-in controller comes before the
// offline one, so that at start-up the offline earnings open over the sign-in.
void RegisterDayWindows(engine::TypeRegistry& types) {
    types.Add<CoinMovement>("CoinMovement");
    types.Add<CoinSpawner>("CoinSpawner");
    types.Add<DailyPaperRewardItem>("DailyPaperRewardItem");
    types.Add<DailyPaperView>("DailyPaperView");
    types.Add<DailyPaperViewCtrl>("DailyPaperViewCtrl");
    types.Add<RandomRewardView>("RandomRewardView");
    types.Add<RandomEventViewCtrl>("RandomEventViewCtrl");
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
    types.Add<RankItemView>("RankItemView");
    types.Add<RankItemSwitcherView>("RankItemSwitcherView");
    types.Add<RankView>("RankView");
}

}  // namespace

void RegisterTypes(engine::TypeRegistry& types) {
    RegisterDayWindows(types);
    RegisterProgressWindows(types);
}

}  // namespace windows
