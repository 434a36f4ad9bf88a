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

// Damages the bytes in place in one of six ways. An empty buffer is left alone, since at() needs
// at least one byte: with size 0 its upper bound would wrap round to the largest size_t.
void Mutate(std::vector<std::uint8_t>& bytes, std::mt19937& random) {
    static const std::uint32_t kInteresting[] = {
        0, 1, 0x7F, 0x80, 0xFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 1u << 22, 256, 2, 9, 13, 14};
    const auto at = [&] {
        return std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random);
    };
    if (bytes.empty()) return;
    switch (random() % 6) {
        case 0:
            bytes[at()] ^= static_cast<std::uint8_t>(1u << (random() % 8));
            break;
        case 1:
            bytes[at()] = static_cast<std::uint8_t>(random() % 20);
            break;  // a record type
        case 2:
            // at() is at most size - 1, so this drops at least one byte and may leave none, which
            // a following Mutate then passes over.
            bytes.resize(at());
            break;
        case 3: {
            const std::uint32_t value = kInteresting[random() % std::size(kInteresting)];
            const std::size_t pos = at();
            // Overwrites up to four bytes, lowest first, and stops at the end of the buffer. 256
            // goes in as 0, 1, 0, 0.
            for (std::size_t i = 0; i < 4 && pos + i < bytes.size(); ++i) {
                bytes[pos + i] = static_cast<std::uint8_t>(value >> (8 * i));
            }
            break;
        }
        case 4:
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at()),
                         static_cast<std::uint8_t>(random()));
            break;
        default: {
            // Repeat a piece, as a stream that was written twice over itself would.
            const std::size_t from = at();
            // Clipped to what is left after from; a length of 0 inserts nothing.
            const std::size_t length = std::min<std::size_t>(random() % 32, bytes.size() - from);
            // A separate copy, because vector::insert must not be given a range from the vector
            // itself.
            std::vector<std::uint8_t> piece(
                bytes.begin() + static_cast<std::ptrdiff_t>(from),
                bytes.begin() + static_cast<std::ptrdiff_t>(from + length));
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at()), piece.begin(),
                         piece.end());
        }
    }
}

// What the graph holds, in elements and member slots.
std::size_t Size(const Graph& graph, const Value& root) {
    // Walks with its own stack instead of recursion, so a long chain can't exhaust the call stack.
    // Nodes are told apart by address, which ends cycles and counts a shared node once. Null
    // elements count too, as they take up a slot.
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
    // The fixed seed repeats the same run of raw random numbers each time. All samples draw from
    // this one generator, so a change to one sample also changes the damage done to those after
    // it.
    std::mt19937 random(20240611);
    int accepted = 0;
    int refused = 0;
    for (auto& sample : nrbf_samples::All()) {
        const auto valid = *Write(sample.graph.Root());
        // Streams over 4096 bytes get 500 cases instead of 4000, which bounds the time spent on
        // them.
        const int cases = valid.size() > 4096 ? kCasesPerSample / 8 : kCasesPerSample;
        for (int i = 0; i < cases; ++i) {
            std::vector<std::uint8_t> bytes = valid;
            // One to four mutations, each applied on top of the last.
            for (int m = 1 + static_cast<int>(random() % 4); m > 0; --m) Mutate(bytes, random);

            auto graph = Read(bytes);
            if (!graph.Ok()) {
                ++refused;
                ASSERT_FALSE(graph.Error().empty());
                continue;
            }
            ++accepted;
            // Ties the graph's size to the damaged input's length, so a few bytes that claim a
            // huge array can't pass by being accepted.
            ASSERT_LE(Size(*graph, graph->Root()), bytes.size() * ReadLimits::kElementsPerByte)
                << sample.name << " case " << i;
            // Whatever is accepted, and can be written again, reads back the same.
            auto again = Write(graph->Root());
            // A graph that was read may still be refused by Write; only those it can write are
            // held to the round trip.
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
