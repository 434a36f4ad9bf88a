/*
 * Converts between UTF-8 and UTF-16 units, and counts units without building them. The functions
 * that take UTF-8 pass it through Valid first, because the unchecked decoder needs well-formed
 * bytes; ToUtf8 replaces lone surrogates itself as it goes.
 */
#include "foundation/json/Utf16.h"

#include <utf8.h>

#include <iterator>

namespace foundation::json::utf16 {

namespace {

constexpr char32_t replacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Valid UTF-8, replacing what is not; the common valid case costs one scan and no copy.
std::string_view Valid(std::string_view text, std::string& storage) {
    // The result points into text or into storage, so both must outlive it; storage must come in
    // empty, as the replacement appends to it.
    if (utf8::is_valid(text.begin(), text.end())) return text;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(storage), replacement);
    return storage;
}

}  // namespace

std::u16string FromUtf8(std::string_view text) {
    std::string storage;
    std::string_view valid = Valid(text, storage);
    std::u16string units;
    // No UTF-8 sequence gives more units than it has bytes, so one reservation is enough.
    units.reserve(valid.size());
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::string ToUtf8(std::u16string_view units) {
    std::string text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t unit = units[i];
        if (unit < 0x80) {
            text.push_back(static_cast<char>(unit));
            continue;
        }
        char32_t codePoint = unit;
        if (IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            // For 0xD83D and 0xDE00 this is 0x10000 + 0xF400 + 0x200, or 0x1F600; the second unit
            // is then skipped.
            codePoint = 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            // A surrogate without its partner has no valid UTF-8 form.
            codePoint = replacement;
        }
        utf8::unchecked::append(codePoint, std::back_inserter(text));
    }
    return text;
}

std::size_t Length(std::string_view text) {
    std::string storage;
    std::string_view valid = Valid(text, storage);
    std::size_t length = 0;
    for (auto it = valid.begin(); it != valid.end();) {
        length += utf8::unchecked::next(it) >= 0x10000 ? 2 : 1;
    }
    return length;
}

}  // namespace foundation::json::utf16
