// Damaged saves: thousands of mutations and truncations of valid streams must each end in a graph
// or a message, within the memory that the input could describe.
#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfSamples.h"
#include "engine/serial/NrbfWriter.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

using namespace engine::nrbf;

namespace {

constexpr int kCasesPerSample = 4000;

// What the graph holds, in elements and member slots.
std::size_t Size(const Graph& graph, const Value& root) {
    std::size_t total = 0;
    std::vector<Value> pending{root};
    std::set<const void*> seen;
    while (!pending.empty()) {
        Value value = std::move(pending.back());
        pending.pop_back();
        if (ObjectPtr object = value.AsObject()) {
            if (!seen.insert(object.get()).second) continue;
            total += object->Members().size();
            for (const Member& member : object->Members()) pending.push_back(member.value);
        } else if (ArrayPtr array = value.AsArray()) {
            if (!seen.insert(array.get()).second) continue;
            total += array->Elements().size();
            for (const Value& element : array->Elements()) pending.push_back(element);
        }
    }
    EXPECT_LE(seen.size(), graph.NodeCount());
    return total;
}

}  // namespace

TEST(NrbfFuzz, DamagedStreamsEndInAGraphOrAMessage) {
    std::mt19937 random(20240611);
    int accepted = 0;
    int refused = 0;
    for (auto& sample : nrbf_samples::All()) {
        const auto valid = *Write(sample.graph.Root());
        const int cases = valid.size() > 4096 ? kCasesPerSample / 40 : kCasesPerSample;
        for (int i = 0; i < cases; ++i) {
            std::vector<std::uint8_t> bytes = valid;
            for (int m = 1 + static_cast<int>(random() % 4); m > 0; --m)
                nrbf_samples::Mutate(bytes, random);

            auto graph = Read(bytes);
            if (!graph.Ok()) {
                ++refused;
                ASSERT_FALSE(graph.Error().empty());
                continue;
            }
            ++accepted;
            ASSERT_LE(Size(*graph, graph->Root()), bytes.size() * ReadLimits::kElementsPerByte)
                << sample.name << " case " << i;
            // Whatever is accepted, and can be written again, reads back the same.
            auto again = Write(graph->Root());
            if (!again.Ok()) continue;
            auto reread = Read(*again);
            ASSERT_TRUE(reread.Ok()) << sample.name << " case " << i << ": " << reread.Error();
            ASSERT_EQ(nrbf_samples::Canonical(reread->Root(), true),
                      nrbf_samples::Canonical(graph->Root(), true))
                << sample.name << " case " << i;
        }
    }
    // Both outcomes are exercised, or the mutations are not reaching the reader's checks.
    EXPECT_GT(accepted, 100);
    EXPECT_GT(refused, 10000);
}
