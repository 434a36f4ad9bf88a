// A small fixed random sequence, so that noise and plucked strings sound the same on every build.
#pragma once

#include <cstdint>

namespace synth {

class Random {
public:
    explicit Random(uint64_t seed) : state(seed ? seed : 0x9E3779B97F4A7C15ull) {}

    // A value in [-1, 1).
    double Next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<double>(state >> 11) / static_cast<double>(1ull << 52) - 1.0;
    }

private:
    uint64_t state;
};

}  // namespace synth
