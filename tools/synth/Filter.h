// A two-pole state-variable filter: low-, high- or band-pass with a resonance. It stays stable
// for any cutoff below half the sample rate, so cutoffs may move while a note plays.
#pragma once

#include "Score.h"

namespace synth {

class Filter {
public:
    Filter(FilterMode mode, double resonance) : mode(mode), damping(1.0 / resonance) {}

    double Process(double input, double cutoff, double sampleRate);

private:
    FilterMode mode;
    double damping;
    double low = 0.0;
    double band = 0.0;
};

}  // namespace synth
