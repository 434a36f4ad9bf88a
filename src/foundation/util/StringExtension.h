// Texts: validity, splitting to numbers, joining, full-width and half-width forms (StrUtil);
// parse tests, line cutting, formatting, patterns, reversal, re-encoding and compressed Base64
// (StringExtension); reversing and clearing a builder (StringBuilderExtension). Texts are UTF-8;
// a missing text is std::nullopt. The operations that count characters count UTF-16 code units.
#pragma once

#include "foundation/util/RegexUtil.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <locale>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

using Text = std::optional<std::string_view>;

namespace StrUtil {

// Not missing, and not empty once white space is trimmed from both ends.
bool IsValid(Text str);
// Two missing texts are equal; otherwise the texts compare byte for byte.
bool Equals(Text str1, Text str2);
// One number for each part, empty parts kept: std::invalid_argument for a part that is not a
// number (an empty one too), std::out_of_range for one beyond the type.
std::vector<int> SplitToInt(std::string_view str, char split);
std::vector<float> SplitToFloat(std::string_view str, char split);
// The text of each element, nothing for a missing one, with split between them.
std::string ArrayToString(const std::vector<std::optional<std::string>>& array,
                          std::string_view split);
// A space becomes U+3000 and U+0000 to U+007E move up by U+FEE0, control characters included.
std::string ToSBC(std::string_view input);
// U+3000 becomes a space and U+FF01 to U+FF5E move down by U+FEE0.
std::string ToDBC(std::string_view input);

}  // namespace StrUtil

namespace StringExtension {

bool IsNullOrEmpty(Text str);
bool IsNotNullOrEmpty(Text str);
// A whole number with optional white space around it and a leading sign.
bool IsInt(std::string_view str);
// std::invalid_argument for bad text, std::out_of_range for a number beyond 32 bits.
int ToInt(std::string_view str);
// A fraction with an optional exponent and "," group separators in the whole part.
bool IsFloat(std::string_view str);
float ToFloat(std::string_view str);
bool IsDouble(std::string_view str);
double ToDouble(std::string_view str);
bool In(Text str, const std::vector<std::optional<std::string>>& strs);
// The parts between carriage returns (U+000D); 0 for a missing or empty text.
int GetLines(Text str);
// From line startLine to the end, lines separated by endStr (the last without it).
std::string SubStringWithLine(std::string_view str, int startLine, std::string_view endStr);
std::string SubStringWithLine(std::string_view str, int startLine, int lines,
                              std::string_view endStr);

// "{0}", "{1}", ... replaced by the arguments.
template <class... A>
std::string Format(std::string_view format, const A&... args) {
    return fmt::format(fmt::runtime(format), args...);
}
std::string Format(std::string_view format, const std::vector<std::string>& args);
// The arguments formatted with the locale where a placeholder asks for it ("{0:L}").
template <class... A>
std::string Format(const std::locale& provider, std::string_view format, const A&... args) {
    return fmt::format(provider, fmt::runtime(format), args...);
}

bool IsMatch(Text str, std::string_view pattern);
bool IsMatch(Text str, const Regex& pattern);
// The first match; empty text when there is none or the text is missing.
std::string Match(Text str, std::string_view pattern);
std::string Match(Text str, const Regex& pattern);
// Only decimal digits.
bool IsNumber(Text str);
// Exactly one character from U+4E00 to U+9FA5.
bool IsChinese(Text str);

// The UTF-16 code units in reverse order; a surrogate pair comes out with its units swapped.
std::u16string Reverse(std::u16string_view str);
// The same for UTF-8 text: there a pair swapped can only be written as two U+FFFD.
std::string Reverse(std::string_view str);
// Encoded with oldEncode, converted to newEncode and decoded again.
std::string Encode(std::string_view str, std::string_view oldEncode, std::string_view newEncode);
// UTF-8 bytes, gzip, Base64; and back.
std::string Compress(std::string_view str);
// std::invalid_argument for text that is not Base64, std::runtime_error for bytes that are not
// gzip data.
std::string Decompress(std::string_view str);

}  // namespace StringExtension

namespace StringBuilderExtension {
void Reverse(std::u16string& builder);
template <class S>
void Clear(S& builder) {
    builder.clear();
}
}  // namespace StringBuilderExtension

}  // namespace foundation
