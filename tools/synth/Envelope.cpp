#include "Envelope.h"

#include <cmath>
#include <numbers>

namespace synth {

namespace {

// Rises from 0 at x = 0 to 1 at x = 1 with zero slope at both ends.
double HalfCosine(double x) { return 0.5 - 0.5 * std::cos(std::numbers::pi * x); }

double HeldLevel(const Envelope& envelope, double time) {
    if (time < envelope.attack) return HalfCosine(time / envelope.attack);
    // Three time constants within `decay` brings the level within 5% of the sustain level.
    const double settled = std::exp(-3.0 * (time - envelope.attack) / envelope.decay);
    return envelope.sustain + (1.0 - envelope.sustain) * settled;
}

}  // namespace

double Envelope::Level(double time, double gate) const {
    if (time <= 0.0 || time >= Length(gate)) return 0.0;
    if (time < gate) return HeldLevel(*this, time);
    return HeldLevel(*this, gate) * (1.0 - HalfCosine((time - gate) / release));
}

}  // namespace synth
