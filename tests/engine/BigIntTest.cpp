/*
 * Checks the whole numbers of unlimited size: reading and writing them as text, doubles and bytes,
 * then their arithmetic, comparison and copying. Most tests walk a table of inputs and expected
 * results, and the failure message names the input. Results too large for a built-in integer are
 * compared as decimal text or with another BigInt. The tests share no state and can run in any
 * order.
 */
#include "engine/core/BigInt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using engine::BigInt;

namespace {

// For literals known to be good: value() throws on a text that Parse refuses, so a mistyped
// literal fails its test instead of passing as some number.
BigInt Big(std::string_view text) { return BigInt::Parse(text).value(); }

}  // namespace

TEST(BigInt, ParsesOnlyPlainDecimalText) {
    // An expected nullopt means that the text is refused. Accepted texts come back in one plain
    // form, without a plus sign, leading zeros or a negative zero.
    const std::pair<std::string_view, std::optional<std::string_view>> cases[] = {
        {"0", "0"},
        {"-0", "0"},
        {"+17", "17"},
        {"0007", "7"},
        {"-123456789012345678901234567890", "-123456789012345678901234567890"},
        {"", std::nullopt},
        {"-", std::nullopt},
        {" 1", std::nullopt},
        {"1 2", std::nullopt},
        {"1,000", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"--1", std::nullopt},
    };
    for (auto [text, expected] : cases) {
        auto parsed = BigInt::Parse(text);
        ASSERT_EQ(parsed.has_value(), expected.has_value()) << text;
        if (parsed) {
            EXPECT_EQ(parsed->ToString(), *expected) << text;
        }
    }
}

TEST(BigInt, FromDoubleTruncatesTowardZeroAndRefusesNonFinite) {
    // The long results are exact values of doubles. 1e30 has no exact double, so the digits are
    // those of its nearest neighbour, and the literal -9007199254740993.0, which is -(2^53 + 1),
    // is already rounded to -2^53 before FromDouble sees it.
    const std::pair<double, std::string_view> cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {0.999, "0"},
        {-0.999, "0"},
        {2.5, "2"},
        {-2.5, "-2"},
        {1e18, "1000000000000000000"},
        {1e30, "1000000000000000019884624838656"},
        {-9007199254740993.0, "-9007199254740992"},
    };
    for (auto [value, text] : cases)
        EXPECT_EQ(BigInt::FromDouble(value)->ToString(), text) << value;
    EXPECT_FALSE(BigInt::FromDouble(std::nan("")));
    EXPECT_FALSE(BigInt::FromDouble(INFINITY));
    EXPECT_FALSE(BigInt::FromDouble(-INFINITY));
}

TEST(BigInt, ToDoubleRoundsToNearestEvenAndSaturates) {
    const std::pair<std::string_view, double> cases[] = {
        {"0", 0.0},
        {"-42", -42.0},
        {"9007199254740993", 9007199254740992.0},    // 2^53 + 1: tie, down to even
        {"9007199254740995", 9007199254740996.0},    // 2^53 + 3: tie, up to even
        {"18014398509481987", 18014398509481988.0},  // 2^54 + 3: above the tie, up
        {"-9007199254740995", -9007199254740996.0},
        {"1000000000000000019884624838656", 1e30},
    };
    for (auto [text, value] : cases) EXPECT_EQ(Big(text).ToDouble(), value) << text;
    // Past the largest double, up to the halfway point, still rounds down to it; from there on it
    // is infinite.
    const BigInt largest = (BigInt(2).Pow(53) - 1) * BigInt(2).Pow(971);
    const BigInt halfway = largest + BigInt(2).Pow(970);
    EXPECT_EQ(largest.ToDouble(), std::numeric_limits<double>::max());
    EXPECT_EQ((halfway - 1).ToDouble(), std::numeric_limits<double>::max());
    EXPECT_EQ(halfway.ToDouble(), INFINITY);
    EXPECT_EQ(BigInt(10).Pow(309).ToDouble(), INFINITY);
    EXPECT_EQ((-BigInt(10).Pow(400)).ToDouble(), -INFINITY);
}

