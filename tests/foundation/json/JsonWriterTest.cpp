/*
 * Drives JsonWriter through sequences of write calls and compares the text it gathers, its error
 * messages and what reaches a caller's sink. InArray covers single values, since a bare value is
 * refused at the top level. The other tests hold one writer across several calls, because what a
 * call may write depends on the calls before it: a comma, a name, an end or nothing more. Refused
 * calls are checked for what they leave behind as well as for the exception.
 */
#include "foundation/json/JsonException.h"
#include "foundation/json/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

using namespace foundation::json;

namespace {

// The text of one array holding the written value.
template <class T>
std::string InArray(T value) {
    // The array is needed because a new writer with validation on refuses a value outside an array
    // or object. The overload of Write is picked by T, so the literal's suffix or cast at the call
    // decides which one runs.
    JsonWriter writer;
    writer.WriteArrayStart();
    writer.Write(value);
    writer.WriteArrayEnd();
    return writer.ToString();
}

}  // namespace

TEST(JsonWriter, WritesNumbersInTheInvariantGeneralFormat) {
    // Whole floating values get ".0", while integers stay bare. For float, 1234567 is written
    // plainly and 10000000 switches to an exponent; on the small side 0.0001 stays plain and
    // 0.00001 switches. A double keeps 15 significant digits, so 1/3 ends after fifteen threes.
    // The cast null pointer reaches a text overload, which writes null without quotes.
    const std::pair<std::string, std::string_view> cases[] = {
        {InArray(2.0), "[2.0]"},
        {InArray(1.5f), "[1.5]"},
        {InArray(0.1f), "[0.1]"},
        {InArray(1e20), "[1E+20]"},
        {InArray(10000000.0f), "[1E+07]"},
        {InArray(0.00001f), "[1E-05]"},
        {InArray(1234567.0f), "[1234567.0]"},
        {InArray(0.0001f), "[0.0001]"},
        {InArray(1.0 / 3), "[0.333333333333333]"},
        {InArray(-0.0), "[-0.0]"},
        {InArray(std::int32_t{-7}), "[-7]"},
        {InArray(std::int64_t{-9'000'000'000}), "[-9000000000]"},
        {InArray(std::numeric_limits<std::uint64_t>::max()), "[18446744073709551615]"},
        {InArray(true), "[true]"},
        {InArray(nullptr), "[null]"},
        {InArray(static_cast<const char*>(nullptr)), "[null]"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(JsonWriter, RefusesNumbersWithoutAJsonFormBeforeWritingThem) {
    const double bad[] = {std::nan(""), HUGE_VAL, -HUGE_VAL};
    for (double value : bad) {
        JsonWriter writer;
        writer.WriteArrayStart();
        // The first value makes a separator due before the next one. A writer that put the comma
        // down before checking the number would leave "[1," and fail the comparison with the text
        // taken before.
        writer.Write(1);
        std::string before = writer.ToString();
        EXPECT_THROW(writer.Write(value), JsonException) << value;
        // NaN and the infinities survive the cast to float, so this runs the float overload with
        // the same kinds of value.
        EXPECT_THROW(writer.Write(static_cast<float>(value)), JsonException) << value;
        EXPECT_EQ(writer.ToString(), before);
        // The text goes on as if the call was never made.
        writer.Write(2);
        writer.WriteArrayEnd();
        EXPECT_EQ(writer.ToString(), "[1,2]");
    }
}

TEST(JsonWriter, EscapesStringsByCodeUnit) {
    EXPECT_EQ(InArray("line\n\"q\" \\ é / \t\x7f\x01"),
              R"(["line\n\"q\" \\ \u00E9 / \t\u007F\u0001"])");
    // A character beyond 16 bits is written as its surrogate pair.
    EXPECT_EQ(InArray("\U0001F369"), R"(["\uD83C\uDF69"])");
    // The byte 0xFF can't occur in UTF-8, so it is replaced by U+FFFD and the write doesn't fail.
    EXPECT_EQ(InArray("bad\xff"), R"(["bad\uFFFD"])");
}

TEST(JsonWriter, RefusesCallsOutOfOrder) {
    using Step = std::function<void(JsonWriter&)>;
    const Step objectStart = [](JsonWriter& w) { w.WriteObjectStart(); };
    const Step arrayStart = [](JsonWriter& w) { w.WriteArrayStart(); };
    const Step name = [](JsonWriter& w) { w.WritePropertyName("a"); };
    const Step value = [](JsonWriter& w) { w.Write(5); };
    const Step objectEnd = [](JsonWriter& w) { w.WriteObjectEnd(); };
    const Step arrayEnd = [](JsonWriter& w) { w.WriteArrayEnd(); };
    // Each list is played until a step throws. Two messages exist for a misplaced value in an
    // object: a plain value gives "Can't add a value here", while opening an array there gives
    // "Expected a property".
    const struct {
        std::vector<Step> steps;
        std::string_view error;
    } cases[] = {
        {{value}, "Can't add a value here"},
        {{name}, "Can't add a property here"},
        {{objectStart, objectEnd, arrayStart}, "A complete JSON symbol has already been written"},
        {{objectStart, name, objectEnd}, "Can't close an object here"},
        {{arrayStart, name}, "Can't add a property here"},
        {{arrayStart, objectEnd}, "Can't close an object here"},
        {{objectStart, arrayEnd}, "Can't close an array here"},
        {{objectStart, value}, "Can't add a value here"},
        {{objectStart, arrayStart}, "Expected a property"},
        {{objectStart, name, name}, "Can't add a property here"},
    };
    for (const auto& c : cases) {
        JsonWriter writer;
        // Stays empty if no step throws, which then fails the comparison below, so a call that is
        // wrongly accepted is caught too.
        std::string error;
        try {
            for (const Step& step : c.steps) step(writer);
        } catch (const JsonException& e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.error);
    }
}

TEST(JsonWriter, WritesWhateverItIsToldWithoutValidation) {
    JsonWriter writer;
    // The order rules are switched off but separators still work: a comma comes before the name
    // because a value preceded it, and none comes between the name and its value.
    writer.SetValidate(false);
    writer.Write(1);
    writer.WritePropertyName("a");
    writer.Write(2);
    EXPECT_EQ(writer.ToString(), R"(1,"a":2)");
}

TEST(JsonWriter, LaysOutPrettyTextWithTabsAndPaddedNames) {
    JsonWriter writer;
    writer.SetPrettyPrint(true);
    writer.WriteObjectStart();
    // "long" sets the pad width to 4, so "b" gets three extra spaces before its colon. "empty"
    // then raises the width to 5. An empty object still puts its closing brace on a line of its
    // own.
    writer.WritePropertyName("long");
    writer.Write(1);
    writer.WritePropertyName("b");
    writer.WriteArrayStart();
    writer.Write(1);
    writer.Write(2);
    writer.WriteArrayEnd();
    writer.WritePropertyName("empty");
    writer.WriteObjectStart();
    writer.WriteObjectEnd();
    writer.WriteObjectEnd();
    // Names pad to the longest so far; earlier names are not re-aligned.
    EXPECT_EQ(writer.ToString(),
              "{\n\t\"long\" : 1,\n\t\"b\"    : [\n\t\t1,\n\t\t2\n\t],\n\t\"empty\" : {\n\t}\n}");

    JsonWriter wide;
    wide.SetPrettyPrint(true);
    // The indent value counts tabs per level, so the item at level one is preceded by two tabs and
    // the closing bracket by none.
    wide.SetIndentValue(2);
    wide.WriteArrayStart();
    wide.Write("é");
    wide.WriteArrayEnd();
    EXPECT_EQ(wide.ToString(), "[\n\t\t\"\\u00E9\"\n]");
}

TEST(JsonWriter, PadsNamesByCodeUnits) {
    JsonWriter writer;
    writer.SetPrettyPrint(true);
    writer.WriteObjectStart();
    // Width is taken from the code units before escaping. The pair counts 2 and é counts 1, giving
    // one space of padding; the escaped lengths of 12 and 6 would give six.
    writer.WritePropertyName("\U0001F369");  // two units
    writer.Write(1);
    writer.WritePropertyName("é");  // one unit
    writer.Write(2);
    writer.WriteObjectEnd();
    EXPECT_EQ(writer.ToString(), "{\n\t\"\\uD83C\\uDF69\" : 1,\n\t\"\\u00E9\"  : 2\n}");
}

TEST(JsonWriter, ResetStartsASecondText) {
    JsonWriter writer;
    writer.WriteObjectStart();
    writer.WriteObjectEnd();
    // Without this the next start would be refused, as a complete text has already been written.
    // It also empties the text, so the braces are gone from the result.
    writer.Reset();
    writer.WriteArrayStart();
    writer.Write("x");
    writer.WriteArrayEnd();
    EXPECT_EQ(writer.ToString(), R"(["x"])");
}

TEST(JsonWriter, WritesIntoTheCallersSink) {
    std::string builder = "prefix ";
    JsonWriter intoString(builder);
    intoString.SetPrettyPrint(true);
    intoString.WriteArrayStart();
    intoString.WriteArrayEnd();
    // No line break before the writer's own first character, whatever the sink held.
    EXPECT_EQ(builder, "prefix [\n]");
    // With a sink given, ToString has nothing to return; the text has to be read from the sink.
    EXPECT_EQ(intoString.ToString(), "");

    std::ostringstream stream;
    JsonWriter intoStream(stream);
    intoStream.WriteArrayStart();
    intoStream.Write(1.5);
    intoStream.WriteArrayEnd();
    EXPECT_EQ(stream.str(), "[1.5]");
}

TEST(JsonWriter, RefusesNestingBeyondTheLimit) {
    JsonWriter writer;
    for (int level = 0; level < JsonWriter::MaxDepth; ++level) writer.WriteArrayStart();
    EXPECT_THROW(writer.WriteArrayStart(), JsonException);
    // Closing exactly MaxDepth levels works only if the refused start didn't change the depth. The
    // size check adds that it wrote no bracket: one opening and one closing character per level.
    for (int level = 0; level < JsonWriter::MaxDepth; ++level) writer.WriteArrayEnd();
    EXPECT_EQ(writer.ToString().size(), 2u * JsonWriter::MaxDepth);
}
