// The shared enumerations whose numbers the tables, the save and the scene data hold.
#pragma once

namespace vocabulary {

enum class RewardType {
    None = 0,
    Buff = 1,
    Box = 2,
    Dimond = 3,
    Element = 6,
    Glod = 7,
    TableSlot = 8,
    ShelfSlot = 9,
    Avatar = 10,
};

enum class BuffType {
    EarningsMultiplied = 1,
    SpeedMultiplied = 2,
    AutoMerge = 3,
    Heart = 4,
    AdvanceShelf = 5
};

enum class QualityType { Normal = 0, Advance = 1 };

enum class AvatarType { Shelf = 0, Table = 1, Floor = 2, Carpet = 3, Item = 4 };

// The state of one skin (AvatarData.State in the tables).
enum class AvatarState { Lock = 0, UnLock = 1, Owned = 2 };

enum class BuyType { Glod = 0, Dimond = 1, AdReward = 2, Guide = 3 };

enum class SigninRewardType { Boots = 0, Diamond = 1, Box = 2, Avatar = 3 };

enum class TechnologyType { Earnings = 1, Discount = 2 };

enum class UnlockType { ShopLevelUp = 1, Lottery = 2, TimeMachine = 3 };

enum class GuideStep {
    None = -1,
    StartGuide = 0,
    DrawGuide = 1,
    BoostsGuide = 2,
    RankGuide = 3,
    RandowEventGuide = 4,
    CharmGuide = 5,
    LinkGameGuide = 6,
    StoreLvUpGuide = 7,
    SuperSnackGuide = 8,
    DailyPaperGuide = 9,
};

enum class LanterEvent {
    NewGameStart = 0,
    ShopCanLevelUP = 1,
    ShopLevelUping = 2,
    ShopLevelUpReady = 3,
    IncomeBuffEnd = 4,
    AutoMergeBuffEnd = 5,
    CoinsBuffEnd = 6,
    HeartBuffEnd = 7,
    PlayerLevelUp = 8,
    SnackLevelUp = 9,
    RivalShopLevelUp = 10,
    RivalIncome = 11,
    RivalGetBuff = 12,
    RivalGetAutoMerge = 13,
    SuperSnake = 14,
    DailyPaper_1 = 15,
    DailyPaper_2 = 16,
    DailyPaper_3 = 17,
};

// The toasts of refused operations; each name is also its text key (see GameMessage).
enum class MessageType {
    NoEnoughMoney = 0,
    NoEnoughDiamond = 1,
    NoEnoughDrawTimes = 2,
    NoTableSlot = 3,
    NoElementToMerge = 4,
    ElementMaxLevelLimit = 5,
    NoLevelUnLock = 6,
    NoAd = 7,
    ShopLevelLimt = 8,
    CantDeleteSuperElement = 12,
    CantGiveReward = 13,
    NeedSuperSnack = 14,
    NeedUnLock = 15,
    NoOffLineReward = 16,
};

// Scene objects that the guide finds by identity.
enum class CustomIdentity {
    QuickBuyBtn = 0,
    TableSlot = 1,
    ShelfSlot = 2,
    BackBtn = 3,
    SnackBtn = 4,
    BuySnackBtn = 5,
    AutoMergeBtn = 6,
    CharmBtn = 7,
    RankBtn = 8,
    BoostsBtn = 9,
    LotteryBtn = 10,
};

// The windows; each name is also the folder and file stem of the window's template.
enum class WindowType {
    None = 0,
    Main = 1,
    Store = 2,
    OffLineReward = 4,
    RewardConfirm = 5,
    FreeUpgrade = 6,
    Setting = 7,
    Charm = 8,
    Menu = 10,
    ElementConfirm = 11,
    AutoMerge = 12,
    Rank = 13,
    DIY_Shop = 14,
    Signin = 15,
    BoxEvent = 16,
    EarningEvent = 17,
    UnLockElement = 18,
    LevelUp = 19,
    Share = 20,
    Handbook = 21,
    RandomReward = 22,
    ShopLevelUp = 23,
    ShopLevelUpConfirm = 24,
    DailyPaper = 25,
    SuperShelf = 26,
    SkinPhoto = 27,
    FreeSnackx4 = 28,
    SigninWin = 29,
};

}  // namespace vocabulary
