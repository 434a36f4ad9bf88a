/*
 * Keeps a list of named pools, each paired with a holder object that is created under this
 * component's object and given to the pool as its default parent. Lookups walk the list by name,
 * and indexing with an unknown name creates the pool, so Find is the way to ask without creating.
 */
#include "kit/pool/PoolManager.h"

#include "engine/Runtime.h"

namespace kit {

void PoolManager::Describe(engine::Type<PoolManager>&) {}

Pool* PoolManager::Find(std::string_view poolName) {
    for (Entry& entry : poolList_) {
        if (entry.name == poolName) return entry.pool.get();
    }
    return nullptr;
}

engine::SceneObject* PoolManager::Holder(std::string_view poolName) {
    for (Entry& entry : poolList_) {
        if (entry.name == poolName) return entry.holder.TryGet();
    }
    return nullptr;
}

Pool& PoolManager::operator[](std::string_view poolName) {
    if (Pool* pool = Find(poolName)) return *pool;
    return CreatePool(poolName, -1, false, 5.0f);
}

Pool& PoolManager::CreatePool(std::string_view poolName, int maxInstances, bool autoDestory,
                              float autoDestoryIntervial) {
    if (Find(poolName)) throw PoolError("Pool " + std::string(poolName) + " exist!");
    engine::SceneObject& holder =
        engine::Runtime::Current().World().CreateObject(std::string(poolName), &Object());
    auto pool = std::make_unique<Pool>(&holder, maxInstances, autoDestory, autoDestoryIntervial);
    // Taken before the move; the Pool stays at its heap address when the entry goes into
    // poolList_.
    Pool& made = *pool;
    poolList_.push_back({std::string(poolName), std::move(pool), &holder});
    return made;
}

void PoolManager::OnFrame() {
    // By index: an update may make a pool.
    for (size_t i = 0; i < poolList_.size(); ++i) poolList_[i].pool->Update();
}

void PoolManager::Clear(bool destory) {
    for (Entry& entry : poolList_) entry.pool->Clear(destory);
    if (destory) {
        for (Entry& entry : poolList_) {
            if (engine::SceneObject* holder = entry.holder.TryGet()) {
                engine::Runtime::Current().World().Destroy(*holder);
            }
        }
    }
    // The pools die here, so a Pool reference obtained earlier must not be used after Clear.
    poolList_.clear();
}

}  // namespace kit
