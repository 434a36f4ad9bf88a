/*
 * Checks the deep copy of save models, using the types of the save fixture. The first test copies
 * a graph with shared and cyclic references and then changes the copy to show that the source is
 * untouched; the second expects objects the serialiser refuses to surface as errors that name the
 * reason.
 */
#include "SaveFixture.h"

#include "framework/save/DeepCopy.h"

#include <gtest/gtest.h>

using namespace framework;

namespace {
class Unregistered : public SerializableObject {};
// The save's fixture under a suite of its own: one suite name, one fixture class.
struct DeepCopy : Save {};
}  // namespace

TEST_F(DeepCopy, KeepsSharingAndCyclesAndOwesNothingToItsSource) {
    auto shop = std::make_shared<ShopModel>();
    auto a = std::make_shared<Snack>();
    auto b = std::make_shared<Snack>();
    a->level = 7;
    a->twin = b;
    b->twin = a;
    // The first snack is now reachable through the table, the shelf and its twin's back reference.
    // A copy made path by path would produce several snacks, or never end.
    shop->table.Add(a);
    shop->table.Add(b);
    shop->shelf = a;
    shop->slots = {{3}};
    shop->counts = {{"x", 1}};

    auto copy = TExtension::DeepCopy(shop);
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->table.Count(), 2u);
    auto copiedA = copy->table[0];
    EXPECT_NE(copiedA, a);
    EXPECT_EQ(copy->shelf, copiedA) << "a snack on two paths is one snack in the copy";
    EXPECT_EQ(copiedA->twin, copy->table[1]);
    EXPECT_EQ(copiedA->twin->twin, copiedA) << "the cycle closes inside the copy";
    EXPECT_EQ(copiedA->level, 7);
    EXPECT_TRUE(copy->isLoadData);

    // One change for each way of holding data: a shared object, a value in a vector, a map entry
    // and the table itself.
    copiedA->level = 30;
    copy->slots[0].level = 9;
    copy->counts["x"] = 5;
    copy->table.Add(std::make_shared<Snack>());
    EXPECT_EQ(a->level, 7);
    EXPECT_EQ(shop->slots[0].level, 3);
    EXPECT_EQ(shop->counts.at("x"), 1);
    EXPECT_EQ(shop->table.Count(), 2u);
    EXPECT_EQ(TExtension::DeepCopy(std::shared_ptr<Snack>()), nullptr);
}

TEST_F(DeepCopy, ThatTheSerialiserRefusesThrowsItsReason) {
    // The reasons are matched as fragments of the message, so its wording may change around them.
    const std::pair<std::shared_ptr<SerializableObject>, std::string> cases[] = {
        {std::make_shared<Twice>(), "same"},
        {std::make_shared<Unregistered>(), "not registered"},
    };
    for (const auto& [target, reason] : cases) {
        try {
            TExtension::DeepCopy(target);
            ADD_FAILURE() << "copied " << reason;
        } catch (const SaveError& error) {
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
        }
    }
}
