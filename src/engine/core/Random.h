// The run's random numbers. Seeded by the engine, so that a seed and a script give one run.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 0) : generator_(seed) {}
    void Seed(uint64_t seed) { generator_.seed(seed); }

    // [0, 1)
    float Value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(generator_); }
    // [min, max) for whole numbers, as the phone's engine does; min when max <= min.
    int Range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(generator_);
    }
    // [min, max] for fractions.
    float Range(float min, float max) {
        if (max <= min) return min;
        return std::uniform_real_distribution<float>(min, max)(generator_);
    }
    uint64_t Next() { return generator_(); }
    std::mt19937_64& Generator() { return generator_; }

private:
    std::mt19937_64 generator_;
};

}  // namespace engine
