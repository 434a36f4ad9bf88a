// The rows of the game's tables. Each value is a protected field m_<name>, read through a virtual
// accessor of the same name; the table loader fills the fields from the CSV cells by the names in
// each row's Describe. The Ex rows return translated text for their terms.
#pragma once

#include "framework/config/Config.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
// A declaration is enough here, since RegisterTypes takes the registry by reference.
class TypeRegistry;
}

namespace GameConfig {

// Shows the pattern of the rows below: a static Describe names the columns, protected members hold
// the cells and virtual accessors read them. There are no setters, so a row keeps its values once
// the loader has filled it. The members are protected rather than private because AvatarInfoEx
// needs both the key and the table's text.
class AvatarInfo : public framework::IConfig {
public:
    // Has to be a member of the class, as it forms pointers to the protected fields.
    static void Describe(engine::Type<AvatarInfo>& type);
    // Implements IConfig::id, the number under which ConfigBase::Init files the row.
    int id() const override { return m_id; }
    virtual int Type() const { return m_Type; }
    // Virtual, so that a caller with an AvatarInfo pointer gets the translation when the row is an
    // AvatarInfoEx.
    virtual std::string Name() const { return m_Name; }
    virtual int State() const { return m_State; }
    virtual int BuyType() const { return m_BuyType; }
    virtual double Price() const { return m_Price; }
    virtual std::string Icon() const { return m_Icon; }
    virtual std::string Model() const { return m_Model; }
    virtual std::string name_Keys() const { return m_name_Keys; }
    // AvatarInfoEx leaves this one as the raw key, so translating it is up to the caller.
    virtual std::string unlock_Keys() const { return m_unlock_Keys; }

protected:
    // The initializers matter: the loader skips empty cells and absent columns, so these are the
    // values such a row reports.
    int m_id = 0;
    int m_Type = 0;
    std::string m_Name;
    int m_State = 0;
    int m_BuyType = 0;
    double m_Price = 0;
    std::string m_Icon;
    std::string m_Model;
    std::string m_name_Keys;
    std::string m_unlock_Keys;
};
// Deriving from Config<AvatarInfo> fixes the row class through RowType and gives Get, At and Find
// typed results. The class adds no data; its registered name picks the file
// Configs/AvatarInfoCfg.csv.
class AvatarInfoCfg : public framework::Config<AvatarInfo> {
public:
    // Names ConfigBase as the base, since Config<AvatarInfo> has no Describe of its own and is not
    // registered.
    static void Describe(engine::Type<AvatarInfoCfg>& type) { type.Base<framework::ConfigBase>(); }
};

// Des returns the table's text here and the translation in AvatarTaskEx; Des_keys returns the raw
// key in both.
class AvatarTaskInfo : public framework::IConfig {
public:
    static void Describe(engine::Type<AvatarTaskInfo>& type);
    int id() const override { return m_id; }
    virtual int Type() const { return m_Type; }
    virtual int Count() const { return m_Count; }
    virtual int RewardType() const { return m_RewardType; }
    virtual double Num() const { return m_Num; }
    virtual std::string Des() const { return m_Des; }
    virtual std::string Des_keys() const { return m_Des_keys; }

protected:
    int m_id = 0;
    int m_Type = 0;
    int m_Count = 0;
    int m_RewardType = 0;
    double m_Num = 0;
    std::string m_Des;
    std::string m_Des_keys;
};
// Get returns AvatarTaskInfo pointers although the loader makes AvatarTaskEx objects; the cast
// succeeds because one derives from the other.
class AvatarTaskInfoCfg : public framework::Config<AvatarTaskInfo> {
public:
    static void Describe(engine::Type<AvatarTaskInfoCfg>& type) {
        type.Base<framework::ConfigBase>();
    }
};

// Global settings, one column each. A setting whose cell is empty reads as 0, so a caller that
// divides by one has to allow for that.
class BasicDate : public framework::IConfig {
public:
    static void Describe(engine::Type<BasicDate>& type);
    int id() const override { return m_id; }
    virtual int InitialGold() const { return m_InitialGold; }
    virtual int InitialDiamonds() const { return m_InitialDiamonds; }
    virtual int DefaultField() const { return m_DefaultField; }
    virtual int DefaultShelf() const { return m_DefaultShelf; }
    virtual int InterstitialAdInterval() const { return m_InterstitialAdInterval; }
    virtual int BoxOpenTime() const { return m_BoxOpenTime; }
    virtual int GetBoxSpacng() const { return m_GetBoxSpacng; }
    virtual float SaleElemt() const { return m_SaleElemt; }
    virtual float increase1() const { return m_increase1; }
    virtual float increase2() const { return m_increase2; }
    virtual float Crit() const { return m_Crit; }
    virtual int CritDiamondPrice() const { return m_CritDiamondPrice; }
    virtual float OfflineRevenue() const { return m_OfflineRevenue; }
    virtual float charmMax() const { return m_charmMax; }
    // Wider than the other integers of the row, so callers have to keep it in an int64_t; an int
    // cannot hold values above 2147483647.
    virtual int64_t EarningMax() const { return m_EarningMax; }
    virtual int SkipPrice() const { return m_SkipPrice; }
    virtual int SkipLimit() const { return m_SkipLimit; }
    virtual float EffectiveCharm() const { return m_EffectiveCharm; }
    virtual float DefaultCustomerSpeed() const { return m_DefaultCustomerSpeed; }
    virtual float CustomerFast() const { return m_CustomerFast; }
    virtual float StoreVideoSpacing() const { return m_StoreVideoSpacing; }
    virtual float LevelUpSpacing() const { return m_LevelUpSpacing; }
    virtual int CharmPrice() const { return m_CharmPrice; }
    virtual float OfflineMax() const { return m_OfflineMax; }
    virtual int MemberReward() const { return m_MemberReward; }
    virtual float GameCustomerTime() const { return m_GameCustomerTime; }
    virtual float LinkGameDuration() const { return m_LinkGameDuration; }
    virtual int LinkGameRewardTimes() const { return m_LinkGameRewardTimes; }
    // Comes from the table like the rest and is not a constant: it is 0 when the cell is empty.
    virtual int SecondPreDay() const { return m_SecondPreDay; }

protected:
    // BasicConfic asks for id 1, so a row left at the default 0 would not be found.
    int m_id = 0;
    int m_InitialGold = 0;
    int m_InitialDiamonds = 0;
    int m_DefaultField = 0;
    int m_DefaultShelf = 0;
    int m_InterstitialAdInterval = 0;
    int m_BoxOpenTime = 0;
    int m_GetBoxSpacng = 0;
    float m_SaleElemt = 0;
    float m_increase1 = 0;
    float m_increase2 = 0;
    float m_Crit = 0;
    int m_CritDiamondPrice = 0;
    float m_OfflineRevenue = 0;
    float m_charmMax = 0;
    int64_t m_EarningMax = 0;
    int m_SkipPrice = 0;
    int m_SkipLimit = 0;
    float m_EffectiveCharm = 0;
    float m_DefaultCustomerSpeed = 0;
    float m_CustomerFast = 0;
    float m_StoreVideoSpacing = 0;
    float m_LevelUpSpacing = 0;
    int m_CharmPrice = 0;
    float m_OfflineMax = 0;
    int m_MemberReward = 0;
    float m_GameCustomerTime = 0;
    float m_LinkGameDuration = 0;
    int m_LinkGameRewardTimes = 0;
    int m_SecondPreDay = 0;
};
// BasicConficRow takes row 1 from this table and then holds on to the row, so later calls do not
// come back to the table.
class BasicDateCfg : public framework::Config<BasicDate> {
public:
    static void Describe(engine::Type<BasicDateCfg>& type) { type.Base<framework::ConfigBase>(); }
};

// The accessors follow the column names, hence the lower case. BoostsEx overrides name and des and
// leaves the keys and numbers alone.
class Boosts : public framework::IConfig {
public:
    static void Describe(engine::Type<Boosts>& type);
    int id() const override { return m_id; }
    virtual float hour() const { return m_hour; }
    virtual int diamond() const { return m_diamond; }
    virtual std::string name() const { return m_name; }
    virtual std::string des() const { return m_des; }
    virtual std::string name_key() const { return m_name_key; }
    virtual std::string des_key() const { return m_des_key; }

protected:
    int m_id = 0;
    float m_hour = 0;
    int m_diamond = 0;
    std::string m_name;
    std::string m_des;
    std::string m_name_key;
    std::string m_des_key;
};
// Get takes an id and At a position: with ids 5 and 9 in the file, Get(5) and At(0) return the
// same row, and Get(0) returns nullptr.
class BoostsCfg : public framework::Config<Boosts> {
public:
    static void Describe(engine::Type<BoostsCfg>& type) { type.Base<framework::ConfigBase>(); }
};

// A reward left empty reads as 0 and cannot be told from a written 0.
class BoxValue : public framework::IConfig {
public:
    static void Describe(engine::Type<BoxValue>& type);
    int id() const override { return m_id; }
    virtual int PaperBoxReward() const { return m_PaperBoxReward; }
    virtual int GoldBoxReward() const { return m_GoldBoxReward; }
    virtual int QuickBuy() const { return m_QuickBuy; }

protected:
    int m_id = 0;
    int m_PaperBoxReward = 0;
    int m_GoldBoxReward = 0;
    int m_QuickBuy = 0;
};
// Find goes through the rows in file order and stops at the first match, so when several rows fit,
// the order of the lines decides.
class BoxValueCfg : public framework::Config<BoxValue> {
public:
    static void Describe(engine::Type<BoxValueCfg>& type) { type.Base<framework::ConfigBase>(); }
};

// The table class is registered with the same spelling, so the file is Configs/BuffVauleCfg.csv;
// under a corrected file name GetConfig would not find it.
class BuffVaule : public framework::IConfig {
public:
    static void Describe(engine::Type<BuffVaule>& type);
    int id() const override { return m_id; }
    virtual std::string BuffName() const { return m_BuffName; }
    virtual int BuffKind() const { return m_BuffKind; }
    virtual float Vaule() const { return m_Vaule; }
    virtual int BuffTime() const { return m_BuffTime; }
    virtual int BuffMaxTime() const { return m_BuffMaxTime; }
    virtual int BuffPrice() const { return m_BuffPrice; }
    // Returns the key itself, also in a BuffInfoEx row; the text for display comes from BuffName.
    virtual std::string name_keys() const { return m_name_keys; }

protected:
    int m_id = 0;
    std::string m_BuffName;
    int m_BuffKind = 0;
    float m_Vaule = 0;
    int m_BuffTime = 0;
    int m_BuffMaxTime = 0;
    int m_BuffPrice = 0;
    std::string m_name_keys;
};
// Its rows are made as BuffInfoEx, so BuffName read through this table is the translated text.
class BuffVauleCfg : public framework::Config<BuffVaule> {
public:
    static void Describe(engine::Type<BuffVauleCfg>& type) { type.Base<framework::ConfigBase>(); }
};

// With no key column and no subclass, Name returns the table's text whatever the language.
class CompetitorDef : public framework::IConfig {
public:
    static void Describe(engine::Type<CompetitorDef>& type);
    int id() const override { return m_id; }
    // A double holds whole numbers exactly up to 2^53, about 9.0e15. Larger totals are rounded, so
    // compare them by order and not for equality.
    virtual double TotleEarning() const { return m_TotleEarning; }
    virtual double NextThreshold() const { return m_NextThreshold; }
    virtual std::string Name() const { return m_Name; }
    virtual int ShopLevel() const { return m_ShopLevel; }
    virtual int MaxSnackLevel() const { return m_MaxSnackLevel; }
    virtual double EarningPreSecond() const { return m_EarningPreSecond; }

protected:
    int m_id = 0;
    double m_TotleEarning = 0;
    double m_NextThreshold = 0;
    std::string m_Name;
    int m_ShopLevel = 0;
    int m_MaxSnackLevel = 0;
    double m_EarningPreSecond = 0;
};
// Nothing sorts the rows by NextThreshold, so a search that expects it to rise from row to row
// relies on the file.
class CompetitorDefCfg : public framework::Config<CompetitorDef> {
public:
    static void Describe(engine::Type<CompetitorDefCfg>& type) {
        type.Base<framework::ConfigBase>();
    }
};

// TotleEarning and NeedMaxSnackLv are stored side by side and nothing here combines them. SnackID
// is a bare number that is not checked against another table on loading.
class EarningReward : public framework::IConfig {
public:
    static void Describe(engine::Type<EarningReward>& type);
    int id() const override { return m_id; }
    virtual double TotleEarning() const { return m_TotleEarning; }
    virtual int NeedMaxSnackLv() const { return m_NeedMaxSnackLv; }
    virtual int SnackID() const { return m_SnackID; }

protected:
    int m_id = 0;
    double m_TotleEarning = 0;
    int m_NeedMaxSnackLv = 0;
    int m_SnackID = 0;
};
// Only the ids have to differ; two rows with the same TotleEarning load without an error.
class EarningRewardCfg : public framework::Config<EarningReward> {
public:
    static void Describe(engine::Type<EarningRewardCfg>& type) {
        type.Base<framework::ConfigBase>();
    }
};

// The numbers come in four types, int, int64_t, float and double, so check the accessor's type
// before storing a result, or a value may be narrowed.
class ElemtValue : public framework::IConfig {
public:
    static void Describe(engine::Type<ElemtValue>& type);
    int id() const override { return m_id; }
    virtual std::string SanckName() const { return m_SanckName; }
    virtual int QualityType() const { return m_QualityType; }
    virtual std::string IconName() const { return m_IconName; }
    virtual std::string ShadowName() const { return m_ShadowName; }
    virtual double sanckGold() const { return m_sanckGold; }
    virtual int sanckDemond() const { return m_sanckDemond; }
    virtual double sanckEarning() const { return m_sanckEarning; }
    virtual float GuestReflash() const { return m_GuestReflash; }
    // Adding this to sanckGold() converts it to double, which is exact only up to 2^53.
    virtual int64_t SanckReward() const { return m_SanckReward; }
    virtual int ExpGet() const { return m_ExpGet; }
    virtual float EarningUp() const { return m_EarningUp; }
    virtual float CharmUp() const { return m_CharmUp; }
    virtual float SecondEarning() const { return m_SecondEarning; }
    virtual std::string name_keys() const { return m_name_keys; }

protected:
    int m_id = 0;
    std::string m_SanckName;
    int m_QualityType = 0;
    std::string m_IconName;
    std::string m_ShadowName;
    double m_sanckGold = 0;
    int m_sanckDemond = 0;
    double m_sanckEarning = 0;
    float m_GuestReflash = 0;
    int64_t m_SanckReward = 0;
    int m_ExpGet = 0;
    float m_EarningUp = 0;
    float m_CharmUp = 0;
    float m_SecondEarning = 0;
    std::string m_name_keys;
};
// Rows() builds a new vector at each call, while GetList() returns a reference to the stored one
// but with untyped IConfig pointers.
class ElemtValueCfg : public framework::Config<ElemtValue> {
public:
    static void Describe(engine::Type<ElemtValueCfg>& type) { type.Base<framework::ConfigBase>(); }
};

// Both speeds default to 0, so a row that sets only MinSpeed, say to 2, has its minimum above its
// maximum.
class GuestVaule : public framework::IConfig {
public:
    static void Describe(engine::Type<GuestVaule>& type);
    int id() const override { return m_id; }
    virtual std::string name() const { return m_name; }
    virtual int UnlockLV() const { return m_UnlockLV; }
    virtual float RefreshPro() const { return m_RefreshPro; }
    virtual float MinSpeed() const { return m_MinSpeed; }
    virtual float MaxSpeed() const { return m_MaxSpeed; }

protected:
    int m_id = 0;
    std::string m_name;
    int m_UnlockLV = 0;
    float m_RefreshPro = 0;
    float m_MinSpeed = 0;
    float m_MaxSpeed = 0;
};
// GetConfig hands out the same table object on each request, so two callers that ask for one id
// share the same row.
class GuestVauleCfg : public framework::Config<GuestVaule> {
public:
    static void Describe(engine::Type<GuestVauleCfg>& type) { type.Base<framework::ConfigBase>(); }
};

// The id comes from the file and not from the position, so a gap in the numbering makes Get return
// nullptr for the missing number.
class LevelValue : public framework::IConfig {
public:
    static void Describe(engine::Type<LevelValue>& type);
    int id() const override { return m_id; }
    virtual double exp() const { return m_exp; }
    virtual int DiamondsReward() const { return m_DiamondsReward; }
    virtual double GoldRewards() const { return m_GoldRewards; }
    virtual int SyntheticField() const { return m_SyntheticField; }
    virtual int ShelfField() const { return m_ShelfField; }
    virtual int SkinID() const { return m_SkinID; }

protected:
    int m_id = 0;
    double m_exp = 0;
    int m_DiamondsReward = 0;
    double m_GoldRewards = 0;
    int m_SyntheticField = 0;
    int m_ShelfField = 0;
    int m_SkinID = 0;
};
// Count() is the number of rows, which equals the highest id only when the ids run from 1 without
// a gap.
class LevelValueCfg : public framework::Config<LevelValue> {
public:
    static void Describe(engine::Type<LevelValueCfg>& type) { type.Base<framework::ConfigBase>(); }
};

// value is a double here and an int in Signin, although both rows pair it with a type.
class Lottery : public framework::IConfig {
public:
    static void Describe(engine::Type<Lottery>& type);
    int id() const override { return m_id; }
    virtual int type() const { return m_type; }
    virtual double value() const { return m_value; }
    // The table's number unchanged; whether it is a share of 1 or a weight is not settled in this
    // class.
    virtual float probability() const { return m_probability; }
    virtual std::string des() const { return m_des; }

protected:
    int m_id = 0;
    int m_type = 0;
    double m_value = 0;
    float m_probability = 0;
    std::string m_des;
};
// Dic is ordered by id and datas by line of the file. Iterating the table uses datas, so moving a
// line changes the order in which a draw would meet the rows.
class LotteryCfg : public framework::Config<Lottery> {
public:
    static void Describe(engine::Type<LotteryCfg>& type) { type.Base<framework::ConfigBase>(); }
};

// Get and the index operator take id, not PlayID; finding a row by PlayID needs Find with a
// predicate.
class Rank : public framework::IConfig {
public:
    static void Describe(engine::Type<Rank>& type);
    int id() const override { return m_id; }
    virtual int64_t PlayID() const { return m_PlayID; }
    virtual double TotalEarnings() const { return m_TotalEarnings; }

protected:
    int m_id = 0;
    int64_t m_PlayID = 0;
    double m_TotalEarnings = 0;
};
class RankCfg : public framework::Config<Rank> {
public:
    static void Describe(engine::Type<RankCfg>& type) { type.Base<framework::ConfigBase>(); }
};

// Both pairs are returned as read. A 0 in type2 may be a written 0 or an empty cell, so it cannot
// serve to tell the two apart.
class Signin : public framework::IConfig {
public:
    static void Describe(engine::Type<Signin>& type);
    int id() const override { return m_id; }
    virtual int type() const { return m_type; }
    virtual int value() const { return m_value; }
    virtual int type2() const { return m_type2; }
    virtual int value2() const { return m_value2; }

protected:
    int m_id = 0;
    int m_type = 0;
    int m_value = 0;
    int m_type2 = 0;
    int m_value2 = 0;
};
class SigninCfg : public framework::Config<Signin> {
public:
    static void Describe(engine::Type<SigninCfg>& type) { type.Base<framework::ConfigBase>(); }
};

// textID is a string that is handed out raw, and no subclass here uses it to translate name.
class SkinPhotoInfo : public framework::IConfig {
public:
    static void Describe(engine::Type<SkinPhotoInfo>& type);
    int id() const override { return m_id; }
    // Returns a copy, so changing the result does not touch the row. Keep it in a local for a
    // loop: begin() and end() taken from two separate calls would belong to different vectors.
    virtual std::vector<int> skins() const { return m_skins; }
    virtual std::string textID() const { return m_textID; }
    virtual std::string name() const { return m_name; }
    virtual std::string spritePath() const { return m_spritePath; }

protected:
    int m_id = 0;
    // Needs no initializer, as a vector starts empty.
    std::vector<int> m_skins;
    std::string m_textID;
    std::string m_name;
    std::string m_spritePath;
};
class SkinPhotoInfoCfg : public framework::Config<SkinPhotoInfo> {
public:
    static void Describe(engine::Type<SkinPhotoInfoCfg>& type) {
        type.Base<framework::ConfigBase>();
    }
};

// Cost is a double and CharmRate a float, so a product of the two is worked out in double.
// SkinGroupID is stored without a check that such a group exists.
class StoreLevelInfo : public framework::IConfig {
public:
    static void Describe(engine::Type<StoreLevelInfo>& type);
    int id() const override { return m_id; }
    virtual int MaxSnackLv() const { return m_MaxSnackLv; }
    virtual int LevelUpTime() const { return m_LevelUpTime; }
    virtual int BroadcastTime() const { return m_BroadcastTime; }
    virtual double Cost() const { return m_Cost; }
    virtual int EarningLv() const { return m_EarningLv; }
    virtual float CharmRate() const { return m_CharmRate; }
    virtual int DiscountLv() const { return m_DiscountLv; }
    virtual int SkinGroupID() const { return m_SkinGroupID; }
    virtual std::string Preview() const { return m_Preview; }
    // Gives the key and not a text. This row has no Ex class, so the caller does the lookup.
    virtual std::string DesKey() const { return m_DesKey; }

protected:
    int m_id = 0;
    int m_MaxSnackLv = 0;
    int m_LevelUpTime = 0;
    int m_BroadcastTime = 0;
    double m_Cost = 0;
    int m_EarningLv = 0;
    float m_CharmRate = 0;
    int m_DiscountLv = 0;
    int m_SkinGroupID = 0;
    std::string m_Preview;
    std::string m_DesKey;
};
class StoreLevelInfoCfg : public framework::Config<StoreLevelInfo> {
public:
    static void Describe(engine::Type<StoreLevelInfoCfg>& type) {
        type.Base<framework::ConfigBase>();
    }
};

// Text and Name each come with a key of their own; Head and Pos are passed on as read.
class TalkInfo : public framework::IConfig {
public:
    static void Describe(engine::Type<TalkInfo>& type);
    int id() const override { return m_id; }
    // Find returns just the first row of a group, so reading a whole group takes a loop over the
    // table.
    virtual int GroupID() const { return m_GroupID; }
    virtual std::string Name() const { return m_Name; }
    virtual std::string Head() const { return m_Head; }
    virtual int Pos() const { return m_Pos; }
    virtual std::string Text() const { return m_Text; }
    virtual std::string text_Keys() const { return m_text_Keys; }
    virtual std::string name_Keys() const { return m_name_Keys; }

protected:
    int m_id = 0;
    int m_GroupID = 0;
    std::string m_Name;
    std::string m_Head;
    int m_Pos = 0;
    std::string m_Text;
    std::string m_text_Keys;
    std::string m_name_Keys;
};
// Rows of one group come out of such a loop in the order of their lines, even when their ids run
// otherwise.
class TalkInfoCfg : public framework::Config<TalkInfo> {
public:
    static void Describe(engine::Type<TalkInfoCfg>& type) { type.Base<framework::ConfigBase>(); }
};

// Level is an ordinary column and not the table's key, so going from a level to its row takes a
// Find.
class TechnologyValue : public framework::IConfig {
public:
    static void Describe(engine::Type<TechnologyValue>& type);
    int id() const override { return m_id; }
    virtual int Level() const { return m_Level; }
    virtual int BuffName1() const { return m_BuffName1; }
    virtual float BuffEffect() const { return m_BuffEffect; }
    virtual double BuffPrice() const { return m_BuffPrice; }
    virtual std::string BackgroundID() const { return m_BackgroundID; }
    virtual std::string TagName() const { return m_TagName; }
    virtual std::string Icon() const { return m_Icon; }
    virtual std::string Buffdesc() const { return m_Buffdesc; }
    virtual std::string Name() const { return m_Name; }
    // In spite of its likeness to Buffdesc this is a key, the one TechnologyValueEx::Buffdesc
    // passes to the lookup; Buff_name serves Name in the same way.
    virtual std::string Buff_desc() const { return m_Buff_desc; }
    virtual std::string Buff_name() const { return m_Buff_name; }

protected:
    int m_id = 0;
    int m_Level = 0;
    int m_BuffName1 = 0;
    float m_BuffEffect = 0;
    double m_BuffPrice = 0;
    std::string m_BackgroundID;
    std::string m_TagName;
    std::string m_Icon;
    std::string m_Buffdesc;
    std::string m_Name;
    std::string m_Buff_desc;
    std::string m_Buff_name;
};
// Callers need no cast to TechnologyValueEx to read a translated Name, since the accessor is
// virtual in the row class.
class TechnologyValueCfg : public framework::Config<TechnologyValue> {
public:
    static void Describe(engine::Type<TechnologyValueCfg>& type) {
        type.Base<framework::ConfigBase>();
    }
};

// Type, Condition and Value are bare ints, and no enum here ties them to names, so a new number in
// the table has to be known to the code that reads it.
class UnlockInfo : public framework::IConfig {
public:
    static void Describe(engine::Type<UnlockInfo>& type);
    int id() const override { return m_id; }
    virtual int Type() const { return m_Type; }
    virtual int Condition() const { return m_Condition; }
    virtual int Value() const { return m_Value; }
    virtual std::string AnimSprite() const { return m_AnimSprite; }
    // A raw key with no text column beside it and no subclass to translate it.
    virtual std::string NameKey() const { return m_NameKey; }

protected:
    int m_id = 0;
    int m_Type = 0;
    int m_Condition = 0;
    int m_Value = 0;
    std::string m_AnimSprite;
    std::string m_NameKey;
};
// When the file is missing GetConfig returns nullptr instead of an empty table, so test the table
// before calling Get on it.
class UnlockInfoCfg : public framework::Config<UnlockInfo> {
public:
    static void Describe(engine::Type<UnlockInfoCfg>& type) { type.Base<framework::ConfigBase>(); }
};

// ParseTable makes this class in place of AvatarInfo. Its Describe adds no fields, so the columns
// are found through the link to the base, and the table file needs no change for it.
class AvatarInfoEx : public AvatarInfo {
public:
    static void Describe(engine::Type<AvatarInfoEx>& type) { type.Base<AvatarInfo>(); }
    std::string Name() const override;
};

// The link to the row is the base class and not the name, which is AvatarTaskEx and not
// AvatarTaskInfoEx.
class AvatarTaskEx : public AvatarTaskInfo {
public:
    static void Describe(engine::Type<AvatarTaskEx>& type) { type.Base<AvatarTaskInfo>(); }
    std::string Des() const override;
};

// Adds no members, so the same cells fill it as would fill a Boosts row.
class BoostsEx : public Boosts {
public:
    static void Describe(engine::Type<BoostsEx>& type) { type.Base<Boosts>(); }
    std::string name() const override;
    std::string des() const override;
};

// A second subclass of BuffVaule would not add to this one: the loader takes the first it is given
// and makes all rows of the table from it.
class BuffInfoEx : public BuffVaule {
public:
    static void Describe(engine::Type<BuffInfoEx>& type) { type.Base<BuffVaule>(); }
    std::string BuffName() const override;
};

// SanckName returns a new string at each call, so store the result before taking c_str() from it
// for longer than one expression.
class ElementValueEx : public ElemtValue {
public:
    static void Describe(engine::Type<ElementValueEx>& type) { type.Base<ElemtValue>(); }
    std::string SanckName() const override;
};

// text_Keys and name_Keys are not overridden and still return the raw keys.
class TalkInfoEx : public TalkInfo {
public:
    static void Describe(engine::Type<TalkInfoEx>& type) { type.Base<TalkInfo>(); }
    std::string Text() const override;
    std::string Name() const override;
};

// The override keyword has the compiler check each signature against the row class; without it, a
// slip in const or spelling would build and leave the text untranslated.
class TechnologyValueEx : public TechnologyValue {
public:
    static void Describe(engine::Type<TechnologyValueEx>& type) { type.Base<TechnologyValue>(); }
    std::string Buffdesc() const override;
    std::string Name() const override;
};

// The global tuning row of the run (row 1 of BasicDateCfg), or nullptr.
std::shared_ptr<BasicDate> BasicConfic();

// Adds every row and table class, the translated rows after their rows.
void RegisterTypes(engine::TypeRegistry& types);

}  // namespace GameConfig
