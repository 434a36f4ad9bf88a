// The loudness shape of one note: attack, decay to a sustain level while the note is held,
// release after it. Attack and release are half-cosine ramps, so every note starts and ends at
// exactly zero and no note can click.
#pragma once

namespace synth {

struct Envelope {
    double attack = 0.005;  // seconds from silence to full level
    double decay = 0.1;     // seconds to settle from full level towards the sustain level
    double sustain = 0.7;   // level while the note is held, 0 to 1
    double release = 0.1;   // seconds from the level at the note's end to silence

    // The level at `time` seconds after the note starts, for a note held `gate` seconds.
    double Level(double time, double gate) const;

    // How long the note sounds in all: the held part and the release.
    double Length(double gate) const { return gate + release; }
};

}  // namespace synth
