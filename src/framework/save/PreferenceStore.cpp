/*
 * Keeps the current store as a service of the running Runtime, and implements the in-memory store
 * that serves until SetCurrent replaces it.
 */
#include "framework/save/PreferenceStore.h"

#include "engine/Runtime.h"

namespace framework {
namespace {
struct StoreHolder {
    std::shared_ptr<PreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
};
}  // namespace

PreferenceStore& PreferenceStore::Current() {
    return *engine::Runtime::Current().Service<StoreHolder>().store;
}

void PreferenceStore::SetCurrent(std::shared_ptr<PreferenceStore> store) {
    // The old store is released here, so a reference taken from Current earlier must not be used
    // afterwards unless someone else owns that store.
    engine::Runtime::Current().Service<StoreHolder>().store = std::move(store);
}

std::string MemoryPreferenceStore::GetString(std::string_view key,
                                             std::string_view fallback) const {
    // The map's transparent comparison looks the view up without building a string.
    auto it = entries_.find(key);
    return it == entries_.end() ? std::string(fallback) : it->second;
}

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    entries_.insert_or_assign(std::string(key), std::string(value));
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    if (auto it = entries_.find(key); it != entries_.end()) entries_.erase(it);
}

}  // namespace framework
