// Byte-level checks: what the writer puts down, what the reader takes from streams that our writer
// does not produce itself, and what it refuses.
#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

using namespace engine::nrbf;

namespace {

// Assembles a stream by hand.
struct Bytes {
    // The stream built so far; the appending methods return *this, so a stream is written as one
    // chain in byte order.
    std::vector<std::uint8_t> data;

    Bytes& U8(std::uint8_t value) {
        data.push_back(value);
        return *this;
    }
    // Low byte first, as the format has it: I32(2) gives 02 00 00 00, and -1 gives FF four times
    // because the shift keeps the sign.
    Bytes& I32(std::int32_t value) {
        for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(value >> (8 * i)));
        return *this;
    }
    // Copies the double in the host's byte order, which agrees with I32 on a little-endian
    // machine.
    Bytes& F64(double value) {
        std::uint8_t raw[8];
        std::memcpy(raw, &value, 8);
        data.insert(data.end(), raw, raw + 8);
        return *this;
    }
    // The format stores a length seven bits to a byte, so a single byte is right up to 127 bytes
    // of text.
    Bytes& Str(std::string_view text) {
        U8(static_cast<std::uint8_t>(text.size()));  // short strings only
        data.insert(data.end(), text.begin(), text.end());
        return *this;
    }
    // Record 0, the id of the root, a header id of -1, then the version as major 1 and minor 0.
    Bytes& Header(std::int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    Bytes& Then(const Bytes& more) {
        data.insert(data.end(), more.data.begin(), more.data.end());
        return *this;
    }
};

// A runtime class "A" with one Int32 member "x" = 5, record id 1.
Bytes SmallClass(std::int32_t id = 1) {
    // In order: record 4, the id, the class name, one member and its name, member type 0
    // (primitive) with primitive type 8 (Int32), then the value itself.
    return Bytes().U8(4).I32(id).Str("A").I32(1).Str("x").U8(0).U8(8).I32(5);
}

// The smallest whole stream used here; record 11 ends it. The refusal cases append to it or change
// one of its parts.
Bytes Valid() { return Bytes().Header().Then(SmallClass()).U8(11); }

}  // namespace

// Objects and libraries draw on one run of ids: the root takes 1, its library 2 and the second
// slot 3. The second slot is written after the root, not inside it.
TEST(NrbfStream, WriterPutsDownTheRecordsOfTheFormat) {
    Graph graph;
    ObjectPtr root = graph.NewObject("Shop.Slot", "Game");
    ObjectPtr other = graph.NewObject("Shop.Slot", "Game");
    root->Add("id", 5);
    root->Add("next", MemberType::Class("Shop.Slot", "Game"), other);
    other->Add("id", 6);
    other->Add("next", MemberType::Class("Shop.Slot", "Game"), nullptr);
    auto bytes = Write(root);
    ASSERT_TRUE(bytes.Ok()) << bytes.Error();

    Bytes expected = Bytes().Header();
    expected.U8(12).I32(2).Str("Game");  // the library, before its first use
    expected.U8(5).I32(1).Str("Shop.Slot").I32(2).Str("id").Str("next");
    // Type codes come first (0 primitive, 4 class), then the details they call for: 8 for the
    // Int32, the class name with library 2 for "next". The last 2 is the library of the slot class
    // itself.
    expected.U8(0).U8(4).U8(8).Str("Shop.Slot").I32(2).I32(2);  // member types, library
    expected.I32(5).U8(9).I32(3);                               // id, then next by reference
    // Record 1 has the new object's id, then the id of an object whose layout was already given;
    // values follow with no names or types.
    expected.U8(1).I32(3).I32(1);  // the second slot reuses the first one's layout
    expected.I32(6).U8(10);        // and its next is null
    expected.U8(11);
    EXPECT_EQ(*bytes, expected.data);
}

