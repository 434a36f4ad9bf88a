// Base64 text of the save, and files written so that a failure at any step leaves the old file or
// the new one, never a mixture.
#pragma once

#include "engine/serial/Result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

std::string ToBase64(std::span<const uint8_t> bytes);
// The standard alphabet with padding, nothing else; nullopt for any other text.
std::optional<std::vector<uint8_t>> FromBase64(std::string_view text);

enum class WriteStep { Open, Write, Sync, Close, Rename };
// Answers true to make a step fail (tests of a failing disk).
using WriteFault = std::function<bool(WriteStep)>;

// Writes to a temporary file beside path, syncs it and renames it over path.
engine::Result<bool> WriteFileAtomically(const std::filesystem::path& path,
                                         std::span<const uint8_t> bytes,
                                         const WriteFault& fault = {});
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path);

}  // namespace framework
