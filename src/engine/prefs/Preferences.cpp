/*
 * Keeps a typed key-value map in memory and lets one background thread write it to disk as XML.
 * Open takes the folder lock, checks that files can be created and parses the old file before the
 * constructor starts the thread. Setters alter entries_, raise generation_ and set a deadline;
 * RunWriter sleeps until that deadline or an explicit request, copies the map and writes the copy
 * with mutex_ released. Comparing generation_ with writtenGeneration_ tells whether anything is
 * unsaved. The destructor flushes, stops and joins the thread, and only then gives up the lock.
 */
#include "engine/prefs/Preferences.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/file.h>
#include <unistd.h>
#include <utf8.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Lies in the same folder as the real file, since rename can replace a file only within one file
// system. Open uses the name for its probe too.
constexpr std::string_view kTempName = "preferences.xml.tmp";
constexpr std::string_view kBase64Suffix = "-base64";
// Bounds the shift in RunWriter however long the failures last. With the default 1 s retry delay,
// five doublings give 32 s, just past the 30 s cap.
constexpr int kMaxBackoffDoublings = 5;

// Call it right after the failing call, before anything else can change errno.
std::string ErrnoText() { return std::strerror(errno); }

// Text that an XML attribute cannot carry as it is (a NUL, or bytes that are not UTF-8) is stored
// as Base64 in an attribute of the same name with "-base64" after it.
bool FitsXml(std::string_view text) {
    // The NUL test is needed apart from the UTF-8 one: NUL is valid UTF-8, but the text is handed
    // to pugixml as a C string and would end there.
    return text.find('\0') == std::string_view::npos && utf8::is_valid(text.begin(), text.end());
}

