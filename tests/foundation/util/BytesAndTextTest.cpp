/*
 * Pins down the byte, text, regular-expression, digest and gzip helpers by fixed inputs and
 * expected outputs. The plain tests need no engine runtime and share no state; those on files work
 * in a temporary folder of their own. Text compression is tested as a chain of gzip and Base64, so
 * bad input can fail at either stage with a different exception type. Many cases sit on limits:
 * empty input, numeric overflow, truncated data and characters outside ASCII.
 */
#include "foundation/util/ByteExtension.h"
#include "foundation/util/CompressUtil.h"
#include "foundation/util/StringExtension.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace foundation;
namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

TEST(ByteExtension, HexAndFixedWidthReads) {
    const Bytes bytes{0x01, 0xFF};
    EXPECT_EQ(ByteExtension::ToHex(0x0A), "0A");
    // This form puts a space after each byte, the last one included, while ToString puts a dash
    // only between bytes.
    EXPECT_EQ(ByteExtension::ToHexWithSpace(bytes), "01 FF ");
    EXPECT_EQ(ByteExtension::ToString(bytes, 0), "01-FF");
    EXPECT_EQ(ByteExtension::ToBase64String(Bytes{'M', 'a'}), "TWE=");
    EXPECT_EQ(ByteExtension::ToInt(Bytes{1, 0, 0, 0}, 0), 1);
    // Reading starts at index 1 and skips the 9; four 0xFF bytes are -1 in two's complement. The
    // case before it shows the low byte coming first.
    EXPECT_EQ(ByteExtension::ToInt(Bytes{9, 0xFF, 0xFF, 0xFF, 0xFF}, 1), -1);
    EXPECT_EQ(ByteExtension::ToChar(Bytes{0x41, 0x00}, 0), u'A');
    // Three bytes are too few for an int. A short array and a negative start index raise the same
    // exception type.
    EXPECT_THROW(ByteExtension::ToInt(Bytes{1, 0, 0}, 0), std::invalid_argument);
    EXPECT_THROW(ByteExtension::ToLong(Bytes(8), -1), std::invalid_argument);
}

TEST(ByteExtension, BitsTakeTheIndexModulo32) {
    EXPECT_TRUE(ByteExtension::GetBit(0x80, 7));
    // Index 32 wraps to bit 0, but 8 does not wrap: it lies above the byte, so it reads as false
    // and setting it changes nothing. Index 33 becomes 1, and 0xFF without bit 1 is 0xFD.
    EXPECT_TRUE(ByteExtension::GetBit(0x01, 32));
    EXPECT_FALSE(ByteExtension::GetBit(0xFF, 8));
    EXPECT_EQ(ByteExtension::SetBit(0, 8), 0);
    EXPECT_EQ(ByteExtension::ClearBit(0xFF, 33), 0xFD);
    EXPECT_EQ(ByteExtension::ReverseBit(0x01, 0), 0);
}

TEST(ByteExtension, DigestsByName) {
    const Bytes abc{'a', 'b', 'c'};
    EXPECT_EQ(ByteExtension::Hash(abc, "MD5")->size(), 16u);
    EXPECT_EQ(ByteExtension::ToHex(*ByteExtension::Hash(abc)),
              "A9993E364706816ABA3E25717850C26C9CD0D89D");  // SHA-1 by default
    // An unknown digest name gives an empty result, not an exception, so callers must test it
    // before dereferencing.
    EXPECT_FALSE(ByteExtension::Hash(abc, "NoSuchDigest"));
    // The MD5 text is in lower case, unlike the output of ToHex.
    EXPECT_EQ(MD5Util::GetMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MD5Util::GetMD5(abc), MD5Util::GetMD5("abc"));
}

