// The store's writer runs on its own thread: these tests are labelled as threaded by their suite
// name, PreferencesThreaded.
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <thread>

using engine::ManualWriterClock;
using engine::Preferences;
using engine::PreferencesOptions;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Gives each test its own data folder, a clock that moves only when the test advances it, and a
// record of the log. Stores are locals of the tests, so they are closed before TearDown removes
// the folder.
class PreferencesThreaded : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes running side by side out of each
        // other's folders.
        folder_ = fs::temp_directory_path() /
                  fmt::format("prefs-{}-{}", ::getpid(),
                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        engine::Log::SetQuiet(true);
        // The listener can be called from the writer thread as well as the test's own, so every
        // use of log_ takes the mutex.
        listener_ = engine::Log::AddListener([this](const engine::LogEntry& entry) {
            std::lock_guard lock(logMutex_);
            log_.push_back(entry);
        });
    }
    void TearDown() override {
        // The listener captures this, so it has to go before the fixture does.
        engine::Log::RemoveListener(listener_);
        engine::Log::SetQuiet(false);
        fs::remove_all(folder_);
    }

    // Opens the store on the manual clock, where a changed value is due for writing after 1000 ms.
    // A failed open is reported as a test failure and returns null.
    std::unique_ptr<Preferences> Open() {
        auto prefs = Preferences::Open({folder_, 1000ms, 1000ms, clock_});
        EXPECT_TRUE(prefs.Ok()) << prefs.Error();
        return prefs.Ok() ? std::move(*prefs) : nullptr;
    }

    std::string File() const {
        // Binary mode keeps the bytes as they are. A file that does not exist yet reads as an
        // empty string, so callers can search the result without checking first.
        std::ifstream in(folder_ / Preferences::kFileName, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Waits (in real time, for the writer thread) until the file holds the text.
    bool FileEventuallyHas(std::string_view text) const {
        // Advancing the manual clock only makes a write due; the thread still needs real time to
        // do it. The 5 s limit turns a write that never comes into a false instead of a hang.
        for (auto end = std::chrono::steady_clock::now() + 5s;
             std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(1ms)) {
            if (File().find(text) != std::string::npos) return true;
        }
        return false;
    }

    int Errors() {
        std::lock_guard lock(logMutex_);
        return static_cast<int>(std::count_if(log_.begin(), log_.end(), [](const auto& entry) {
            return entry.level == engine::LogLevel::Error;
        }));
    }

    fs::path folder_;
    std::shared_ptr<ManualWriterClock> clock_ = std::make_shared<ManualWriterClock>();
    std::mutex logMutex_;
    std::vector<engine::LogEntry> log_;
    int listener_ = 0;
};

}  // namespace

TEST_F(PreferencesThreaded, ValuesSurviveReopeningWhateverTheyHold) {
    // Each text is stored both as a value and as a key, so names need the same escaping as
    // contents. The one with a nul gives its length of 10, since a plain literal would end at the
    // nul.
    const std::string texts[] = {
        "",
        "plain",
        "<tag attr=\"x\">&amp; 'quoted'</tag>",
        "  leading and trailing  ",
        "lines\nwith\r\nbreaks\tand tabs",
        std::string("nul\0inside", 10),
        "\x01\x1f control",
        "\xff\xfe not UTF-8",
        "Snack Shop 小吃店 🍩",
        std::string(200000, 'A'),  // a save's worth of Base64
    };
    const std::pair<std::string, int> ints[] = {{"min", std::numeric_limits<int>::min()},
                                                {"max", std::numeric_limits<int>::max()},
                                                {"zero", 0}};
    // Values that a careless text form would lose: 1e-45f rounds to the smallest float above zero,
    // and -0.0f must keep its sign.
    const std::pair<std::string, float> floats[] = {
        {"tenth", 0.1f},
        {"negativeZero", -0.0f},
        {"tiny", 1e-45f},
        {"huge", -3.4e38f},
        {"infinite", std::numeric_limits<float>::infinity()}};
    {
        auto prefs = Open();
        for (std::size_t i = 0; i < std::size(texts); ++i) {
            prefs->SetString(fmt::format("text{}", i), texts[i]);
            prefs->SetString(texts[i], "as a key");
        }
        for (auto [key, value] : ints) prefs->SetInt(key, value);
        for (auto [key, value] : floats) prefs->SetFloat(key, value);
        prefs->SetString("gone", "x");
        // Set and deleted before anything is saved, so the key must be missing after reopening.
        prefs->DeleteKey("gone");
        prefs->SetFloat("nan", std::nanf(""));
    }  // closing writes what is pending
    // The first store had to be closed by now, both to save its values and to let go of the
    // folder.
    auto prefs = Open();
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        EXPECT_EQ(prefs->GetString(fmt::format("text{}", i)), texts[i]) << i;
        EXPECT_EQ(prefs->GetString(texts[i]), "as a key") << i;
    }
    for (auto [key, value] : ints) EXPECT_EQ(prefs->GetInt(key), value) << key;
    for (auto [key, value] : floats) {
        // -0.0f equals 0.0f, so only the sign bit shows whether the minus sign survived.
        EXPECT_EQ(std::signbit(prefs->GetFloat(key)), std::signbit(value)) << key;
        EXPECT_EQ(prefs->GetFloat(key), value) << key;
    }
    // NaN is not equal to itself, so it is kept out of the table and tested on its own.
    EXPECT_TRUE(std::isnan(prefs->GetFloat("nan")));
    EXPECT_FALSE(prefs->HasKey("gone"));
    // A key of another type reads as the fallback.
    EXPECT_EQ(prefs->GetInt("text1", 7), 7);
    EXPECT_EQ(prefs->GetString("max", "none"), "none");
    EXPECT_EQ(prefs->GetFloat("min", 2.5f), 2.5f);

    prefs->DeleteAll();
    // Closing saves the emptied store and frees the folder, so the next Open shows what is really
    // on disk.
    prefs.reset();
    EXPECT_FALSE(Open()->HasKey("text1"));
}

