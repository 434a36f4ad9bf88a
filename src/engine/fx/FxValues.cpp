/*
 * Parses the authored text of effect values and evaluates gradients. Text is split into words,
 * which are read as one or two plain values for the ranges, or as time:value keys for a gradient.
 * ParseKeys keeps the keys in time order, and Sample depends on that order for its binary search.
 * The parsers return false on malformed text and write straight into the value they are given.
 */
#include "engine/fx/FxValues.h"

#include <algorithm>

namespace engine {

namespace {

// Needs at least one key, so the caller deals with an empty list first. Past the two end tests,
// time lies strictly between the first and last keys, so next is neither the first key nor the
// end.
template <class V, class Mix>
V Sample(const std::vector<std::pair<float, V>>& keys, float time, Mix mix) {
    if (time <= keys.front().first) return keys.front().second;
    if (time >= keys.back().first) return keys.back().second;
    // Two keys may share a time, which makes a jump. With keys 0:A 0.5:B 0.5:C 1:D, times just
    // below 0.5 approach B, while 0.5 itself gives C, because the search lands on D and steps back
    // one.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const auto& key) { return t < key.first; });
    auto previous = next - 1;
    const float span = next->first - previous->first;
    const float t = span > 0.0f ? (time - previous->first) / span : 0.0f;
    return mix(previous->second, next->second, t);
}

// Splits "a b c" on spaces, skipping runs of them.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
        size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\n') ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

bool ParseFloat(std::string_view text, float& out) { return detail::ParseFloats(text, &out, 1); }

template <class V, class One>
bool ParseKeys(std::vector<std::pair<float, V>>& keys, std::string_view text, One one) {
    // The old keys go before the text is checked, so after a failure the list holds only the keys
    // read up to the bad word.
    keys.clear();
    const auto words = Words(text);
    if (words.empty()) return false;
    // A lone word without a colon is a constant, stored as one key at time 0, which Sample then
    // returns for any time.
    if (words.size() == 1 && words[0].find(':') == std::string_view::npos) {
        V value{};
        if (!one(words[0], value)) return false;
        keys.emplace_back(0.0f, value);
        return true;
    }
    for (std::string_view word : words) {
        const size_t colon = word.find(':');
        if (colon == std::string_view::npos) return false;
        float time = 0;
        V value{};
        if (!ParseFloat(word.substr(0, colon), time) || !one(word.substr(colon + 1), value))
            return false;
        if (!keys.empty() && time < keys.back().first) return false;  // keys go forward in time
        keys.emplace_back(time, value);
    }
    return true;
}

bool ParseColor(std::string_view text, Color& out) {
    auto color = Color::FromHex(text);
    if (!color) return false;
    out = *color;
    return true;
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    if (keys_.empty()) return Color::White();
    return Sample(keys_, time, Color::Lerp);
}

namespace detail {

// "2" gives min 2 and max 2; "1 3" gives 1 and 3. The order is not checked, so "3 1" is kept as
// written, and Largest and Smallest compare the two themselves.
bool ParseMinMax(MinMax& value, std::string_view text) {
    const auto words = Words(text);
    if (words.empty() || words.size() > 2) return false;
    if (!ParseFloat(words[0], value.min)) return false;
    value.max = value.min;
    return words.size() == 1 || ParseFloat(words[1], value.max);
}

bool ParseMinMaxColor(MinMaxColor& value, std::string_view text) {
    const auto words = Words(text);
    if (words.empty() || words.size() > 2) return false;
    if (!ParseColor(words[0], value.min)) return false;
    value.max = value.min;
    return words.size() == 1 || ParseColor(words[1], value.max);
}

bool ParseGradient(Gradient& value, std::string_view text) {
    return ParseKeys(value.MutableKeys(), text, ParseColor);
}

}  // namespace detail

}  // namespace engine
