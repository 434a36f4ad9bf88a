#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct SortCase {
    const char* name;
    // Layer, order and depth of each command in the order it is added.
    std::vector<SortKey> keys;
    bool risingSequences = true;
};

// The commands of a frame come out in the order of their whole keys, however their runs of one
// sorting interleave.
TEST(DrawList, SortsCommandsIntoTheOrderOfTheirKeys) {
    const std::vector<SortCase> cases = {
        {"in order already", {{0, 0, 0}, {0, 0, 0}, {0, 1, 0}}},
        {"a canvas inside another that draws under it, then the rest of the outer one",
         {{0, 5, 0}, {0, 5, 0}, {0, 1, 0}, {0, 1, 0}, {0, 5, 0}, {0, 5, 0}}},
        {"two roots of one sorting around a window above them",
         {{0, 3, 0}, {1, 0, 0}, {1, 0, 0}, {0, 3, 0}, {0, -2, 0}, {0, 3, 0}}},
        {"sprites at depths between canvases",
         {{0, 0, 2.0f}, {0, 0, -1.0f}, {0, 0, 2.0f}, {0, 0, 0.5f}, {-1, 4, 0}}},
        {"numbers that do not rise", {{0, 2, 0}, {0, 1, 0}, {0, 2, 0}, {0, 1, 0}}, false},
    };
    for (const SortCase& c : cases) {
        DrawList list;
        std::vector<SortKey> expected;
        const size_t n = c.keys.size();
        for (size_t i = 0; i < n; ++i) {
            SortKey key = c.keys[i];
            key.sequence = static_cast<uint32_t>(c.risingSequences ? i : (n - i) * 10);
            expected.push_back(key);
            list.BeginCommand(key, nullptr, Material::Normal);
            list.AddIndex(list.AddVertex({}));  // each command knows its own first index
        }
        list.Sort();
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(list.Commands().size(), n) << c.name;
        for (size_t i = 0; i < n; ++i) {
            const DrawCommand& command = list.Commands()[i];
            EXPECT_EQ(command.key, expected[i]) << c.name << ", command " << i;
            // The command still points at the index it was given.
            EXPECT_EQ(list.Indices()[command.firstIndex], command.firstIndex) << c.name;
        }
    }
}

}  // namespace
}  // namespace engine
