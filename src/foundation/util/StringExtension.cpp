/*
 * Checks, parses, splits, converts and packs UTF-8 texts. The number functions rest on two
 * parsers, ParseInt and ParseReal, which return nothing on bad input and set a flag when the
 * number was too large; the Is functions turn that into false, while the To and Split functions
 * pass it to BadNumber, which throws. Splitting into numbers or lines goes through SplitAt, whose
 * parts are views into the caller's text. Work on single characters converts to UTF-16 and back,
 * and pattern tests go to Regex.
 */
#include "foundation/util/StringExtension.h"

#include "foundation/json/Utf16.h"
#include "foundation/util/CompressUtil.h"
#include "foundation/util/TextEncoding.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace foundation {

namespace {

using json::utf16::FromUtf8;
using json::utf16::ToUtf8;

// Space and the characters from tab to carriage return, independent of the locale. Wider spaces
// such as U+3000 are several bytes in UTF-8 and are not trimmed.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<int> ParseInt(std::string_view text, bool& overflow) {
    overflow = false;
    text = Trim(text);
    // from_chars takes a minus sign but no plus sign, so " +42 " is reduced to "42" first.
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty() || text.starts_with('+') || (text.starts_with('-') && text.size() == 1)) {
        return std::nullopt;
    }
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Tested before the range error because from_chars runs past all the digits even when they
    // overflow. So "99999999999x" is not a number, while "99999999999" is an overflow.
    if (end != text.data() + text.size()) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        overflow = true;
        return std::nullopt;
    }
    if (error != std::errc()) return std::nullopt;
    return value;
}

// Digits with "," between groups of the whole part, a point, an exponent; no hex, inf or nan.
std::optional<double> ParseReal(std::string_view text, bool& overflow) {
    // Works in two passes: the loop checks the form and copies the text without its commas, then
    // strtod converts the copy. "1,234.5e2" becomes "1234.5e2" and gives 123450.
    overflow = false;
    text = Trim(text);
    std::string plain;
    bool digits = false, point = false, exponent = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == ',' && !point && !exponent && digits) {
            // A comma needs a digit somewhere before it, but group sizes are not checked: "1,23"
            // reads as 123.
            continue;
        } else if (c == '.' && !point && !exponent) {
            point = true;
        } else if ((c == 'e' || c == 'E') && digits && !exponent) {
            exponent = true;
        } else if ((c == '+' || c == '-') && (i == 0 || text[i - 1] == 'e' || text[i - 1] == 'E')) {
        } else {
            return std::nullopt;
        }
        // Signs arrive here through the empty branch above, whose condition is the whole test: a
        // sign may stand only at the start or right after the e.
        plain += c;
    }
    // digits comes first because back() needs a non-empty string, and a digit seen means one was
    // copied. The rest refuses unfinished exponents such as "1e" and "1e+".
    if (!digits || plain.back() == 'e' || plain.back() == 'E' || plain.back() == '+' ||
        plain.back() == '-') {
        return std::nullopt;
    }
    // strtod sets errno on a range error but does not clear it, so an old value would be misread
    // below.
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(plain.c_str(), &end);
    if (end != plain.c_str() + plain.size()) return std::nullopt;
    // ERANGE also reports numbers too close to zero. "1e-400" is therefore accepted as a tiny
    // value or zero, and only an infinite result counts as overflow.
    if (errno == ERANGE && std::isinf(value)) {
        overflow = true;
        return std::nullopt;
    }
    return value;
}

// Does not return, so callers may dereference their optional right after the call.
[[noreturn]] void BadNumber(std::string_view text, bool overflow) {
    if (overflow) throw std::out_of_range("value out of range: " + std::string(text));
    throw std::invalid_argument("not a number: '" + std::string(text) + "'");
}

// Keeps empty parts: "a,,b" gives "a", "" and "b", and an empty text gives one empty part. The
// views are valid only as long as the text is.
std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    // An empty separator would be found at every start without moving it on, and the loop would
    // not end.
    if (separator.empty()) return {text};
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) break;
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::string LineError(int startLine, int lines, size_t count) {
    return "startLine = " + std::to_string(startLine) + ",\tlines = " + std::to_string(lines) +
           ",\t Line Count : " + std::to_string(count) + ".";
}

}  // namespace

