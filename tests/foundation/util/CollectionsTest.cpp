/*
 * Tests list, sequence and dictionary helpers along with the chained switch, validation and enum
 * parsing. Lookups that miss usually answer with the element type's default value instead of
 * failing, while unmet demands such as too many random picks or a duplicate key throw. The switch
 * and validation tests pass one state object from call to call, so the order of those calls
 * decides the result. The fixture supplies a runtime, whose type table the enum test fills before
 * it parses.
 */
#include "foundation/util/Chains.h"
#include "foundation/util/Collections.h"

#include "engine/Runtime.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace foundation;
using Strings = std::vector<std::string>;

namespace {

enum class Fruit { Apple, Pear };

struct Collections : ::testing::Test {
    engine::Runtime run{engine::Runtime::Options{}};
};

TEST_F(Collections, NeighboursAndEnds) {
    const Strings abc{"A", "B", "C"};
    // A null list is accepted and treated like an empty one.
    const Strings* missing = nullptr;
    EXPECT_EQ(IListExtension::First(missing), "");
    EXPECT_EQ(IListExtension::Last(abc), "C");
    // An absent item behaves as if it stood at index -1: the element after it is the first, and
    // there is none before it. In an empty list even the first is missing, which gives the
    // default.
    const std::tuple<std::string, std::string, std::string> cases[] = {// item, after, before
                                                                       {"A", "B", ""},
                                                                       {"C", "", "B"},
                                                                       {"Z", "A", ""}};
    for (const auto& [item, after, before] : cases) {
        EXPECT_EQ(IListExtension::After(abc, item), after) << item;
        EXPECT_EQ(IListExtension::Before(abc, item), before) << item;
    }
    EXPECT_EQ(IListExtension::After(Strings{}, std::string("Z")), "");
}

TEST_F(Collections, GetAndRemoveTakesTheFirstEqualElement) {
    Strings xyx{"X", "Y", "X"};
    // The index selects the value, but removal goes by equality. Index 2 holds "X", and the "X" at
    // index 0 is the one taken out, leaving Y, X.
    EXPECT_EQ(IListExtension::GetAndRemove(xyx, 2), "X");
    EXPECT_EQ(xyx, (Strings{"Y", "X"}));
    // Only two elements are left, so index 3 yields the default and the list stays unchanged.
    EXPECT_EQ(IListExtension::GetAndRemove(xyx, 3), "");
    EXPECT_EQ(IListExtension::GetAndRemove(xyx, std::string("Q")), "");
    EXPECT_EQ(xyx.size(), 2u);
    EXPECT_FALSE(IListExtension::AddNotRepeat(xyx, std::string("Y")));
    EXPECT_TRUE(IListExtension::AddNotRepeat(xyx, std::string("Z")));
}

TEST_F(Collections, MovesStayInsideTheList) {
    struct Case {
        int index, step;
        bool down, moved;
        int to;
    };
    // A move beyond either end is refused, not shortened: 3 + 2 passes the last index 4, and 1 - 2
    // falls below 0. A step of 0 is reported as not moved.
    const Case cases[] = {{3, 1, true, true, 4},
                          {3, 2, true, false, 3},
                          {1, 1, false, true, 0},
                          {1, 2, false, false, 1},
                          {1, 0, false, false, 1}};
    for (const Case& c : cases) {
        std::vector<int> list{0, 1, 2, 3, 4};
        // The list holds its own indices, so the start index is also the value to move.
        const int item = c.index;
        const bool moved = c.down ? IListExtension::MoveDown(&list, item, c.step)
                                  : IListExtension::MoveUp(&list, item, c.step);
        EXPECT_EQ(moved, c.moved) << c.index << " by " << c.step;
        EXPECT_EQ(IListExtension::IndexOf(list, item), c.to);
    }
    // The element type is spelled out because it cannot be deduced from nullptr.
    EXPECT_FALSE(IListExtension::MoveUp<int>(nullptr, 1, 1));
}

TEST_F(Collections, RandomPicksAreDistinctAndNeedEnoughElements) {
    EXPECT_ANY_THROW(IListExtension::Random(std::vector<int>{1, 2}, 3, true));
    // Asking an empty list for several picks throws even when the number is 0, while the
    // single-pick form below returns the default.
    EXPECT_ANY_THROW(IListExtension::Random(std::vector<int>{}, 0, false));
    auto three = IListExtension::Random(std::vector<int>{1, 2, 3, 4, 5}, 3, true);
    // std::unique detects only neighbouring duplicates, so the picks are sorted first.
    std::sort(three.begin(), three.end());
    EXPECT_EQ(std::unique(three.begin(), three.end()), three.end());
    EXPECT_EQ(IListExtension::Random(std::vector<int>{}), 0);
}

TEST_F(Collections, SequencesAnswerFromTheirElements) {
    const std::vector<int> numbers{1, 2, 3, 4};
    const std::vector<int>* missing = nullptr;
    EXPECT_FALSE(IEnumerableExtenssion::Any(missing));
    EXPECT_TRUE(IEnumerableExtenssion::IsEmpty(std::vector<int>{}));
    // Returns the first matching element, here 3, and not a yes or no.
    EXPECT_EQ(IEnumerableExtenssion::Has(numbers, [](int n) { return n > 2; }), 3);
    EXPECT_EQ(IEnumerableExtenssion::Find(numbers, [](int n) { return n % 2 == 0; }),
              (std::vector<int>{2, 4}));
    auto byKey =
        IListExtension::ToDictionary<std::map<int, int>>(numbers, [](int n) { return n * 10; });
    EXPECT_EQ(byKey.at(30), 3);
    using Map = std::map<int, int>;
    // Each element maps to key 1. The second insertion throws instead of replacing the first.
    EXPECT_THROW(IListExtension::ToDictionary<Map>(numbers, [](int) { return 1; }),
                 std::invalid_argument);
}

TEST_F(Collections, TypedAndUntypedMapsReadMissingKeysDifferently) {
    std::map<std::string, int> typed{{"a", 1}};
    EXPECT_EQ(IDictionaryExtension::GetValue(typed, "zz", 9), 9);
    // The last argument decides about keys already present: false keeps 1 for "a" and still adds
    // "b", true replaces the value with 5.
    IDictionaryExtension::AddRange(typed, std::map<std::string, int>{{"a", 5}, {"b", 2}}, false);
    EXPECT_EQ(typed.at("a"), 1);
    IDictionaryExtension::AddRange(typed, std::map<std::string, int>{{"a", 5}}, true);
    EXPECT_EQ(typed.at("a"), 5);
    EXPECT_EQ(IDictionaryExtension::GetOrAdd(typed, "c", 3), 3);
    EXPECT_FALSE(IDictionaryExtension::TryAdd(typed, "c", 4));
    auto found = IDictionaryExtension::Find(
        typed, std::function([](const std::string&, const int& v) { return v == 2; }));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->first, "b");

