// The save tests whose conversions run on worker threads.
#include "SaveFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace framework;

TEST_F(Save, ANewerSaveIsNeverReplacedByAnOlderOneFinishingLate) {
    ModuleManager::Instance().Init();
    auto shop = ModuleManager::Instance().GetModule<ShopModel>();
    shop->note = "older";
    // Starts while the note is "older". The save after it runs to its end before returning, so
    // this one can only be reported as complete later, in a frame.
    auto slow = Saves().SaveToPreferencesAsync(ModuleManager::Shared(), "GameData");
    shop->note = "newer";
    ASSERT_TRUE(Saves().SaveToPreferences(ModuleManager::Shared(), "GameData"));
    while (!slow.IsCompleted()) run.Frame();
    // False tells the caller that this save was given up for the newer one; the reload below
    // confirms which text is stored.
    EXPECT_FALSE(slow.Result());
    auto bytes = FromBase64(PreferenceStore::Current().GetString("GameData"));
    auto loaded = Reload(*bytes);
    EXPECT_EQ(std::dynamic_pointer_cast<ShopModel>(loaded->modulelList[0])->note, "newer");
}

TEST_F(Save, UnreadableStoredTextIsKeptAsideAndLoadsAsNothing) {
    auto folder =
        std::filesystem::temp_directory_path() / ("snack-save-" + std::to_string(::getpid()));
    // Leftovers of an earlier run would spoil the count of copies below.
    std::filesystem::remove_all(folder);
    PreferenceStore::SetCurrent(std::make_shared<MemoryPreferenceStore>(folder));
    test::LogCapture log;
    // Two ways to be unreadable: text that is not Base64, and valid Base64 whose five bytes are no
    // save. Each load sets one copy aside, hence 2 files.
    const std::string texts[] = {"not base64!", ToBase64(Bytes{1, 2, 3, 4, 5})};
    for (const auto& text : texts) {
        PreferenceStore::Current().SetString("GameData", text);
        auto load = Saves().LoadFromPreferences("GameData");
        while (!load.IsCompleted()) run.Frame();
        EXPECT_EQ(load.Result(), nullptr);
    }
    int copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().filename().string().rfind("unreadable-", 0), 0u);
        ++copies;
    }
    EXPECT_EQ(copies, 2);
    EXPECT_TRUE(log.Has("unreadable-"));
    // The stored save is a good one this time, so the null result comes from the switch alone.
    Saves().Enable = false;
    PreferenceStore::Current().SetString("GameData", ToBase64(MakeSave()));
    auto off = Saves().LoadFromPreferences("GameData");
    EXPECT_EQ(off.Result(), nullptr) << "loading switched off";
    std::filesystem::remove_all(folder);
}
