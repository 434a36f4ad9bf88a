// Conversions between our UTF-8 text and the 16-bit code units that JSON escapes and the reader's
// lexer count in. Malformed input never fails: each bad byte or lone surrogate becomes U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace foundation::json::utf16 {

std::u16string FromUtf8(std::string_view text);
std::string ToUtf8(std::u16string_view units);
// The number of 16-bit units the text takes, which is what a padded column counts.
std::size_t Length(std::string_view text);

}  // namespace foundation::json::utf16
