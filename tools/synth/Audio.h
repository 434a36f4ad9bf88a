// Rendered sound: interleaved samples between -1 and 1, one or two channels.
#pragma once

#include <cstddef>
#include <vector>

namespace synth {

struct Audio {
    int channels = 1;
    int sampleRate = 44100;
    std::vector<float> samples;

    size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
    double Seconds() const { return static_cast<double>(Frames()) / sampleRate; }
    float At(size_t frame, int channel) const { return samples[frame * channels + channel]; }
};

}  // namespace synth
