#include "Harness.h"

#include "framework/property/Property.h"
#include "vocabulary/Enums.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using framework::CollectionProperty;
using framework::Property;

TEST(Property, RaisesOnlyForADifferentValueAndAfterStoringIt) {
    Property<int> p(5);
    std::vector<std::string> seen;
    p.OnValueChange.Add(
        [&](int o, int n) { seen.push_back(fmt::format("{}>{} {}", o, n, p.Value())); });
    p.OnChange.Add([&](int n) { seen.push_back(fmt::format("now {}", n)); });
    p = 5;
    p = 7;
    EXPECT_EQ(seen, (std::vector<std::string>{"5>7 7", "now 7"}));
}

TEST(Property, TheSetterFiltersAfterTheEqualityTest) {
    Property<int> p(3);
    p.Setter = [](int v) { return std::min(v, 10); };
    std::vector<std::pair<int, int>> changes;
    p.OnValueChange.Add([&](int o, int n) { changes.emplace_back(o, n); });
    const std::pair<int, int> writes[] = {{15, 10}, {12, 10}, {10, 10}};
    for (auto [write, stored] : writes) {
        p = write;
        EXPECT_EQ(p.Value(), stored);
    }
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{3, 10}, {10, 10}}));
}

TEST(Property, NaNEqualsNaNAndANullReferenceDiffersFromEverything) {
    Property<float> f(NAN);
    int raised = 0;
    f.OnChange.Add([&](float) { ++raised; });
    f = NAN;
    EXPECT_EQ(raised, 0);
    Property<std::shared_ptr<int>> r;
    r.OnChange.Add([&](const std::shared_ptr<int>&) { ++raised; });
    r = nullptr;
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Property<bool>(true).ToString(), "True");
}

TEST(Property, WritesAnEnumerationValueAsItsName) {
    test::Run run;
    EXPECT_EQ(Property<vocabulary::RewardType>(vocabulary::RewardType::Glod).ToString(), "Glod");
    EXPECT_EQ(Property<vocabulary::RewardType>(static_cast<vocabulary::RewardType>(99)).ToString(),
              "99");
    EXPECT_EQ(Property<double>(2.5).ToString(), "2.5");
}

TEST(Property, UnsubscribingRemovesTheLatestSubscriptionOfItsOwner) {
    Property<int> p;
    int calls = 0;
    int owner = 0;
    p.OnChange.Add([&](int) { ++calls; }, &owner);
    p.OnChange.Add([&](int) { ++calls; }, &owner);
    p = 1;
    p.OnChange.Remove(&owner);
    p = 2;
    EXPECT_EQ(calls, 3);
}

TEST(CollectionProperty, KeepsNoDuplicatesAndReportsEachChange) {
    CollectionProperty<int> c;
    std::vector<std::string> seen;
    c.OnAddItem.Add([&](int i) { seen.push_back(fmt::format("+{}", i)); });
    c.OnRemoveItem.Add([&](int i) { seen.push_back(fmt::format("-{}", i)); });
    c.OnClear.Add([&] { seen.push_back("clear"); });
    c.Add(1);
    c.Add(1);
    c.Add(2);
    EXPECT_FALSE(c.Remove(3));
    EXPECT_TRUE(c.Remove(1));
    c.Clear();
    c.Clear();
    EXPECT_EQ(seen, (std::vector<std::string>{"+1", "+2", "-1", "clear", "clear"}));
    EXPECT_THROW(c[0], std::out_of_range);
    EXPECT_EQ(c.Find([](int) { return true; }), 0);
}
