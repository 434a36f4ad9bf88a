/*
 * Exercises the JSON token tree from end to end: parsing text into leaves, arrays and objects,
 * reading values back, editing containers, comparing tokens and writing them out again. Three
 * accessor families recur throughout: As raises on a wrong kind, Get gives nothing, and Opt gives
 * a default. Expected failures are compared by their full message through ErrorOf, since the
 * message names the operation, the token kind and the member. The later tests cover writing, round
 * trips, depth limits and trees that contain themselves.
 */
#include "foundation/json/JToken.h"
#include "foundation/json/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace foundation::json;

namespace {

// The message of the JsonException a call raises, or "" when it raises none.
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const JsonException& e) {
        return e.what();
    }
    return "";
}

// Builds the chain with a loop, so the depth is not bounded by the stack. The root counts as the
// first level: Nested(3) adds two arrays and gives [[[]]].
std::shared_ptr<JArray> Nested(int levels) {
    auto root = std::make_shared<JArray>();
    auto inner = root;
    for (int level = 1; level < levels; ++level) {
        auto next = std::make_shared<JArray>();
        inner->Add(next);
        inner = next;
    }
    return root;
}

}  // namespace

TEST(JToken, ParsesEachValueIntoItsLeaf) {
    auto root = JToken::Parse(
        R"({"b":true,"i":-3,"l":3000000000,"f":1.5,"d":1e300,"s":"x","n":null,"a":[],"o":{},)"
        R"("u":18446744073709551615})");
    ASSERT_TRUE(root && root->IsObject());
    const std::pair<std::string_view, JType> cases[] = {
        {"b", JType::Bool},   {"i", JType::Number}, {"l", JType::Number},    {"f", JType::Number},
        {"d", JType::Number}, {"s", JType::String}, {"n", JType::Null},      {"a", JType::Array},
        {"o", JType::Object}, {"u", JType::Number}, {"missing", JType::None}};
    // Looking up a missing name gives a token of type None, not a null pointer, which is why
    // Type() can be called on every row.
    for (auto [name, type] : cases) EXPECT_EQ((*root)[name]->Type(), type) << name;
    // 3000000000 is above the 32-bit maximum of 2147483647, so the leaf is a JLong.
    EXPECT_NE(std::dynamic_pointer_cast<JLong>((*root)["l"]), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<JFloat>((*root)["f"]), nullptr);
    // A fraction is single precision; widening shows it.
    EXPECT_EQ((*root)["f"]->AsDouble(), 1.5);
    // 0.1 has no exact binary form, so its float widened to double differs from the double 0.1.
    // The 1.5 above is exact in both and could not show this.
    EXPECT_EQ(JToken::Parse("[0.1]")->AsArray()->First()->AsDouble(), static_cast<double>(0.1f));
    // An integer above the signed 64-bit range is held as a double.
    EXPECT_NE(std::dynamic_pointer_cast<JDouble>((*root)["u"]), nullptr);
    EXPECT_EQ((*root)["u"]->AsDouble(), 18446744073709551615.0);
    // Empty text is not an error and gives a null pointer, while malformed text raises.
    EXPECT_EQ(JToken::Parse(""), nullptr);
    EXPECT_THROW(JToken::Parse("[1,]"), JsonException);
}

TEST(JToken, OptParseNeverFailsAndChecksTheRootKind) {
    const std::string_view notAnObject[] = {"", "{", "[1]", "nonsense"};
    // An empty text, a broken one and one with another root kind all end in an empty object, so
    // callers can use the result without a null check.
    for (auto text : notAnObject) {
        auto object = JObject::OptParse(text);
        ASSERT_NE(object, nullptr) << text;
        EXPECT_EQ(object->Count(), 0) << text;
    }
    EXPECT_EQ(JArray::Parse("{}"), nullptr);
    auto def = std::make_shared<JArray>();
    // The text is valid but its root is an object, so the caller's own default comes back, the
    // same pointer and not a copy.
    EXPECT_EQ(JArray::OptParse("{}", def), def);
    EXPECT_EQ(JArray::OptParse("[1]")->Count(), 1);
    EXPECT_EQ(JToken::OptParse("[", def), def);
    // The default replaces a failed parse only. Empty text parses to null without failing, so null
    // is returned even though a default was given.
    EXPECT_EQ(JToken::OptParse("", def), nullptr);
}

