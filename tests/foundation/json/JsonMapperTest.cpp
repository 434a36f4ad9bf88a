/*
 * Checks conversion between C++ values and JSON text, driven by the type descriptions each struct
 * supplies through Describe. The fixture creates a runtime and registers the types before each
 * test, and the mapper then uses those descriptions to write members and to assign them when
 * reading. The tests cover ordering, nesting, refused conversions, unknown members, self-reference
 * and custom converters. Two structs exist for a single purpose: Precise for the float-to-double
 * gap and Node for a value that contains itself.
 */
#include "foundation/json/JsonMapper.h"

#include "engine/Runtime.h"
#include "engine/time/DateTime.h"
#include "engine/types/Fields.h"
#include "foundation/json/JsonException.h"
#include "foundation/json/JsonUtil.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace foundation::json;
using engine::Runtime;
using engine::Type;

namespace {

enum class Fruit { Apple = 1, Pear = 2 };

// Has no constructors, so tests can fill it with braces in the order a, n, hidden. P has no setter
// and is derived from n.
struct Record {
    std::string a;
    int n = 0;
    int hidden = 0;
    int P() const { return n * 2; }

    static void Describe(Type<Record>& type) {
        type.Field("a", &Record::a);
        type.Field("n", &Record::n);
        type.Member("hidden", &Record::hidden);
        // The member is described first and then excluded, so it takes no part in writing or
        // reading.
        type.JsonIgnore("hidden");
        type.Property("p", &Record::P);
    }
};

struct Basket {
    std::vector<Record> items;
    std::map<Fruit, int> counts;
    std::optional<double> weight;
    std::shared_ptr<Basket> inner;
    Fruit fruit = Fruit::Apple;
    float ratio = 0;
    uint8_t small = 0;
    engine::DateTime when;

