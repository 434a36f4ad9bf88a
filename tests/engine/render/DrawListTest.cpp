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
    // Their sequence numbers; none: 0, 1, 2 and so on.
    std::vector<uint32_t> sequences = {};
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
        {"numbers that do not rise",
         {{0, 2, 0}, {0, 1, 0}, {0, 2, 0}, {0, 1, 0}},
         {40, 30, 20, 10}},
        {"canvases, then sprites numbered below them",
         {{0, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0}, {0, 1, 0}},
         {100, 101, 102, 3, 4, 5}},
        {"stretches that rise but whose numbers mix",
         {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
         {10, 20, 15, 30}},
    };
    for (const SortCase& c : cases) {
        DrawList list;
        std::vector<SortKey> expected;
        const size_t n = c.keys.size();
        for (size_t i = 0; i < n; ++i) {
            SortKey key = c.keys[i];
            key.sequence = c.sequences.empty() ? static_cast<uint32_t>(i) : c.sequences[i];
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

// A list filled again keeps the placed vertices of its last filling only where they still lie:
// each filling's vertices must read back as what it was given, whatever came before.
TEST(DrawList, KeepsPlacedVerticesOnlyWhereTheLastFillingLeftThem) {
    // A quad of placed vertices, told apart by their colour.
    auto quad = [](uint32_t color) {
        return std::vector<DrawVertex>(4, DrawVertex{{}, color, {}});
    };
    const std::vector<DrawVertex> a = quad(1), b = quad(2), c = quad(3);
    std::vector<DrawVertex> twice = quad(4);
    twice.insert(twice.end(), 4, DrawVertex{{}, 4, {}});
    struct Add {
        const std::vector<DrawVertex>* vertices;
        uint64_t stamp;  // 0: drawn as a plain quad of its own, not placed
    };
    const std::vector<std::pair<const char*, std::vector<Add>>> fillings = {
        {"first", {{&a, 1}, {&b, 2}}},
        {"the same again", {{&a, 1}, {&b, 2}}},
        {"a new stamp at the front", {{&c, 3}, {&b, 2}}},
        {"one more in front moves the rest", {{&a, 1}, {&c, 3}, {&b, 2}}},
        {"a plain quad where a placed one lay", {{&b, 0}, {&c, 3}, {&b, 2}}},
        {"the stamp that lay there before it", {{&a, 1}, {&c, 3}, {&b, 2}}},
        // A shorter filling leaves the records of the commands it did not reach, though it wrote
        // over where their vertices lay.
        {"one command over where three lay", {{&twice, 4}}},
        {"the three again", {{&a, 1}, {&c, 3}, {&b, 2}}},
    };
    DrawList list;
    for (const auto& [what, adds] : fillings) {
        list.Clear();
        std::vector<uint32_t> expected;
        for (const Add& add : adds) {
            list.BeginCommand({}, nullptr, Material::Normal);
            const uint32_t color = add.vertices->front().color;
            if (add.stamp == 0) {
                const glm::vec2 corners[4] = {};
                list.AddQuad(corners, UvRect{}, color);
            } else {
                list.AddPlacedQuads(*add.vertices, add.stamp);
            }
            expected.insert(expected.end(), add.vertices->size() / 4 * 6, color);
        }
        std::vector<uint32_t> drawn;
        for (const DrawCommand& command : list.Commands()) {
            for (uint32_t k = 0; k < command.indexCount; ++k)
                drawn.push_back(list.Vertices()[list.Indices()[command.firstIndex + k]].color);
        }
        EXPECT_EQ(drawn, expected) << what;
    }
}

}  // namespace
}  // namespace engine
