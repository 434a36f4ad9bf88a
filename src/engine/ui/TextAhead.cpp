#include "engine/ui/TextAhead.h"

#include "engine/assets/Assets.h"
#include "engine/i18n/Localization.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

namespace {

// More than any one language's texts need at the sizes in use; the bytes the library keeps
// bound it as well.
constexpr size_t kMostGlyphs = 12000;

// The characters of the current language's texts, most frequent first; digits lead, since
// counters and prices show them everywhere.
std::vector<uint32_t> Characters(const Localization& texts) {
    std::unordered_map<uint32_t, size_t> counts;
    texts.ForEachText([&](std::string_view text) {
        for (size_t i = 0; i < text.size();) {
            const uint32_t cp = NextCodePoint(text, i);
            if (cp > ' ' && cp != 0xFFFD) ++counts[cp];
        }
    });
    std::vector<std::pair<size_t, uint32_t>> ranked;
    for (const auto& [cp, count] : counts) ranked.emplace_back(count, cp);
    for (uint32_t digit = '0'; digit <= '9'; ++digit) ranked.emplace_back(SIZE_MAX, digit);
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<uint32_t> out;
    std::set<uint32_t> seen;
    for (const auto& [count, cp] : ranked) {
        if (seen.insert(cp).second) out.push_back(cp);
    }
    return out;
}

// How many labels of the templates use each (size, outline ring) of glyph, most first; and the
// glyphs of the texts written into the templates themselves ("✓", "<"), which no text table
// holds, at the sizes their labels give them.
std::vector<std::pair<int, int>> GlyphSizes(const std::vector<std::filesystem::path>& folders,
                                            std::vector<GlyphRequest>& literal) {
    std::map<std::pair<int, int>, int> uses;
    std::set<std::tuple<uint32_t, int, int>> seen;
    std::error_code error;
    for (const std::filesystem::path& folder : folders) {
        for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (it->path().extension() != ".xml") continue;
            pugi::xml_document document;
            if (!document.load_file(it->path().c_str())) continue;
            for (const pugi::xpath_node& found : document.select_nodes("//Text")) {
                const pugi::xml_node label = found.node();
                TextStyle style;
                style.fontSize = label.attribute("fontSize").as_int(style.fontSize);
                if (!label.attribute("thicken").as_bool(true)) style.thicken = 0.0f;
                const bool outline = label.attribute("outline").as_bool(false);
                const int plain = GlyphGrowth(style, style.fontSize, false, false);
                const int ring = GlyphGrowth(style, style.fontSize, false, true);
                ++uses[{style.fontSize, plain}];
                if (outline) ++uses[{style.fontSize, ring}];
                const std::string_view text = label.attribute("text").as_string();
                for (size_t i = 0; i < text.size();) {
                    const uint32_t cp = NextCodePoint(text, i);
                    if (cp <= ' ' || cp == 0xFFFD) continue;
                    for (const int growth : {plain, outline ? ring : -1}) {
                        if (growth >= 0 && seen.insert({cp, style.fontSize, growth}).second)
                            literal.push_back({cp, style.fontSize, growth, GlyphPlain});
                    }
                }
            }
        }
    }
    std::vector<std::pair<int, std::pair<int, int>>> ranked;
    for (const auto& [size, count] : uses) ranked.emplace_back(count, size);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::pair<int, int>> out;
    for (const auto& [count, size] : ranked) out.push_back(size);
    return out;
}

void Plan(FontLibrary& fonts, const Localization& texts, const Assets& assets) {
    std::vector<std::filesystem::path> folders;
    for (const std::filesystem::path& root : assets.Roots()) {
        std::error_code error;
        if (std::filesystem::is_directory(root / "Prefabs", error))
            folders.push_back(root / "Prefabs");
    }
    fonts.RenderAhead([characters = Characters(texts), folders = std::move(folders)] {
        // The templates' own texts first, then every character at the most used size, then
        // each at the next: a pair's rank is the sum of its character's and its size's, so
        // frequent characters come early at every size and rare ones wait for the common sizes
        // to be done.
        std::vector<GlyphRequest> requests;
        const std::vector<std::pair<int, int>> sizes = GlyphSizes(folders, requests);
        const size_t ranks = characters.size() + sizes.size();
        for (size_t rank = 0; rank < ranks && requests.size() < kMostGlyphs; ++rank) {
            for (size_t s = 0; s <= rank && s < sizes.size(); ++s) {
                const size_t c = rank - s;
                if (c >= characters.size()) continue;
                requests.push_back({characters[c], sizes[s].first, sizes[s].second, GlyphPlain});
            }
        }
        if (requests.size() > kMostGlyphs) requests.resize(kMostGlyphs);
        return requests;
    });
}

}  // namespace

void RenderTextAhead(FontLibrary& fonts, Localization& texts, const Assets& assets) {
    Plan(fonts, texts, assets);
    texts.AddListener([&fonts, &texts, &assets] { Plan(fonts, texts, assets); });
}

}  // namespace engine
