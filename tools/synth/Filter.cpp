/*
 * A state-variable filter whose `band` and `low` carry over between samples, so samples must come
 * in order.
 */
#include "Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

double Filter::Process(double input, double cutoff, double sampleRate) {
    // Keeps the tangent finite: at 44100 the cutoff stops at 19845, short of half the rate.
    const double limited = std::clamp(cutoff, 10.0, sampleRate * 0.45);
    const double g = std::tan(std::numbers::pi * limited / sampleRate);
    const double high = (input - (damping + g) * band - low) / (1.0 + damping * g + g * g);
    const double bandOut = g * high + band;
    const double lowOut = g * bandOut + low;
    band = g * high + bandOut;
    low = g * bandOut + lowOut;
    switch (mode) {
        case FilterMode::Low:
            return lowOut;
        case FilterMode::High:
            return high;
        case FilterMode::Band:
            return bandOut;
    }
    return lowOut;
}

}  // namespace synth