    static void Describe(Type<Basket>& type) {
        type.Member("items", &Basket::items);
        type.Member("counts", &Basket::counts);
        type.Member("weight", &Basket::weight);
        type.Member("inner", &Basket::inner);
        type.Member("fruit", &Basket::fruit);
        type.Member("ratio", &Basket::ratio);
        type.Member("small", &Basket::small);
        type.Member("when", &Basket::when);
    }
};

// Doubles are written in full but fractions read back as floats, so they need an importer.
struct Precise {
    double exact = 0;
    static void Describe(Type<Precise>& type) { type.Member("exact", &Precise::exact); }
};

struct Node {
    std::shared_ptr<Node> next;
    static void Describe(Type<Node>& type) { type.Member("next", &Node::next); }
};

// A new fixture object is built for every test, so each one starts with its own runtime and
// registrations. The runtime is a member and stays alive until the test body has finished.
class JsonMapperTest : public ::testing::Test {
protected:
    JsonMapperTest() : run(Runtime::Options{}) {
        run.Types().AddEnum<Fruit>("Fruit", {{"Apple", Fruit::Apple}, {"Pear", Fruit::Pear}});
        run.Types().Add<Record>("Record");
        run.Types().Add<Basket>("Basket");
        run.Types().Add<Precise>("Precise");
        run.Types().Add<Node>("Node");
    }
    Runtime run;
};

TEST_F(JsonMapperTest, WritesPropertiesThenFieldsAndLeavesIgnoredOut) {
    Record record{"x", 3, 9};
    // The property comes first although Describe registers it last, and its value is computed: n
    // is 3, so p is 6.
    EXPECT_EQ(JsonUtil::ToJson(record), R"({"p":6,"a":"x","n":3})");
    // The text also sets p, which cannot be assigned. The 100 is passed over without an error.
    auto back = JsonUtil::ToObject<Record>(R"({"p":100,"a":"y","n":4,"hidden":5})");
    EXPECT_EQ(back.a, "y");
    EXPECT_EQ(back.n, 4);
    EXPECT_EQ(back.hidden, 0);  // ignored members are skipped like unknown ones
}

TEST_F(JsonMapperTest, RoundTripsNestedValues) {
    Basket basket;
    basket.items = {{"a", 1, 0}, {"b", 2, 0}};
    // std::map sorts by key, so Apple (1) is written before Pear (2) whatever the order here. As
    // map keys, enumerators are written by name.
    basket.counts = {{Fruit::Pear, 4}, {Fruit::Apple, 3}};
    basket.inner = std::make_shared<Basket>();
    basket.inner->fruit = Fruit::Pear;
    // 0.5 is exact in binary, so the exact comparison after the round trip is sound.
    basket.ratio = 0.5f;
    basket.small = 200;
    basket.when = engine::DateTime(2027, 1, 4, 9, 5, 7);
    std::string text = JsonMapper::ToJson(basket, false);
    EXPECT_NE(text.find(R"("counts":{"Apple":3,"Pear":4})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("weight":null)"), std::string::npos) << text;
    // The date is written month first, so January 4 gives 01/04.
    EXPECT_NE(text.find(R"("when":"01/04/2027 09:05:07")"), std::string::npos) << text;

    auto back = JsonMapper::ToObject<Basket>(text);
    ASSERT_EQ(back.items.size(), 2u);
    EXPECT_EQ(back.items[1].a, "b");
    EXPECT_EQ(back.counts.at(Fruit::Pear), 4);
    EXPECT_FALSE(back.weight);
    ASSERT_TRUE(back.inner);
    EXPECT_EQ(back.inner->fruit, Fruit::Pear);
    EXPECT_FALSE(back.inner->inner);
    EXPECT_EQ(back.ratio, 0.5f);
    EXPECT_EQ(back.small, 200);
    EXPECT_EQ(back.when, basket.when);
    // Comparing the formatted texts also covers the members not checked one by one above.
    EXPECT_EQ(JsonMapper::ToJson(back, true), JsonMapper::ToJson(basket, true));
}

TEST_F(JsonMapperTest, RefusesWhatDoesNotConvert) {
    // An enumeration value must arrive as a number, not by name, null does not fit a plain float,
    // and a map needs an object. The messages name both the value and the target type.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"fruit":"Pear"})", "Can't assign value 'Pear' (type string) to type Fruit"},
        {R"({"ratio":null})", "Can't assign null to an Instance of type float"},
        {R"({"counts":[1]})", "Type map of enum to int32 can't act as an array"},
    };
    for (auto [text, message] : cases) {
        try {
            JsonMapper::ToObject<Basket>(text);
            ADD_FAILURE() << text;
        } catch (const JsonException& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
    // 300 does not fit the 0 to 255 of uint8_t. This raises std::overflow_error and not
    // JsonException, so it cannot join the table above.
    EXPECT_THROW(JsonMapper::ToObject<Basket>(R"({"small":300})"), std::overflow_error);
    try {
        // 1.5 reads as a float, and no conversion from float to double exists until an importer is
        // registered.
        JsonMapper::ToObject<Precise>(R"({"exact":1.5})");
        ADD_FAILURE();
    } catch (const JsonException& e) {
        EXPECT_STREQ(e.what(), "Can't assign value '1.5' (type float) to type double");
    }
    EXPECT_THROW(JsonMapper::ToJson(42, false), JsonException);  // "Can't add a value here"
    // A null pointer as the root is refused as a bad argument, whereas a null inner pointer in the
    // round trip above is accepted.
    EXPECT_THROW(JsonMapper::ToJson(std::shared_ptr<Basket>(), false), std::invalid_argument);
}

TEST_F(JsonMapperTest, SkipsOrRefusesUnknownMembersWhole) {
    const char* text = R"({"zz":{"a":[1,{"b":2}]},"n":7})";
    JsonReader skipping(text);
    // The unknown member holds a nested array and object. All of it has to be consumed, or reading
    // would resume inside it and never find n.
    EXPECT_EQ(JsonMapper::ToObject<Record>(skipping).n, 7);
    JsonReader strict(text);
    strict.SetSkipNonMembers(false);
    EXPECT_THROW(JsonMapper::ToObject<Record>(strict), JsonException);
}

TEST_F(JsonMapperTest, StopsAtTheDepthLimitOnASelfHoldingValue) {
    auto loop = std::make_shared<Node>();
    loop->next = loop;
    try {
        JsonMapper::ToJson(loop, false);
        ADD_FAILURE();
    } catch (const JsonException& e) {
        EXPECT_STREQ(e.what(),
                     "Max allowed object depth reached while trying to export from type Node");
    }
    // Breaks the cycle, since the node owns itself and would otherwise never be freed.
    loop->next.reset();
    // The failed conversion left the shared writer dirty; the next one starts clean.
    EXPECT_EQ(JsonMapper::ToJson(Record{"q", 1, 0}, false), R"({"p":2,"a":"q","n":1})");
}

TEST_F(JsonMapperTest, CustomTablesTakeOverAndClear) {
    // Doubling makes the importer visible: 3.0 can only come from it, while a plain conversion
    // would give 1.5.
    JsonMapper::RegisterImporter<float, double>([](const float& f) { return f * 2.0; });
    EXPECT_EQ(JsonMapper::ToObject<Precise>(R"({"exact":1.5})").exact, 3.0);
    JsonMapper::RegisterExporter<Fruit>([](const Fruit&, JsonWriter& w) { w.Write("fruit"); });
    EXPECT_NE(JsonMapper::ToJson(Basket{}, false).find(R"("fruit":"fruit")"), std::string::npos);
    // Clearing must restore the built-in behaviour, so the double is refused again and the
    // enumeration is written as its number, 1.
    JsonMapper::UnregisterImporters();
    JsonMapper::UnregisterExporters();
    EXPECT_THROW(JsonMapper::ToObject<Precise>(R"({"exact":1.5})"), JsonException);
    EXPECT_NE(JsonMapper::ToJson(Basket{}, false).find(R"("fruit":1)"), std::string::npos);
}

TEST_F(JsonMapperTest, EmptyInputGivesTheDefault) {
    EXPECT_EQ(JsonMapper::ToObject<Record>("").n, 0);
    // A plain vector works as the root without being registered by the fixture.
    EXPECT_EQ(JsonMapper::ToObject<std::vector<int>>("[1,2,3]"), (std::vector<int>{1, 2, 3}));
}

}  // namespace
