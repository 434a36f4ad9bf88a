/*
 * Reuses scene objects by moving references between two lists per template, one of live instances
 * and one of parked ones. Pool finds the PoolList for a template by a linear search and forwards
 * to it, while its Update trims lists that exceed the cap or are due on the timer. The lists hold
 * engine::Ref because an instance may be destroyed elsewhere, so a stored reference is resolved
 * with TryGet before its object is used.
 */
#include "kit/pool/Pool.h"

#include "engine/Runtime.h"

#include <algorithm>

namespace kit {
namespace {

void DestroyIfAlive(const engine::Ref<engine::SceneObject>& instance) {
    if (engine::SceneObject* live = instance.TryGet()) {
        engine::Runtime::Current().World().Destroy(*live);
    }
}

}  // namespace

// One template's instances.

engine::SceneObject* PoolList::Spawn(engine::SceneObject& prefab, engine::SceneObject* parent) {
    if (!despawnList_.empty()) {
        engine::Ref<engine::SceneObject> parked = despawnList_.front();
        despawnList_.erase(despawnList_.begin());
        if (engine::SceneObject* instance = parked.TryGet()) {
            spawnList_.push_back(parked);
            // The parent is set first, so the instance already sits under it when it becomes
            // active; without a parent argument it keeps the one it had while parked.
            if (parent) instance->Transform().SetParent(&parent->Transform(), false);
            instance->SetActive(true);
            return instance;
        }
    }
    engine::SceneObject* made = engine::Runtime::Current().Loader().Clone(prefab, parent);
    if (!made) throw PoolError("Could not make an instance of " + prefab.Name());
    made->SetName(prefab.Name() + " " + std::to_string(spawnList_.size() + 1));
    if (!parent && parent_) made->Transform().SetParent(&parent_->Transform(), false);
    spawnList_.emplace_back(made);
    return made;
}

// Parked instances do not count. A null ins would match a reference whose object is gone, so
// Pool::Despawn checks it first.
bool PoolList::Holds(const engine::SceneObject* ins) const {
    return std::any_of(spawnList_.begin(), spawnList_.end(),
                       [ins](const auto& live) { return live.TryGet() == ins; });
}

void PoolList::ForgetDestroyed() {
    std::erase_if(spawnList_, [](const auto& live) { return !live; });
    std::erase_if(despawnList_, [](const auto& parked) { return !parked; });
}

void PoolList::Despawn(engine::SceneObject* ins, bool destory) {
    if (!ins) throw PoolError("Instance target is null");
    if (!ins->Alive()) {
        ForgetDestroyed();
        return;
    }
    auto it = std::find_if(spawnList_.begin(), spawnList_.end(),
                           [ins](const auto& live) { return live.TryGet() == ins; });
    if (it == spawnList_.end()) throw PoolError("Instance not in this pool.");
    spawnList_.erase(it);
    if (destory) {
        engine::Runtime::Current().World().Destroy(*ins);
        return;
    }
    // Joins at the back while Spawn and AutoDestory take from the front, so the longest parked
    // goes first.
    despawnList_.emplace_back(ins);
    ins->SetActive(false);
}

void PoolList::AutoDestory() {
    auto& from = despawnList_.empty() ? spawnList_ : despawnList_;
    if (from.empty()) return;
    DestroyIfAlive(from.front());
    from.erase(from.begin());
}

// Without destory the objects stay in the scene and are merely no longer tracked.
void PoolList::Clear(bool destory) {
    if (destory) {
        for (const auto& live : spawnList_) DestroyIfAlive(live);
        for (const auto& parked : despawnList_) DestroyIfAlive(parked);
    }
    spawnList_.clear();
    despawnList_.clear();
}

// A pool of several templates.

Pool::Pool(engine::SceneObject* parent, int maxInstances, bool autoDestory,
           float autoDestoryIntervial)
    : Parent(parent) {
    Set(maxInstances, autoDestory, autoDestoryIntervial);
}

void Pool::Set(int maxInstances, bool autoDestory, float autoDestoryIntervial) {
    SetMaxInstances(maxInstances);
    AutoDestory = autoDestory;
    SetAutoDestoryIntervial(autoDestoryIntervial);
}

void Pool::SetMaxInstances(int value) { maxInstances_ = std::clamp(value, -1, 99999); }

void Pool::SetAutoDestoryIntervial(float seconds) {
    autoDestoryIntervial_ = std::clamp(seconds, 0.1f, 99999.0f);
}

// Callers rule out null first, because null would match a key whose template has been destroyed.
PoolList* Pool::Find(const engine::SceneObject* prefab) {
    for (auto& [key, list] : poolListDic_) {
        if (key.TryGet() == prefab) return list.get();
    }
    return nullptr;
}

PoolList& Pool::CreatePoolList(engine::SceneObject* prefab) {
    if (!prefab) throw PoolError("Prefab is null.");
    if (Find(prefab)) throw PoolError("Pool " + prefab->Name() + " has been created.");
    // Each list has its own heap allocation, so references returned earlier survive growth of the
    // vector.
    poolListDic_.emplace_back(prefab, std::make_unique<PoolList>(Parent.TryGet()));
    return *poolListDic_.back().second;
}

PoolList& Pool::operator[](engine::SceneObject* prefab) {
    if (PoolList* list = prefab ? Find(prefab) : nullptr) return *list;
    return CreatePoolList(prefab);
}

engine::SceneObject* Pool::Spawn(engine::SceneObject* prefab, engine::SceneObject* parent) {
    // operator[] runs first and throws on a null prefab, before *prefab is evaluated.
    return (*this)[prefab].Spawn(*prefab, parent);
}

void Pool::Despawn(engine::SceneObject* ins, bool destory) {
    for (auto& [key, list] : poolListDic_) {
        if (ins && ins->Alive() && list->Holds(ins)) {
            list->Despawn(ins, destory);
            return;
        }
    }
}

void Pool::Update() {
    if (maxInstances_ <= 0 && !AutoDestory) return;
    if (AutoDestory) autoDestoryTimer_ += engine::Runtime::Current().Clock().DeltaTime();
    for (auto& [key, list] : poolListDic_) {
        // The cap removes at most one instance per list and update: 13 instances under a cap of 10
        // take three updates.
        if (maxInstances_ > 0 && list->AllInstancesCount() > maxInstances_) list->AutoDestory();
        if (AutoDestory && list->AllInstancesCount() > 0 &&
            autoDestoryTimer_ > autoDestoryIntervial_) {
            // Resetting inside the loop limits the pool to one timed destruction per update, since
            // the interval is at least 0.1.
            autoDestoryTimer_ = 0.0f;
            list->AutoDestory();
        }
    }
}

void Pool::Clear(bool destory) {
    for (auto& [key, list] : poolListDic_) list->Clear(destory);
}

}  // namespace kit