namespace StrUtil {

bool IsValid(Text str) { return str && !Trim(*str).empty(); }

bool Equals(Text str1, Text str2) {
    if (!str1) return !str2;
    return str2 && *str1 == *str2;
}

std::vector<int> SplitToInt(std::string_view str, char split) {
    std::vector<int> numbers;
    for (auto part : SplitAt(str, std::string_view(&split, 1))) {
        bool overflow = false;
        auto value = ParseInt(part, overflow);
        if (!value) BadNumber(part, overflow);
        numbers.push_back(*value);
    }
    return numbers;
}

std::vector<float> SplitToFloat(std::string_view str, char split) {
    std::vector<float> numbers;
    // Parts go through ToFloat, which takes commas as group separators: with ';' as split,
    // "1,000;2" gives 1000 and 2.
    for (auto part : SplitAt(str, std::string_view(&split, 1)))
        numbers.push_back(StringExtension::ToFloat(part));
    return numbers;
}

std::string ArrayToString(const std::vector<std::optional<std::string>>& array,
                          std::string_view split) {
    std::string text;
    for (size_t i = 0; i < array.size(); ++i) {
        // Written for every position after the first, so a missing element still shows: "a",
        // missing, "c" joined with "-" gives "a--c".
        if (i > 0) text += split;
        if (array[i]) text += *array[i];
    }
    return text;
}

std::string ToSBC(std::string_view input) {
    std::u16string units = FromUtf8(input);
    for (char16_t& c : units) {
        // Tested first because the space does not follow the fixed distance: 0x20 + 0xFEE0 is
        // 0xFF00, not U+3000. 'A', 0x41, becomes 0xFF21.
        if (c == u' ') {
            c = u'\u3000';
        } else if (c <= 0x7E) {
            c = static_cast<char16_t>(c + 0xFEE0);
        }
    }
    return ToUtf8(units);
}

std::string ToDBC(std::string_view input) {
    std::u16string units = FromUtf8(input);
    for (char16_t& c : units) {
        if (c == u'\u3000') {
            c = u' ';
        } else if (c >= 0xFF01 && c <= 0xFF5E) {
            // The reverse of the shift in ToSBC: 0xFF21 becomes 0x41, 'A'.
            c = static_cast<char16_t>(c - 0xFEE0);
        }
    }
    return ToUtf8(units);
}

}  // namespace StrUtil

namespace StringExtension {

bool IsNullOrEmpty(Text str) { return !str || str->empty(); }
bool IsNotNullOrEmpty(Text str) { return !IsNullOrEmpty(str); }

bool IsInt(std::string_view str) {
    bool overflow = false;
    // The flag is dropped, so a number too large for int is simply not an int here.
    return ParseInt(str, overflow).has_value();
}

int ToInt(std::string_view str) {
    bool overflow = false;
    auto value = ParseInt(str, overflow);
    if (!value) BadNumber(str, overflow);
    return *value;
}

bool IsFloat(std::string_view str) {
    bool overflow = false;
    auto value = ParseReal(str, overflow);
    return value && std::fabs(*value) <= std::numeric_limits<float>::max();
}

float ToFloat(std::string_view str) {
    bool overflow = false;
    auto value = ParseReal(str, overflow);
    // A double may hold what a float cannot, such as 1e39. Marking it as overflow raises
    // std::out_of_range and keeps the narrowing below within range.
    if (value && std::fabs(*value) > std::numeric_limits<float>::max()) overflow = true;
    if (!value || overflow) BadNumber(str, overflow);
    return static_cast<float>(*value);
}

bool IsDouble(std::string_view str) {
    bool overflow = false;
    return ParseReal(str, overflow).has_value();
}

double ToDouble(std::string_view str) {
    bool overflow = false;
    auto value = ParseReal(str, overflow);
    if (!value) BadNumber(str, overflow);
    return *value;
}

bool In(Text str, const std::vector<std::optional<std::string>>& strs) {
    return std::any_of(strs.begin(), strs.end(), [&](const std::optional<std::string>& s) {
        // A missing text is found only if the list has a missing element; an empty string does not
        // count as one.
        return s ? str && *str == *s : !str;
    });
}

int GetLines(Text str) {
    if (IsNullOrEmpty(str)) return 0;
    // Only carriage returns count: "a\r\nb" has 2 lines, "a\nb" has 1.
    return static_cast<int>(std::count(str->begin(), str->end(), '\r')) + 1;
}

std::string SubStringWithLine(std::string_view str, int startLine, std::string_view endStr) {
    if (str.empty()) throw std::invalid_argument("str is missing or empty");
    const auto parts = SplitAt(str, endStr);
    const int n = static_cast<int>(parts.size());
    if (startLine < 0 || startLine >= n) {
        throw std::out_of_range(LineError(startLine, n - startLine, parts.size()));
    }
    // The check above leaves at least one line, so the remaining count is valid for the other
    // overload.
    return SubStringWithLine(str, startLine, n - startLine, endStr);
}

std::string SubStringWithLine(std::string_view str, int startLine, int lines,
                              std::string_view endStr) {
    if (str.empty()) throw std::invalid_argument("str is missing or empty");
    const auto parts = SplitAt(str, endStr);
    const int n = static_cast<int>(parts.size());
    if (startLine < 0 || n < startLine + lines) {
        throw std::out_of_range(LineError(startLine, lines, parts.size()));
    }
    // Zero is refused as well: length would stay 0, and subtracting the separator's size below
    // would wrap around.
    if (lines <= 0) throw std::out_of_range("length is negative");
    size_t start = 0;
    for (int i = 0; i < startLine; ++i) start += parts[i].size() + endStr.size();
    size_t length = 0;
    for (int i = startLine; i < startLine + lines; ++i) length += parts[i].size() + endStr.size();
    // Takes off the separator counted after the last line, which leaves "bc" in that example. It
    // also evens out the text's final line, which has no separator.
    return std::string(str.substr(start, length - endStr.size()));
}

std::string Format(std::string_view format, const std::vector<std::string>& args) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    // Every argument is stored as a string, so a numeric placeholder such as "{0:d}" makes fmt
    // throw a format error.
    for (const auto& arg : args) store.push_back(arg);
    return fmt::vformat(format, store);
}