std::string ToBase64(std::string_view bytes) {
    // Each started group of 3 bytes becomes 4 characters, so 4 bytes need 4 * ((4 + 2) / 3) = 8.
    // The encoder also writes a closing NUL, which lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                        reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

std::optional<std::string> FromBase64(std::string_view text) {
    // Padded Base64 comes in groups of 4, so any other length is refused before decoding.
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out(3 * (text.size() / 4), '\0');
    const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                        reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (written < 0) return std::nullopt;
    // The decoder counts the padding as bytes.
    const auto padding = static_cast<std::size_t>(
        std::count(text.end() - std::min<std::size_t>(2, text.size()), text.end(), '='));
    // "QQ==" decodes to a count of 3; taking off its 2 padding characters leaves the single byte
    // "A". Without this, binary values would grow by zero bytes on each load and save.
    out.resize(static_cast<std::size_t>(written) - padding);
    return out;
}

void SetText(pugi::xml_node node, std::string_view name, std::string_view text) {
    if (FitsXml(text)) {
        node.append_attribute(std::string(name).c_str()).set_value(std::string(text).c_str());
    } else {
        node.append_attribute(fmt::format("{}{}", name, kBase64Suffix).c_str())
            .set_value(ToBase64(text).c_str());
    }
}

// Reads what SetText wrote, the plain attribute first. An attribute that is present but empty
// gives an empty string; nullopt means that neither form exists or that the Base64 is bad.
std::optional<std::string> GetText(pugi::xml_node node, std::string_view name) {
    if (pugi::xml_attribute plain = node.attribute(std::string(name).c_str())) {
        return std::string(plain.value());
    }
    pugi::xml_attribute encoded = node.attribute(fmt::format("{}{}", name, kBase64Suffix).c_str());
    if (!encoded) return std::nullopt;
    return FromBase64(encoded.value());
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12px" leaves characters over, an empty text has no
    // digits and "3000000000" does not fit an int, so all three are refused. from_chars also
    // ignores the locale, so a decimal point stays a point.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

using Entries = std::map<std::string, std::variant<std::string, int, float>, std::less<>>;

// Empty when the file is not a store we wrote.
std::optional<Entries> ParseFile(const fs::path& path) {
    pugi::xml_document document;
    if (!document.load_file(path.c_str())) return std::nullopt;
    pugi::xml_node root = document.child("preferences");
    if (!root) return std::nullopt;
    Entries entries;
    for (pugi::xml_node node : root.children()) {
        auto key = GetText(node, "name");
        auto value = GetText(node, "value");
        // One bad entry rejects the whole file. Skipping it instead would let the next save drop
        // it for good, while a rejected file is copied aside by Open. If a key occurs twice, the
        // later entry wins.
        if (!key || !value) return std::nullopt;
        const std::string_view type = node.name();
        if (type == "string") {
            entries[*key] = std::move(*value);
        } else if (type == "int") {
            auto number = ParseNumber<int>(*value);
            if (!number) return std::nullopt;
            entries[*key] = *number;
        } else if (type == "float") {
            auto number = ParseNumber<float>(*value);
            if (!number) return std::nullopt;
            entries[*key] = *number;
        } else {
            return std::nullopt;
        }
    }
    return entries;
}

// The element name carries the type, which ParseFile needs to restore the right variant member.
// The map is sorted, so equal entries give the same text whatever order they were set in.
std::string Render(const Entries& entries) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("preferences");
    for (const auto& [key, entry] : entries) {
        pugi::xml_node node;
        if (const auto* text = std::get_if<std::string>(&entry)) {
            node = root.append_child("string");
            SetText(node, "name", key);
            SetText(node, "value", *text);
        } else if (const int* number = std::get_if<int>(&entry)) {
            node = root.append_child("int");
            SetText(node, "name", key);
            node.append_attribute("value").set_value(fmt::format("{}", *number).c_str());
        } else {
            node = root.append_child("float");
            SetText(node, "name", key);
            // The shortest text that reads back as the same float.
            node.append_attribute("value").set_value(
                fmt::format("{}", std::get<float>(entry)).c_str());
        }
    }
    std::ostringstream out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

// "unreadable-20240611T101500Z", with "-2", "-3" ... when that name is taken.
fs::path UnreadableName(const fs::path& folder) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    fs::path name = folder / fmt::format("unreadable-{}", stamp);
    for (int n = 2; fs::exists(name); ++n)
        name = folder / fmt::format("unreadable-{}-{}", stamp, n);
    return name;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        // A signal before any byte was written is no failure, so the same bytes are tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // write may take only part of the bytes; the loop goes on with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<fs::path> Preferences::DefaultFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty or relative XDG_DATA_HOME is passed over, as a relative one would make the folder
    // depend on the working directory.
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "snackshop";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "snackshop";
    return std::nullopt;
}

Result<std::unique_ptr<Preferences>> Preferences::Open(PreferencesOptions options) {
    if (options.folder.empty()) {
        auto folder = DefaultFolder();
        if (!folder) return Failure{"No data folder: neither XDG_DATA_HOME nor HOME is set"};
        options.folder = *folder;
    }
    // Filled in here so that the setters and the writer can use the clock without testing it.
    if (!options.clock) options.clock = std::make_shared<SteadyWriterClock>();
    // Refers into options, so options may be moved only after the last use of folder, at the end
    // of this function.
    const fs::path& folder = options.folder;

    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        return Failure{
            fmt::format("Cannot create the data folder {}: {}", folder.string(), error.message())};
    }
    const fs::path lockPath = folder / kLockName;
    // The lock is the flock on this descriptor, not the presence of the file: one left by a crash
    // does not block the next start. O_CLOEXEC keeps a program started by the game from inheriting
    // the descriptor and holding the lock on.
    const int lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFd < 0) {
        return Failure{
            fmt::format("Cannot write in the data folder {}: {}", folder.string(), ErrnoText())};
    }
    // LOCK_NB makes a second game fail at once instead of hanging until the first one ends.
    if (::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        std::string reason = held ? "another game is using it" : ErrnoText();
        ::close(lockFd);
        return Failure{fmt::format("Cannot use the data folder {}: {}", folder.string(), reason)};
    }
    // From here on, each early return must go through fail, or the folder would stay locked in
    // this process. Once the object is built, its destructor closes the descriptor.
    const auto fail = [&](std::string message) -> Result<std::unique_ptr<Preferences>> {
        ::close(lockFd);
        return Failure{std::move(message)};
    };

    // Find out now, not at the first save, that the folder takes no files.
    const fs::path probe = folder / kTempName;
    // Runs under the lock, so it cannot truncate a temporary file that another running game is
    // writing. It also clears away one left by a crash.
    const int probeFd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (probeFd < 0) {
        // The message is built before fail closes the lock, so errno is still the one from open.
        return fail(
            fmt::format("Cannot write in the data folder {}: {}", folder.string(), ErrnoText()));
    }
    ::close(probeFd);
    ::unlink(probe.c_str());

    Entries entries;
    const fs::path file = folder / kFileName;
    if (fs::exists(file, error)) {
        if (auto parsed = ParseFile(file)) {
            entries = std::move(*parsed);
        } else {
            const fs::path kept = UnreadableName(folder);
            // A copy, not a move: the original stays in place until the first successful save
            // replaces it. If no copy can be made, Open fails rather than start empty and
            // overwrite the player's data later.
            fs::copy_file(file, kept, error);
            if (error) {
                return fail(fmt::format("Cannot read {} nor keep a copy of it: {}", file.string(),
                                        error.message()));
            }
            Log::Warning("{} could not be read; it is kept as {} and the preferences start empty",
                         file.string(), kept.filename().string());
        }
    }
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<Preferences>(
        new Preferences(std::move(options), lockFd, std::move(entries)));
}