TEST(JToken, AccessorFamiliesRaiseGiveNothingOrDefault) {
    auto result = JObject::OptParse(R"({"code":"0","count":7,"ok":true})");
    EXPECT_EQ((*result)["code"]->AsString(), "0");
    // The None token carries the name that was looked up, which is how the message can say which
    // member is missing.
    EXPECT_EQ(ErrorOf([&] { (*result)["reason"]->AsString(); }),
              R"(Try to do AsString() on None token! (name="reason"))");
    EXPECT_EQ(ErrorOf([&] { (*result)["count"]->AsString(); }),
              R"(Try to do AsString() on Number token! (name="count"))");
    EXPECT_EQ(ErrorOf([&] { (*result)["code"]->AsInt(); }),
              R"(Try to do AsInt() on String token! (name="code"))");
    EXPECT_EQ(ErrorOf([&] { (*result)["count"]->AsBool(); }),
              R"(Try to do AsBool() on Number token! (name="count"))");
    EXPECT_EQ((*result)["reason"]->OptString("x"), "x");
    EXPECT_EQ((*result)["reason"]->OptString(), "");
    EXPECT_EQ((*result)["reason"]->GetString(), std::nullopt);
    EXPECT_EQ((*result)["count"]->GetBool(), std::nullopt);

    // Numbers convert between kinds, cutting fractions; they give their text to OptString.
    auto number = JToken::Create(-2.75f);
    // Conversion cuts toward zero: -2.75 gives -2, where rounding down would give -3.
    EXPECT_EQ(number->AsInt(), -2);
    EXPECT_EQ(number->GetLong(), -2);
    EXPECT_EQ(number->OptString("def"), "-2.75");
    // Casting NaN or an out-of-range double to int is undefined in C++, so both have fixed results
    // here: NaN becomes 0 and 1e30 stops at the largest int.
    EXPECT_EQ(JToken::Create(std::nan(""))->AsInt(), 0);
    EXPECT_EQ(JToken::Create(1e30)->AsInt(), 2147483647);
    // A boolean leaf gives its text with a capital letter, unlike the lowercase form used inside
    // JSON.
    EXPECT_EQ((*result)["ok"]->OptString(), "True");

    // Text reads as a value only through the Opt family.
    const std::pair<std::string_view, double> texts[] = {{" 42 ", 42}, {"+7", 7}, {"-1.5e1", -15},
                                                         {"x", -1},    {"", -1},  {"1,5", -1}};
    // Surrounding spaces, a leading plus and an exponent are accepted. A comma is not, so "1,5"
    // yields the default instead of 1 or 15.
    for (auto [text, expected] : texts) {
        EXPECT_EQ(JToken::Create(text)->OptDouble(-1), expected) << text;
    }
    EXPECT_EQ(JToken::Create("12")->OptInt(-1), 12);
    // Text must be a whole integer to read as one. The number 1.5 would be cut to 1, but the text
    // "1.5" falls back to the default.
    EXPECT_EQ(JToken::Create("1.5")->OptInt(-1), -1);
    // Text beyond the int range gives the default, whereas the number 1e30 above is clamped. The
    // same digits fit 64 bits, so OptLong reads them.
    EXPECT_EQ(JToken::Create("99999999999")->OptInt(-1), -1);
    EXPECT_EQ(JToken::Create("99999999999")->OptLong(-1), 99999999999);
    EXPECT_TRUE(JToken::Create("TRUE")->OptBool(false));
    EXPECT_FALSE(JToken::Create("yes")->OptBool(false));

    auto array = JToken::Parse("[1]");
    EXPECT_EQ(array->AsCollection(), array);
    EXPECT_EQ(array->GetObject(), nullptr);
    // A wrong kind gives an empty container when no default is passed, so Count() can follow
    // directly.
    EXPECT_EQ(array->OptObject()->Count(), 0);
    EXPECT_EQ(JToken::Create(1)->OptArray()->Count(), 0);
    EXPECT_EQ(std::get<std::int32_t>(JToken::Create(5)->AsValue()), 5);
    // Asking for an optional turns a kind mismatch into nullopt where the text token holds no
    // integer.
    EXPECT_EQ(JToken::Create(5)->To<std::optional<std::int32_t>>(), 5);
    EXPECT_EQ(JToken::Create("a")->To<std::optional<std::int32_t>>(), std::nullopt);
}

