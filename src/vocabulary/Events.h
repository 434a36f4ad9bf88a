// The event keys that several layers raise and listen to. Values are fixed: saves, tables and
// authored scene data refer to them by number or by name, so they never move.
#pragma once

namespace vocabulary {

// Each enumeration in this header counts from 0 on its own, so a number names an event only
// together with its enum type: 0 is OnAddShelfSlot here and OnDiamondUpdate in GameStateEvent. A
// new entry takes the next free number at the end. GameMessage is raised with a MessageType as its
// argument, as the boosts page does when diamonds are short.
enum class GameEvent {
    OnAddShelfSlot = 0,
    OnAddTableSlot = 1,
    OnAddElement = 2,
    OnAddCustomer = 3,
    OnExchangeElement = 4,
    OnElementMerged = 5,
    OnElementMaxLevelUpdate = 6,
    OnSuperElementMaxLevelUpdate = 7,
    OnShelfSlotUpdate = 8,
    OnRemoveElement = 9,
    OnCustomerOut = 10,
    GameMessage = 11,
    OnDeleteElement = 12,
    OnMaxLevelCountUpdate = 13,
    OnAddGameCustomer = 14,
    OnLinkGameOpen = 15,
    OnLinkGameStart = 16,
    OnLinkGameWin = 17,
    OnLinkGameLose = 18,
    OnLinkGameClose = 19,
    NoSuperShelfBuff = 20,
};

enum class GameStateEvent {
    OnDiamondUpdate = 0,
    OnMoneyUpdate = 1,
    OnEarnMoney = 2,
    OnExpUpdate = 3,
    OnLevelUpdate = 4,
    OnGetLevelReward = 5,
    OnOffLineReward = 6,
    OnVipChange = 7,
    OnNewDay = 8,
    OnApplicationPause = 9,
    OnApplicationQuit = 10,
};

enum class ShopEvent {
    OnBuySnack = 0,
    OnLastFreeTimeChange = 1,
    OnShopLevelUp = 2,
    OnShopListUpdate = 3
};

enum class BuffEvent { OnAddBuff = 0, OnBuffUpdate = 1, OnRemoveBuff = 2 };

enum class RewardEvent {
    OnAddReward = 0,
    OnGetLottery = 1,
    OnHandleReward = 2,
    OnGetOffLineReward = 3,
    OnVipDailyReward = 4,
    OnOpenLevelReward = 5,
};

// The skin page's handlers take an AvatarData for OnAddAvatar and OnAvatarChanage, but an
// AvatarType for OnGetReward, so the argument depends on the entry.
enum class AvatarEvent {
    OnAddAvatar = 0,
    OnAvatarChanage = 1,
    OnGetReward = 2,
    OnAvatarUnlock = 3
};

enum class SigninEvent { OnSignined = 0, OnThreeDaySignined = 1 };

enum class TechnologyEvent { OnCurLevelUpdate = 0 };

enum class UnlockEvent { OnUnlock = 0 };

enum class UIEvent { OnOpenUI = 0, OnCurrentUIChange = 1, OnCloseUI = 2 };

enum class GuideEvent { OnGuideStart = 0, OnGuideNext = 1, OnGuideEnd = 2 };

enum class InputEvent { OnBeginDrag = 0, OnEndDrag = 1, AutoMerge = 2 };

enum class ViewEvent { OnMerge = 0, OnNewUIOpen = 1, OnAutoClose = 2, OnAutoOpen = 3 };

// Shares names with LanterEvent but not numbers: ShopCanLevelUP is 2 here and 1 there, so a cast
// between the two picks the wrong entry.
enum class LanterMes {
    BuffEnd = 0,
    RivalIncome = 1,
    ShopCanLevelUP = 2,
    SnackLevelUp = 3,
    PlayerLevelUp = 4
};

// The named (text) events.
namespace NamedEvent {
// The text itself is the key, so its spelling has to stay exactly as it is wherever the event is
// named by text.
inline constexpr const char* OnGameInitFinshed = "OnGameInitFinshed";
inline constexpr const char* QuickBuyGuideEvent = "QuickBuyGuideEvent";
inline constexpr const char* LeftLotteryTimesChange = "LeftLotteryTimesChange";
inline constexpr const char* TaskQueueComple = "TaskQueueComple";
}  // namespace NamedEvent

}  // namespace vocabulary
