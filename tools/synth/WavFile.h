// Reads and writes 16-bit PCM WAV files, the one format the game's mixer is given.
#pragma once

#include <filesystem>

#include "Audio.h"

namespace synth::WavFile {

// Throws std::runtime_error when the file cannot be written.
void Write(const Audio& audio, const std::filesystem::path& path);

// Reads what Write writes; throws std::runtime_error for anything else.
Audio Read(const std::filesystem::path& path);

}  // namespace synth::WavFile