TEST(JToken, NavigatesByNameIndexAndPath) {
    auto root = JToken::Parse(R"({"shop":{"shelves":[10,20,30]},"3":"three"})");
    // Dots separate the segments, and a segment that reaches an array is taken as an index: shop,
    // then shelves, then element 1, which is 20.
    EXPECT_EQ(root->Get("shop.shelves.1")->AsInt(), 20);
    // The first segment that cannot be entered names the JNone.
    auto missing = root->Get("a.b.c");
    EXPECT_TRUE(missing->IsNone());
    // Looking up "a" still answers with a None token, so "b" is the first segment with nothing to
    // enter.
    EXPECT_EQ(missing->Name(), "b");
    // On a leaf no segment is entered and the whole path becomes the name.
    EXPECT_EQ(JToken::Create(1)->Get("x.y")->Name(), "x.y");
    // On an object an integer is looked up as its decimal text, here the member "3".
    EXPECT_EQ((*root)[3]->AsString(), "three");

    auto shelves = root->Get("shop.shelves");
    // A string that holds a number is used as an index on an array, so "7" fails the range check.
    // "x" below is no number and fails as a wrong operation instead.
    EXPECT_EQ(ErrorOf([&] { (*shelves)["7"]; }),
              R"(Index 7 out of array range! (count=3,name="shelves"))");
    EXPECT_EQ(ErrorOf([&] { (*shelves)[-1]; }),
              R"(Index -1 out of array range! (count=3,name="shelves"))");
    EXPECT_EQ(ErrorOf([&] { (*shelves)["x"]; }),
              R"(Try to do Get[string]() on Array token! (name="shelves"))");
    auto leaf = JToken::Create(true);
    // Reading, writing and counting are all refused on a leaf. The name in the message is empty
    // because this token was never stored in a container.
    const std::pair<std::function<void()>, std::string_view> onLeaf[] = {
        {[&] { (*leaf)[0]; }, "Get[int]"},      {[&] { leaf->Set(0, 1); }, "Set[int]"},
        {[&] { (*leaf)["a"]; }, "Get[string]"}, {[&] { leaf->Set("a", 1); }, "Set[string]"},
        {[&] { leaf->Count(); }, "Count"},
    };
    for (const auto& [call, operation] : onLeaf) {
        EXPECT_EQ(ErrorOf(call),
                  "Try to do " + std::string(operation) + R"(() on Bool token! (name=""))");
    }
}

TEST(JToken, ObjectsKeepInsertionOrderAndReplaceInPlace) {
    auto object = std::make_shared<JObject>();
    object->Set("z", 1);
    object->Set("a", 2);
    object->Set("m", nullptr);
    // Setting an existing name keeps its position, so z stays first with the value 3. After
    // Remove, adding it again puts it last.
    object->Set("z", 3);
    EXPECT_EQ(object->ToString(), R"({"z":3,"a":2,"m":null})");
    EXPECT_TRUE(object->Remove("z"));
    EXPECT_FALSE(object->Remove("z"));
    object->Add("z", "back");
    EXPECT_EQ(object->ToString(), R"({"a":2,"m":null,"z":"back"})");
    EXPECT_EQ(object->Keys(), (std::vector<std::string>{"a", "m", "z"}));
    // The null pointer passed to Set was stored as a Null token, so the member exists and differs
    // from a missing one.
    EXPECT_EQ((*object)["m"]->Type(), JType::Null);
    std::vector<std::string> names;
    // Iteration yields the values, and each knows its name from being stored. The "?" would show
    // up in the comparison if one did not.
    for (const JTokenPtr& member : *object) names.push_back(member->Name().value_or("?"));
    EXPECT_EQ(names, object->Keys());
}

