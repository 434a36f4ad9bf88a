/*
 * Packs and unpacks gzip data, converts Base64 and computes MD5 text. The file forms load a whole
 * file, run it through the in-memory form and write the result next to the source, which stays in
 * place. A directory is handled file by file, without its subdirectories. Each call sets up its
 * own zlib stream, so nothing is shared between calls.
 */
#include "foundation/util/CompressUtil.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace foundation {

namespace fs = std::filesystem;

namespace {

// Copies go in chunks of this many bytes.
constexpr size_t ChunkSize = 4096;
// windowBits for deflate and inflate that asks for a gzip header and trailer.
constexpr int GzipWindow = 15 + 16;

std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw fs::filesystem_error("cannot open", path, std::make_error_code(std::errc::io_error));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes beside the target and renames over it, so the target is the old or the whole new file.
void WriteWhole(const fs::path& target, std::span<const uint8_t> bytes) {
    // The temporary sits in the target's directory, so the rename stays within one file system.
    // For "a.gz" it is "a.gz.partial".
    fs::path temporary = target;
    temporary += ".partial";
    {
        // The inner scope closes the stream before the rename below.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            throw fs::filesystem_error("cannot create", temporary,
                                       std::make_error_code(std::errc::io_error));
        }
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Flushing brings out a late write error, such as a full disk, while the old target is
        // still untouched.
        if (!out.flush()) {
            // The file is closed first because some platforms refuse to remove an open one.
            out.close();
            fs::remove(temporary);
            throw fs::filesystem_error("cannot write", temporary,
                                       std::make_error_code(std::errc::io_error));
        }
    }
    fs::rename(temporary, target);
}

// The list is complete before any file is processed, so outputs created during the run are not
// picked up. Sorting is needed for a fixed order, as directory iteration has none.
std::vector<fs::path> FilesIn(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

void CompressFile(const fs::path& file) {
    // Reading comes before the name test, so an unreadable file raises even if its name would be
    // skipped.
    const auto bytes = ReadFile(file);
    const std::string name = file.filename().string();
    if (name.starts_with('.') || file.extension() == ".gz") return;
    fs::path target = file;
    // Appends to the full name: "a.txt" becomes "a.txt.gz", which DecompressFile turns back into
    // "a.txt".
    target += ".gz";
    WriteWhole(target, CompressUtil::Compress(bytes));
}

void DecompressFile(const fs::path& file) {
    const auto bytes = ReadFile(file);
    fs::path target = file;
    target.replace_extension();
    // Without an extension the target would be the source itself and would be overwritten. Any
    // extension is accepted; the content must still be gzip data.
    if (target == file) throw std::invalid_argument("no extension to remove: " + file.string());
    WriteWhole(target, CompressUtil::Decompress(bytes));
}

}  // namespace

namespace Base64 {

std::string Encode(std::span<const uint8_t> bytes) {
    // Four characters for each started group of three bytes: 4 bytes give 4 * (6 / 3) = 8. The
    // encoder also writes a terminating zero, which lands on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(written));
    return text;
}

std::vector<uint8_t> Decode(std::string_view text) {
    auto valid = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '+' || c == '/';
    };
    if (text.size() % 4 != 0) throw std::invalid_argument("not Base64: length");
    size_t padding = 0;
    // Counts at most two "=" at the end. An "=" anywhere else fails the character test below.
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    // EVP_DecodeBlock by itself tolerates white space around the text; this test rejects it.
    for (size_t i = 0; i < text.size() - padding; ++i) {
        if (!valid(text[i])) throw std::invalid_argument("not Base64: character");
    }
    std::vector<uint8_t> bytes(text.size() / 4 * 3);
    const int written =
        EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                        static_cast<int>(text.size()));
    if (written < 0) throw std::invalid_argument("not Base64");
    // The decoder counts padding as zero bytes, so they are cut off here: "TQ==" decodes to 3
    // bytes, less 2, leaving 1.
    bytes.resize(static_cast<size_t>(written) - padding);
    return bytes;
}

}  // namespace Base64