TEST_F(PreferencesThreaded, AChangeReachesTheDiskAfterTheDelayWithoutAFlush) {
    auto prefs = Open();
    prefs->SetInt("Level", 3);
    prefs->SetInt("Exp", 40);
    // One millisecond short of the delay. The short real sleep that follows gives the writer
    // thread a chance to write too early, which the check would then catch.
    clock_->Advance(999ms);
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(File().find("Level"), std::string::npos) << "written before the delay";
    clock_->Advance(1ms);
    EXPECT_TRUE(FileEventuallyHas("Exp"));
    EXPECT_TRUE(FileEventuallyHas("Level"));
    // The temporary file has been renamed over the real one, so none is left behind.
    EXPECT_FALSE(fs::exists(folder_ / "preferences.xml.tmp"));
}

TEST_F(PreferencesThreaded, FlushWaitsForTheWrite) {
    auto prefs = Open();
    EXPECT_TRUE(prefs->Flush());  // nothing to write
    prefs->SetString("GameData", "AAEAAAD/////");
    // The clock is not advanced: Flush does not wait for the delay, and the file can be read as
    // soon as it returns.
    ASSERT_TRUE(prefs->Flush());
    EXPECT_NE(File().find("AAEAAAD/////"), std::string::npos);
}

TEST_F(PreferencesThreaded, AFailedWriteIsLoggedAndTriedAgain) {
    auto prefs = Open();
    // A folder where the temporary file goes makes every write fail, even for root.
    fs::create_directory(folder_ / "preferences.xml.tmp");
    prefs->SetInt("Diamond", 12);
    EXPECT_FALSE(prefs->Flush());
    EXPECT_EQ(Errors(), 1);
    EXPECT_EQ(prefs->GetInt("Diamond"), 12);  // nothing lost in memory

    // With the obstacle gone, one second on the manual clock makes the next try due, and the value
    // is written without being set again.
    fs::remove(folder_ / "preferences.xml.tmp");
    clock_->Advance(1000ms);
    EXPECT_TRUE(FileEventuallyHas("Diamond"));
    EXPECT_TRUE(prefs->Flush());
    // Still the one error from the failed flush; the write that succeeds is not logged as an
    // error.
    EXPECT_EQ(Errors(), 1);
}

// A full or read-only disk at any step of a write: the old file stays whole, the game's values stay
// in memory, a whole spell of failed retries is one error, and the write that ends it one line
// more.
TEST_F(PreferencesThreaded, ABrokenDiskKeepsTheOldFileAndLogsOnce) {
    const struct {
        engine::PreferencesWriteStep step;
        int error;
    } cases[] = {{engine::PreferencesWriteStep::Create, EROFS},
                 {engine::PreferencesWriteStep::Write, ENOSPC},
                 {engine::PreferencesWriteStep::Sync, EIO},
                 {engine::PreferencesWriteStep::Rename, EROFS}};
    // Each case breaks one step of the write with a fitting errno value. The cases share the
    // folder and the log, so both are emptied first.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        fs::remove_all(folder_);
        {
            std::lock_guard lock(logMutex_);
            log_.clear();
        }
        auto prefs = Open();
        prefs->SetString("GameData", "old");
        ASSERT_TRUE(prefs->Flush());
        // What the file holds after a good save. It must stay exactly the same through all the
        // failures below.
        const std::string before = File();

        // Atomic because the fault callback may run on the writer thread while the test changes
        // the flag.
        std::atomic<bool> broken = true;
        prefs->SetWriteFault([&](engine::PreferencesWriteStep step) {
            return broken && step == c.step ? c.error : 0;
        });
        // Twenty failed writes in a row, yet a single error is expected afterwards. The last value
        // set, 19, must still be readable from memory.
        for (int i = 0; i < 20; ++i) {
            prefs->SetInt("Diamond", i);
            EXPECT_FALSE(prefs->Flush());
            clock_->Advance(40s);  // past the longest wait between tries
        }
        EXPECT_EQ(File(), before);
        EXPECT_FALSE(fs::exists(folder_ / "preferences.xml.tmp"));
        EXPECT_EQ(prefs->GetInt("Diamond"), 19);
        EXPECT_EQ(Errors(), 1);
        {
            std::lock_guard lock(logMutex_);
            // The log entry has to carry the system's own text for the error, so that the cause
            // can be read from it.
            EXPECT_NE(log_.back().message.find(std::strerror(c.error)), std::string::npos)
                << log_.back().message;
        }

        broken = false;
        // No value is set and Flush is not called before the check: the pending changes go out
        // through the store's own retry.
        clock_->Advance(40s);
        EXPECT_TRUE(FileEventuallyHas("Diamond"));
        EXPECT_TRUE(prefs->Flush());
        // Closed before the lock is taken, so a message logged while closing can still get the
        // mutex. It also ends the store while broken, which its callback refers to, still exists.
        prefs.reset();
        std::lock_guard lock(logMutex_);
        // Two entries for the whole spell: the error that opened it and the line that says saving
        // works again.
        EXPECT_EQ(log_.size(), 2u);
        EXPECT_NE(log_.back().message.find("saved again"), std::string::npos);
    }
}

