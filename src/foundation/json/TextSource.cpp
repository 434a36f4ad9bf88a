/*
 * Makes a well-formed copy of the text once, then decodes it one UTF-16 unit per Read, holding
 * back the second half of a surrogate pair for the next call.
 */
#include "foundation/json/TextSource.h"

#include <utf8.h>

#include <iterator>

namespace foundation::json {

StringSource::StringSource(std::string_view source) {
    // Read decodes with the unchecked functions, which need valid UTF-8, so bad bytes are replaced
    // here.
    if (utf8::is_valid(source.begin(), source.end())) {
        text = source;
    } else {
        utf8::replace_invalid(source.begin(), source.end(), std::back_inserter(text), 0xFFFD);
    }
}

int StringSource::Read() {
    // Checked before the end test, or a pair that closes the text would lose its second half.
    if (pendingLowSurrogate >= 0) {
        int unit = pendingLowSurrogate;
        pendingLowSurrogate = -1;
        return unit;
    }
    if (position >= text.size()) return -1;
    auto byte = static_cast<unsigned char>(text[position]);
    if (byte < 0x80) {
        ++position;
        return byte;
    }
    auto it = text.cbegin() + static_cast<std::ptrdiff_t>(position);
    char32_t codePoint = utf8::unchecked::next(it);
    position = static_cast<std::size_t>(it - text.cbegin());
    if (codePoint < 0x10000) return static_cast<int>(codePoint);
    // U+1F600 leaves 0xF600, which gives 0xD83D now and 0xDE00 on the next call.
    codePoint -= 0x10000;
    pendingLowSurrogate = static_cast<int>(0xDC00 + (codePoint & 0x3FF));
    return static_cast<int>(0xD800 + (codePoint >> 10));
}

}  // namespace foundation::json
