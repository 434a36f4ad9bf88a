// Bytes as hexadecimal and Base64 text, fixed-width little-endian reads, digests by algorithm
// name, single bits, files and in-memory streams.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <span>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace foundation::ByteExtension {

using Bytes = std::span<const uint8_t>;

// Two upper-case digits a byte.
std::string ToHex(uint8_t b);
std::string ToHex(Bytes bytes);
// Each byte followed by one space, the last one too.
std::string ToHexWithSpace(Bytes bytes);
std::string ToBase64String(Bytes bytes);

// Little-endian reads from startIndex; std::invalid_argument when startIndex is negative or too
// few bytes follow it.
int32_t ToInt(Bytes bytes, int startIndex);
int64_t ToLong(Bytes bytes, int startIndex);
char16_t ToChar(Bytes bytes, int startIndex);
float ToFloat(Bytes bytes, int startIndex);
double ToDouble(Bytes bytes, int startIndex);
bool ToBoolean(Bytes bytes, int startIndex);
// The bytes from startIndex on, upper-case hexadecimal pairs joined by "-".
std::string ToString(Bytes bytes, int startIndex);
// The bytes in the named text encoding ("UTF-8", "UTF-16LE", "GB18030", ...) as UTF-8 text;
// std::invalid_argument for an unknown encoding or bytes that are not in it.
std::string Decode(Bytes bytes, std::string_view encoding);

// SHA-1 for an empty name; otherwise the digest the cryptography library knows by that name
// (MD5, SHA1, SHA256, ...); std::nullopt for a name it does not know.
std::optional<std::vector<uint8_t>> Hash(Bytes bytes, std::string_view hashName = {});

// Bits by index AND 31, so indices 8 to 31 lie outside the byte.
bool GetBit(uint8_t b, int index);
uint8_t SetBit(uint8_t b, int index);
uint8_t ClearBit(uint8_t b, int index);
uint8_t ReverseBit(uint8_t b, int index);

// Creates the file or replaces its content.
void Save(Bytes bytes, const std::filesystem::path& path);
// A stream over the same bytes: readable, writable within them, never growing. Reads and
// writes keep positions of their own.
class MemoryStream : public std::iostream {
public:
    explicit MemoryStream(std::span<uint8_t> bytes);

private:
    struct Buffer : std::streambuf {
        explicit Buffer(std::span<uint8_t> bytes);
        pos_type seekoff(off_type off, std::ios_base::seekdir dir,
                         std::ios_base::openmode which) override;
        pos_type seekpos(pos_type pos, std::ios_base::openmode which) override;
    };
    Buffer buffer_;
};
MemoryStream ToMemoryStream(std::span<uint8_t> bytes);

}  // namespace foundation::ByteExtension
