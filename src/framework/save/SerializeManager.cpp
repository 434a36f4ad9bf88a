/*
 * Turns an object graph into stream bytes and back, and keeps them in the preference store as
 * Base64 text or in a file as raw bytes. A save has two stages: TakeSnapshot reads the live
 * objects on the calling thread, then Encode works from the snapshot alone, which is why the async
 * calls can hand it to a worker. A load goes through DeSerializeFromBytes, and Adopt registers the
 * restored objects afterwards. Running OnDeSerialized is left to the caller, as the loading
 * functions do not do it. Version, apart from all this, parses and compares dotted numbers.
 */
#include "framework/save/SerializeManager.h"

#include "framework/events/EventManager.h"
#include "framework/save/PreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfWriter.h"

#include <fmt/format.h>

#include <charconv>
#include <ctime>

namespace framework {
namespace {

void LogSaveFailure(std::string_view error) {
    engine::Log::Error("{}", error);
    engine::Log::Error("数据序列化异常！错误：{0}", error);
}

void LogLoadFailure(std::string_view error) {
    engine::Log::Error("{}", error);
    engine::Log::Error("数据反序列化异常！错误：{0}", error);
}

}  // namespace

// Members are read here, so the objects must not change on another thread during the call. A
// thrown error, such as SaveError for an unregistered class, is logged and becomes nullopt.
std::optional<SaveSnapshot> SerializeManager::TakeSnapshot(
    const std::shared_ptr<engine::Object>& obj) {
    try {
        SaveWriter writer(engine::Runtime::Current().Types());
        engine::nrbf::Value root = writer.WriteShared(obj);
        writer.Graph().SetRoot(root);
        SaveSnapshot snapshot;
        // Shared ownership lets a worker's copy of the snapshot keep the graph alive without
        // copying its records.
        snapshot.graph = std::make_shared<engine::nrbf::Graph>(std::move(writer.Graph()));
        // Numbers follow the order of taking, not of finishing, which SaveToPreferencesAsync
        // relies on. A snapshot that throws uses none up.
        snapshot.sequence = nextSequence_++;
        return snapshot;
    } catch (const std::exception& error) {
        LogSaveFailure(error.what());
        return std::nullopt;
    }
}

std::optional<Bytes> SerializeManager::Encode(const SaveSnapshot& snapshot) {
    auto bytes = engine::nrbf::Write(snapshot.graph->Root());
    if (!bytes) {
        LogSaveFailure(bytes.Error());
        return std::nullopt;
    }
    return std::move(bytes).Value();
}

std::optional<Bytes> SerializeManager::SerializeToBytes(
    const std::shared_ptr<engine::Object>& obj) {
    auto snapshot = TakeSnapshot(obj);
    if (!snapshot) return std::nullopt;
    return Encode(*snapshot);
}

engine::Task<std::optional<Bytes>> SerializeManager::SerializeToBytesAsync(
    const std::shared_ptr<engine::Object>& obj) {
    auto snapshot = TakeSnapshot(obj);
    if (!snapshot) co_return std::nullopt;
    // The lambda owns its copy of the snapshot, so changes made to obj from here on do not reach
    // the bytes.
    auto encoding = engine::RunOnWorker(engine::Runtime::Current().MainQueue(),
                                        [snapshot = *snapshot] { return Encode(snapshot); });
    co_return co_await encoding;
}

std::optional<LoadedGraph> SerializeManager::DeSerializeFromBytes(std::span<const uint8_t> bytes) {
    try {
        auto graph = engine::nrbf::Read(bytes);
        // Thrown so that a malformed stream and an object that does not fit end in the same catch
        // and log.
        if (!graph) throw SaveError(graph.Error());
        SaveReader reader(engine::Runtime::Current().Types());
        LoadedGraph loaded;
        loaded.root = reader.ReadObject(graph->Root());
        // A returned graph therefore has a root, and the loaders hand out loaded->root without
        // checking it.
        if (!loaded.root) throw SaveError("the save holds no object");
        loaded.restored = std::move(reader.Restored());
        return loaded;
    } catch (const std::exception& error) {
        LogLoadFailure(error.what());
        return std::nullopt;
    }
}

engine::Task<std::optional<LoadedGraph>> SerializeManager::DeSerializeFromBytesAsync(Bytes bytes) {
    auto decoding =
        engine::RunOnWorker(engine::Runtime::Current().MainQueue(),
                            [bytes = std::move(bytes)] { return DeSerializeFromBytes(bytes); });
    co_return co_await decoding;
}

// Recording the sequence beside the text lets a slower, older async save find out that it has been
// overtaken.
void SerializeManager::Store(std::string_view key, uint64_t sequence, const Bytes& bytes) {
    PreferenceStore::Current().SetString(key, ToBase64(bytes));
    storedSequence_ = sequence;
}

bool SerializeManager::SaveToPreferences(const std::shared_ptr<engine::Object>& obj,
                                         std::string_view key) {
    auto snapshot = TakeSnapshot(obj);
    if (!snapshot) return false;
    auto bytes = Encode(*snapshot);
    if (!bytes) return false;
    Store(key, snapshot->sequence, *bytes);
    return true;
}

engine::Task<bool> SerializeManager::SaveToPreferencesAsync(
    const std::shared_ptr<engine::Object>& obj, std::string_view key) {
    // The view's text may be gone by the time the coroutine resumes, so the key is copied before
    // the wait.
    std::string storeKey(key);
    auto snapshot = TakeSnapshot(obj);
    if (!snapshot) co_return false;
    SaveSnapshot taken = *snapshot;
    auto encoding = engine::RunOnWorker(engine::Runtime::Current().MainQueue(),
                                        [taken] { return Encode(taken); });
    std::optional<Bytes> bytes = co_await encoding;
    // Encodings may finish out of order. If snapshots 4 and 5 are under way and 5 is stored first,
    // storedSequence_ is 5, and 4 gives up with false instead of replacing newer data.
    if (!bytes || taken.sequence < storedSequence_) co_return false;
    Store(storeKey, taken.sequence, *bytes);
    co_return true;
}

void SerializeManager::Adopt(LoadedGraph& loaded) {
    for (auto& obj : loaded.restored) AddObject(obj);
}

engine::Task<std::shared_ptr<engine::Object>> SerializeManager::LoadFromPreferences(
    std::string key) {
    if (!Enable) co_return nullptr;
    std::string text = PreferenceStore::Current().GetString(key, "");
    // No text means there is no save to load, so nothing is logged or kept aside.
    if (text.empty()) co_return nullptr;
    auto bytes = FromBase64(text);
    if (!bytes) {
        KeepUnreadable(key, "the stored text is not Base64");
        co_return nullptr;
    }
    auto decoding = DeSerializeFromBytesAsync(std::move(*bytes));
    std::optional<LoadedGraph> loaded = co_await decoding;
    if (!loaded) {
        KeepUnreadable(key, "the stored objects cannot be rebuilt");
        co_return nullptr;
    }
    // Registration waits for a complete decode, so a failed load adds no half-restored objects to
    // the manager.
    Adopt(*loaded);
    co_return loaded->root;
}

// Writes the stored text to the data folder as it stands, without decoding it, and leaves the
// entry in the store alone.
void SerializeManager::KeepUnreadable(std::string_view key, std::string_view reason) {
    std::string text = PreferenceStore::Current().GetString(key, "");
    std::filesystem::path folder = PreferenceStore::Current().Folder();
    if (folder.empty()) {
        engine::Log::Error(
            "The saved game cannot be read ({}) and there is no data folder to keep it in", reason);
        return;
    }
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path copy = folder / fmt::format("unreadable-{}", stamp);
    // A second copy within the same second gets the suffix -2, the next -3, so an earlier copy is
    // not overwritten.
    for (int n = 2; std::filesystem::exists(copy); ++n) {
        copy = folder / fmt::format("unreadable-{}-{}", stamp, n);
    }
    std::error_code ignored;
    // The error can be ignored because a folder that is still missing makes the write below fail,
    // and that is logged.
    std::filesystem::create_directories(folder, ignored);
    auto written = WriteFileAtomically(
        copy, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    if (!written) {
        engine::Log::Error("The saved game cannot be read ({}) and could not be kept: {}", reason,
                           written.Error());
        return;
    }
    engine::Log::Error(
        "The saved game cannot be read ({}); a new game starts and the old text is "
        "kept in {}",
        reason, copy.string());
}

void SerializeManager::OnDeSerialized() {
    // Iterates over a copy, since a handler may add or remove objects. Objects added during the
    // pass are not visited by it.
    auto objects = allObjects;
    for (auto& obj : objects) obj->OnDeSerialized();
}

void SerializeManager::DiscardLoaded() {
    if (EventManager::Exists()) {
        // Listeners are removed by raw pointer, so this must come before the clear, which may
        // destroy the objects.
        for (auto& obj : allObjects) EventManager::Instance().RemoveEverywhere(obj.get());
    }
    allObjects.clear();
}

bool SerializeManager::SaveToFile(const std::shared_ptr<engine::Object>& obj,
                                  const std::filesystem::path& path) {
    auto bytes = SerializeToBytes(obj);
    if (!bytes) return false;
    auto written = WriteFileAtomically(path, *bytes, fileFault);
    if (!written) {
        engine::Log::Error("{}", written.Error());
        return false;
    }
    return true;
}

// Does not look at Enable; LoadData does that. An absent file is only an information message,
// while one that cannot be read or decoded is an error. Both give nullptr.
std::shared_ptr<engine::Object> SerializeManager::LoadFromFile(const std::filesystem::path& path) {
    if (path.empty() || !std::filesystem::exists(path)) {
        engine::Log::Info("未找到可用存档！！！");
        return nullptr;
    }
    auto bytes = ReadWholeFile(path);
    std::optional<LoadedGraph> loaded;
    if (bytes) loaded = DeSerializeFromBytes(*bytes);
    if (!loaded) {
        engine::Log::Error("存档异常，读取失败。 错误：{0}", path.string());
        return nullptr;
    }
    Adopt(*loaded);
    return loaded->root;
}

std::shared_ptr<engine::Object> SerializeManager::LoadData(const std::filesystem::path& path) {
    return Enable ? LoadFromFile(path) : nullptr;
}

engine::Task<std::shared_ptr<engine::Object>> SerializeManager::LoadDataAsync(
    std::filesystem::path path) {
    if (!Enable) co_return nullptr;
    if (path.empty() || !std::filesystem::exists(path)) {
        engine::Log::Info("未找到可用存档！！！");
        co_return nullptr;
    }
    // The file is read on the worker as well as decoded there. The lambda has its own copy of
    // path, and a failed read gives nullopt just like a failed decode.
    auto decoding = engine::RunOnWorker(engine::Runtime::Current().MainQueue(), [path] {
        auto bytes = ReadWholeFile(path);
        return bytes ? DeSerializeFromBytes(*bytes) : std::nullopt;
    });
    std::optional<LoadedGraph> loaded = co_await decoding;
    if (!loaded) {
        engine::Log::Error("存档异常，读取失败。 错误：{0}", path.string());
        co_return nullptr;
    }
    Adopt(*loaded);
    co_return loaded->root;
}

// Tries the plain name, then numbered ones: with maxCount 3 and "save" it looks for "save",
// "save1" and "save2" and returns the first that exists. After MoveIndex that is the most recent.
std::optional<std::filesystem::path> SerializeManager::GetSavePath(
    const std::filesystem::path& savePath) const {
    for (int i = 0; i < maxCount; ++i) {
        std::filesystem::path candidate = savePath;
        if (i > 0) candidate += std::to_string(i);
        if (std::filesystem::exists(candidate)) return candidate;
    }
    return std::nullopt;
}

void SerializeManager::MoveIndex(const std::filesystem::path& dataPath) const {
    auto named = [&](int i) {
        std::filesystem::path p = dataPath;
        if (i > 0) p += std::to_string(i);
        return p;
    };
    std::error_code ignored;
    // Goes from the highest number down so that each target is already vacated. With maxCount 3,
    // "save2" is removed, "save1" becomes "save2" and "save" becomes "save1", leaving "save" free.
    // Going upwards, the first rename would replace "save1". Gaps in the numbering are skipped.
    for (int i = maxCount - 1; i >= 0; --i) {
        std::filesystem::path source = named(i);
        if (!std::filesystem::exists(source)) continue;
        if (i + 1 == maxCount) {
            std::filesystem::remove(source, ignored);
        } else {
            std::filesystem::rename(source, named(i + 1), ignored);
        }
    }
}

const engine::TypeInfo* SerializeManager::BindToType(std::string_view assemblyName,
                                                     std::string_view typeName) {
    // The assembly name only has to be present; the class is looked up by typeName alone.
    if (assemblyName.empty() || typeName.empty()) return nullptr;
    SaveReader reader(engine::Runtime::Current().Types());
    return reader.BindToType(typeName);
}

Version::Version(std::string_view text) {
    size_t start = 0;
    while (true) {
        size_t dot = text.find('.', start);
        std::string_view part =
            text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        int32_t value = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Each part must be a whole number that fits in int32_t. "1.20.3" gives 1, 20, 3, while
        // "", "1..2", "1." and "1.2b" throw.
        if (part.empty() || error != std::errc() || end != part.data() + part.size()) {
            throw std::invalid_argument("not a version: " + std::string(text));
        }
        num_array.push_back(value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
}

// Compares part by part as numbers, so 1.10 is above 1.9. Missing parts count as zero, which makes
// 1.2 equal to 1.2.0.
int Version::CompareTo(const Version& other) const {
    size_t length = std::max(Length(), other.Length());
    for (size_t i = 0; i < length; ++i) {
        int32_t a = i < Length() ? num_array[i] : 0;
        int32_t b = i < other.Length() ? other.num_array[i] : 0;
        if (a != b) return a < b ? -1 : 1;
    }
    return 0;
}

std::string Version::ToString() const { return fmt::format("{}", fmt::join(num_array, ".")); }

}  // namespace framework
