/*
 * Checks the pull reader that turns JSON text into a stream of tokens. ReadAll drives Read until
 * it returns false or raises, and renders every token with its value as one line, so a table row
 * can state both the tokens delivered and the error that stopped them. The tables cover valid
 * texts, number typing and malformed input. Separate tests cover the option switches, the nesting
 * limit, closing, and damaged UTF-8.
 */
#include "foundation/json/JsonException.h"
#include "foundation/json/JsonReader.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

using namespace foundation::json;

namespace {

// The suffixes u, f and d keep apart values that would print alike, such as a float and a double
// 1.5. Signed 32-bit and 64-bit integers have none because the token name, Int or Long, already
// tells them apart. A token without a value adds nothing.
std::string Describe(const JsonValue& value) {
    struct {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(bool b) const { return b ? ":true" : ":false"; }
        std::string operator()(std::int32_t v) const { return fmt::format(":{}", v); }
        std::string operator()(std::int64_t v) const { return fmt::format(":{}", v); }
        std::string operator()(std::uint64_t v) const { return fmt::format(":{}u", v); }
        std::string operator()(float v) const { return fmt::format(":{}f", v); }
        std::string operator()(double v) const { return fmt::format(":{}d", v); }
        std::string operator()(const std::string& v) const { return ":" + v; }
    } visit;
    return std::visit(visit, value);
}

// Indexed by the numeric value of JsonToken, so the order must match the enumeration. A token
// added there needs an entry at the same position here, or later names shift and the last one
// reads past the end.
constexpr std::string_view tokenNames[] = {"None",   "{",       "Name", "}",     "[",
                                           "]",      "Int",     "Long", "Float", "Double",
                                           "String", "Boolean", "Null"};

// Every token of the source, one per word, or the tokens so far and the error that ended them.
std::string ReadAll(std::string_view text, bool comments = true, bool singleQuotes = true) {
    JsonReader reader(text);
    // The switches are set before the first Read so that they apply to the whole text.
    reader.SetAllowComments(comments);
    reader.SetAllowSingleQuotedStrings(singleQuotes);
    std::string out;
    try {
        // A token is added only once Read has returned, so one whose Read raised does not appear
        // in the output.
        while (reader.Read()) {
            if (!out.empty()) out += ' ';
            out += tokenNames[static_cast<int>(reader.Token())];
            out += Describe(reader.Value());
        }
    } catch (const JsonException& e) {
        // The separator is skipped when no token came first, so such rows start directly with
        // "error:".
        out += out.empty() ? "" : " ";
        out += fmt::format("error: {}", e.what());
    }
    return out;
}

}  // namespace

TEST(JsonReader, ReadsTokensOfWellFormedTexts) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {" \t\r\n ", ""},
        {"[]", "[ ]"},
        {"{}", "{ }"},
        {R"({"a": [true, false, null], "b": {"c": "d"}})",
         "{ Name:a [ Boolean:true Boolean:false Null ] Name:b { Name:c String:d } }"},
        {R"(["", "x y"])", "[ String: String:x y ]"},
        // Two texts back to back come one after the other.
        {"{}[1]", "{ } [ Int:1 ]"},
        {"['a\"b']", "[ String:a\"b ]"},
        {R"(["\"\\\/\b\f\n\r\t\u0041\u00e9"])", "[ String:\"\\/\b\f\n\r\tAé ]"},
        {R"(["\ud83c\udf69"])", "[ String:\U0001F369 ]"},
        {"/* block ** */ [1 // line\n, 2]", "[ Int:1 Int:2 ]"},
    };
    for (auto [text, tokens] : cases) EXPECT_EQ(ReadAll(text), tokens) << text;
}

TEST(JsonReader, TypesNumbersByTheNarrowestFit) {
    // Integers take the first of 32-bit, 64-bit signed, 64-bit unsigned and double that holds
    // them. -2147483649 is one below the 32-bit minimum and so a Long, and 18446744073709551615 is
    // also a Long token but with an unsigned value. For fractions only the upper end matters:
    // 1e-60 becomes 0 as a float, 1e300 needs a double, and 1e400 fits neither.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"[0, -0, 2147483647]", "[ Int:0 Int:0 Int:2147483647 ]"},
        {"[-2147483649, 3000000000]", "[ Long:-2147483649 Long:3000000000 ]"},
        {"[18446744073709551615]", "[ Long:18446744073709551615u ]"},
        // Fractions read as single precision while they fit it.
        {"[1.5, 0.1, 1e2, -2.5E-3]", "[ Float:1.5f Float:0.1f Float:100f Float:-0.0025f ]"},
        {"[1.2345678901]", "[ Float:1.2345679f ]"},
        {"[1e-60]", "[ Float:0f ]"},
        {"[1e300]", "[ Double:1e+300d ]"},
        // An integer too long for 64 bits reads as a double.
        {"[123456789012345678901234567890]", "[ Double:1.2345678901234568e+29d ]"},
        {"[1e400]", "[ error: Number '1e400' is beyond the range of a double"},
        {"[1e+]", "[ error: Invalid number '1e+' in input string"},
    };
    for (auto [text, tokens] : cases) EXPECT_EQ(ReadAll(text), tokens) << text;
}

