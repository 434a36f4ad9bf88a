// Reading time grows with the input in proportion: eight times the text may take about eight
// times as long, never the square of it. Timed as the best of a few runs, with a wide margin,
// since on a shared machine the larger text falls out of the caches.
#include "foundation/json/JToken.h"
#include "foundation/json/JsonReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

using namespace foundation::json;

namespace {

double BestSeconds(const std::string& text) {
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        JsonReader reader(text);
        while (reader.Read()) {
        }
        auto tree = JToken::Parse(text);
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

TEST(JsonReadTime, GrowsLinearlyWithTheInput) {
    const std::pair<const char*, std::function<std::string(int)>> shapes[] = {
        {"long string",
         [](int n) { return "[\"" + std::string(static_cast<size_t>(n) * 8, 'a') + "\\\\\"]"; }},
        {"many numbers",
         [](int n) {
             std::string text = "[";
             for (int i = 0; i < n; ++i) text += std::to_string(i) + ".5,";
             return text + "0]";
         }},
        {"many members",
         [](int n) {
             std::string text = "{";
             for (int i = 0; i < n; ++i) text += "\"k" + std::to_string(i) + "\":[{}],";
             return text + "\"end\":null}";
         }},
        {"nested arrays",
         [](int n) {
             std::string text;
             for (int i = 0; i < n / 1000; ++i)
                 text += std::string(900, '[') + std::string(900, ']') + ",";
             return "[" + text + "0]";
         }},
    };
    constexpr int small = 10'000;
    for (const auto& [name, make] : shapes) {
        const double one = BestSeconds(make(small));
        const double eight = BestSeconds(make(small * 8));
        EXPECT_LT(eight, 40 * std::max(one, 1e-4)) << name;  // the square would be 64
    }
}

}  // namespace
