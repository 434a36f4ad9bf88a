/*
 * Sends the sample graphs through Write and Read and compares canonical text and bytes, and on
 * request stores the same samples on disk for a reader outside this program. Both tests get their
 * bytes from WriteOk, which reports a refused graph as a failure of the running test.
 */
#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfSamples.h"
#include "engine/serial/NrbfWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace engine::nrbf;

namespace {

// Uses EXPECT because ASSERT returns without a value, which a function with a result cannot do.
// After a failure the caller gets an empty stream.
std::vector<std::uint8_t> WriteOk(const Value& root) {
    auto bytes = Write(root);
    EXPECT_TRUE(bytes.Ok()) << bytes.Error();
    return bytes.Ok() ? *bytes : std::vector<std::uint8_t>{};
}

}  // namespace

TEST(Nrbf, SamplesSurviveARoundTripWithTheirSharingAndTypes) {
    for (auto& sample : nrbf_samples::All()) {
        auto bytes = WriteOk(sample.graph.Root());
        auto read = Read(bytes);
        ASSERT_TRUE(read.Ok()) << sample.name << ": " << read.Error();
        EXPECT_EQ(nrbf_samples::Canonical(read->Root(), true),
                  nrbf_samples::Canonical(sample.graph.Root(), true))
            << sample.name;
        // Writing what was read gives the same bytes: nothing is lost or reordered.
        EXPECT_EQ(WriteOk(read->Root()), bytes) << sample.name;
    }
}

// Writes the samples, with their canonical text, for tools/nrbf-check.sh.
TEST(Nrbf, SamplesForAnotherReader) {
    // An ordinary run skips this test, as it leaves files behind.
    const char* folder = std::getenv("SNACK_NRBF_SAMPLES");
    if (!folder) GTEST_SKIP() << "set SNACK_NRBF_SAMPLES to a folder to write the samples there";
    for (auto& sample : nrbf_samples::All()) {
        auto bytes = WriteOk(sample.graph.Root());
        // Binary mode keeps bytes equal to a newline from being translated on Windows.
        std::ofstream(std::filesystem::path(folder) / (sample.name + ".nrbf"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        std::ofstream(std::filesystem::path(folder) / (sample.name + ".json"))
            << nrbf_samples::Canonical(sample.graph.Root(), false);
    }
}