TEST(StrUtil, NullsSplitsAndWidths) {
    // A missing string equals only another missing one; it is distinct from empty text.
    EXPECT_TRUE(StrUtil::Equals(std::nullopt, std::nullopt));
    EXPECT_FALSE(StrUtil::Equals(std::nullopt, ""));
    EXPECT_FALSE(StrUtil::IsValid("   "));
    // Spaces and a leading sign are accepted around each number. An empty field is an invalid
    // argument, while a number too large for int is out of range.
    EXPECT_EQ(StrUtil::SplitToInt("1, +2,-3", ','), (std::vector<int>{1, 2, -3}));
    EXPECT_THROW(StrUtil::SplitToInt("1,,3", ','), std::invalid_argument);
    EXPECT_THROW(StrUtil::SplitToInt("99999999999", ','), std::out_of_range);
    EXPECT_EQ(StrUtil::SplitToFloat("0.5|2", '|'), (std::vector<float>{0.5f, 2.0f}));
    // A missing entry contributes no text but keeps its separators, so positions survive.
    EXPECT_EQ(StrUtil::ArrayToString({"a", std::nullopt, "c"}, ";"), "a;;c");

    const std::string ascii = " Az~!09";
    // The shift is 0xFEE0: 0x41 becomes 0xFF21. A tab is shifted too, 0x09 to 0xFEE9, but that
    // value is not shifted back, so control characters do not survive the round trip.
    EXPECT_EQ(StrUtil::ToSBC("A"), "\uFF21");
    EXPECT_EQ(StrUtil::ToDBC(StrUtil::ToSBC(ascii)), ascii);
    EXPECT_EQ(StrUtil::ToSBC("\t"), "\uFEE9");
    EXPECT_EQ(StrUtil::ToDBC("\uFEE9"), "\uFEE9");
}

TEST(StringExtension, NumberTests) {
    // The last entry consists of digits only but exceeds the int range, so it does not count as an
    // int.
    const std::pair<std::string_view, bool> ints[] = {{" 42 ", true}, {"-7", true},
                                                      {"+3", true},   {"4.2", false},
                                                      {"", false},    {"9999999999", false}};
    for (auto [text, ok] : ints) EXPECT_EQ(StringExtension::IsInt(text), ok) << text;
    EXPECT_EQ(StringExtension::ToInt(" -7 "), -7);
    EXPECT_FLOAT_EQ(StringExtension::ToFloat("1,000.5"), 1000.5f);
    EXPECT_TRUE(StringExtension::IsDouble("1e300"));
    // 1e300 fits a double, but a float ends near 3.4e38.
    EXPECT_FALSE(StringExtension::IsFloat("1e300"));
    EXPECT_THROW(StringExtension::ToDouble("abc"), std::invalid_argument);
    EXPECT_THROW(StringExtension::ToDouble("1e999"), std::out_of_range);
}

TEST(StringExtension, LinesCountCarriageReturnsAndCutByTheSeparator) {
    // Carriage returns are counted, not line feeds: one of them gives 2, none gives 1, and empty
    // text gives 0.
    EXPECT_EQ(StringExtension::GetLines("a\r\nb"), 2);
    EXPECT_EQ(StringExtension::GetLines("a\nb"), 1);
    EXPECT_EQ(StringExtension::GetLines(""), 0);
    // Without a count the cut runs to the end of the text. The overload with a number before the
    // separator takes that many lines.
    EXPECT_EQ(StringExtension::SubStringWithLine("l0\nl1\nl2", 1, "\n"), "l1\nl2");
    EXPECT_EQ(StringExtension::SubStringWithLine("l0\nl1\nl2", 0, 2, "\n"), "l0\nl1");
    EXPECT_EQ(StringExtension::SubStringWithLine("one\r\ntwo", 1, "\r\n"), "two");
    EXPECT_THROW(StringExtension::SubStringWithLine("", 0, "\n"), std::invalid_argument);
    // Written as try and catch because the message is checked as well; FAIL() covers the case
    // where nothing is thrown.
    try {
        StringExtension::SubStringWithLine("a\nb", 1, 5, "\n");
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "startLine = 1,\tlines = 5,\t Line Count : 2.");
    }
}

