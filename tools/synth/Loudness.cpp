/*
 * Measures interleaved samples in doubles and scales them in place by one gain, the caller
 * measuring the loudness first and handing it to Normalise.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>

namespace synth::Loudness {

double Peak(const Audio& audio) {
    double peak = 0.0;
    for (float sample : audio.samples) peak = std::max(peak, static_cast<double>(std::abs(sample)));
    return peak;
}

double Rms(const Audio& audio) {
    if (audio.samples.empty()) return 0.0;
    double sum = 0.0;
    for (float sample : audio.samples) sum += static_cast<double>(sample) * sample;
    return std::sqrt(sum / static_cast<double>(audio.samples.size()));
}

double LoudestWindowRms(const Audio& audio, double seconds) {
    const size_t window =
        std::max<size_t>(1, static_cast<size_t>(seconds * audio.sampleRate)) * audio.channels;
    if (audio.samples.size() <= window) return Rms(audio);
    // Dividing by the channel count and multiplying back keeps each hop on a frame boundary; a
    // mono window of 2205 samples hops by 551, and the floor of one frame keeps the loop moving.
    const size_t hop =
        std::max<size_t>(audio.channels, window / 4 / audio.channels * audio.channels);
    double loudest = 0.0;
    for (size_t start = 0; start + window <= audio.samples.size(); start += hop) {
        double sum = 0.0;
        for (size_t i = start; i < start + window; ++i)
            sum += static_cast<double>(audio.samples[i]) * audio.samples[i];
        loudest = std::max(loudest, std::sqrt(sum / static_cast<double>(window)));
    }
    return loudest;
}

void Normalise(Audio& audio, double level, double measured) {
    const double peak = Peak(audio);
    if (peak <= 0.0 || measured <= 0.0) return;
    // At level 0.25, measured 0.1 and peak 0.5 the gain is min(2.5, 1.782), so the peak limit
    // wins.
    const double gain = std::min(level / measured, kPeakLimit / peak);
    for (float& sample : audio.samples) sample = static_cast<float>(sample * gain);
}

}  // namespace synth::Loudness