TEST(NrbfStream, WriterRefusesValuesThatDoNotFitTheirDeclaration) {
    // Wraps a fill function into an object of one class, so that a case differs from the others
    // just in the members it adds.
    const auto object = [](auto fill) {
        auto o = std::make_shared<Object>("T", "Lib");
        fill(*o);
        return o;
    };
    // The graph accepts these members as they are added; the refusal comes from Write. The text
    // beside a case is a part of the message that must come back.
    const std::pair<ObjectPtr, std::string_view> cases[] = {
        {object([](Object& o) { o.Add("a", 1), o.Add("a", 2); }), "appears twice"},
        {object([](Object& o) { o.Add("a", MemberType::Primitive(PrimitiveType::Int64), 1); }),
         "primitive type"},
        {object([](Object& o) { o.Add("a", MemberType::Primitive(PrimitiveType::Int32), {}); }),
         "primitive type"},
        {object([](Object& o) { o.Add("a", MemberType::String(), 3); }), "string member"},
        {object([](Object& o) { o.Add("a", std::string("\xff")); }), "UTF-8"},
        {object([](Object& o) { o.Add("a", Decimal{"1e5"}); }), "not a decimal"},
        {object([](Object& o) { o.Add("a", char32_t{0xD800}); }), "Unicode character"},
        {object([](Object& o) { o.Add("a", MemberType::ObjectArray(), Array::Strings({})); }),
         "declared kind"},
        {object([](Object& o) {
             // Lengths 2 and 2 call for four elements, but three are given.
             o.Add("a",
                   std::make_shared<Array>(ArrayShape::Rectangular, std::vector<std::int32_t>{2, 2},
                                           std::vector<std::int32_t>{}, MemberType::Object(),
                                           std::vector<Value>(3)));
         }),
         "lengths do not match"},
        {object([](Object& o) { o.Add("a", MemberType::Class("X", ""), nullptr); }), "no library"},
    };
    for (const auto& [root, problem] : cases) {
        auto bytes = Write(root);
        ASSERT_FALSE(bytes.Ok()) << problem;
        EXPECT_NE(bytes.Error().find(problem), std::string::npos) << bytes.Error();
    }
    // A bare primitive cannot be the root, since a stream's root is named by a record id and a
    // primitive has none.
    EXPECT_FALSE(Write(Value(5)).Ok());
}

TEST(NrbfStream, ReaderTakesInlineRecordsForwardReferencesAndNullRuns) {
    Bytes stream = Bytes().Header();
    stream.U8(12).I32(2).Str("L");
    // Six members: an inline object, references to an object and to an array that come later, a
    // boxed number, and two strings left null.
    stream.U8(5).I32(1).Str("Root").I32(6);
    stream.Str("child").Str("later").Str("nums").Str("boxed").Str("a").Str("b");
    // Six type codes, one for each member. Just the class code 4 carries a detail, "Node" in
    // library 2; the final 2 is the library of Root.
    stream.U8(4).U8(2).U8(2).U8(2).U8(1).U8(1).Str("Node").I32(2).I32(2);
    // This record also defines the layout of Node under id 3, which the later object with id 4
    // refers back to.
    stream.U8(5).I32(3).Str("Node").I32(1).Str("v").U8(0).U8(8).I32(2).I32(7);  // inline
    stream.U8(9).I32(4);  // an object written further on
    stream.U8(9).I32(5);  // an array written further on
    // Record 8 boxes a primitive with its type, 6 for a double, because the member is declared as
    // a plain object and says nothing of the type.
    stream.U8(8).U8(6).F64(2.5);
    stream.U8(13).U8(2);  // a and b: two nulls in one record
    // Object 4 with the layout of object 3, and v = 9. It settles the reference made in "later".
    stream.U8(1).I32(4).I32(3).I32(9);
    // Array 5 with two elements of type Int32, the values 1 and 2.
    stream.U8(15).I32(5).I32(2).U8(8).I32(1).I32(2);
    stream.U8(11);
    auto graph = Read(stream.data);
    ASSERT_TRUE(graph.Ok()) << graph.Error();
    ObjectPtr root = graph->Root().AsObject();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->LibraryName(), "L");
    EXPECT_EQ(*root->Find("child")->AsObject()->Find("v")->Get<std::int32_t>(), 7);
    ObjectPtr later = root->Find("later")->AsObject();
    ASSERT_TRUE(later);
    EXPECT_EQ(later->ClassName(), "Node");
    EXPECT_EQ(*later->Find("v")->Get<std::int32_t>(), 9);
    EXPECT_EQ(root->Find("nums")->AsArray()->Elements(), (std::vector<Value>{1, 2}));
    EXPECT_EQ(*root->Find("boxed"), Value(2.5));
    EXPECT_TRUE(root->Find("a")->IsNull());
    EXPECT_TRUE(root->Find("b")->IsNull());
}

