/*
 * Converts bytes to and from strict Base64 text, and reads and replaces whole files.
 * WriteFileAtomically works on a temporary sibling, and path itself is touched only by the final
 * rename. Failures come back as nullopt or a Failure carrying the message, so nothing is logged
 * here.
 */
#include "framework/save/Files.h"

#include <openssl/evp.h>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace framework {

std::string ToBase64(std::span<const uint8_t> bytes) {
    // Each started group of three bytes takes four characters: 4 bytes give 4 * ((4 + 2) / 3) = 8.
    // EVP_EncodeBlock also writes a closing NUL, which lands on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                  static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(written));
    return text;
}

std::optional<std::vector<uint8_t>> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool alphabet = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (c == '=') {
            // Padding may stand only in the last two places, and the next branch refuses a letter
            // after it, as in "TQ=A".
            if (i + 2 < text.size()) return std::nullopt;
            ++padding;
        } else if (!alphabet || padding > 0) {
            return std::nullopt;
        }
    }
    std::vector<uint8_t> bytes(text.size() / 4 * 3);
    int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (decoded < 0 || static_cast<size_t>(decoded) < padding) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes: "TQ==" decodes to 3, less 2 for padding,
    // leaving the single byte of "M".
    bytes.resize(static_cast<size_t>(decoded) - padding);
    return bytes;
}

engine::Result<bool> WriteFileAtomically(const std::filesystem::path& path,
                                         std::span<const uint8_t> bytes, const WriteFault& fault) {
    auto fails = [&](WriteStep step) { return fault && fault(step); };
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    auto failure = [&](const char* step) {
        std::string message = std::string(step) + " " + temporary.string() + ": " +
                              (errno ? std::strerror(errno) : "failed");
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return engine::Failure{message};
    };
    // Cleared so that a step failed by the fault hook, which makes no system call, does not report
    // a stale error.
    errno = 0;
    int fd =
        fails(WriteStep::Open) ? -1 : ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return failure("cannot open");
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n =
            fails(WriteStep::Write) ? -1 : ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            ::close(fd);
            return failure("cannot write");
        }
        // A write may take fewer bytes than asked, so the loop goes on from where it stopped.
        done += static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    if (fails(WriteStep::Sync) || ::fsync(fd) != 0) {
        ::close(fd);
        return failure("cannot sync");
    }
    if (fails(WriteStep::Close)) {
        ::close(fd);
        return failure("cannot close");
    }
    if (::close(fd) != 0) return failure("cannot close");
    if (fails(WriteStep::Rename) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        return failure("cannot rename");
    }
    return true;
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace framework
