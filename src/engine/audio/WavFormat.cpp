/*
 * Walks the chunks of a RIFF file, seeking from one header to the next, so the samples themselves
 * are not read. The format chunk has to come before the data chunk, because the frame count is the
 * data's byte size divided by the block size given in the format. The data chunk ends the walk
 * with the finished format; the other ways out return a text with the reason.
 */
#include "engine/audio/WavFormat.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

constexpr uint16_t FormatPcm = 1;
constexpr uint16_t FormatFloat = 3;
constexpr uint16_t FormatExtensible = 0xFFFE;

uint32_t U32(const unsigned char* bytes) {
    // Each byte is widened before its shift: a top byte of 0x80 or more, shifted by 24, would not
    // fit a signed int.
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
           uint32_t(bytes[3]) << 24;
}
uint16_t U16(const unsigned char* bytes) { return uint16_t(bytes[0] | bytes[1] << 8); }

}  // namespace

std::variant<WavFormat, std::string> ReadWavFormat(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::string("cannot be opened");
    std::error_code error;
    const auto fileSize = static_cast<int64_t>(std::filesystem::file_size(file, error));
    if (error) return std::string("cannot be opened");

    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
        std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
        return std::string("not a WAV file");
    }

    WavFormat format;
    uint16_t blockAlign = 0;
    bool haveFormat = false;
    int64_t offset = 12;
    // Each pass moves on by at least the 8 bytes of a chunk header, so the loop ends even on
    // chunks of size 0. The 64-bit offset has room for adding any 32-bit size.
    while (offset + 8 <= fileSize) {
        std::array<unsigned char, 8> header{};
        in.seekg(offset);
        if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) break;
        const int64_t size = U32(header.data() + 4);
        const int64_t body = offset + 8;

        if (std::memcmp(header.data(), "fmt ", 4) == 0) {
            std::array<unsigned char, 16> fmt{};
            // The first 16 bytes hold every field used here; the rest of a longer chunk is passed
            // over by the next seek.
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) {
                return std::string("its format chunk is cut short");
            }
            const uint16_t tag = U16(fmt.data());
            if (tag != FormatPcm && tag != FormatFloat && tag != FormatExtensible) {
                return std::string("its samples are compressed");
            }
            format.channels = U16(fmt.data() + 2);
            format.sampleRate = static_cast<int>(U32(fmt.data() + 4));
            blockAlign = U16(fmt.data() + 12);
            format.bitsPerSample = U16(fmt.data() + 14);
            if (format.channels == 0 || format.sampleRate == 0 || blockAlign == 0) {
                return std::string("its format chunk is empty");
            }
            haveFormat = true;
        } else if (std::memcmp(header.data(), "data", 4) == 0) {
            if (!haveFormat) return std::string("its samples come before their format");
            // A writer that never finished leaves the size too large: count what is there.
            const int64_t available = std::min(size, fileSize - body);
            // For 16-bit stereo a block is 4 bytes, so 176400 bytes give 44100 frames. A partial
            // last frame is dropped, and blockAlign was checked against zero with the format.
            format.frames = available / blockAlign;
            return format;
        }
        offset = body + size + (size & 1);  // chunks are padded to an even length
    }
    return std::string(haveFormat ? "it has no samples" : "it has no format chunk");
}

}  // namespace engine
