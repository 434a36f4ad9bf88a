/*
 * Puts the main screen's enum and classes into the type registry under string names that match the
 * C++ names. It makes one pass over the groups of widgets and then hands the same registry to the
 * guide's own registration, so a caller needs this one function for both.
 */
#include "mainscreen/Register.h"

#include "mainscreen/MainView.h"
#include "mainscreen/bar/ShopBar.h"
#include "mainscreen/entries/Entries.h"
#include "mainscreen/guide/Register.h"
#include "mainscreen/hud/BuffWidgets.h"
#include "mainscreen/hud/Counters.h"
#include "mainscreen/lantern/LanternView.h"
#include "mainscreen/toast/MessageEventView.h"

#include "engine/types/TypeRegistry.h"

namespace mainscreen {

void RegisterTypes(engine::TypeRegistry& types) {
    using Lantern = LanternView::State;
    // The strings repeat the enumerators' spelling exactly, Idel and ShowLanter included. Data
    // that names a state by string has to use that spelling, so a rename here must be made there
    // as well.
    types.AddEnum<Lantern>("LanternView.State", {{"Idel", Lantern::Idel},
                                                 {"ShowLanter", Lantern::ShowLanter},
                                                 {"MoveLanter", Lantern::MoveLanter},
                                                 {"RemoveData", Lantern::RemoveData},
                                                 {"CloseLanter", Lantern::CloseLanter},
                                                 {"Null", Lantern::Null}});

    types.Add<CounterView>("CounterView");
    types.Add<MoneyView>("MoneyView");
    types.Add<DiamondView>("DiamondView");
    types.Add<ExpView>("ExpView");
    types.Add<LevelView>("LevelView");
    types.Add<PlayerStateView>("PlayerStateView");
    types.Add<EarningView>("EarningView");
    types.Add<EarningsRateView>("EarningsRateView");
    types.Add<DayTimeCounter>("DayTimeCounter");
    // ShopBarItem holds one of these in its cost field and gives it the kind of payment together
    // with the amount.
    types.Add<PriceTextCtr>("PriceTextCtr");

    types.Add<MainView>("MainView");
    types.Add<MainViewTips>("MainViewTips");
    types.Add<ButtomGroup>("ButtomGroup");

    // ShopBarView looks for ShopBarItem on the list's items with GetComponent; an item without
    // that component is passed over and gets no data.
    types.Add<ShopBarView>("ShopBarView");
    types.Add<ShopBarItem>("ShopBarItem");
    types.Add<QuickBuyItem>("QuickBuyItem");

    types.Add<BuffIconView>("BuffIconView");
    types.Add<BuffToggle>("BuffToggle");
    types.Add<BuffAnimView>("BuffAnimView");
    types.Add<IncomeBtn>("IncomeBtn");
    types.Add<AutoMergeBtn>("AutoMergeBtn");
    types.Add<AutoMergeTime>("AutoMergeTime");
    types.Add<BoxTimeSlider>("BoxTimeSlider");

    types.Add<LanternView>("LanternView");
    types.Add<MessageEventView>("MessageEventView");

    // UnlockStateCtrl waits for the event that UnLockTriggerView sends when its animation is over,
    // so these two work as a pair though neither refers to the other.
    types.Add<UnLockTriggerView>("UnLockTriggerView");
    types.Add<UnlockEntryTrigger>("UnlockEntryTrigger");
    types.Add<UnlockStateCtrl>("UnlockStateCtrl");
    types.Add<UnlockText>("UnlockText");
    types.Add<NewTagTriggerView>("NewTagTriggerView");
    types.Add<AvatarFlagChecker>("AvatarFlagChecker");
    types.Add<LotteryRedPoint>("LotteryRedPoint");
    types.Add<SkinPhotoEntry>("SkinPhotoEntry");
    types.Add<SpecialEventController>("SpecialEventController");
    types.Add<VipDiamondRewardView>("VipDiamondRewardView");
    types.Add<LevelRewardBoxView>("LevelRewardBoxView");

    // The guide keeps its own list of types; without this call none of them would be registered
    // from here.
    RegisterGuideTypes(types);
}

}  // namespace mainscreen
