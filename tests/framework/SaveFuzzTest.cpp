// The save loader against damaged saves: the fixture saves of a real game, read through the
// preference file as the game reads them, then thousands of mutated copies. Every copy is either
// refused or rebuilt; none may crash (the sanitizer build checks every byte touched). The long
// version is tools/tough/fuzz-save.
#include "app/Game.h"
#include "framework/save/Files.h"
#include "framework/save/SerializeManager.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> StoredSave(const fs::path& file) {
    const fs::path folder = fs::temp_directory_path() /
                            fmt::format("snack-fuzz-{}-{}", ::getpid(), file.stem().string());
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy_file(file, folder / engine::Preferences::kFileName);
    std::string text;
    {
        auto prefs = engine::Preferences::Open({folder});
        EXPECT_TRUE(prefs.Ok()) << prefs.Error();
        if (prefs.Ok()) text = (*prefs)->GetString("GameData");
    }
    fs::remove_all(folder);
    auto bytes = framework::FromBase64(text);
    EXPECT_TRUE(bytes) << file << " holds no Base64 save";
    return bytes.value_or(std::vector<uint8_t>{});
}

// One random change of the kinds that damage a file or trick a reader: a flipped bit, a byte or a
// 32-bit count set to an edge, a cut, a lost or a doubled run of bytes.
void Mutate(std::vector<uint8_t>& bytes, std::mt19937& random) {
    if (bytes.empty()) return;
    auto at = [&](size_t size) {
        return std::uniform_int_distribution<size_t>(0, size - 1)(random);
    };
    static constexpr std::array<uint8_t, 6> kBytes = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
    static constexpr std::array<uint32_t, 6> kCounts = {0,          1,          0x7FFFFFFF,
                                                        0x80000000, 0xFFFFFFFF, 0x00100000};
    switch (random() % 6) {
        case 0:
            bytes[at(bytes.size())] ^= static_cast<uint8_t>(1u << (random() % 8));
            break;
        case 1:
            bytes[at(bytes.size())] = kBytes[random() % kBytes.size()];
            break;
        case 2: {
            const uint32_t count = kCounts[random() % kCounts.size()];
            const size_t start = at(bytes.size());
            for (size_t i = 0; i < 4 && start + i < bytes.size(); ++i) {
                bytes[start + i] = static_cast<uint8_t>(count >> (8 * i));
            }
            break;
        }
        case 3:
            bytes.resize(at(bytes.size()));
            break;
        case 4: {
            const size_t start = at(bytes.size());
            const size_t length = std::min<size_t>(1 + random() % 64, bytes.size() - start);
            bytes.erase(bytes.begin() + start, bytes.begin() + start + length);
            break;
        }
        default: {
            const size_t start = at(bytes.size());
            const size_t length = std::min<size_t>(1 + random() % 64, bytes.size() - start);
            std::vector<uint8_t> run(bytes.begin() + start, bytes.begin() + start + length);
            bytes.insert(bytes.begin() + at(bytes.size()), run.begin(), run.end());
        }
    }
}

}  // namespace

TEST(SaveFuzz, DamagedSavesAreRefusedOrRebuiltNeverACrash) {
    engine::Runtime run(engine::Runtime::Options{{SNACK_TEST_ASSETS}, 1, true});
    app::RegisterAllTypes(run.Types());
    engine::Log::SetQuiet(true);
    std::vector<std::vector<uint8_t>> saves;
    for (const auto& entry : fs::directory_iterator(fs::path(SNACK_FIXTURES) / "saves")) {
        saves.push_back(StoredSave(entry.path()));
        ASSERT_TRUE(framework::SerializeManager::DeSerializeFromBytes(saves.back()))
            << entry.path() << " does not load as it stands";
    }
    ASSERT_GE(saves.size(), 3u);
    std::mt19937 random(20270104);
    int refused = 0, rebuilt = 0;
    constexpr int kMutations = 10000;
    for (int i = 0; i < kMutations; ++i) {
        std::vector<uint8_t> bytes = saves[i % saves.size()];
        for (int changes = 1 + static_cast<int>(random() % 3); changes > 0; --changes) {
            Mutate(bytes, random);
        }
        if (framework::SerializeManager::DeSerializeFromBytes(bytes)) {
            ++rebuilt;
        } else {
            ++refused;
        }
    }
    engine::Log::SetQuiet(false);
    // The damage reached the reader's checks, and some of it the rebuilding of the objects.
    EXPECT_GT(refused, kMutations / 10);
    EXPECT_GT(rebuilt, 0);
}
