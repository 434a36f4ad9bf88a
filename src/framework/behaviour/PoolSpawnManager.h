// Scene objects that come and go often are taken from a pool and returned to it instead of being
// made and destroyed. One pool per template under the kept scene object "PoolRoot".
#pragma once

#include "framework/behaviour/GameBehaviour.h"
#include "framework/core/Singleton.h"

#include "engine/core/Object.h"
#include "engine/scene/SceneObject.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

class PooledObject : public GameBehaviour {
public:
    static void Describe(engine::Type<PooledObject>& type) { type.Base<GameBehaviour>(); }

    engine::Ref<engine::SceneObject> Template;
    std::string templatePath;  // for pools of a template asset
    std::vector<engine::Ref<engine::SceneObject>> parked;

    void Init(engine::SceneObject* original, std::string path);
    engine::SceneObject* CreatInstance();
    engine::SceneObject* Spawn(engine::SceneObject* parent);
    void DeSpawn(engine::SceneObject* object);
};

class PoolSpawnManager : public Singleton<PoolSpawnManager> {
public:
    engine::SceneObject* Spawn(engine::SceneObject* original, engine::SceneObject* parent);
    // A template asset by path; nullptr when there is none.
    engine::SceneObject* Spawn(std::string_view path, engine::SceneObject* parent);
    // An object that did not come from a pool is destroyed.
    void DeSpawn(engine::SceneObject* object);
    PooledObject* CreatPool(engine::SceneObject* original, std::string path);
    engine::SceneObject& Root();

private:
    engine::SceneObject* SpawnFrom(PooledObject* pool, engine::SceneObject* parent);

    engine::Ref<engine::SceneObject> root_;
    std::map<engine::SceneObject*, engine::Ref<PooledObject>> pools_;
    std::map<std::string, engine::Ref<PooledObject>, std::less<>> pathPools_;
    std::map<engine::SceneObject*, engine::Ref<PooledObject>> spawned_;
};

}  // namespace framework
