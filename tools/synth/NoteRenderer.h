// Turns one note of one instrument into mono samples: the wave at the note's moving pitch,
// shaped by the instrument's filter and envelope. The result starts and ends at zero.
#pragma once

#include <cstdint>
#include <vector>

#include "Score.h"

namespace synth {

class NoteRenderer {
public:
    NoteRenderer(const Instrument& instrument, double sampleRate)
        : instrument(instrument), sampleRate(sampleRate) {}

    // `seed` picks the noise, so that two strikes of a drum are not the very same sound.
    std::vector<float> Render(const Note& note, double secondsPerBeat, uint64_t seed) const;

    // Samples the note takes, release included.
    size_t Frames(const Note& note, double secondsPerBeat) const;

private:
    const Instrument& instrument;
    double sampleRate;
};

}  // namespace synth
