/*
 * Hands out scene objects from pools keyed by template object or by path. The manager finds or
 * creates the pool, and the pool gives its oldest parked instance or makes one. While an object is
 * out, spawned_ remembers its pool, so DeSpawn can send it back to be deactivated and parked
 * again. Pools sit under one root object that survives scene loads.
 */
#include "framework/behaviour/PoolSpawnManager.h"

#include "engine/Runtime.h"

namespace framework {
namespace {

// Skips inactive children with everything below them, but takes the root even when inactive.
// Handlers are gathered before any is called, so their changes to the hierarchy cannot disturb
// this walk.
void CollectHandlers(engine::SceneObject& object, std::vector<IDespawnHandler*>& out, bool root) {
    if (!root && !object.ActiveSelf()) return;
    for (const auto& component : object.Components()) {
        if (!component->Alive()) continue;
        if (auto* handler = dynamic_cast<IDespawnHandler*>(component.get())) out.push_back(handler);
    }
    for (engine::SceneObject* child : object.Children()) CollectHandlers(*child, out, false);
}

}  // namespace

void PooledObject::Init(engine::SceneObject* original, std::string path) {
    Template = original;
    templatePath = std::move(path);
    // Parks a first instance at once; if the template cannot be made, the pool starts empty.
    CreatInstance();
}

engine::SceneObject* PooledObject::CreatInstance() {
    auto& loader = engine::Runtime::Current().Loader();
    engine::SceneObject* made = nullptr;
    // The template object takes precedence; the path serves pools that have none.
    if (Template) {
        made = loader.Clone(*Template, &Object());
    } else if (!templatePath.empty()) {
        made = loader.Instantiate(templatePath, &Object());
    }
    if (!made) return nullptr;
    made->Transform().SetLocalPosition(glm::vec3(0));
    made->SetActive(false);
    parked.emplace_back(made);
    return made;
}

engine::SceneObject* PooledObject::Spawn(engine::SceneObject* parent) {
    // Drops references whose object is gone, so the front one can be used without a test.
    std::erase_if(parked, [](const auto& p) { return !p; });
    // CreatInstance adds what it makes to parked, so after a success there is a front element to
    // take.
    if (parked.empty() && !CreatInstance()) return nullptr;
    engine::SceneObject* instance = parked.front().Get();
    // First in, first out: with A and B parked, A leaves now and goes behind B when it returns.
    parked.erase(parked.begin());
    // Without a parent the instance stays under the pool's own object and keeps its layer and
    // scale.
    if (parent) {
        instance->SetLayer(parent->Layer());
        instance->Transform().SetParent(&parent->Transform(), true);
        instance->Transform().SetLocalScale(glm::vec3(1));
    }
    // Activated last, so the components wake with layer, parent and scale already set.
    instance->SetActive(true);
    return instance;
}

void PooledObject::DeSpawn(engine::SceneObject* object) {
    if (!object || !object->Alive()) return;
    std::vector<IDespawnHandler*> handlers;
    CollectHandlers(*object, handlers, true);
    // Handlers run while the object is still in its place and not yet deactivated by the pool.
    for (IDespawnHandler* handler : handlers) handler->OnDespawn();
    object->SetActive(false);
    object->Transform().SetParent(&Object().Transform(), true);
    object->Transform().SetLocalPosition(glm::vec3(0));
    parked.emplace_back(object);
}

engine::SceneObject& PoolSpawnManager::Root() {
    // Made on first use, and again if the earlier root no longer exists.
    if (!root_) {
        auto& scene = engine::Runtime::Current().World();
        engine::SceneObject& root = scene.CreateObject("PoolRoot");
        scene.KeepAcrossLoads(root);
        root.Transform().SetLocalScale(glm::vec3(1));
        root_ = &root;
    }
    return *root_;
}

PooledObject* PoolSpawnManager::CreatPool(engine::SceneObject* original, std::string path) {
    auto& scene = engine::Runtime::Current().World();
    std::string name = original ? original->Name() : path;
    engine::SceneObject& holder = scene.CreateObject(name, &Root());
    holder.Transform().SetLocalScale(glm::vec3(1));
    holder.Transform().SetLocalPosition(glm::vec3(0));
    auto* pool = holder.AddComponent<PooledObject>();
    pool->Init(original, path);
    // A pool is filed under exactly one key, the template when given, else the path. Assignment
    // replaces an entry whose pool is gone.
    if (original) {
        pools_[original] = pool;
    } else {
        pathPools_[path] = pool;
    }
    return pool;
}

engine::SceneObject* PoolSpawnManager::SpawnFrom(PooledObject* pool, engine::SceneObject* parent) {
    engine::SceneObject* instance = pool->Spawn(parent);
    if (instance) spawned_[instance] = pool;
    return instance;
}

engine::SceneObject* PoolSpawnManager::Spawn(engine::SceneObject* original,
                                             engine::SceneObject* parent) {
    if (!original || !original->Alive()) return nullptr;
    // An entry counts only while its pool still exists; otherwise a new pool takes its place.
    auto it = pools_.find(original);
    PooledObject* pool =
        it != pools_.end() && it->second ? it->second.Get() : CreatPool(original, {});
    return SpawnFrom(pool, parent);
}

engine::SceneObject* PoolSpawnManager::Spawn(std::string_view path, engine::SceneObject* parent) {
    auto it = pathPools_.find(path);
    PooledObject* pool = it != pathPools_.end() && it->second
                             ? it->second.Get()
                             : CreatPool(nullptr, std::string(path));
    // For a path without a usable template this gives up before SpawnFrom, but the pool stays
    // filed and the next call tries again. On success the new instance is parked, and SpawnFrom
    // takes it.
    if (pool->parked.empty() && !pool->Template && !pool->CreatInstance()) return nullptr;
    return SpawnFrom(pool, parent);
}

void PoolSpawnManager::DeSpawn(engine::SceneObject* object) {
    if (!object) return;
    auto it = spawned_.find(object);
    // Also true for a pooled object whose pool has since gone: there is nowhere to park it, so it
    // is destroyed.
    if (it == spawned_.end() || !it->second) {
        engine::Runtime::Current().World().Destroy(*object);
        return;
    }
    // The pool must be read before the erase, which invalidates the iterator.
    PooledObject* pool = it->second.Get();
    spawned_.erase(it);
    pool->DeSpawn(object);
}

}  // namespace framework