namespace CompressUtil {

std::vector<uint8_t> Compress(std::span<const uint8_t> inputBytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindow, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflate cannot start");
    }
    std::vector<uint8_t> output;
    stream.next_in = const_cast<Bytef*>(inputBytes.data());
    stream.avail_in = static_cast<uInt>(inputBytes.size());
    uint8_t chunk[ChunkSize];
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        stream.next_out = chunk;
        stream.avail_out = ChunkSize;
        // Z_FINISH is right from the first call because all the input is already present. While
        // the chunk is too small, deflate asks for another round, and Z_STREAM_END comes once the
        // trailer is out. Empty input still yields a header and trailer.
        status = deflate(&stream, Z_FINISH);
        if (status == Z_STREAM_ERROR) {
            deflateEnd(&stream);
            throw std::runtime_error("deflate failed");
        }
        // Only the filled part of the chunk is kept; the last round seldom fills it.
        output.insert(output.end(), chunk, chunk + (ChunkSize - stream.avail_out));
    }
    deflateEnd(&stream);
    return output;
}

std::vector<uint8_t> Decompress(std::span<const uint8_t> inputBytes) {
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindow) != Z_OK) throw std::runtime_error("inflate cannot start");
    std::vector<uint8_t> output;
    stream.next_in = const_cast<Bytef*>(inputBytes.data());
    stream.avail_in = static_cast<uInt>(inputBytes.size());
    uint8_t chunk[ChunkSize];
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        stream.next_out = chunk;
        stream.avail_out = ChunkSize;
        status = inflate(&stream, Z_NO_FLUSH);
        // No progress with no input left means the data ends before its gzip trailer. Without this
        // test cut-off or empty input would loop forever.
        const bool stuck = status == Z_BUF_ERROR && stream.avail_in == 0;
        if (status == Z_DATA_ERROR || status == Z_NEED_DICT || status == Z_MEM_ERROR ||
            status == Z_STREAM_ERROR || stuck) {
            // z_stream has no destructor, so zlib's memory must be released before the throw.
            inflateEnd(&stream);
            throw std::runtime_error("data error: not gzip data");
        }
        output.insert(output.end(), chunk, chunk + (ChunkSize - stream.avail_out));
    }
    inflateEnd(&stream);
    return output;
}

void Compress(const fs::path& fileOrDir) {
    if (!fs::is_directory(fileOrDir)) return CompressFile(fileOrDir);
    for (const auto& file : FilesIn(fileOrDir)) CompressFile(file);
}

void Decompress(const fs::path& fileOrDir) {
    if (!fs::is_directory(fileOrDir)) return DecompressFile(fileOrDir);
    // An exception from one file ends the loop; the files before it in sorted order are already
    // written.
    for (const auto& file : FilesIn(fileOrDir)) DecompressFile(file);
}

}  // namespace CompressUtil

namespace MD5Util {

std::string GetMD5(std::span<const uint8_t> bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    std::string text;
    // Two lower-case digits a byte, 32 characters in all, whereas ByteExtension::ToHex writes
    // upper case.
    for (unsigned int i = 0; i < length; ++i) text += fmt::format("{:02x}", digest[i]);
    return text;
}

// Hashes the string's bytes as they stand, without a terminator or a change of encoding.
std::string GetMD5(std::string_view str) {
    return GetMD5(std::span(reinterpret_cast<const uint8_t*>(str.data()), str.size()));
}

std::string GetMD5FormFile(const fs::path& filePath) {
    // Opening for both reading and writing makes a read-only file raise. This mode neither creates
    // a missing file nor empties an existing one.
    std::fstream file(filePath, std::ios::in | std::ios::out | std::ios::binary);
    if (!file) {
        throw fs::filesystem_error("cannot open for reading and writing", filePath,
                                   std::make_error_code(std::errc::permission_denied));
    }
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file),
                               std::istreambuf_iterator<char>()};
    return GetMD5(bytes);
}

}  // namespace MD5Util
}  // namespace foundation