    std::map<std::string, std::any> untyped{{"held", std::any()}};
    // For values of type std::any the supplied default is ignored, and a missing key gives an
    // empty any.
    EXPECT_FALSE(IDictionaryExtension::GetValue(untyped, "zz", std::any(9)).has_value());
    // The key exists but holds nothing, so it counts neither as found nor as free to add.
    EXPECT_THROW(IDictionaryExtension::GetOrAdd(untyped, "held", std::any(1)),
                 std::invalid_argument);
    EXPECT_EQ(std::any_cast<int>(IDictionaryExtension::GetOrAdd(untyped, "new", std::any(2))), 2);
}

TEST_F(Collections, SwitchRunsMatchingCasesUpToTheFirstThatBreaks) {
    for (bool breakOnB : {true, false}) {
        std::string ran;
        // The switch value is 2, so "a" is skipped. If "b" breaks, nothing later runs. Otherwise
        // "c" runs as well and breaks by default, which keeps "d" out and leaves "bc".
        auto sc = SwitchCaseExtension::Switch<std::string>(
            2, std::function<void(std::string)>([&](std::string s) { ran += s; }));
        sc = SwitchCaseExtension::Case(sc, 1, std::string("a"));
        sc = SwitchCaseExtension::Case(sc, 2, std::string("b"), breakOnB);
        sc = SwitchCaseExtension::Case(sc, 2, std::string("c"));
        SwitchCaseExtension::Default(sc, std::string("d"));
        EXPECT_EQ(ran, breakOnB ? "b" : "bc");
    }
}

TEST_F(Collections, ValidationCollectsFailedChecks) {
    auto result = ValidateExtension::Validate(
        5, [](int n) { return n > 0; }, "positive");
    // The returned value is ignored here, yet the error shows up in result, so the check writes
    // into the object passed to it. 5 passes the first test and fails 5 > 9.
    ValidateExtension::Validate(
        result, [](int n) { return n > 9; }, "large");
    EXPECT_EQ(result.ErrorsArray(), (Strings{"large"}));
}

TEST_F(Collections, EnumNamesParseExactly) {
    run.Types().AddEnum<Fruit>("Fruit", {{"Apple", Fruit::Apple}, {"Pear", Fruit::Pear}});
    Fruit out = Fruit::Pear;
    EXPECT_TRUE(EnumExtension::TryParse(Fruit{}, "Pear", out));
    EXPECT_EQ(out, Fruit::Pear);
    for (const char* text : {"pear", "1", ""}) {
        // Names are case-sensitive and numbers are not accepted. A failed parse still writes to
        // out, resetting it from Pear to the zero value Apple.
        EXPECT_FALSE(EnumExtension::TryParse(Fruit{}, text, out)) << text;
        EXPECT_EQ(out, Fruit::Apple);
    }
}

}  // namespace
