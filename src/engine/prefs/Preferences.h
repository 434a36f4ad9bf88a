// The player's key-value store: strings, ints and floats under string keys, kept in
// preferences.xml in the data folder. The game's save lives here too.
//
// A change reaches the disk within a second, written off the main thread to a temporary file that
// is synced and renamed over the old one, so the file is always the old or the new version. Flush
// (pause, quit) waits for it. A failed write is tried again later; the first failure of a spell is
// logged as one error and the write that ends it as one line more, so a full disk does not flood
// the log. A file that cannot be read is copied aside as unreadable-<time> before anything replaces
// it. One game at a time holds the folder.
#pragma once

#include "engine/prefs/WriterClock.h"
#include "engine/serial/Result.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

namespace engine {

// The steps of one write of the file. A fault answers an errno for a step to fail with, as a full
// or read-only disk would, or 0 to let it go on: the seam through which tests break the disk.
enum class PreferencesWriteStep { Create, Write, Sync, Rename };
using PreferencesWriteFault = std::function<int(PreferencesWriteStep)>;

struct PreferencesOptions {
    std::filesystem::path folder;  // Preferences::DefaultFolder() when empty
    std::chrono::milliseconds writeDelay{500};
    // After a failed write; doubled for each further failure, up to kMaxRetryDelay.
    std::chrono::milliseconds retryDelay{1000};
    std::shared_ptr<const WriterClock> clock;  // the steady clock when empty
};

class Preferences {
public:
    static constexpr std::string_view kFileName = "preferences.xml";
    static constexpr std::string_view kLockName = "snackshop.lock";
    static constexpr std::chrono::seconds kMaxRetryDelay{30};

    // Creates the folder when needed, takes its lock and reads the file. Fails with a message for
    // the player when the folder cannot be made or written, or another game holds it.
    static Result<std::unique_ptr<Preferences>> Open(PreferencesOptions options = {});
    // $XDG_DATA_HOME/snackshop, else ~/.local/share/snackshop; empty when neither is known.
    static std::optional<std::filesystem::path> DefaultFolder();

    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    // Writes what is pending, then lets the folder go.
    ~Preferences();

    // A key holding another type reads as the fallback.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Starts the write now instead of after the delay, without waiting for it.
    void Save();
    // Writes now and waits; true when everything set so far is on the disk. A failed write is
    // still tried again later.
    bool Flush();

    const std::filesystem::path& Folder() const { return options_.folder; }
    // Every later write asks the fault first; an empty one ends it.
    void SetWriteFault(PreferencesWriteFault fault);

private:
    using Entry = std::variant<std::string, int, float>;
    using Entries = std::map<std::string, Entry, std::less<>>;

    Preferences(PreferencesOptions options, int lockFd, Entries entries);
    void Change(std::string_view key, std::optional<Entry> entry);
    void RunWriter();
    bool WriteFile(const Entries& entries, const PreferencesWriteFault& fault,
                   std::string& error) const;

    PreferencesOptions options_;
    int lockFd_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    Entries entries_;
    std::uint64_t generation_ = 0;         // counts changes
    std::uint64_t writtenGeneration_ = 0;  // the last change on the disk
    std::uint64_t attemptsStarted_ = 0;
    std::uint64_t attemptsFinished_ = 0;
    std::optional<WriterClock::TimePoint> dueAt_;
    bool writeNow_ = false;
    bool stopping_ = false;
    int failures_ = 0;
    PreferencesWriteFault fault_;
    std::thread writer_;
};

}  // namespace engine