TEST(JsonReader, RefusesMalformedTexts) {
    // Messages show some tokens as character codes: 34 is the double quote and 93 the closing
    // bracket, while U+FFFF appears where the text has ended. How much is delivered first depends
    // on the kind of error. In "[truth]" the look-ahead fails on the word itself, so even the
    // bracket is lost. In "[1 2]" the 2 is a valid number in the wrong place, so Int:1 still comes
    // out.
    const std::pair<std::string_view, std::string_view> cases[] = {
        // A text is an object or an array at the top.
        {"true", "error: Invalid token 'True' in input string"},
        {"5 ", "error: Invalid token 'Number' in input string"},
        {"\"a\"", "error: Invalid token '34' in input string"},
        // Digits at the very end form no token yet; a single-step state fails there.
        {"5", ""},
        {"0", "error: Invalid character '\uFFFF' in input string"},
        {"[01]", "error: Invalid character '1' in input string"},
        {"[1.]", "error: Invalid character ']' in input string"},
        {"[-]", "error: Invalid character ']' in input string"},
        {"[.5]", "error: Invalid character '.' in input string"},
        {"[1,]", "[ Int:1 error: Invalid token '93' in input string"},
        {"[1 2]", "[ Int:1 error: Invalid token 'Number' in input string"},
        {R"({"a" 1})", "{ Name:a error: Invalid token 'Number' in input string"},
        {R"({1})", "{ error: Invalid token 'Number' in input string"},
        {R"(["\x"])", "[ error: Invalid character 'x' in input string"},
        {R"(["\u00g0"])", "[ error: Invalid character 'g' in input string"},
        {R"(["open)", "[ error: Input doesn't evaluate to proper JSON text"},
        {"[1", "error: Input doesn't evaluate to proper JSON text"},
        {"{\"a\":1", "{ Name:a error: Input doesn't evaluate to proper JSON text"},
        {"[truth]", "error: Invalid character 't' in input string"},
        {"[é]", "error: Invalid character 'é' in input string"},
        // The look-ahead finds a bad character in the Read that would return the value before it.
        {"[1]x", "[ Int:1 error: Invalid character 'x' in input string"},
    };
    for (auto [text, tokens] : cases) EXPECT_EQ(ReadAll(text), tokens) << text;
}

TEST(JsonReader, SwitchesOffCommentsAndSingleQuotes) {
    EXPECT_EQ(ReadAll("[/**/1]", false), "error: Invalid character '/' in input string");
    EXPECT_EQ(ReadAll("['a']", true, false), "error: Invalid character ''' in input string");
    // Comments are allowed here, but a slash may not directly follow a number. With a space
    // between them, as in "[1 // line", the comment is accepted.
    EXPECT_EQ(ReadAll("[1/**/]"), "error: Invalid character '/' in input string");
}

TEST(JsonReader, RefusesNestingBeyondTheLimit) {
    // Every level yields an opening and a closing token, so the deepest accepted text gives twice
    // MaxDepth tokens. One more level must raise.
    auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    auto count = [](const std::string& text) {
        JsonReader reader(text);
        int tokens = 0;
        while (reader.Read()) ++tokens;
        return tokens;
    };
    EXPECT_EQ(count(nested(JsonReader::MaxDepth)), 2 * JsonReader::MaxDepth);
    EXPECT_THROW(count(nested(JsonReader::MaxDepth + 1)), JsonException);
    // Depth is counted per text, so siblings never add up.
    EXPECT_EQ(count(nested(JsonReader::MaxDepth) + nested(JsonReader::MaxDepth)),
              4 * JsonReader::MaxDepth);
}

TEST(JsonReader, ClosesAtTheEndAndReadsNoMore) {
    JsonReader reader("[1]");
    // The end is not reported before reading starts, only once Read has run into it.
    EXPECT_FALSE(reader.EndOfInput());
    while (reader.Read()) {
    }
    EXPECT_TRUE(reader.EndOfInput());
    EXPECT_TRUE(reader.EndOfJson());
    // Calling Read again after the end is harmless and keeps returning false.
    EXPECT_FALSE(reader.Read());
    // The last token stays in place after the Read that found the end.
    EXPECT_EQ(reader.Token(), JsonToken::ArrayEnd);

    // The reader is given the source by reference, so the source is declared first and is
    // destroyed after it.
    StringSource source("[1, 2]");
    JsonReader early(source);
    EXPECT_TRUE(early.Read());
    // Closing stops the reader even though most of the text is still unread.
    early.Close();
    EXPECT_FALSE(early.Read());
    // A reader cannot be built without a source: the null pointer is refused on construction, not
    // at the first Read.
    EXPECT_THROW(JsonReader(std::unique_ptr<TextSource>()), std::invalid_argument);
}

TEST(JsonReader, ReadsMalformedUtf8AsReplacementCharacters) {
    // The byte 0xff never occurs in valid UTF-8. It becomes U+FFFD, and the string goes on instead
    // of raising.
    EXPECT_EQ(ReadAll("[\"a\xff\"]"), "[ String:a\uFFFD ]");
    // A lone surrogate escape has no UTF-8 form of its own.
    EXPECT_EQ(ReadAll(R"(["\ud800x"])"), "[ String:\uFFFDx ]");
}