Preferences::Preferences(PreferencesOptions options, int lockFd, Entries entries)
    : options_(std::move(options)), lockFd_(lockFd), entries_(std::move(entries)) {
    // Started in the body, when all the members that RunWriter uses are initialised. Both
    // generations start at 0, so nothing is written until something changes.
    writer_ = std::thread([this] { RunWriter(); });
}

Preferences::~Preferences() {
    // Must come before stopping_ is set, because RunWriter leaves its loop on that flag without
    // looking at pending changes. Flush gives up after one failed attempt, so a full disk cannot
    // hold up the exit.
    if (!Flush()) {
        std::lock_guard lock(mutex_);
        // A spell of failures has been reported already.
        if (failures_ == 0)
            Log::Error("The last preference changes could not be saved");
        else
            Log::Warning("The last preference changes could not be saved either");
    }
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Joined before the lock is released, so another game cannot open the folder while this one is
    // still writing in it.
    writer_.join();
    ::close(lockFd_);  // releases the folder
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    // The result is copied out under the lock; a reference into entries_ could be changed by
    // another thread after the return.
    std::lock_guard lock(mutex_);
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::string(fallback);
    const auto* text = std::get_if<std::string>(&it->second);
    return text ? *text : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(key);
    if (it == entries_.end()) return fallback;
    // There is no conversion: a float 2.0 under this key gives the fallback, not 2.
    const int* number = std::get_if<int>(&it->second);
    return number ? *number : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(key);
    if (it == entries_.end()) return fallback;
    const float* number = std::get_if<float>(&it->second);
    return number ? *number : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Change(key, Entry(std::string(value)));
}
void Preferences::SetInt(std::string_view key, int value) { Change(key, Entry(value)); }
void Preferences::SetFloat(std::string_view key, float value) { Change(key, Entry(value)); }

bool Preferences::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return entries_.find(key) != entries_.end();
}

void Preferences::DeleteKey(std::string_view key) { Change(key, std::nullopt); }

void Preferences::DeleteAll() {
    std::lock_guard lock(mutex_);
    // Clearing an empty store is no change and causes no write.
    if (entries_.empty()) return;
    entries_.clear();
    ++generation_;
    if (!dueAt_) dueAt_ = options_.clock->Now() + options_.writeDelay;
    wake_.notify_one();
}

// The common path of the setters and DeleteKey; an empty entry means delete. Deleting a missing
// key or setting an equal value returns before generation_ moves, so it causes no write.
void Preferences::Change(std::string_view key, std::optional<Entry> entry) {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(key);
    if (!entry) {
        if (it == entries_.end()) return;
        entries_.erase(it);
    } else if (it == entries_.end()) {
        entries_.emplace(std::string(key), std::move(*entry));
    } else {
        // Bitwise for floats: NaN is a change to nothing, -0 is a change from 0.
        const bool same = it->second.index() == entry->index() &&
                          (std::holds_alternative<float>(*entry)
                               ? std::memcmp(&std::get<float>(it->second), &std::get<float>(*entry),
                                             sizeof(float)) == 0
                               : it->second == *entry);
        if (same) return;
        it->second = std::move(*entry);
    }
    ++generation_;
    // An earlier deadline is kept, so the delay runs from the first unsaved change and a steady
    // stream of changes cannot put the write off. With 500 ms, changes at 0, 200 and 400 ms are
    // all due at 500. During a spell of failures, the retry time stands in the same way.
    if (!dueAt_) dueAt_ = options_.clock->Now() + options_.writeDelay;
    wake_.notify_one();
}

void Preferences::SetWriteFault(PreferencesWriteFault fault) {
    // The writer copies the fault when it starts an attempt, so a write already running keeps the
    // one it had.
    std::lock_guard lock(mutex_);
    fault_ = std::move(fault);
}

void Preferences::Save() {
    std::lock_guard lock(mutex_);
    if (writtenGeneration_ == generation_) return;
    // Overrides the deadline, including the wait after a failed write.
    writeNow_ = true;
    wake_.notify_one();
}

