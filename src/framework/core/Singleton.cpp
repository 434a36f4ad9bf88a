/*
 * Keeps the managers in a vector searched linearly by class, and ticks a snapshot of it.
 */
#include "framework/core/Singleton.h"

namespace framework {

SingletonManager& SingletonManager::Instance() {
    return engine::Runtime::Current().Service<SingletonManager>();
}

void SingletonManager::RelpaceSingleton(std::shared_ptr<SingletonBase> instance) {
    if (!instance) return;
    // Dereferencing gives the object's dynamic class, so a derived instance gets its own entry.
    std::type_index type = typeid(*instance);
    for (auto& [key, value] : instances_) {
        if (key == type) {
            value = std::move(instance);
            return;
        }
    }
    instances_.emplace_back(type, std::move(instance));
}

std::shared_ptr<SingletonBase> SingletonManager::Find(std::type_index type) const {
    for (const auto& [key, value] : instances_) {
        if (key == type) return value;
    }
    return nullptr;
}

void SingletonManager::Update(float time) {
    list_.clear();
    for (const auto& entry : instances_) list_.push_back(entry.second);
    // The local snapshot keeps an instance alive even if a tick replaces it; handing it back
    // reuses the storage.
    auto ticking = std::move(list_);
    for (auto& instance : ticking) instance->Update(time);
    list_ = std::move(ticking);
}

}  // namespace framework
