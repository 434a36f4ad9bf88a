/*
 * Turns byte spans into text, numbers, digests, files and streams. The numeric readers share one
 * bounds-checked template, and the hexadecimal forms of a span are built up from the single-byte
 * form. The free functions keep no state between calls. A MemoryStream holds read and write
 * pointers into the caller's bytes and copies nothing, so those bytes must outlive it.
 */
#include "foundation/util/ByteExtension.h"

#include "foundation/util/CompressUtil.h"
#include "foundation/util/TextEncoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <bit>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace foundation::ByteExtension {

namespace {

template <class T>
T Read(Bytes bytes, int startIndex) {
    // The bytes are copied in memory order, so the value is little-endian only on a little-endian
    // machine; elsewhere the build stops here.
    static_assert(std::endian::native == std::endian::little);
    // The size is compared with sizeof(T) first, so the subtraction after it cannot wrap below
    // zero. With 6 bytes and a 4-byte T, startIndex 2 is the last one accepted.
    if (startIndex < 0 || bytes.size() < sizeof(T) ||
        static_cast<size_t>(startIndex) > bytes.size() - sizeof(T)) {
        throw std::invalid_argument("startIndex");
    }
    T value;
    // startIndex need not be aligned for T, which a cast pointer would require.
    std::memcpy(&value, bytes.data() + startIndex, sizeof(T));
    return value;
}

}  // namespace

std::string ToHex(uint8_t b) { return fmt::format("{:02X}", b); }

std::string ToHex(Bytes bytes) {
    std::string text;
    for (uint8_t b : bytes) text += ToHex(b);
    return text;
}

std::string ToHexWithSpace(Bytes bytes) {
    std::string text;
    for (uint8_t b : bytes) text += ToHex(b) + ' ';
    return text;
}

std::string ToBase64String(Bytes bytes) { return Base64::Encode(bytes); }

int32_t ToInt(Bytes bytes, int startIndex) { return Read<int32_t>(bytes, startIndex); }
int64_t ToLong(Bytes bytes, int startIndex) { return Read<int64_t>(bytes, startIndex); }
char16_t ToChar(Bytes bytes, int startIndex) { return Read<char16_t>(bytes, startIndex); }
float ToFloat(Bytes bytes, int startIndex) { return Read<float>(bytes, startIndex); }
double ToDouble(Bytes bytes, int startIndex) { return Read<double>(bytes, startIndex); }
bool ToBoolean(Bytes bytes, int startIndex) { return Read<uint8_t>(bytes, startIndex) != 0; }

std::string ToString(Bytes bytes, int startIndex) {
    // A startIndex equal to the size passes and gives empty text, unlike in the numeric reads.
    if (startIndex < 0 || static_cast<size_t>(startIndex) > bytes.size()) {
        throw std::invalid_argument("startIndex");
    }
    std::string text;
    for (size_t i = static_cast<size_t>(startIndex); i < bytes.size(); ++i) {
        if (!text.empty()) text += '-';
        text += ToHex(bytes[i]);
    }
    return text;
}

std::string Decode(Bytes bytes, std::string_view encoding) {
    return TextEncoding::Convert(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), encoding,
        "UTF-8");
}

std::optional<std::vector<uint8_t>> Hash(Bytes bytes, std::string_view hashName) {
    const std::string name = hashName.empty() ? "SHA1" : std::string(hashName);
    // The lookup needs a terminated string, which a string_view does not promise; hence the copy
    // in name.
    const EVP_MD* md = EVP_get_digestbyname(name.c_str());
    if (!md) return std::nullopt;
    std::vector<uint8_t> digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, md, nullptr)) {
        return std::nullopt;
    }
    // The buffer was sized for the longest digest and is cut to the reported length, 20 bytes for
    // SHA-1.
    digest.resize(length);
    return digest;
}

// Index 33 reads bit 1, because 33 & 31 is 1. Index 8 gives false.
bool GetBit(uint8_t b, int index) { return (b >> (index & 31) & 1) != 0 && (index & 31) < 8; }
// For a masked index of 8 or more the cast drops the changed bit, so b comes back as it was; the
// same holds for the two functions below.
uint8_t SetBit(uint8_t b, int index) { return static_cast<uint8_t>(b | (1u << (index & 31))); }
uint8_t ClearBit(uint8_t b, int index) { return static_cast<uint8_t>(b & ~(1u << (index & 31))); }
uint8_t ReverseBit(uint8_t b, int index) { return static_cast<uint8_t>(b ^ (1u << (index & 31))); }

void Save(Bytes bytes, const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Both areas cover the same bytes, so a read sees what was written before it. With no overflow or
// underflow override, reaching the end stops the stream instead of growing it.
MemoryStream::Buffer::Buffer(std::span<uint8_t> bytes) {
    char* begin = reinterpret_cast<char*>(bytes.data());
    setg(begin, begin, begin + bytes.size());
    setp(begin, begin + bytes.size());
}

std::streambuf::pos_type MemoryStream::Buffer::seekoff(off_type off, std::ios_base::seekdir dir,
                                                       std::ios_base::openmode which) {
    const off_type size = egptr() - eback();
    auto target = [&](off_type current) -> off_type {
        const off_type base = dir == std::ios_base::beg   ? 0
                              : dir == std::ios_base::end ? size
                                                          : current;
        return base + off;
    };
    // Both targets are worked out and checked before either pointer moves, so a refused seek
    // changes nothing. With 10 bytes, -3 from the end gives 7.
    const off_type get = target(gptr() - eback());
    const off_type put = target(pptr() - pbase());
    if ((which & std::ios_base::in) && (get < 0 || get > size)) return pos_type(off_type(-1));
    if ((which & std::ios_base::out) && (put < 0 || put > size)) return pos_type(off_type(-1));
    if (which & std::ios_base::in) setg(eback(), eback() + get, egptr());
    if (which & std::ios_base::out) {
        // setp puts the write pointer back at the start, so pbump can then advance by the absolute
        // position.
        setp(pbase(), epptr());
        pbump(static_cast<int>(put));
    }
    return pos_type(which & std::ios_base::in ? get : put);
}

std::streambuf::pos_type MemoryStream::Buffer::seekpos(pos_type pos,
                                                       std::ios_base::openmode which) {
    return seekoff(off_type(pos), std::ios_base::beg, which);
}

// The base is built before buffer_, so it starts with no buffer. Attaching one in the body also
// clears the error state that the null buffer had set.
MemoryStream::MemoryStream(std::span<uint8_t> bytes) : std::iostream(nullptr), buffer_(bytes) {
    rdbuf(&buffer_);
}

MemoryStream ToMemoryStream(std::span<uint8_t> bytes) { return MemoryStream(bytes); }

}  // namespace foundation::ByteExtension