bool Preferences::Flush() {
    std::unique_lock lock(mutex_);
    if (writtenGeneration_ == generation_) return true;
    const std::uint64_t target = generation_;
    // An attempt already running may have copied the map before the latest change, so its failure
    // does not settle this call. If attempt 3 is running, startedBefore is 3; its end brings
    // attemptsFinished_ to 3, which is not enough, and attempt 4 decides.
    const std::uint64_t startedBefore = attemptsStarted_;
    writeNow_ = true;
    wake_.notify_one();
    // Done when the changes are on the disk, or an attempt begun after this call has failed.
    written_.wait(
        lock, [&] { return writtenGeneration_ >= target || attemptsFinished_ > startedBefore; });
    // Changes made by other threads during the wait do not count, as only target is compared.
    return writtenGeneration_ >= target;
}

// The writer thread's loop. It holds mutex_ except while it sleeps in WaitUntil and while
// WriteFile runs, so the game can go on reading and setting values during a slow write.
void Preferences::RunWriter() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        const bool due = writeNow_ || (dueAt_ && options_.clock->Now() >= *dueAt_);
        if (!due) {
            options_.clock->WaitUntil(wake_, lock, dueAt_);
            // The wait may end early, and stopping_, writeNow_ or dueAt_ may have changed, so each
            // is looked at again.
            continue;
        }
        writeNow_ = false;
        // Cleared before the write, so a change made while the lock is released sets a deadline of
        // its own.
        dueAt_.reset();
        // Reached when Save was called during a write that turned out to cover everything.
        if (writtenGeneration_ == generation_) continue;

        const Entries snapshot = entries_;
        const PreferencesWriteFault fault = fault_;
        const std::uint64_t generation = generation_;
        ++attemptsStarted_;
        lock.unlock();
        std::string error;
        const bool ok = WriteFile(snapshot, fault, error);
        lock.lock();

        ++attemptsFinished_;
        if (ok) {
            // The generation of the copy, not the current generation_: changes made during the
            // write stay unsaved and are written by a later attempt.
            writtenGeneration_ = generation;
            if (failures_ > 0) {
                Log::Info("The preferences are saved again, after {} failed writes", failures_);
            }
            failures_ = 0;
        } else {
            // failures_ is still the count before this one. With the default 1 s the waits are 1,
            // 2, 4, 8 and 16 s, then 32 s cut to 30.
            const auto delay =
                options_.retryDelay * (1 << std::min(failures_, kMaxBackoffDoublings));
            ++failures_;
            const auto wait = std::min<std::chrono::milliseconds>(delay, kMaxRetryDelay);
            // One line for the whole spell: the game plays on and keeps the old file whole.
            if (failures_ == 1) {
                Log::Error(
                    "Could not save the preferences ({}); the game plays on, keeps the last "
                    "saved file and tries again every {} s at most",
                    error, kMaxRetryDelay.count());
            }
            // Replaces a deadline set during the failed write, so new changes do not hurry the
            // retry.
            dueAt_ = options_.clock->Now() + wait;
        }
        // Sent after a failure too, or Flush would wait through the whole spell.
        written_.notify_all();
    }
}

// Runs without mutex_, so it works on the copies it is given and on options_, which stays as the
// constructor set it. On failure it fills error and leaves the old file untouched.
bool Preferences::WriteFile(const Entries& entries, const PreferencesWriteFault& fault,
                            std::string& error) const {
    const std::string content = Render(entries);
    const fs::path temp = options_.folder / kTempName;
    const fs::path file = options_.folder / kFileName;
    // Reads errno, so it has to be called before any cleanup.
    const auto failed = [&](std::string_view step) {
        error = fmt::format("{} {}: {}", step, temp.string(), ErrnoText());
        return false;
    };
    // True when the fault makes this step fail; errno then says how.
    const auto broken = [&](PreferencesWriteStep step) {
        const int injected = fault ? fault(step) : 0;
        if (injected != 0) errno = injected;
        return injected != 0;
    };

    const int fd = broken(PreferencesWriteStep::Create)
                       ? -1
                       : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failed("cannot create");
    // The steps stop at the first failure, and the fault is not asked about later ones. The sync
    // must precede the rename, or a crash could leave the final name on a file whose content never
    // reached the disk.
    const bool written = !broken(PreferencesWriteStep::Write) && WriteAll(fd, content) &&
                         !broken(PreferencesWriteStep::Sync) && ::fsync(fd) == 0;
    // close may change errno, which would put the wrong reason in the message.
    const int savedErrno = errno;
    ::close(fd);
    if (!written) {
        errno = savedErrno;
        failed("cannot write");
        ::unlink(temp.c_str());
        return false;
    }
    // rename replaces the old file in one step, so a reader finds either version whole.
    if (broken(PreferencesWriteStep::Rename) || ::rename(temp.c_str(), file.c_str()) != 0) {
        failed("cannot rename");
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself must reach the disk too.
    const int dir = ::open(options_.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace engine
