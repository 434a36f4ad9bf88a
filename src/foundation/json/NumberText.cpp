/*
 * Turns text into numbers and numbers into text without consulting the locale. The Parse functions
 * hand the exact text to std::from_chars and sort the outcome into a value, a range error or
 * invalid text. The numeric Read functions first trim the text and drop a plus sign, then fold
 * both kinds of failure into std::nullopt. The functions keep no state between calls.
 */
#include "foundation/json/NumberText.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace foundation::json::NumberText {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal exponent of the text's first significant digit, which tells an overflow from an
// underflow when the conversion reports a value out of range. Saturates far beyond any type.
long long Magnitude(std::string_view text) {
    constexpr long long limit = 1'000'000'000;
    std::size_t start = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    std::size_t dot = text.find('.', start);
    std::size_t end = text.find_first_of("eE", start);
    if (end == std::string_view::npos) end = text.size();
    if (dot == std::string_view::npos || dot > end) dot = end;
    std::size_t first = text.find_first_of("123456789", start);
    // The search for a digit may run into the exponent, so a hit at or after end means the
    // mantissa is all zeros.
    if (first == std::string_view::npos || first >= end) return 0;
    // For 123.4 the dot is at 3 and the first digit at 0, giving 2; for 0.001 the dot is at 1 and
    // the digit 1 at 4, giving -3.
    long long magnitude = first < dot ? static_cast<long long>(dot - first) - 1
                                      : -static_cast<long long>(first - dot);
    long long exponent = 0;
    if (end < text.size()) {
        std::size_t j = end + 1;
        bool negative = j < text.size() && text[j] == '-';
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
        for (; j < text.size() && IsDigit(text[j]); ++j) {
            // Stopping once the exponent reaches the limit keeps it below ten billion, well within
            // a long long, however many digits follow.
            if (exponent < limit) exponent = exponent * 10 + (text[j] - '0');
        }
        if (negative) exponent = -exponent;
    }
    return magnitude + exponent;
}

template <class T>
Parsed<T> ParseFloating(std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // On a range error from_chars still points past the whole number, so trailing characters make
    // the text invalid before the range is considered.
    if (end != text.data() + text.size() || text.empty()) return {};
    if (error == std::errc()) return {Status::Ok, value};
    if (error != std::errc::result_out_of_range) return {};
    // 1e400 has magnitude 400 and is too large for a double; 1e-400 has -400 and becomes zero, and
    // -1e-400 becomes negative zero.
    if (Magnitude(text) > 0) return {Status::OutOfRange, {}};
    bool negative = text.front() == '-';
    return {Status::Ok, negative ? -T(0) : T(0)};
}

template <class T>
Parsed<T> ParseInteger(std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // For int32, 2147483648 is OutOfRange but 2147483648x is Invalid, since this test comes first.
    // An unsigned T takes no minus sign, so -1 is Invalid there.
    if (end != text.data() + text.size() || text.empty()) return {};
    if (error == std::errc::result_out_of_range) return {Status::OutOfRange, {}};
    if (error != std::errc()) return {};
    return {Status::Ok, value};
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view space = " \t\n\v\f\r";
    std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// Drops one leading plus sign, which the strict parsers refuse, unless a second sign follows.
std::string_view Unsigned(std::string_view text) {
    // Without the check on the second character, "+-5" would be read as -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') {
        return text.substr(1);
    }
    return text;
}

template <class T, class Parse>
std::optional<T> Read(std::string_view text, Parse parse) {
    Parsed<T> parsed = parse(Unsigned(Trim(text)));
    if (parsed.status != Status::Ok) return std::nullopt;
    return parsed.value;
}

}  // namespace

Parsed<float> ParseFloat(std::string_view text) { return ParseFloating<float>(text); }
Parsed<double> ParseDouble(std::string_view text) { return ParseFloating<double>(text); }
Parsed<std::int32_t> ParseInt(std::string_view text) { return ParseInteger<std::int32_t>(text); }
Parsed<std::int64_t> ParseLong(std::string_view text) { return ParseInteger<std::int64_t>(text); }
Parsed<std::uint64_t> ParseULong(std::string_view text) {
    return ParseInteger<std::uint64_t>(text);
}

std::optional<std::int32_t> ReadInt(std::string_view text) {
    return Read<std::int32_t>(text, ParseInt);
}
std::optional<std::int64_t> ReadLong(std::string_view text) {
    return Read<std::int64_t>(text, ParseLong);
}
std::optional<float> ReadFloat(std::string_view text) { return Read<float>(text, ParseFloat); }
std::optional<double> ReadDouble(std::string_view text) { return Read<double>(text, ParseDouble); }

std::optional<bool> ReadBool(std::string_view text) {
    std::string lower(Trim(text));
    // Only ASCII letters are folded, so TRUE and True are read, but 1 and yes are not.
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

std::string General(double value, int digits) {
    // Handled apart because the G format would print NAN and INF.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // A float widened to double shows extra digits, 0.1f being about 0.10000000149, and seven
    // significant digits bring it back to 0.1.
    return fmt::format("{:.{}G}", value, digits);
}

}  // namespace foundation::json::NumberText