TEST(NrbfStream, ReaderRefusesDamagedStreamsSayingWhy) {
    // The largest length an I32 can state. The rectangular case uses it three times, and that
    // product, near 2 to the 93rd, does not fit in 64 bits, so a plain multiplication could wrap
    // to a small size.
    const std::int32_t huge = std::numeric_limits<std::int32_t>::max();
    // A hundred objects, each opened inside the member of the one before. The ids differ, so depth
    // is the sole reason to refuse.
    Bytes nested = Bytes().Header();
    for (int i = 1; i <= 100; ++i) nested.U8(4).I32(i).Str("N").I32(1).Str("n").U8(2);
    nested.U8(10);
    // Member "o" may be null but "i" is an Int32. A run of two nulls starts properly on "o" and
    // then runs over "i", which has no null.
    Bytes nullsOverPrimitive = Bytes().Header();
    nullsOverPrimitive.U8(4).I32(1).Str("A").I32(2).Str("o").Str("i").U8(2).U8(0).U8(8);
    nullsOverPrimitive.U8(13).U8(2);

    // The cases pair a stream with a part of the expected message. Length 1000 with no elements
    // behind it runs out of data, while the huge lengths must be refused for their size. Five
    // bytes of FF make a string length that still asks for more after its fifth byte.
    const std::pair<Bytes, std::string_view> cases[] = {
        {Bytes(), "truncated"},
        {Bytes(Valid()).U8(0), "trailing data"},
        {Bytes().U8(0).I32(1).I32(-1).I32(2).I32(0).U8(11), "format version"},
        {Bytes().Header().U8(0x99), "unexpected record type 153"},
        {Bytes().Header().U8(3).I32(1).Str("A").I32(0), "without member types"},
        {Bytes().Header(7).Then(SmallClass()).U8(11), "root record is missing"},
        {Bytes().Header().Then(SmallClass()).Then(SmallClass()).U8(11), "bad object id 1"},
        {Bytes().Header().U8(6).I32(1).U8(1).U8(0xC0).U8(11), "UTF-8"},
        {Bytes().Header().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF),
         "string length"},
        {Bytes().Header().U8(4).I32(1).Str("A").I32(1).Str("x").U8(0).U8(1).U8(2).U8(11),
         "bad boolean"},
        {Bytes().Header().U8(4).I32(1).Str("A").I32(1).Str("x").U8(0).U8(4).U8(11),
         "primitive type 4"},
        {Bytes().Header().U8(15).I32(1).I32(1000).U8(9).U8(11), "truncated"},
        {Bytes().Header().U8(15).I32(1).I32(huge).U8(9).U8(11), "arrays too large"},
        {Bytes().Header().U8(16).I32(1).I32(huge).U8(14).I32(huge).U8(11), "arrays too large"},
        {Bytes().Header().U8(7).I32(1).U8(2).I32(3).I32(huge).I32(huge).I32(huge).U8(2),
         "arrays too large"},
        {Bytes().Header().U8(4).I32(1).Str("A").I32(huge), "too many members"},
        {Bytes().Header().U8(16).I32(1).I32(2).U8(13).U8(3).U8(11), "past its end"},
        {nullsOverPrimitive, "covers a primitive"},
        {Bytes().Header().U8(4).I32(1).Str("A").I32(1).Str("s").U8(1).U8(9).I32(1).U8(11),
         "wrong kind"},
        {Bytes().Header().U8(4).I32(1).Str("A").I32(1).Str("o").U8(2).U8(9).I32(5).U8(11),
         "missing record 5"},
        {Bytes().Header().U8(8).U8(8).I32(1).U8(11), "primitive outside"},
        {Bytes().Header().U8(5).I32(1).Str("A").I32(0).I32(4).U8(11), "undeclared library"},
        {Bytes().Header().U8(4).I32(1).Str("A").I32(2).Str("x").Str("x"), "duplicate member"},
        {nested, "nested too deeply"},
    };
    // The unaltered stream must be accepted first; otherwise the cases derived from it could fail
    // for a reason they share.
    ASSERT_TRUE(Read(Valid().data).Ok());
    for (const auto& [stream, problem] : cases) {
        auto graph = Read(stream.data);
        ASSERT_FALSE(graph.Ok()) << problem;
        EXPECT_NE(graph.Error().find(problem), std::string::npos) << graph.Error();
        // The message must also tell where in the stream reading stopped.
        EXPECT_NE(graph.Error().find(" at byte "), std::string::npos) << graph.Error();
    }
}
