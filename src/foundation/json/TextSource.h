// Where the JSON reader takes its characters from: one 16-bit code unit at a time, so that an
// escape and a surrogate pair arrive as the units they are. -1 marks the end.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace foundation::json {

class TextSource {
public:
    virtual ~TextSource() = default;
    // The next code unit, or -1 once the source is exhausted (and on every call after).
    virtual int Read() = 0;
};

// A UTF-8 text, decoded as it is read; malformed bytes read as U+FFFD.
class StringSource final : public TextSource {
public:
    explicit StringSource(std::string_view text);
    int Read() override;

private:
    std::string text;
    std::size_t position = 0;
    int pendingLowSurrogate = -1;
};

}  // namespace foundation::json
