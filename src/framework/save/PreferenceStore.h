// The key-value store the save is kept in, as the framework sees it. The run holds one; the app
// hands it the engine's preference file, tests an in-memory one.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace framework {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // Writes what is pending and waits; true when it is on the disk.
    virtual bool Flush() { return true; }
    // The data folder, where unreadable saves are copied; empty when there is none.
    virtual std::filesystem::path Folder() const = 0;

    // The run's store (an in-memory one until the app sets another).
    static PreferenceStore& Current();
    static void SetCurrent(std::shared_ptr<PreferenceStore> store);
};

class MemoryPreferenceStore : public PreferenceStore {
public:
    explicit MemoryPreferenceStore(std::filesystem::path folder = {})
        : folder_(std::move(folder)) {}
    std::string GetString(std::string_view key, std::string_view fallback) const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override { return entries_.count(key) != 0; }
    void DeleteKey(std::string_view key) override;
    std::filesystem::path Folder() const override { return folder_; }

private:
    std::filesystem::path folder_;
    std::map<std::string, std::string, std::less<>> entries_;
};

}  // namespace framework
