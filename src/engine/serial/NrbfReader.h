// Reads a binary object stream back into an object graph. The input is untrusted (a save can be
// damaged or edited), so every length, count and id is checked against what is left of it, inline
// records nest only so deep, and the arrays of one stream hold only so many elements. Anything
// wrong ends the read with a message that says what and at which byte.
#pragma once

#include "engine/serial/NrbfModel.h"
#include "engine/serial/Result.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine::nrbf {

struct ReadLimits {
    // Records written inside other records (not by reference).
    int maxDepth = 64;
    // Array elements in the whole stream; runs of nulls make elements cheap in bytes, so they are
    // also held to kElementsPerByte for each byte of input.
    std::size_t maxElements = std::size_t{1} << 22;
    static constexpr std::size_t kElementsPerByte = 64;
};

// The graph's root is the header's root record: an object, an array or a string.
Result<Graph> Read(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {});

}  // namespace engine::nrbf