TEST_F(PreferencesThreaded, AnUnreadableFileIsKeptBeforeItIsReplaced) {
    // Text that is not XML, a wrong root element, an int that is no number, and a file cut short.
    // Two of them hold a well-formed entry for "a", yet it must not be read: a damaged file is
    // refused as a whole.
    const std::string_view damaged[] = {
        "not xml at all", "<other><string name=\"a\" value=\"b\"/></other>",
        "<preferences><int name=\"Level\" value=\"three\"/></preferences>",
        "<preferences><string name=\"a\" value=\"b\"/>",  // cut short
    };
    for (std::string_view content : damaged) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // The temporary stream closes at the end of this statement, so the content is in the file
        // before the store opens it.
        std::ofstream(folder_ / Preferences::kFileName) << content;

        auto prefs = Open();
        EXPECT_FALSE(prefs->HasKey("a")) << content;
        prefs->SetString("a", "fresh");
        ASSERT_TRUE(prefs->Flush());

        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            if (entry.path().filename().string().starts_with("unreadable-")) kept.push_back(entry);
        }
        // Exactly one copy is set aside, and its bytes must match the damaged content, so nothing
        // the player had is lost by the new save.
        ASSERT_EQ(kept.size(), 1u) << content;
        std::ifstream in(kept[0]);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), content);
        // The folder is held by one store at a time, so this one must close before the next Open.
        prefs.reset();
        EXPECT_EQ(Open()->GetString("a"), "fresh");
    }
}

TEST_F(PreferencesThreaded, OneGameAtATimeHoldsTheFolder) {
    auto first = Open();
    auto second = Preferences::Open({folder_});
    ASSERT_FALSE(second.Ok());
    EXPECT_NE(second.Error().find("another game is using it"), std::string::npos) << second.Error();
    // Closing the first store releases the folder, and the same call that failed now succeeds.
    first.reset();
    EXPECT_TRUE(Preferences::Open({folder_}).Ok());
}

TEST_F(PreferencesThreaded, AFolderThatCannotBeMadeIsAClearError) {
    fs::create_directories(folder_);
    // An ordinary file stands where a parent folder is needed, so creating "data" below it fails
    // whatever rights the user has.
    std::ofstream(folder_ / "a-file") << "x";
    auto prefs = Preferences::Open({folder_ / "a-file" / "data"});
    ASSERT_FALSE(prefs.Ok());
    EXPECT_NE(prefs.Error().find("Cannot create the data folder"), std::string::npos)
        << prefs.Error();
}

TEST(PreferencesFolder, FollowsXdgDataHomeThenHome) {
    // A null old value means the variable was not set, which differs from being set to an empty
    // text, so it is removed again.
    const auto restore = [](const char* name, const char* old) {
        if (old) {
            ::setenv(name, old, 1);
        } else {
            ::unsetenv(name);
        }
    };
    const char* oldData = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied before setenv is called, because changing the environment can invalidate the pointers
    // that getenv returned.
    const std::string savedData = oldData ? oldData : "";
    const std::string savedHome = oldHome ? oldHome : "";

    ::setenv("XDG_DATA_HOME", "/data", 1);
    ::setenv("HOME", "/home/player", 1);
    // With both variables set, the absolute data folder wins over the home folder.
    EXPECT_EQ(Preferences::DefaultFolder(), fs::path("/data/snackshop"));
    ::setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored
    EXPECT_EQ(Preferences::DefaultFolder(), fs::path("/home/player/.local/share/snackshop"));
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    // With neither variable there is no folder to offer, and the result is empty, not a made-up
    // path. The checks are EXPECTs, so a failure still reaches the restore calls below.
    EXPECT_EQ(Preferences::DefaultFolder(), std::nullopt);

    restore("XDG_DATA_HOME", oldData ? savedData.c_str() : nullptr);
    restore("HOME", oldHome ? savedHome.c_str() : nullptr);
}