// Compiles the pattern on every call; for repeated use, keep a Regex and call the other overload.
bool IsMatch(Text str, std::string_view pattern) { return IsMatch(str, Regex(pattern)); }
bool IsMatch(Text str, const Regex& pattern) { return str && pattern.IsMatch(*str); }
std::string Match(Text str, std::string_view pattern) { return Match(str, Regex(pattern)); }
std::string Match(Text str, const Regex& pattern) {
    if (!str) return {};
    return pattern.Match(*str).value_or(std::string());
}

bool IsNumber(Text str) {
    if (IsNullOrEmpty(str)) return false;
    // The pattern is not anchored, so the first match must equal the whole text: "12a" yields "12"
    // and is refused.
    return RegexUtil::RegexNumber().Match(*str) == *str;
}

bool IsChinese(Text str) { return !IsNullOrEmpty(str) && RegexUtil::RegexChinese().IsMatch(*str); }

std::u16string Reverse(std::u16string_view str) { return std::u16string(str.rbegin(), str.rend()); }

// Reversing the bytes directly would break every character longer than one byte, hence the way
// through UTF-16.
std::string Reverse(std::string_view str) { return ToUtf8(Reverse(FromUtf8(str))); }

std::string Encode(std::string_view str, std::string_view oldEncode, std::string_view newEncode) {
    const std::string encoded = TextEncoding::Convert(str, "UTF-8", oldEncode);
    const std::string converted = TextEncoding::Convert(encoded, oldEncode, newEncode);
    return TextEncoding::Convert(converted, newEncode, "UTF-8");
}

std::string Compress(std::string_view str) {
    // Base64 makes the result usable as text, since gzip bytes are not valid UTF-8.
    return Base64::Encode(CompressUtil::Compress(
        std::span(reinterpret_cast<const uint8_t*>(str.data()), str.size())));
}

std::string Decompress(std::string_view str) {
    // Undoes the two steps of Compress in reverse order. The resulting bytes are returned as they
    // are, with no check that they form UTF-8.
    const auto bytes = CompressUtil::Decompress(Base64::Decode(str));
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace StringExtension

namespace StringBuilderExtension {
// Works in place, unlike the Reverse functions of StringExtension, which return a new text.
void Reverse(std::u16string& builder) { std::reverse(builder.begin(), builder.end()); }
}  // namespace StringBuilderExtension

}  // namespace foundation