TEST(JToken, ArraysEditAndFindByValue) {
    JArray array(std::vector<int>{1, 2, 3});
    EXPECT_EQ(array.First()->AsInt(), 1);
    EXPECT_EQ(array.Last()->AsInt(), 3);
    EXPECT_TRUE(array.Contains(std::make_shared<JInt>(2)));
    // Lookup compares class as well as value, so a JLong 2 does not match the JInt 2 in the array.
    EXPECT_FALSE(array.Contains(std::make_shared<JLong>(2)));
    EXPECT_TRUE(array.Remove(std::make_shared<JInt>(2)));
    // The array is now [1,3], and a null pointer is inserted as a null element at the front.
    array.Insert(0, nullptr);
    array.Add("s");
    array.AddRange(std::vector<double>{0.5});
    EXPECT_EQ(array.ToString(), R"([null,1,3,"s",0.5])");
    // The array holds five elements, so 9 lies beyond even the position after the last one.
    EXPECT_THROW(array.Insert(9, nullptr), std::out_of_range);
    EXPECT_EQ(array.IndexOf(std::make_shared<JString>("s")), 3);
    array.RemoveAt(0);
    auto ints = array.ToList<int>([](const JTokenPtr& t) { return t->OptInt(-1); });
    // The elements are 1, 3, "s" and 0.5: the text is no integer and gives -1, and the fraction is
    // cut to 0.
    EXPECT_EQ(ints, (std::vector<int>{1, 3, -1, 0}));
    // Without a converter the element values are not used: ToArray keeps the length and fills it
    // with zeros, while ToList gives an empty list.
    EXPECT_EQ(array.ToArray<int>(), (std::vector<int>(4)));
    EXPECT_TRUE(array.ToList<int>().empty());
    array.Clear();
    EXPECT_EQ(array.Count(), 0);
    // First() on an empty array gives a null pointer and does not raise, so callers have to check
    // it before use.
    EXPECT_EQ(array.First(), nullptr);

    auto squares =
        JArray::From(std::vector<int>{2, 3}, [](int n) { return JToken::Create(n * n); });
    EXPECT_EQ(squares->ToString(), "[4,9]");
}

TEST(JToken, CreatesTokensFromPlainValues) {
    const std::pair<JTokenPtr, std::string_view> cases[] = {
        {JToken::Create(nullptr), "null"},
        {JToken::Create(std::optional<int>()), "null"},
        {JToken::Create(std::optional<int>(4)), "4"},
        {JToken::Create(static_cast<const char*>(nullptr)), "null"},
        {JToken::Create(std::vector<std::vector<bool>>{{true}, {}}), "[[true],[]]"},
        {JToken::Create(std::int64_t{1} << 40), "1099511627776"},
    };
    for (const auto& [token, text] : cases) EXPECT_EQ(token->ToString(), text);
    // Plain integers are accepted as int and std::int64_t, but a short is refused by name and not
    // widened.
    EXPECT_EQ(ErrorOf([] { JToken::Create(short{1}); }), "Can not cast from short to JToken!");
    // A map's entries are no tokens.
    EXPECT_THROW(JToken::Create(std::map<int, int>{{1, 2}}), JInvalidTypeException);
}

TEST(JToken, ComparesLeavesByClassAndValue) {
    // Class is part of equality, so int 1 and 64-bit 1 differ. The name of a JNone is not. Arrays
    // compare by identity: two separate empty ones are unequal, yet one equals itself, as checked
    // at the end.
    const struct {
        JTokenPtr a, b;
        bool equal;
    } cases[] = {
        {JToken::Create(1), JToken::Create(1), true},
        {JToken::Create(1), JToken::Create(std::int64_t{1}), false},
        {JToken::Create(1.5f), JToken::Create(1.5f), true},
        {JToken::Create(1.5f), JToken::Create(1.5), false},
        {JToken::Create("a"), JToken::Create("a"), true},
        {JToken::Create(true), JToken::Create(false), false},
        {JToken::Create(nullptr), std::make_shared<JNull>(), true},
        {std::make_shared<JNone>("x"), std::make_shared<JNone>("y"), true},
        {std::make_shared<JNone>(), std::make_shared<JNull>(), false},
        {JToken::Parse("[]"), JToken::Parse("[]"), false},
        {nullptr, nullptr, true},
        {nullptr, JToken::Create(0), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JToken::Equals(c.a, c.b), c.equal)
            << (c.a ? c.a->ToString() : "none") << " " << (c.b ? c.b->ToString() : "none");
        // Equal hashes are required only of equal tokens, since unequal ones may collide. The pair
        // of null pointers is equal too but has no object to call.
        if (c.equal && c.a) {
            EXPECT_EQ(c.a->GetHashCode(), c.b->GetHashCode());
        }
    }
    auto array = JToken::Parse("[]");
    EXPECT_TRUE(JToken::Equals(array, array));
}

