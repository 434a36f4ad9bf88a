// gzip in memory and on disk, Base64 text, and MD5 digests as text. A compressed file lies next
// to its source with ".gz" appended; decompressing writes the name without its extension.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

namespace Base64 {
// The standard alphabet, padded with "=", without line breaks.
std::string Encode(std::span<const uint8_t> bytes);
// std::invalid_argument for text that is not Base64.
std::vector<uint8_t> Decode(std::string_view text);
}  // namespace Base64

namespace CompressUtil {

std::vector<uint8_t> Compress(std::span<const uint8_t> inputBytes);
// std::runtime_error ("data error") when the bytes are not gzip data.
std::vector<uint8_t> Decompress(std::span<const uint8_t> inputBytes);

// A file: writes file.gz beside it, unless the file is hidden (its name starts with a dot) or
// its extension is exactly ".gz". A folder: each file directly in it, as listed once at the start.
void Compress(const std::filesystem::path& fileOrDir);
// A file: writes its content, decompressed, to its name without the extension. The target is
// replaced only once the whole content has been read, so bad data leaves no partial target,
// and a file without an extension, which would overwrite its own source, is refused with
// std::invalid_argument. A folder: each file directly in it, as listed once at the start.
void Decompress(const std::filesystem::path& fileOrDir);

}  // namespace CompressUtil

namespace MD5Util {
// 32 lower-case hexadecimal digits. The name is spelled so; the file must open for reading and
// writing.
std::string GetMD5FormFile(const std::filesystem::path& filePath);
std::string GetMD5(std::span<const uint8_t> bytes);
// Of the text's UTF-8 bytes.
std::string GetMD5(std::string_view str);
}  // namespace MD5Util

}  // namespace foundation
