/*
 * Turns authored text into values for the field codecs. Trim and SplitFields return views into the
 * caller's text, so that text must outlive them. Colours are tried as hex first, then as plain
 * numbers through ParseFloats.
 */
#include "engine/types/Fields.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace engine {
namespace detail {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Empty fields are kept: "a;;b" gives three parts, and empty text gives one empty part.
std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        parts.push_back(
            Trim(text.substr(start, at == std::string_view::npos ? text.npos : at - start)));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

// Succeeds only when exactly count numbers use up the text; on failure out may already be partly
// written.
bool ParseFloats(std::string_view text, float* out, int count) {
    int parsed = 0;
    text = Trim(text);
    while (!text.empty() && parsed < count) {
        size_t end = 0;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) &&
               text[end] != ',') {
            ++end;
        }
        // strtof needs a terminated string, which a view does not guarantee.
        std::string item(text.substr(0, end));
        char* stop = nullptr;
        const float value = std::strtof(item.c_str(), &stop);
        if (item.empty() || stop != item.c_str() + item.size()) return false;
        out[parsed++] = value;
        text = text.substr(end);
        // A run of spaces and commas counts as one separator, so "1, 2" gives two numbers.
        while (!text.empty() &&
               (std::isspace(static_cast<unsigned char>(text.front())) || text.front() == ',')) {
            text.remove_prefix(1);
        }
    }
    return parsed == count && text.empty();
}

}  // namespace detail

bool FieldCodec<Color>::Parse(Color& value, std::string_view text, FieldContext&) {
    text = detail::Trim(text);
    if (auto hex = Color::FromHex(text)) {
        value = *hex;
        return true;
    }
    float parts[4] = {1, 1, 1, 1};
    // With "1 0 0" the four-number attempt fails, the three-number one succeeds, and parts[3]
    // keeps its 1.
    if (detail::ParseFloats(text, parts, 4) || detail::ParseFloats(text, parts, 3)) {
        value = {parts[0], parts[1], parts[2], parts[3]};
        return true;
    }
    return false;
}

}  // namespace engine
