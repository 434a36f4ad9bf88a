/*
 * Saves a shop, loads it back and compares text dumps, feeds damaged saves to the loader, and
 * reads a stored save from the fixtures folder. Furnish fills a shop with varied content for the
 * round trip and for writing the fixture. A dump shows equal values but not shared objects, so the
 * identity of a shelved snack is checked separately.
 */
#include "ShopHarness.h"

#include "framework/save/Files.h"
#include "framework/save/SerializeManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

using shop::Element;
using State = shop::Element::State;

namespace {

// A shop with something of every kind in it.
void Furnish(test::Shop& shop) {
    // The stored fixture holds the result of an earlier run of this function, so a change here
    // reaches that file only when it is written again.
    auto& table = shop.Table();
    auto a = shop.Place(3);
    shop.Place(2, State::Boxing);
    table.PutElementOnShelf(a);
    table.AddElementToQueue(Element::Make(1, State::Boxing, Element::SourceType::Reward));
    shop.Com<shop::BuffComponent>().AddBuff(2);
    shop.Com<shop::BuffComponent>().AddBuff(1);
    shop.Com<shop::RewardComponent>().AddReward(
        shop::RewardData::Make(vocabulary::RewardType::Dimond, 7, shop::RewardSource::VIP));
    shop.Com<shop::RewardComponent>().AddReward(
        shop::BoxRewardData::Make(shop::RewardSource::FreeSnackX4, 2, 4));
    shop.Com<shop::StoreComponent>().GetGoodsByLevel(2)->buyTimes = 3;
    shop.Com<shop::SigninComponent>().Signin();
    shop.Com<shop::AvatarComponent>().GetAvatar(2);
    shop.Com<shop::AvatarComponent>().SelectAvatar(2);
    shop.Guide().FinshGuide(vocabulary::GuideStep::StartGuide);
    shop.State().AddMoney(12345);
    shop.Tick(0.5f, 3);
}

std::filesystem::path FixturePath() {
    return std::filesystem::path(SNACK_FIXTURES) / "shop" / "first-save.txt";
}

}  // namespace

TEST(ShopSave, LoadsAnEqualShopWithTheShelvedSnackOneObject) {
    test::Shop shop;
    Furnish(shop);
    const std::string before = shop.Dump();
    ASSERT_TRUE(shop.Load(shop.Save()));
    EXPECT_EQ(shop.Dump(), before);
    auto& table = shop.Table();
    auto selling = table.GetSellingElements();
    ASSERT_EQ(selling.size(), 1u);
    EXPECT_EQ(table.FindShelfSlotByElement(selling[0]), table.shelfes[1]->shelfSlots[0]);
    // Two copies with equal contents would look alike until one of them changed. Setting the level
    // through the selling list has to show in the shelf slot as well, and the snack's levelTrigger
    // has to follow, so that wiring must survive loading.
    selling[0]->SetLevel(4);
    EXPECT_EQ(table.shelfes[1]->shelfSlots[0]->element.Value()->Level(), 4)
        << "one object in both places";
    EXPECT_EQ(selling[0]->levelTrigger.Value(), 4);
    EXPECT_EQ(shop.Table().tableSlots.Count(), 8u) << "no second VIP gift";
    EXPECT_EQ(shop.Game().Time, 0.0f) << "a loaded day restarts at 0";
    EXPECT_TRUE(shop.Guide().IsFinished(vocabulary::GuideStep::StartGuide));
    EXPECT_FALSE(shop.Guide().IsGuiding);
}

TEST(ShopSave, ASaveThatBreaksTheShopIsRefused) {
    // Each entry breaks one rule, such as a table place at position 40, one snack in two places,
    // or a Selling snack that no shelf holds. Saving accepts all of them; the refusal has to come
    // from Load.
    const std::function<void(test::Shop&)> breaks[] = {
        [](test::Shop& s) { s.Place(3)->SetLevel(99); },
        [](test::Shop& s) { s.Table().tableSlots[2]->pos = 40; },
        [](test::Shop& s) {
            auto e = s.Place(2);
            s.Table().tableSlots[5]->element = e;
        },
        [](test::Shop& s) { s.Place(2)->SetState(State::Selling); },
        [](test::Shop& s) { s.Table().shelfes.datas.push_back(nullptr); },
        [](test::Shop& s) { s.Table().shelfes[1]->shelfSlots.datas.pop_back(); },
        [](test::Shop& s) { s.Com<shop::BuffComponent>().buffs[42] = nullptr; },
        [](test::Shop& s) { s.State().Level = 9; },
        [](test::Shop& s) {
            s.Com<shop::AvatarComponent>().currentAvatars[vocabulary::AvatarType::Floor] = 7;
        },
        [](test::Shop& s) { s.Com<shop::CompetitorComponent>().CurCompetitorID = 12; },
        [](test::Shop& s) { s.Place(2)->SetSourceType(static_cast<Element::SourceType>(9)); },
    };
    int index = 0;
    for (const auto& breakIt : breaks) {
        // A new shop for each case, so that a refusal can only come from that one damage.
        test::Shop shop;
        breakIt(shop);
        EXPECT_FALSE(shop.Load(shop.Save())) << index++;
    }
}

TEST(ShopSave, ThisVersionsSaveStaysReadable) {
    // The file is rewritten only when this variable is set, and the same run then reads it back.
    // Without it the existing file is left alone, which is what makes this a test of
    // compatibility.
    if (std::getenv("SNACK_WRITE_FIXTURES")) {
        test::Shop shop;
        Furnish(shop);
        std::filesystem::create_directories(FixturePath().parent_path());
        std::ofstream(FixturePath()) << framework::ToBase64(shop.Save()) << "\n"
                                     << shop.Dump() << "\n";
    }
    std::ifstream file(FixturePath());
    ASSERT_TRUE(file) << FixturePath();
    std::string base64;
    // The first line is the save in Base64 and everything after it is the dump, which may span
    // lines. The writer ended it with one newline, and pop_back removes that again before the
    // comparison.
    std::getline(file, base64);
    std::stringstream rest;
    rest << file.rdbuf();
    std::string dump = rest.str();
    dump.pop_back();
    test::Shop shop;
    auto bytes = framework::FromBase64(base64);
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(shop.Load(*bytes));
    EXPECT_EQ(shop.Dump(), dump);
}
