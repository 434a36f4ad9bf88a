// The framework's managers: plain objects, one per class, made on first use and kept in a
// registry that the start-up component ticks once per frame. The registry belongs to the run, so a
// second run starts with none.
#pragma once

#include "engine/Runtime.h"
#include "engine/core/Object.h"

#include <memory>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace framework {

class SingletonBase : public engine::Object {
public:
    virtual void Update(float time) { (void)time; }
};

// The registry of singletons by run-time class. Iteration follows the order in which each class was
// first added; replacing a class's instance keeps its place.
class SingletonManager {
public:
    static SingletonManager& Instance();

    template <class T>
    std::shared_ptr<T> GetInstance() {
        if (auto found = Find(typeid(T))) return std::static_pointer_cast<T>(found);
        return CreatInstance<T>();
    }
    template <class T>
    std::shared_ptr<T> CreatInstance() {
        auto made = std::make_shared<T>();
        RelpaceSingleton(made);
        return made;
    }
    // The entry of the instance's run-time class becomes this instance.
    void RelpaceSingleton(std::shared_ptr<SingletonBase> instance);
    std::shared_ptr<SingletonBase> Find(std::type_index type) const;
    // Ticks every registered instance in registry order; one added during the tick waits for the
    // next frame.
    void Update(float time);
    size_t Count() const { return instances_.size(); }

private:
    std::vector<std::pair<std::type_index, std::shared_ptr<SingletonBase>>> instances_;
    std::vector<std::shared_ptr<SingletonBase>> list_;
};

template <class T>
class Singleton : public SingletonBase {
public:
    static T& Instance() { return *Shared(); }
    static std::shared_ptr<T> Shared() { return SingletonManager::Instance().GetInstance<T>(); }
    // Makes value the instance in place of any earlier one.
    static void SetInstance(std::shared_ptr<T> value) {
        SingletonManager::Instance().RelpaceSingleton(std::move(value));
    }
    static bool Exists() {
        return engine::Runtime::Exists() && SingletonManager::Instance().Find(typeid(T)) != nullptr;
    }
};

// A front end to the engine's resources by path.
class ResourcesManager : public Singleton<ResourcesManager> {
public:
    template <class T>
    std::shared_ptr<const T> LoadAsset(std::string_view path) {
        return engine::Runtime::Current().Resources().Load<T>(path);
    }
};

}  // namespace framework
