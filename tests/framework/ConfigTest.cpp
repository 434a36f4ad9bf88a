/*
 * Checks how CSV tables become typed rows, along two paths: lookups by table type through the
 * configuration manager, which read the run's resources, and ParseTable fed with text directly for
 * errors and list cells. The expected values of the first two tests come from those resource
 * tables, so the two must change together.
 */
#include "Harness.h"

#include "framework/config/Rows.h"

#include <gtest/gtest.h>

using namespace framework;
using namespace GameConfig;

namespace {
struct Tables : ::testing::Test {
    test::Run run;
    // The texts must be loaded before a row is asked for its name, since a name may be a term to
    // translate.
    void SetUp() override { run.runtime.Texts().Load(run.runtime.Resources()); }
    ConfigManager& Configs() { return ConfigManager::Instance(); }
};
}  // namespace

TEST_F(Tables, RowsCarryEveryCellAtFullPrecisionAndTranslateTheirTerms) {
    auto table = Configs().GetConfig<ElemtValueCfg>();
    ASSERT_TRUE(table);
    EXPECT_EQ(table, Configs().GetConfig<ElemtValueCfg>()) << "loaded once";
    ASSERT_EQ(table->Count(), 2u);
    auto candy = table->Get(1);
    EXPECT_TRUE(std::dynamic_pointer_cast<ElementValueEx>(candy)) << "rows become translated rows";
    EXPECT_EQ(candy->SanckName(), "Buy") << "the term's translation";
    // This is 2^53 + 1, which a double cannot hold, so the match shows that the cell is never read
    // through floating point.
    EXPECT_EQ(candy->SanckReward(), 9007199254740993);
    EXPECT_EQ(candy->GuestReflash(), 0.3f);
    auto cookie = table->Get(2);
    EXPECT_EQ(cookie->SanckName(), "Cookie, big") << "no term: the default text";
    // A float would keep no digits after the point at this size; the column has to be read as a
    // double.
    EXPECT_EQ(cookie->sanckGold(), 12345678.123456789);
    EXPECT_EQ(cookie->GuestReflash(), 0.0f) << "an empty cell is 0";
    EXPECT_EQ(table->Find([](const ElemtValue& r) { return r.QualityType() == 1; }), cookie);
    EXPECT_EQ(table->Find([](const ElemtValue&) { return false; }), nullptr);
    EXPECT_EQ(table->Get(99), nullptr);
}

TEST_F(Tables, MissingEmptyAndRepeatedTables) {
    EXPECT_EQ(Configs().GetConfig<RankCfg>(), nullptr);
    EXPECT_EQ(Configs().GetConfig<RankCfg>(), nullptr);
    auto boosts = Configs().GetConfig<BoostsCfg>();
    ASSERT_TRUE(boosts);
    EXPECT_EQ(boosts->Count(), 0u);
    // A repeated id throws on the first request only. The table stays cached with the rows read
    // before it, so the second request succeeds with two.
    EXPECT_THROW(Configs().GetConfig<BuffVauleCfg>(), std::invalid_argument);
    auto buffs = Configs().GetConfig<BuffVauleCfg>();
    ASSERT_TRUE(buffs) << "kept with the rows before the repeated id";
    EXPECT_EQ(buffs->Count(), 2u);
    EXPECT_EQ(buffs->Get(2)->Vaule(), 2.0f);
    ASSERT_TRUE(BasicConfic());
    EXPECT_EQ(BasicConfic()->InitialGold(), 500) << "row 1 wherever it stands";
}

TEST_F(Tables, ABadCellNamesItsFileLineAndColumn) {
    // Line numbers count the header and blank lines: in the first text the bad cell follows a
    // blank third line and is reported at 4. An unclosed quote is reported where the text ends,
    // not where the quote opened.
    const std::pair<const char*, const char*> cases[] = {
        {"id,sanckGold\n1,2\n\n2,abc\n", "ElemtValueCfg.csv:4: column 2 (sanckGold)"},
        {"id,Nope\n1,2\n", "ElemtValueCfg.csv:1: column 2 (Nope)"},
        {"id,SanckReward\n1,1.5\n", "ElemtValueCfg.csv:2: column 2 (SanckReward)"},
        {"id\n\"1\n", "ElemtValueCfg.csv:3: a quoted cell is not closed"},
    };
    const auto& row = run.Types().Get<ElemtValue>();
    for (auto [text, where] : cases) {
        try {
            ConfigManager::ParseTable(text, "Configs/ElemtValueCfg.csv", row);
            ADD_FAILURE() << text;
        } catch (const ConfigError& error) {
            EXPECT_NE(std::string(error.what()).find(where), std::string::npos) << error.what();
        }
    }
    // A list cell is split at semicolons. The parser returns rows by their base type, hence the
    // cast.
    auto photos = ConfigManager::ParseTable("id,skins\n1,101;201;301\n", "t",
                                            run.Types().Get<SkinPhotoInfo>());
    EXPECT_EQ(std::dynamic_pointer_cast<SkinPhotoInfo>(photos[0])->skins(),
              (std::vector<int>{101, 201, 301}));
}
