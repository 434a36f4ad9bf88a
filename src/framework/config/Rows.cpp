/*
 * Ties the CSV columns of the game's tables to the row members, and supplies the translated texts
 * and the type registrations. ParseTable looks up header cells by the names given in the Describe
 * functions, so these names are part of the file format and change together with the tables.
 * RegisterTypes has to run before a table is requested, because the row class and the file name
 * both come from the registry. Once a table is loaded, the Ex overrides look up a text at each
 * call, from the key and the table's own text held in the row.
 */
#include "framework/config/Rows.h"

#include "framework/config/TextConfig.h"

#include "engine/types/Fields.h"
#include "engine/types/TypeRegistry.h"

namespace GameConfig {

// Loading goes through the columns that the header has, so one that is left out keeps the member's
// initializer, while a header name not listed here stops the load with a ConfigError. The same
// holds for the other rows.
void AvatarInfo::Describe(engine::Type<AvatarInfo>& type) {
    type.Base<framework::IConfig>();
    // Without an id column each row keeps id 0, and the second such row makes ConfigBase::Init
    // throw for row 0.
    type.Field("id", &AvatarInfo::m_id, engine::Optional);
    type.Field("Type", &AvatarInfo::m_Type, engine::Optional);
    type.Field("Name", &AvatarInfo::m_Name, engine::Optional);
    type.Field("State", &AvatarInfo::m_State, engine::Optional);
    type.Field("BuyType", &AvatarInfo::m_BuyType, engine::Optional);
    type.Field("Price", &AvatarInfo::m_Price, engine::Optional);
    type.Field("Icon", &AvatarInfo::m_Icon, engine::Optional);
    type.Field("Model", &AvatarInfo::m_Model, engine::Optional);
    // Key columns are spelled differently from row to row: name_Keys here and in TalkInfo,
    // name_key in Boosts, name_keys in BuffVaule and ElemtValue.
    type.Field("name_Keys", &AvatarInfo::m_name_Keys, engine::Optional);
    type.Field("unlock_Keys", &AvatarInfo::m_unlock_Keys, engine::Optional);
}

// The type of the member decides how a cell is read: Num goes into a double, while Type, Count and
// RewardType go into ints.
void AvatarTaskInfo::Describe(engine::Type<AvatarTaskInfo>& type) {
    type.Base<framework::IConfig>();
    type.Field("id", &AvatarTaskInfo::m_id, engine::Optional);
    type.Field("Type", &AvatarTaskInfo::m_Type, engine::Optional);
    type.Field("Count", &AvatarTaskInfo::m_Count, engine::Optional);
    type.Field("RewardType", &AvatarTaskInfo::m_RewardType, engine::Optional);
    type.Field("Num", &AvatarTaskInfo::m_Num, engine::Optional);
    type.Field("Des", &AvatarTaskInfo::m_Des, engine::Optional);
    type.Field("Des_keys", &AvatarTaskInfo::m_Des_keys, engine::Optional);
}

// The settings stand in one wide row and not in a list. BasicConfic reads row 1 and no other, so a
// setting placed in another row does not reach its callers.
void BasicDate::Describe(engine::Type<BasicDate>& type) {
    type.Base<framework::IConfig>();
    type.Field("id", &BasicDate::m_id, engine::Optional);
    type.Field("InitialGold", &BasicDate::m_InitialGold, engine::Optional);
    type.Field("InitialDiamonds", &BasicDate::m_InitialDiamonds, engine::Optional);
    type.Field("DefaultField", &BasicDate::m_DefaultField, engine::Optional);
    type.Field("DefaultShelf", &BasicDate::m_DefaultShelf, engine::Optional);
    type.Field("InterstitialAdInterval", &BasicDate::m_InterstitialAdInterval, engine::Optional);
    type.Field("BoxOpenTime", &BasicDate::m_BoxOpenTime, engine::Optional);
    // GetBoxSpacng, like SaleElemt below, is the registered spelling, and the header has to carry
    // it as it stands.
    type.Field("GetBoxSpacng", &BasicDate::m_GetBoxSpacng, engine::Optional);
    type.Field("SaleElemt", &BasicDate::m_SaleElemt, engine::Optional);
    type.Field("increase1", &BasicDate::m_increase1, engine::Optional);
    type.Field("increase2", &BasicDate::m_increase2, engine::Optional);
    type.Field("Crit", &BasicDate::m_Crit, engine::Optional);
    type.Field("CritDiamondPrice", &BasicDate::m_CritDiamondPrice, engine::Optional);
    type.Field("OfflineRevenue", &BasicDate::m_OfflineRevenue, engine::Optional);
    type.Field("charmMax", &BasicDate::m_charmMax, engine::Optional);
    // The only 64-bit integer of this row: 3000000000 fits here but would not fit the int members
    // around it.
    type.Field("EarningMax", &BasicDate::m_EarningMax, engine::Optional);
    type.Field("SkipPrice", &BasicDate::m_SkipPrice, engine::Optional);
    type.Field("SkipLimit", &BasicDate::m_SkipLimit, engine::Optional);
    type.Field("EffectiveCharm", &BasicDate::m_EffectiveCharm, engine::Optional);
    type.Field("DefaultCustomerSpeed", &BasicDate::m_DefaultCustomerSpeed, engine::Optional);
    type.Field("CustomerFast", &BasicDate::m_CustomerFast, engine::Optional);
    type.Field("StoreVideoSpacing", &BasicDate::m_StoreVideoSpacing, engine::Optional);
    type.Field("LevelUpSpacing", &BasicDate::m_LevelUpSpacing, engine::Optional);
    type.Field("CharmPrice", &BasicDate::m_CharmPrice, engine::Optional);
    type.Field("OfflineMax", &BasicDate::m_OfflineMax, engine::Optional);
    type.Field("MemberReward", &BasicDate::m_MemberReward, engine::Optional);
    type.Field("GameCustomerTime", &BasicDate::m_GameCustomerTime, engine::Optional);
    type.Field("LinkGameDuration", &BasicDate::m_LinkGameDuration, engine::Optional);
    type.Field("LinkGameRewardTimes", &BasicDate::m_LinkGameRewardTimes, engine::Optional);
    type.Field("SecondPreDay", &BasicDate::m_SecondPreDay, engine::Optional);
}

// Carries two pairs of text and key, name with name_key and des with des_key, and BoostsEx
// translates both.
void Boosts::Describe(engine::Type<Boosts>& type) {
    type.Base<framework::IConfig>();
    type.Field("id", &Boosts::m_id, engine::Optional);
    type.Field("hour", &Boosts::m_hour, engine::Optional);
    type.Field("diamond", &Boosts::m_diamond, engine::Optional);
    type.Field("name", &Boosts::m_name, engine::Optional);
    type.Field("des", &Boosts::m_des, engine::Optional);
    type.Field("name_key", &Boosts::m_name_key, engine::Optional);
    type.Field("des_key", &Boosts::m_des_key, engine::Optional);
}

// Holds numbers only, and RegisterTypes adds no subclass for it, so its table is made of plain
// BoxValue objects.
void BoxValue::Describe(engine::Type<BoxValue>& type) {
    type.Base<framework::IConfig>();
    type.Field("id", &BoxValue::m_id, engine::Optional);
    type.Field("PaperBoxReward", &BoxValue::m_PaperBoxReward, engine::Optional);
    type.Field("GoldBoxReward", &BoxValue::m_GoldBoxReward, engine::Optional);
    type.Field("QuickBuy", &BoxValue::m_QuickBuy, engine::Optional);
}

// Vaule is the only float here; BuffTime, BuffMaxTime and BuffPrice are ints and cannot hold a
// fraction.
void BuffVaule::Describe(engine::Type<BuffVaule>& type) {
    type.Base<framework::IConfig>();
    type.Field("id", &BuffVaule::m_id, engine::Optional);
    type.Field("BuffName", &BuffVaule::m_BuffName, engine::Optional);
    type.Field("BuffKind", &BuffVaule::m_BuffKind, engine::Optional);
    type.Field("Vaule", &BuffVaule::m_Vaule, engine::Optional);
    type.Field("BuffTime", &BuffVaule::m_BuffTime, engine::Optional);
    type.Field("BuffMaxTime", &BuffVaule::m_BuffMaxTime, engine::Optional);
    type.Field("BuffPrice", &BuffVaule::m_BuffPrice, engine::Optional);
    type.Field("name_keys", &BuffVaule::m_name_keys, engine::Optional);
}

// TotleEarning, NextThreshold and EarningPreSecond are doubles and can go past the int range;
// ShopLevel and MaxSnackLevel cannot.
void CompetitorDef::Describe(engine::Type<CompetitorDef>& type) {
    type.Base<framework::IConfig>();
    type.Field("id", &CompetitorDef::m_id, engine::Optional);
    type.Field("TotleEarning", &CompetitorDef::m_TotleEarning, engine::Optional);
    type.Field("NextThreshold", &CompetitorDef::m_NextThreshold, engine::Optional);
    type.Field("Name", &CompetitorDef::m_Name, engine::Optional);
    type.Field("ShopLevel", &CompetitorDef::m_ShopLevel, engine::Optional);
    type.Field("MaxSnackLevel", &CompetitorDef::m_MaxSnackLevel, engine::Optional);
    type.Field("EarningPreSecond", &CompetitorDef::m_EarningPreSecond, engine::Optional);
}

// TotleEarning is also a column of CompetitorDef, but names are looked up within one row class, so
// either can change without the other.
void EarningReward::Describe(engine::Type<EarningReward>& type) {
    type.Base<framework::IConfig>();
    type.Field("id", &EarningReward::m_id, engine::Optional);
    type.Field("TotleEarning", &EarningReward::m_TotleEarning, engine::Optional);
    type.Field("NeedMaxSnackLv", &EarningReward::m_NeedMaxSnackLv, engine::Optional);
    type.Field("SnackID", &EarningReward::m_SnackID, engine::Optional);
}

// The names mix SanckName with sanckGold and sanckEarning; keep each one as registered when a
// table is edited.
void ElemtValue::Describe(engine::Type<ElemtValue>& type) {
    type.Base<framework::IConfig>();
    type.Field("id", &ElemtValue::m_id, engine::Optional);
    type.Field("SanckName", &ElemtValue::m_SanckName, engine::Optional);
    type.Field("QualityType", &ElemtValue::m_QualityType, engine::Optional);
    type.Field("IconName", &ElemtValue::m_IconName, engine::Optional);
    type.Field("ShadowName", &ElemtValue::m_ShadowName, engine::Optional);
    type.Field("sanckGold", &ElemtValue::m_sanckGold, engine::Optional);
    type.Field("sanckDemond", &ElemtValue::m_sanckDemond, engine::Optional);
    type.Field("sanckEarning", &ElemtValue::m_sanckEarning, engine::Optional);
    type.Field("GuestReflash", &ElemtValue::m_GuestReflash, engine::Optional);
    // An int64_t keeps whole numbers exactly over its full range, whereas the doubles sanckGold
    // and sanckEarning do so only up to 2^53.
    type.Field("SanckReward", &ElemtValue::m_SanckReward, engine::Optional);
    type.Field("ExpGet", &ElemtValue::m_ExpGet, engine::Optional);
    type.Field("EarningUp", &ElemtValue::m_EarningUp, engine::Optional);
    type.Field("CharmUp", &ElemtValue::m_CharmUp, engine::Optional);
    type.Field("SecondEarning", &ElemtValue::m_SecondEarning, engine::Optional);
    type.Field("name_keys", &ElemtValue::m_name_keys, engine::Optional);
}

// There is no key column, so name reaches callers just as the table has it.
void GuestVaule::Describe(engine::Type<GuestVaule>& type) {
    type.Base<framework::IConfig>();
    type.Field("id", &GuestVaule::m_id, engine::Optional);
    type.Field("name", &GuestVaule::m_name, engine::Optional);
    type.Field("UnlockLV", &GuestVaule::m_UnlockLV, engine::Optional);
    type.Field("RefreshPro", &GuestVaule::m_RefreshPro, engine::Optional);
    // MinSpeed and MaxSpeed are read independently, so their order rests on the table.
    type.Field("MinSpeed", &GuestVaule::m_MinSpeed, engine::Optional);
    type.Field("MaxSpeed", &GuestVaule::m_MaxSpeed, engine::Optional);
}

// exp and GoldRewards are doubles and DiamondsReward is an int, so only the first two can hold
// amounts above 2147483647.
void LevelValue::Describe(engine::Type<LevelValue>& type) {
    type.Base<framework::IConfig>();
    type.Field("id", &LevelValue::m_id, engine::Optional);
    type.Field("exp", &LevelValue::m_exp, engine::Optional);
    type.Field("DiamondsReward", &LevelValue::m_DiamondsReward, engine::Optional);
    type.Field("GoldRewards", &LevelValue::m_GoldRewards, engine::Optional);
    type.Field("SyntheticField", &LevelValue::m_SyntheticField, engine::Optional);
    type.Field("ShelfField", &LevelValue::m_ShelfField, engine::Optional);
    type.Field("SkinID", &LevelValue::m_SkinID, engine::Optional);
}

// probability is stored as read; neither its range nor the sum over the rows is checked on
// loading.
void Lottery::Describe(engine::Type<Lottery>& type) {
    type.Base<framework::IConfig>();
    type.Field("id", &Lottery::m_id, engine::Optional);
    type.Field("type", &Lottery::m_type, engine::Optional);
    type.Field("value", &Lottery::m_value, engine::Optional);
    type.Field("probability", &Lottery::m_probability, engine::Optional);
    type.Field("des", &Lottery::m_des, engine::Optional);
}

// PlayID is 64 bits wide and separate from id, the number under which the table files the row.
void Rank::Describe(engine::Type<Rank>& type) {
    type.Base<framework::IConfig>();
    type.Field("id", &Rank::m_id, engine::Optional);
    type.Field("PlayID", &Rank::m_PlayID, engine::Optional);
    type.Field("TotalEarnings", &Rank::m_TotalEarnings, engine::Optional);
}

// One row holds two pairs of type and value; a row that needs only one can leave type2 and value2
// empty, and they read as 0.
void Signin::Describe(engine::Type<Signin>& type) {
    type.Base<framework::IConfig>();
    type.Field("id", &Signin::m_id, engine::Optional);
    type.Field("type", &Signin::m_type, engine::Optional);
    type.Field("value", &Signin::m_value, engine::Optional);
    type.Field("type2", &Signin::m_type2, engine::Optional);
    type.Field("value2", &Signin::m_value2, engine::Optional);
}

// skins takes a list from a single cell. For an empty cell the parser is not called, and the list
// stays empty.
void SkinPhotoInfo::Describe(engine::Type<SkinPhotoInfo>& type) {
    type.Base<framework::IConfig>();
    type.Field("id", &SkinPhotoInfo::m_id, engine::Optional);
    type.Field("skins", &SkinPhotoInfo::m_skins, engine::Optional);
    type.Field("textID", &SkinPhotoInfo::m_textID, engine::Optional);
    type.Field("name", &SkinPhotoInfo::m_name, engine::Optional);
    type.Field("spritePath", &SkinPhotoInfo::m_spritePath, engine::Optional);
}

// DesKey has no text column beside it, so the row itself holds nothing to fall back on when the
// key has no translation.
void StoreLevelInfo::Describe(engine::Type<StoreLevelInfo>& type) {
    type.Base<framework::IConfig>();
    type.Field("id", &StoreLevelInfo::m_id, engine::Optional);
    type.Field("MaxSnackLv", &StoreLevelInfo::m_MaxSnackLv, engine::Optional);
    type.Field("LevelUpTime", &StoreLevelInfo::m_LevelUpTime, engine::Optional);
    type.Field("BroadcastTime", &StoreLevelInfo::m_BroadcastTime, engine::Optional);
    type.Field("Cost", &StoreLevelInfo::m_Cost, engine::Optional);
    type.Field("EarningLv", &StoreLevelInfo::m_EarningLv, engine::Optional);
    type.Field("CharmRate", &StoreLevelInfo::m_CharmRate, engine::Optional);
    type.Field("DiscountLv", &StoreLevelInfo::m_DiscountLv, engine::Optional);
    type.Field("SkinGroupID", &StoreLevelInfo::m_SkinGroupID, engine::Optional);
    type.Field("Preview", &StoreLevelInfo::m_Preview, engine::Optional);
    type.Field("DesKey", &StoreLevelInfo::m_DesKey, engine::Optional);
}

// Rows may share a GroupID, since only id must be unique. The table is indexed by id alone, so
// collecting a group means going through the rows.
void TalkInfo::Describe(engine::Type<TalkInfo>& type) {
    type.Base<framework::IConfig>();
    type.Field("id", &TalkInfo::m_id, engine::Optional);
    type.Field("GroupID", &TalkInfo::m_GroupID, engine::Optional);
    type.Field("Name", &TalkInfo::m_Name, engine::Optional);
    type.Field("Head", &TalkInfo::m_Head, engine::Optional);
    type.Field("Pos", &TalkInfo::m_Pos, engine::Optional);
    type.Field("Text", &TalkInfo::m_Text, engine::Optional);
    type.Field("text_Keys", &TalkInfo::m_text_Keys, engine::Optional);
    type.Field("name_Keys", &TalkInfo::m_name_Keys, engine::Optional);
}

// BuffPrice is a double here and an int in BuffVaule; the two rows are separate classes with only
// IConfig in common.
void TechnologyValue::Describe(engine::Type<TechnologyValue>& type) {
    type.Base<framework::IConfig>();
    type.Field("id", &TechnologyValue::m_id, engine::Optional);
    type.Field("Level", &TechnologyValue::m_Level, engine::Optional);
    // An int in spite of its name, so the cell has to hold a number; the texts are in Name and
    // Buffdesc.
    type.Field("BuffName1", &TechnologyValue::m_BuffName1, engine::Optional);
    type.Field("BuffEffect", &TechnologyValue::m_BuffEffect, engine::Optional);
    type.Field("BuffPrice", &TechnologyValue::m_BuffPrice, engine::Optional);
    type.Field("BackgroundID", &TechnologyValue::m_BackgroundID, engine::Optional);
    type.Field("TagName", &TechnologyValue::m_TagName, engine::Optional);
    type.Field("Icon", &TechnologyValue::m_Icon, engine::Optional);
    type.Field("Buffdesc", &TechnologyValue::m_Buffdesc, engine::Optional);
    type.Field("Name", &TechnologyValue::m_Name, engine::Optional);
    type.Field("Buff_desc", &TechnologyValue::m_Buff_desc, engine::Optional);
    type.Field("Buff_name", &TechnologyValue::m_Buff_name, engine::Optional);
}

// Type, Condition and Value are loaded as plain ints, without a check that the three fit together.
void UnlockInfo::Describe(engine::Type<UnlockInfo>& type) {
    type.Base<framework::IConfig>();
    type.Field("id", &UnlockInfo::m_id, engine::Optional);
    type.Field("Type", &UnlockInfo::m_Type, engine::Optional);
    type.Field("Condition", &UnlockInfo::m_Condition, engine::Optional);
    type.Field("Value", &UnlockInfo::m_Value, engine::Optional);
    type.Field("AnimSprite", &UnlockInfo::m_AnimSprite, engine::Optional);
    type.Field("NameKey", &UnlockInfo::m_NameKey, engine::Optional);
}

// Reads the members and not the accessors, since a call to Name() would come back to this
// override. The translation is not kept in the row.
std::string AvatarInfoEx::Name() const {
    return framework::TextConfig::TranslationOr(m_name_Keys, m_Name);
}

// The key goes first and the table's text second; both are strings, so swapped arguments would
// still compile.
std::string AvatarTaskEx::Des() const {
    return framework::TextConfig::TranslationOr(m_Des_keys, m_Des);
}

// Callers that hold a Boosts pointer get here through the virtual call and need not know BoostsEx.
std::string BoostsEx::name() const {
    return framework::TextConfig::TranslationOr(m_name_key, m_name);
}
// Has its own key, so the description is looked up independently of the name.
std::string BoostsEx::des() const { return framework::TextConfig::TranslationOr(m_des_key, m_des); }

// The other accessors are inherited, so BuffKind and BuffPrice still return the table's values.
std::string BuffInfoEx::BuffName() const {
    return framework::TextConfig::TranslationOr(m_name_keys, m_BuffName);
}

// Only the name goes through the lookup; IconName and ShadowName are returned as the table has
// them.
std::string ElementValueEx::SanckName() const {
    return framework::TextConfig::TranslationOr(m_name_keys, m_SanckName);
}

// Text and Name are looked up by separate keys, so rows with different texts can share one name
// key.
std::string TalkInfoEx::Text() const {
    return framework::TextConfig::TranslationOr(m_text_Keys, m_Text);
}
std::string TalkInfoEx::Name() const {
    return framework::TextConfig::TranslationOr(m_name_Keys, m_Name);
}

// The two members differ by an underscore: m_Buff_desc is the key and m_Buffdesc the text. Name
// below follows the same pattern with m_Buff_name.
std::string TechnologyValueEx::Buffdesc() const {
    return framework::TextConfig::TranslationOr(m_Buff_desc, m_Buffdesc);
}
std::string TechnologyValueEx::Name() const {
    return framework::TextConfig::TranslationOr(m_Buff_name, m_Name);
}

// The cast passes a null row on as nullptr, so callers test the result before using it. The first
// call may load the table, and can therefore throw the errors of GetConfig.
std::shared_ptr<BasicDate> BasicConfic() {
    return std::dynamic_pointer_cast<BasicDate>(
        framework::ConfigManager::Instance().BasicConficRow());
}

// The string given with a class is the name that lookups use: a table's name becomes its file, as
// BoxValueCfg becomes Configs/BoxValueCfg.csv, and a row's name appears in log and error messages.
// The row has to be added as well as the table, because Config::RowType asks the registry for it.
void RegisterTypes(engine::TypeRegistry& types) {
    types.Add<AvatarInfo>("AvatarInfo");
    types.Add<AvatarInfoCfg>("AvatarInfoCfg");
    types.Add<AvatarTaskInfo>("AvatarTaskInfo");
    types.Add<AvatarTaskInfoCfg>("AvatarTaskInfoCfg");
    types.Add<BasicDate>("BasicDate");
    // ConfigManager::BasicConficRow finds this table by the same string, so a rename has to be
    // made in both places.
    types.Add<BasicDateCfg>("BasicDateCfg");
    types.Add<Boosts>("Boosts");
    types.Add<BoostsCfg>("BoostsCfg");
    types.Add<BoxValue>("BoxValue");
    types.Add<BoxValueCfg>("BoxValueCfg");
    types.Add<BuffVaule>("BuffVaule");
    types.Add<BuffVauleCfg>("BuffVauleCfg");
    types.Add<CompetitorDef>("CompetitorDef");
    types.Add<CompetitorDefCfg>("CompetitorDefCfg");
    types.Add<EarningReward>("EarningReward");
    types.Add<EarningRewardCfg>("EarningRewardCfg");
    types.Add<ElemtValue>("ElemtValue");
    types.Add<ElemtValueCfg>("ElemtValueCfg");
    types.Add<GuestVaule>("GuestVaule");
    types.Add<GuestVauleCfg>("GuestVauleCfg");
    types.Add<LevelValue>("LevelValue");
    types.Add<LevelValueCfg>("LevelValueCfg");
    types.Add<Lottery>("Lottery");
    types.Add<LotteryCfg>("LotteryCfg");
    types.Add<Rank>("Rank");
    types.Add<RankCfg>("RankCfg");
    types.Add<Signin>("Signin");
    types.Add<SigninCfg>("SigninCfg");
    types.Add<SkinPhotoInfo>("SkinPhotoInfo");
    types.Add<SkinPhotoInfoCfg>("SkinPhotoInfoCfg");
    types.Add<StoreLevelInfo>("StoreLevelInfo");
    types.Add<StoreLevelInfoCfg>("StoreLevelInfoCfg");
    types.Add<TalkInfo>("TalkInfo");
    types.Add<TalkInfoCfg>("TalkInfoCfg");
    types.Add<TechnologyValue>("TechnologyValue");
    types.Add<TechnologyValueCfg>("TechnologyValueCfg");
    types.Add<UnlockInfo>("UnlockInfo");
    types.Add<UnlockInfoCfg>("UnlockInfoCfg");
    // Registration is what lets the loader find these subclasses. Without AvatarInfoEx the table
    // would be made of AvatarInfo rows, and Name would return the table's text.
    types.Add<AvatarInfoEx>("AvatarInfoEx");
    types.Add<AvatarTaskEx>("AvatarTaskEx");
    types.Add<BoostsEx>("BoostsEx");
    types.Add<BuffInfoEx>("BuffInfoEx");
    types.Add<ElementValueEx>("ElementValueEx");
    types.Add<TalkInfoEx>("TalkInfoEx");
    types.Add<TechnologyValueEx>("TechnologyValueEx");
}

}  // namespace GameConfig
