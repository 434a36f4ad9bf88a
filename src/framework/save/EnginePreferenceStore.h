// The player's preference file as the framework's store: every key the save reads or writes goes
// to the engine's preferences in the data folder, which write themselves to the disk.
#pragma once

#include "framework/save/PreferenceStore.h"

#include "engine/prefs/Preferences.h"
#include "engine/serial/Result.h"

#include <memory>

namespace framework {

class EnginePreferenceStore : public PreferenceStore {
public:
    explicit EnginePreferenceStore(std::unique_ptr<engine::Preferences> preferences)
        : preferences_(std::move(preferences)) {}

    // Opens (and locks) the data folder. Fails with one line for the player when the folder
    // cannot be made or written, or another game holds it.
    static engine::Result<std::shared_ptr<EnginePreferenceStore>> Open(
        const std::filesystem::path& folder);

    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return preferences_->GetString(key, fallback);
    }
    void SetString(std::string_view key, std::string_view value) override {
        preferences_->SetString(key, value);
    }
    bool HasKey(std::string_view key) const override { return preferences_->HasKey(key); }
    void DeleteKey(std::string_view key) override { preferences_->DeleteKey(key); }
    bool Flush() override { return preferences_->Flush(); }
    std::filesystem::path Folder() const override { return preferences_->Folder(); }

    engine::Preferences& Preferences() { return *preferences_; }

private:
    std::unique_ptr<engine::Preferences> preferences_;
};

}  // namespace framework