TEST(JToken, WritesCompactPrettyAndLeafTexts) {
    auto root = JToken::Parse(R"({"a":1,"b":[1,2]})");
    EXPECT_EQ(root->ToString(), R"({"a":1,"b":[1,2]})");
    EXPECT_EQ(root->ToFormatString(), "{\n\t\"a\" : 1,\n\t\"b\" : [\n\t\t1,\n\t\t2\n\t]\n}");
    auto flag = JToken::Create(true);
    EXPECT_EQ(flag->ToString(), "True");
    EXPECT_EQ(JArray(std::vector<bool>{true}).ToString(), "[true]");
    // A bare leaf has no place in a document outside an array or object, so formatted output
    // refuses it, though ToString above gives its plain text.
    EXPECT_EQ(ErrorOf([&] { flag->ToFormatString(); }), "Can't add a value here");
    EXPECT_EQ(JToken::Create(1e20)->ToString(), "1E+20");
    // A None token writes as null, so the text no longer tells it from a real Null.
    EXPECT_EQ(std::make_shared<JNone>("x")->ToString(), "null");
}

TEST(JToken, WritesASharedTokenUnderEachNameItIsStoredUnder) {
    auto shared = JToken::Create(5);
    auto first = std::make_shared<JObject>();
    auto second = std::make_shared<JObject>();
    first->Set("a", shared);
    first->Set("b", shared);
    second->Set("c", shared);
    // The object writes the names it keeps itself, not the name held by the token. Otherwise both
    // members would print as "c", the last name given to it.
    EXPECT_EQ(first->ToString(), R"({"a":5,"b":5})");
    EXPECT_EQ(second->ToString(), R"({"c":5})");
    // The token itself remembers the last name it was stored under.
    EXPECT_EQ(shared->Name(), "c");
}

TEST(JToken, SurvivesParseWriteParse) {
    const std::string_view texts[] = {
        R"({"a":[1,-2,3000000000,-9223372036854775808],"b":{"c":null,"d":[true,false]}})",
        R"([0.1,1.5,-2.5E-05,1E+300,3.402823E+38,1.17549435e-38,-0.0])",
        R"(["","\"\\\/\b\f\n\r\t","é😀","\u0000\u001f",{}])",
        R"({"dup":1,"dup":2})",
        "[ [ ] , { \"k\" : [ { } ] } ]",
    };
    for (auto text : texts) {
        auto once = JToken::Parse(text);
        ASSERT_NE(once, nullptr) << text;
        // The first write settles spacing and number forms, so later texts are compared with it
        // and not with the source. For example, the spaces in "[ [ ] ," are dropped once and
        // cannot reappear.
        std::string written = once->ToString();
        auto twice = JToken::Parse(written);
        ASSERT_NE(twice, nullptr) << written;
        EXPECT_EQ(twice->ToString(), written) << text;
        EXPECT_EQ(JToken::Parse(once->ToFormatString())->ToString(), written) << text;
    }
    // A double inside the single-precision range reads back as a float: fractions are single.
    auto wide = JToken::Parse("[123456789012345678901234567890]");
    // The 30-digit integer is held as a double and written with 15 significant digits. That text
    // has a fraction and fits a float, so the second parse keeps single precision and writes only
    // 7 digits.
    EXPECT_EQ(wide->ToString(), "[1.23456789012346E+29]");
    EXPECT_EQ(JToken::Parse(wide->ToString())->ToString(), "[1.234568E+29]");
}

TEST(JToken, RefusesDeepNestingAndFreesAnyDepth) {
    auto text = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    EXPECT_EQ(JToken::Parse(text(JsonReader::MaxDepth))->ToString(), text(JsonReader::MaxDepth));
    EXPECT_THROW(JToken::Parse(text(JsonReader::MaxDepth + 1)), JsonException);

    // A tree built in code may go deeper: it frees without recursion and refuses to be written.
    auto deep = Nested(200'000);
    EXPECT_THROW(deep->ToString(), JsonException);
    deep.reset();

    // A tree that holds itself fails when written instead of running forever.
    auto loop = std::make_shared<JArray>();
    loop->Add(loop);
    EXPECT_THROW(loop->ToString(), JsonException);
    // The array holds a shared pointer to itself, so its count could never reach zero. Clearing it
    // breaks the cycle and lets it be freed.
    loop->Clear();
}

TEST(JToken, ReadsEnumerationsFromNumbers) {
    enum class Kind { A = 0, B = 1 };
    EXPECT_EQ(JToken::Create(1)->AsEnum<Kind>(), Kind::B);
    // Text is not matched against enumerator names: "B" gives the default, nothing or an
    // exception, depending on the accessor family.
    EXPECT_EQ(JToken::Create("B")->OptEnum(Kind::A), Kind::A);
    EXPECT_EQ(JToken::Create("B")->GetEnum<Kind>(), std::nullopt);
    EXPECT_THROW(JToken::Create("B")->AsEnum<Kind>(), JInvalidTypeException);
}