TEST(BigInt, ByteArrayIsShortestTwosComplementLittleEndian) {
    // The top bit of the last byte is the sign. 127 fits in 7F, but 128 is 80, which alone would
    // read as -128, so a 00 follows it. In the same way -129 needs 7F FF, while -128 fits in one
    // byte.
    const std::pair<std::int64_t, std::vector<std::uint8_t>> cases[] = {
        {0, {0x00}},
        {1, {0x01}},
        {127, {0x7F}},
        {128, {0x80, 0x00}},
        {255, {0xFF, 0x00}},
        {256, {0x00, 0x01}},
        {-1, {0xFF}},
        {-128, {0x80}},
        {-129, {0x7F, 0xFF}},
        {-256, {0x00, 0xFF}},
        {std::numeric_limits<std::int64_t>::min(), {0, 0, 0, 0, 0, 0, 0, 0x80}},
    };
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(BigInt(value).ToByteArray(), bytes) << value;
        EXPECT_EQ(BigInt::FromByteArray(bytes), value) << value;
    }
    // No bytes at all also read as zero, although zero is written as one 00 byte.
    EXPECT_EQ(BigInt::FromByteArray({}), 0);
    // Longer than needed still reads as the same number.
    EXPECT_EQ(BigInt::FromByteArray(std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF}), -1);
    // The first number is 2^128, whose single set bit lies in the seventeenth byte.
    for (auto text :
         {"340282366920938463463374607431768211456", "-98765432109876543210987654321"}) {
        EXPECT_EQ(BigInt::FromByteArray(Big(text).ToByteArray()), Big(text)) << text;
    }
}

TEST(BigInt, ArithmeticTruncatesLikeBuiltInIntegers) {
    const std::tuple<std::int64_t, std::int64_t> pairs[] = {{7, 2}, {-7, 2}, {7, -2}, {-7, -2}};
    for (auto [a, b] : pairs) {
        // The built-in operators supply the expected values: -7 / 2 is -3 and -7 % 2 is -1, so the
        // remainder takes the sign of the dividend.
        EXPECT_EQ(BigInt(a) / b, a / b) << a << "/" << b;
        EXPECT_EQ(BigInt(a) % b, a % b) << a << "%" << b;
    }
    const BigInt large = Big("1000000000000000000000");
    EXPECT_EQ((large * large).ToString(), "1000000000000000000000000000000000000000000");
    EXPECT_EQ(large + (-large), 0);
    EXPECT_EQ((BigInt(5) - large).ToString(), "-999999999999999999995");
    EXPECT_EQ(BigInt(2).Pow(100).ToString(), "1267650600228229401496703205376");
    EXPECT_EQ(BigInt(-3).Pow(3), -27);
    EXPECT_EQ(BigInt(0).Pow(0), 1);
    EXPECT_EQ((-large).Abs(), large);
    // Division by zero throws, for a plain 0 as for a BigInt, where built-in integers would have
    // undefined behaviour.
    EXPECT_THROW(large / 0, std::domain_error);
    EXPECT_THROW(large % BigInt(), std::domain_error);
}

TEST(BigInt, ComparesAcrossSizesAndWithIntegers) {
    // About 10^20, beyond the 64-bit range of roughly 9.2 * 10^18 on either side, so ToInt64 has
    // to give nullopt for it.
    const BigInt large = Big("99999999999999999999");
    EXPECT_LT(-large, std::numeric_limits<std::int64_t>::min());
    EXPECT_GT(large, std::numeric_limits<std::int64_t>::max());
    EXPECT_LT(BigInt(-1), BigInt(0));
    EXPECT_EQ(BigInt(3) <=> 3, std::strong_ordering::equal);
    EXPECT_EQ(large.Sign(), 1);
    EXPECT_EQ((-large).Sign(), -1);
    EXPECT_EQ(BigInt().Sign(), 0);
    EXPECT_EQ(large.ToInt64(), std::nullopt);
    EXPECT_EQ(BigInt(-5).ToInt64(), -5);
}

TEST(BigInt, CopiesAndMovesKeepTheirOwnDigits) {
    BigInt a = Big("123456789012345678901234567890");
    BigInt b = a;
    // Changing the copy must not reach a, whose digits move on to c in the next line and are
    // checked there.
    b += 1;
    BigInt c = std::move(a);
    a = b;  // a moved-from value can be assigned again
    EXPECT_EQ(c.ToString(), "123456789012345678901234567890");
    EXPECT_EQ(a.ToString(), "123456789012345678901234567891");
    // This time the target already holds a large number, which the move has to replace.
    c = std::move(b);
    EXPECT_EQ(c, a);
}
