/*
 * Checks the lookup of registered classes by base class and by name. Three small classes are
 * registered: a module, a module derived from it, and one outside the module tree. The results are
 * compared as TypeInfo pointers, the same ones that Types().Get returns.
 */
#include "Harness.h"

#include "framework/core/TypeExtend.h"
#include "framework/model/Module.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace framework;

namespace {

class Ledger : public Module {
public:
    static void Describe(engine::Type<Ledger>& type) { type.Base<Module>(); }
};
// Names only Ledger as its base, so it can be found under Module only by following the chain over
// two steps.
class NightLedger : public Ledger {
public:
    static void Describe(engine::Type<NightLedger>& type) { type.Base<Ledger>(); }
};
class Unrelated : public engine::Object {
public:
    static void Describe(engine::Type<Unrelated>&) {}
};

}  // namespace

TEST(TypeExtend, FindsSubclassesAtAnyDepthAndClassesByName) {
    test::Run run;
    run.Types().Add<Ledger>("Ledger");
    run.Types().Add<Unrelated>("Unrelated");
    run.Types().Add<NightLedger>("NightLedger");

    auto modules = TypeExtend::GetSubTypes<Module>();
    const auto& ledger = run.Types().Get<Ledger>();
    const auto& night = run.Types().Get<NightLedger>();
    // Counting, rather than searching, also catches a class that is listed twice.
    EXPECT_EQ(std::count(modules.begin(), modules.end(), &ledger), 1);
    EXPECT_EQ(std::count(modules.begin(), modules.end(), &night), 1);
    // A class is not its own subtype, and Unrelated shows that the result is filtered by base.
    EXPECT_EQ(std::count(modules.begin(), modules.end(), &run.Types().Get<Module>()), 0);
    EXPECT_EQ(std::count(modules.begin(), modules.end(), &run.Types().Get<Unrelated>()), 0);
    EXPECT_EQ(TypeExtend::GetSubTypes(ledger), std::vector<const engine::TypeInfo*>{&night});
    EXPECT_TRUE(TypeExtend::GetSubTypes(night).empty());

    EXPECT_EQ(TypeExtend::GetTypeByName("NightLedger"), &night);
    // Names are case-sensitive: a small l is enough to miss the class.
    EXPECT_EQ(TypeExtend::GetTypeByName("Nightledger"), nullptr);
    ASSERT_NE(TypeExtend::GetEnumTypeByName("GameEvent"), nullptr);
    EXPECT_EQ(TypeExtend::GetEnumTypeByName("NoSuchEvent"), nullptr);
}
