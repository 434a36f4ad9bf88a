// Measures and sets how loud a rendered sound is. Effects are matched by the loudness of their
// loudest moment, musics by their average, and nothing ever goes above the peak limit.
#pragma once

#include "Audio.h"

namespace synth::Loudness {

constexpr double kPeakLimit = 0.891;   // -1 dBFS: room for the player's own mixing
constexpr double kEffectLevel = 0.25;  // RMS of an effect's loudest window
constexpr double kMusicLevel = 0.14;   // RMS of a whole music, which sits under the effects
constexpr double kEffectWindowSeconds = 0.05;

double Peak(const Audio& audio);

// Root mean square of all samples.
double Rms(const Audio& audio);

// The largest root mean square of any window of `seconds` (hopping by a quarter window).
double LoudestWindowRms(const Audio& audio, double seconds);

// Scales to `level` as measured by `measured`, or less when the peak would pass the limit.
void Normalise(Audio& audio, double level, double measured);

}  // namespace synth::Loudness
