// Turns the module graph into bytes and back, keeps its Base64 text in the preference store, and
// runs the after-load pass over the restored objects. A save never replaces a newer one: every
// save is numbered when its snapshot is taken, and an older one that finishes late is dropped. A
// stored text that cannot be loaded is copied to unreadable-<time> in the data folder before
// anything can overwrite it.
#pragma once

#include "framework/core/Singleton.h"
#include "framework/save/Archive.h"
#include "framework/save/Files.h"
#include "framework/save/SerializableObject.h"

#include "engine/time/Task.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

using Bytes = std::vector<uint8_t>;

// What one load rebuilt: the root and every SerializableObject in restore order.
struct LoadedGraph {
    std::shared_ptr<engine::Object> root;
    std::vector<std::shared_ptr<SerializableObject>> restored;
};

// A graph taken on the main thread, ready to be encoded anywhere.
struct SaveSnapshot {
    std::shared_ptr<engine::nrbf::Graph> graph;
    uint64_t sequence = 0;
};

class SerializeManager : public Singleton<SerializeManager> {
public:
    bool Enable = true;
    int maxCount = 3;
    // Every object restored in this run, in restore order.
    std::vector<std::shared_ptr<SerializableObject>> allObjects;
    // Tests make the disk fail with it.
    WriteFault fileFault;

    std::optional<Bytes> SerializeToBytes(const std::shared_ptr<engine::Object>& obj);
    // The snapshot is taken now; only the encoding runs on a worker.
    engine::Task<std::optional<Bytes>> SerializeToBytesAsync(
        const std::shared_ptr<engine::Object>& obj);
    std::optional<SaveSnapshot> TakeSnapshot(const std::shared_ptr<engine::Object>& obj);
    static std::optional<Bytes> Encode(const SaveSnapshot& snapshot);

    // Safe for any thread: touches only the registry, which nobody changes after start-up.
    static std::optional<LoadedGraph> DeSerializeFromBytes(std::span<const uint8_t> bytes);
    engine::Task<std::optional<LoadedGraph>> DeSerializeFromBytesAsync(Bytes bytes);

    bool SaveToPreferences(const std::shared_ptr<engine::Object>& obj, std::string_view key);
    // Snapshot now, encode on a worker, store on the main thread unless a newer save was stored
    // meanwhile. Yields whether this save was stored.
    engine::Task<bool> SaveToPreferencesAsync(const std::shared_ptr<engine::Object>& obj,
                                              std::string_view key);
    // Null when loading is off, the key is missing or empty, or the text cannot be loaded (then it
    // is copied aside first). The restored objects join allObjects.
    engine::Task<std::shared_ptr<engine::Object>> LoadFromPreferences(std::string key);
    // Copies the text under key to unreadable-<time> in the data folder and logs why.
    void KeepUnreadable(std::string_view key, std::string_view reason);

    void AddObject(std::shared_ptr<SerializableObject> obj) {
        allObjects.push_back(std::move(obj));
    }
    // The after-load pass, in restore order.
    void OnDeSerialized();
    // Forgets a load that turned out unusable, taking its objects off the event bus.
    void DiscardLoaded();

    bool SaveToFile(const std::shared_ptr<engine::Object>& obj, const std::filesystem::path& path);
    // Null when there is no such file or it cannot be read; the file is left as it is.
    std::shared_ptr<engine::Object> LoadFromFile(const std::filesystem::path& path);
    std::shared_ptr<engine::Object> LoadData(const std::filesystem::path& path);
    engine::Task<std::shared_ptr<engine::Object>> LoadDataAsync(std::filesystem::path path);
    std::optional<std::filesystem::path> GetSavePath(const std::filesystem::path& savePath) const;
    void MoveIndex(const std::filesystem::path& dataPath) const;

    // The saveable class of a recorded type name; nullptr for an empty or unknown one.
    static const engine::TypeInfo* BindToType(std::string_view assemblyName,
                                              std::string_view typeName);

private:
    void Store(std::string_view key, uint64_t sequence, const Bytes& bytes);
    void Adopt(LoadedGraph& loaded);

    uint64_t nextSequence_ = 1;
    uint64_t storedSequence_ = 0;
};

// A dotted version number ("1.2.3").
class Version {
public:
    // Throws std::invalid_argument for a part that is not a decimal number.
    explicit Version(std::string_view text);
    size_t Length() const { return num_array.size(); }
    void Add(size_t index, int count) { num_array.at(index) += count; }
    void AddLast(int count) { num_array.at(num_array.size() - 1) += count; }
    int CompareTo(const Version& other) const;
    std::string ToString() const;
    friend bool operator==(const Version& a, const Version& b) { return a.CompareTo(b) == 0; }
    friend auto operator<=>(const Version& a, const Version& b) { return a.CompareTo(b) <=> 0; }

    std::vector<int32_t> num_array;
};

}  // namespace framework
