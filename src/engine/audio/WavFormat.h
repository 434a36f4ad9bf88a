// What a WAV file holds, read from its header alone: enough to know a clip's length without
// decoding it, which a silent run needs as much as a sounding one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

namespace engine {

struct WavFormat {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    int64_t frames = 0;  // one sample for each channel

    double Seconds() const { return sampleRate > 0 ? double(frames) / sampleRate : 0.0; }
};

// The format of a PCM WAV file, or why it cannot be played.
std::variant<WavFormat, std::string> ReadWavFormat(const std::filesystem::path& file);

}  // namespace engine
