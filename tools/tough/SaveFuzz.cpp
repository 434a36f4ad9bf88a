// Feeds the save decoder arbitrary bytes. It must refuse what it cannot read without crashing, and
// whatever it reads must write back and read again.
#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfWriter.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto graph = engine::nrbf::Read(std::span(data, size));
    if (!graph) return 0;
    auto bytes = engine::nrbf::Write(graph->Root());
    if (!bytes) return 0;
    if (!engine::nrbf::Read(*bytes)) __builtin_trap();  // we wrote what we cannot read
    return 0;
}
