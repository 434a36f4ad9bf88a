/*
 * Turns float samples into a WAV file with a fixed 44-byte header, and back again. Writing builds
 * the whole file in one string before saving it; reading loads the whole file, checks the header
 * and then decodes the samples. Both directions share the same header offsets and full scale, so
 * they must change together.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

namespace synth::WavFile {

namespace {

constexpr int kBitsPerSample = 16;
constexpr double kFullScale = 32767.0;

void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

uint32_t GetLittleEndian(const std::string& in, size_t at, int bytes) {
    // A sample that the header promises but the file lacks ends in this exception.
    if (at + bytes > in.size()) throw std::runtime_error("WAV file is cut short");
    uint32_t value = 0;
    // The cast to uint8_t comes first because char may be signed: a byte of 0xFF would otherwise
    // widen to 0xFFFFFFFF and spoil the higher bytes.
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<uint32_t>(static_cast<uint8_t>(in[at + i])) << (8 * i);
    return value;
}

}  // namespace

void Write(const Audio& audio, const std::filesystem::path& path) {
    // Bytes in one frame across all channels: stereo gives 2 * 16 / 8 = 4.
    const uint32_t blockAlign = audio.channels * kBitsPerSample / 8;
    const uint32_t dataBytes = static_cast<uint32_t>(audio.samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    PutLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);  // PCM
    PutLittleEndian(out, audio.channels, 2);
    PutLittleEndian(out, audio.sampleRate, 4);
    PutLittleEndian(out, audio.sampleRate * blockAlign, 4);
    PutLittleEndian(out, blockAlign, 2);
    PutLittleEndian(out, kBitsPerSample, 2);
    out += "data";
    PutLittleEndian(out, dataBytes, 4);
    for (float sample : audio.samples) {
        // Samples beyond full scale are clamped, not wrapped: 1.5 is stored as 32767, while 0.5
        // scales to 16383.5 and rounds to 16384.
        const double scaled =
            std::round(std::clamp(static_cast<double>(sample), -1.0, 1.0) * kFullScale);
        PutLittleEndian(out, static_cast<uint16_t>(static_cast<int16_t>(scaled)), 2);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

Audio Read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    const std::string in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The size test comes first so that the fixed offsets exist. The data chunk must start at byte
    // 36, so a file with another chunk before it is refused.
    if (in.size() < 44 || in.compare(0, 4, "RIFF") != 0 || in.compare(8, 8, "WAVEfmt ") != 0 ||
        in.compare(36, 4, "data") != 0 || GetLittleEndian(in, 20, 2) != 1 ||
        GetLittleEndian(in, 34, 2) != kBitsPerSample)
        throw std::runtime_error(path.string() + " is not a 16-bit PCM WAV file");
    Audio audio;
    audio.channels = static_cast<int>(GetLittleEndian(in, 22, 2));
    audio.sampleRate = static_cast<int>(GetLittleEndian(in, 24, 4));
    const uint32_t dataBytes = GetLittleEndian(in, 40, 4);
    audio.samples.resize(dataBytes / 2);
    for (size_t i = 0; i < audio.samples.size(); ++i) {
        const auto raw = static_cast<int16_t>(GetLittleEndian(in, 44 + 2 * i, 2));
        audio.samples[i] = static_cast<float>(raw / kFullScale);
    }
    return audio;
}

}  // namespace synth::WavFile