TEST(StringExtension, PatternsAndFormatting) {
    EXPECT_EQ(StringExtension::Match("ab 123 45", R"(\d+)"), "123");
    EXPECT_FALSE(StringExtension::IsMatch(std::nullopt, R"(\d+)"));
    // The last entry holds Arabic-Indic digits, so any Unicode decimal digit counts, not only 0 to
    // 9.
    const std::pair<std::string_view, bool> numbers[] = {
        {"0123", true}, {"12a", false}, {"", false}, {"\u0663\u0664", true}};
    for (auto [text, ok] : numbers) EXPECT_EQ(StringExtension::IsNumber(text), ok) << text;
    EXPECT_TRUE(StringExtension::IsChinese("\u4e2d"));
    // The test accepts exactly one character; two Chinese characters already fail.
    EXPECT_FALSE(StringExtension::IsChinese("\u4e2d\u6587"));
    EXPECT_EQ(StringExtension::Format("{1}-{0}", "a", 2), "2-a");
    // A placeholder may be repeated, and the order in the pattern is free.
    EXPECT_EQ(StringExtension::Format("{0}{0}", std::vector<std::string>{"x"}), "xx");
}

TEST(RegexUtil, PatternsKeepTheirMeaning) {
    struct Case {
        const Regex& regex;
        std::string_view text;
        bool matches;
    };
    // The first literal contains one real backslash, which the pattern demands, so plain
    // "file.xml" fails. The month passes despite its trailing newline, because the end anchor also
    // matches just before a final one. The postcode row fails on its seventh digit.
    const Case cases[] = {
        {RegexUtil::RegexXml(), "my-file\\.xml", true},
        {RegexUtil::RegexXml(), "file.xml", false},
        {RegexUtil::RegexEmail(), "ünï@mail.example", true},
        {RegexUtil::RegexIpV4(), "192.168.1.255", true},
        {RegexUtil::RegexIpV4(), "256.1.1.1", false},
        {RegexUtil::RegexMonth(), "12\n", true},
        {RegexUtil::RegexPwdStrong(), "abcDEF12", true},
        {RegexUtil::RegexPwdStrong(), "abcdefgh", false},
        {RegexUtil::RegexUrl(), "http_://x", true},  // A-z takes in _ and ^
        {RegexUtil::RegexUrl(), "1://x", false},
        {RegexUtil::RegexHtml(), "<b>x</b>", true},
        {RegexUtil::RegexDoubleByte(), "abc", false},
        {RegexUtil::RegexTelephone(), "13912345678", true},
        {RegexUtil::RegexPostCode(), "1000001", false},
        {RegexUtil::RegexChineseIDShort(), "1234567x", true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.regex.IsMatch(c.text), c.matches) << c.text;
    // Catastrophic backtracking stops at the match limit instead of hanging.
    EXPECT_THROW(Regex("^(a+)+$").IsMatch(std::string(40, 'a') + "b"), std::runtime_error);
}

TEST(StringExtension, ReversalAndCompressionRoundTrips) {
    EXPECT_EQ(StringExtension::Reverse(std::string_view("abc")), "cba");
    // Reversal works on UTF-16 code units, not on characters: the surrogate pair D83D DE00 comes
    // back as DE00 D83D.
    EXPECT_EQ(StringExtension::Reverse(std::u16string_view(u"a\U0001F600")),
              (std::u16string{0xDE00, 0xD83D, u'a'}));
    for (std::string_view text : {"", "snack", "\u4e2d\u6587 \U0001F600 caf\u00e9"}) {
        EXPECT_EQ(StringExtension::Decompress(StringExtension::Compress(text)), text);
    }
    // The first text fails in the Base64 stage. "AAAA" is valid Base64 for three zero bytes, which
    // then fail as gzip data.
    EXPECT_THROW(StringExtension::Decompress("not base64!"), std::invalid_argument);
    EXPECT_THROW(StringExtension::Decompress("AAAA"), std::runtime_error);
    EXPECT_EQ(StringExtension::Encode("caf\u00e9", "UTF-8", "ISO-8859-1"), "caf\u00e9");
    EXPECT_EQ(ByteExtension::Decode(Bytes{0x41, 0x00}, "UTF-16LE"), "A");
}

TEST(CompressUtil, BytesRoundTrip) {
    // Covers no data at all, a long run that compresses well, and bytes at both ends of the value
    // range.
    for (const Bytes& bytes : {Bytes{}, Bytes(10000, 7), Bytes{0, 1, 2, 255}}) {
        EXPECT_EQ(CompressUtil::Decompress(CompressUtil::Compress(bytes)), bytes);
    }
    const auto gz = CompressUtil::Compress(Bytes{1, 2, 3});
    // Every gzip stream begins with the two bytes 1f 8b.
    EXPECT_EQ(gz[0], 0x1f);
    EXPECT_EQ(gz[1], 0x8b);
    EXPECT_THROW(CompressUtil::Decompress(Bytes{1, 2, 3}), std::runtime_error);
    // Gzip ends with an eight-byte trailer of checksum and length. Cutting six bytes damages only
    // that, and it must still count as an error.
    EXPECT_THROW(CompressUtil::Decompress(Bytes(gz.begin(), gz.end() - 6)), std::runtime_error);
}

struct Files : ::testing::Test {
    // The folder name joins the random seed and the test name, so tests of this fixture do not
    // share files.
    fs::path dir =
        fs::temp_directory_path() /
        ("compress-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        // Clears leftovers of an earlier run that used the same name, for example one that was
        // aborted before TearDown.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const fs::path& name, std::string_view text) {
        // Binary mode keeps line ends untouched, so sizes and digests match the given text on
        // every platform.
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    std::string Read(const fs::path& name) {
        std::ifstream in(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(Files, CompressAndDecompressBesideTheSource) {
    Write("data.txt", "snacks and shelves");
    CompressUtil::Compress(dir / "data.txt");
    ASSERT_TRUE(fs::exists(dir / "data.txt.gz"));
    // The source is changed after compression, so reading the first text again proves that
    // decompression replaced the existing file.
    Write("data.txt", "old");
    CompressUtil::Decompress(dir / "data.txt.gz");
    EXPECT_EQ(Read("data.txt"), "snacks and shelves");
    EXPECT_EQ(MD5Util::GetMD5FormFile(dir / "data.txt"), MD5Util::GetMD5("snacks and shelves"));

    // Names ending in ".gz" and names starting with a dot are skipped. The suffix check is
    // case-sensitive, so "upper.GZ" is compressed like any other file.
    Write("skip.gz", "x");
    Write(".hidden", "x");
    Write("upper.GZ", "x");
    for (auto name : {"skip.gz", ".hidden", "upper.GZ"}) CompressUtil::Compress(dir / name);
    EXPECT_FALSE(fs::exists(dir / "skip.gz.gz"));
    EXPECT_FALSE(fs::exists(dir / ".hidden.gz"));
    EXPECT_TRUE(fs::exists(dir / "upper.GZ.gz"));
}

TEST_F(Files, BadDataLeavesSourceAndTargetAlone) {
    Write("bad.txt.gz", "not gzip at all");
    // An existing target must survive a failed decompression, so the output may not be opened for
    // overwriting before the data has proved valid.
    Write("bad.txt", "keep me");
    EXPECT_THROW(CompressUtil::Decompress(dir / "bad.txt.gz"), std::runtime_error);
    EXPECT_EQ(Read("bad.txt"), "keep me");
    EXPECT_EQ(Read("bad.txt.gz"), "not gzip at all");

    Write("noextension", "raw");
    // A name without an extension is refused with a different exception type than bad data.
    EXPECT_THROW(CompressUtil::Decompress(dir / "noextension"), std::invalid_argument);
    EXPECT_EQ(Read("noextension"), "raw");
    EXPECT_THROW(MD5Util::GetMD5FormFile(dir / "missing"), fs::filesystem_error);
}

TEST_F(Files, AFolderIsListedOnce) {
    Write("a.txt", "A");
    Write("b.txt", "B");
    // The new archives must not be picked up by the same pass, or names such as "a.txt.gz.gz"
    // would appear.
    CompressUtil::Compress(dir);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    // Directory iteration has no defined order, so the names are sorted before the comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "a.txt.gz", "b.txt", "b.txt.gz"}));
}

}  // namespace
