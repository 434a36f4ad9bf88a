// The engine-backed store writes from its own thread, so these run in the threaded program.
#include "framework/save/EnginePreferenceStore.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <unistd.h>
#include <fstream>

using framework::EnginePreferenceStore;
namespace fs = std::filesystem;

namespace {

class PreferenceStoreThread : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  fmt::format("store-{}-{}", ::getpid(),
                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::shared_ptr<EnginePreferenceStore> Open() {
        auto store = EnginePreferenceStore::Open(folder_);
        EXPECT_TRUE(store.Ok()) << store.Error();
        return store.Ok() ? *store : nullptr;
    }

    fs::path folder_;
};

}  // namespace

TEST_F(PreferenceStoreThread, ValuesOfEveryTypeComeBackFromTheDiskAfterAReopen) {
    {
        auto store = Open();
        ASSERT_TRUE(store);
        EXPECT_EQ(store->Folder(), folder_);
        EXPECT_EQ(store->GetString("missing", "fallback"), "fallback");
        EXPECT_FALSE(store->HasKey("missing"));

        store->SetString("save", "AAEAAAD/////");
        store->SetString("gone", "soon");
        store->Preferences().SetInt("level", 12);
        store->Preferences().SetFloat("volume", 0.25f);
        store->DeleteKey("gone");
        EXPECT_EQ(store->GetString("level", "not text"), "not text")
            << "a key of another type reads as the fallback";
        EXPECT_TRUE(store->HasKey("level"));
        ASSERT_TRUE(store->Flush());
    }
    EXPECT_TRUE(fs::exists(folder_ / engine::Preferences::kFileName));

    auto reopened = Open();
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->GetString("save", ""), "AAEAAAD/////");
    EXPECT_FALSE(reopened->HasKey("gone"));
    EXPECT_EQ(reopened->Preferences().GetInt("level"), 12);
    EXPECT_EQ(reopened->Preferences().GetFloat("volume"), 0.25f);
    EXPECT_EQ(reopened->Preferences().GetInt("volume", -1), -1);
}

TEST_F(PreferenceStoreThread, AFolderThatIsHeldOrCannotBeMadeFailsToOpenWithAReason) {
    engine::Log::SetQuiet(true);
    auto held = Open();
    ASSERT_TRUE(held);
    auto second = EnginePreferenceStore::Open(folder_);
    EXPECT_FALSE(second.Ok()) << "one game at a time holds the folder";
    EXPECT_FALSE(second.Error().empty());

    std::ofstream(folder_ / "plain-file") << "x";
    auto blocked = EnginePreferenceStore::Open(folder_ / "plain-file" / "inside");
    EXPECT_FALSE(blocked.Ok());
    EXPECT_FALSE(blocked.Error().empty());
    engine::Log::SetQuiet(false);
}
