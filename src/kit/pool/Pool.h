// Pools that keep instances of scene-object templates for reuse: an instance no longer needed is
// parked (deactivated) and handed out again on the next request for the same template. A pool can
// cap its instances per template and destroy instances on a timer. These pools serve the kit's
// windows and effects; the game's own objects use the framework's pools.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kit {

// What a pool refuses; the message says why.
class PoolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The instances of one template: live ones in the order they were handed out, parked ones oldest
// first.
class PoolList {
public:
    explicit PoolList(engine::SceneObject* parent) : parent_(parent) {}

    engine::SceneObject* Spawn(engine::SceneObject& prefab, engine::SceneObject* parent = nullptr);
    // Parks the instance, or destroys it. One destroyed elsewhere is forgotten.
    void Despawn(engine::SceneObject* ins, bool destory);
    // Destroys one instance: the oldest parked, else the oldest live.
    void AutoDestory();
    void Clear(bool destory);

    int SpawnInstancesCount() const { return static_cast<int>(spawnList_.size()); }
    int DespawnInstancesCount() const { return static_cast<int>(despawnList_.size()); }
    int AllInstancesCount() const { return SpawnInstancesCount() + DespawnInstancesCount(); }
    const std::vector<engine::Ref<engine::SceneObject>>& Values() const { return spawnList_; }
    bool Holds(const engine::SceneObject* ins) const;
    engine::SceneObject* Parent() const { return parent_.TryGet(); }

private:
    void ForgetDestroyed();

    std::vector<engine::Ref<engine::SceneObject>> spawnList_;
    std::vector<engine::Ref<engine::SceneObject>> despawnList_;
    engine::Ref<engine::SceneObject> parent_;
};

class Pool {
public:
    Pool() = default;
    Pool(engine::SceneObject* parent, int maxInstances, bool autoDestory,
         float autoDestoryIntervial);

    void Set(int maxInstances, bool autoDestory, float autoDestoryIntervial);

    // The template's list, made on first use.
    PoolList& operator[](engine::SceneObject* prefab);
    PoolList& CreatePoolList(engine::SceneObject* prefab);

    engine::SceneObject* Spawn(engine::SceneObject* prefab, engine::SceneObject* parent = nullptr);
    // Gives an instance back to the list that handed it out; anything else is ignored.
    void Despawn(engine::SceneObject* ins, bool destory = false);
    // The cap and timed destruction; once a frame.
    void Update();
    // Empties every list; the lists stay.
    void Clear(bool destory);

    // Any value up to 0 means no cap.
    int MaxInstances() const { return maxInstances_; }
    void SetMaxInstances(int value);
    float AutoDestoryIntervial() const { return autoDestoryIntervial_; }
    void SetAutoDestoryIntervial(float seconds);

    engine::Ref<engine::SceneObject> Parent;
    bool AutoDestory = false;

private:
    PoolList* Find(const engine::SceneObject* prefab);

    // In the order the templates were first used.
    std::vector<std::pair<engine::Ref<engine::SceneObject>, std::unique_ptr<PoolList>>>
        poolListDic_;
    int maxInstances_ = -1;
    float autoDestoryIntervial_ = 5.0f;
    float autoDestoryTimer_ = 0.0f;
};

}  // namespace kit
