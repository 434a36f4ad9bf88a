// The live world of one run: every scene object, the per-frame hook lists, routines and delayed
// calls, and the destruction queue. Loading another scene replaces every object that was not
// kept with KeepAcrossLoads.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class TypeRegistry;
class Time;

class Scene {
public:
    Scene(const TypeRegistry& registry, const Time& time);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const TypeRegistry& Registry() const { return registry_; }
    const Time& Clock() const { return time_; }
    RoutineRunner& Routines() { return routines_; }

    // A new active object, at the root or under parent.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // Destroys at the end of the frame: hooks run and Refs turn false then.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // Destroys now: OnDisable and OnDestroy run and Refs turn false at once; memory goes at the
    // end of the frame.
    void DestroyImmediate(SceneObject& object);
    // The same for one component.
    void DestroyImmediate(Component& component);
    // Keeps a root object when another scene is loaded.
    void KeepAcrossLoads(SceneObject& object);
    bool IsKept(const SceneObject& object) const;

    const std::vector<SceneObject*>& Roots() const { return roots_; }
    // An active object by the path of its names from a root ("Main/StoreBtn").
    SceneObject* Find(std::string_view path) const;
    // Any object, active or not, whose path ends with the given names.
    SceneObject* FindByPathEnd(std::string_view pathEnd, bool activeOnly = true) const;
    SceneObject* FindByIdentity(std::string_view identity) const;
    size_t ObjectCount() const { return liveObjects_; }
    // Counts the changes of the scene's shape: an object made, moved in the hierarchy, activated,
    // deactivated or destroyed, a component added, enabled, disabled or destroyed. What is worked
    // out from the shape alone is kept while it stays. The numbers are unique over every scene
    // of the process, so that a scene made where another one was never shows a shape of the one
    // before. Each change is also marked at the object above which nothing changed (the parent
    // of a child added, removed or moved among its siblings; nullptr for the roots), for what is
    // worked out from one subtree alone (the renderer's walk of a canvas, by
    // Transform::ShapeChangedIn).
    uint64_t Shape() const { return shape_; }
    void Reshaped(SceneObject* at);
    void ForEachObject(const std::function<void(SceneObject&)>& visit) const;

    // The name of the scene file loaded last.
    const std::string& ActiveSceneName() const { return activeScene_; }
    void SetActiveSceneName(std::string name) { activeScene_ = std::move(name); }
    // Destroys every root that is not kept (the scene loader calls this before it builds).
    void Clear();

    // The frame, in order. The engine calls these.
    void StartPending();
    void FixedStep();
    void Frame();
    void LateFrame();
    void Gui();
    void EndOfFrame();
    void Pause(bool paused);
    void Quit();
    // Destroys everything now (end of a run).
    void Shutdown();

    // Components that override a hook, for systems that walk them (renderers use their own lists).
    template <class F>
    void ForEachWithHook(Hooks hook, F&& visit);

    // A scene-wide object made on first use and destroyed with the scene: the lists that
    // renderers, raycasters and event systems keep of what is enabled, the text services. They
    // live here, not in statics, so that they go with the run.
    template <class T>
    T& Service() {
        auto it = services_.find(typeid(T));
        if (it == services_.end()) it = services_.emplace(typeid(T), std::make_shared<T>()).first;
        return *static_cast<T*>(it->second.get());
    }
    template <class T>
    T* FindService() const {
        auto it = services_.find(typeid(T));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Notified when a component is enabled or disabled; renderers and raycast targets use this.
    using ComponentListener = std::function<void(Component&, bool enabled)>;
    void SetComponentListener(ComponentListener listener) {
        componentListener_ = std::move(listener);
    }

private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;

    void Adopt(SceneObject& object, SceneObject* parent);
    void Detach(SceneObject& object);
    void ActivateComponents(std::vector<Component*>& components);
    void DeactivateComponents(std::vector<Component*>& components);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void DestroyNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void Guard(Component& component, const char* hook, void (Component::*call)());
    static size_t HookSlot(Hooks hook);

    const TypeRegistry& registry_;
    const Time& time_;
    RoutineRunner routines_;
    // Declared before the objects, so that they outlive every component that lists itself there.
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    std::vector<SceneObject*> kept_;
    std::array<std::vector<Component*>, 6> hookLists_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Component>> starting_;  // the batch StartPending walks; kept for its room
    std::vector<Ref<SceneObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<std::unique_ptr<SceneObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    ComponentListener componentListener_;
    std::string activeScene_;
    size_t liveObjects_ = 0;
    uint64_t shape_ = 0;
    bool shuttingDown_ = false;

    struct Invocation {
        Ref<Component> target;
        std::string method;
        double due;
        float rate;  // 0 for once
    };
    std::vector<Invocation> invocations_;
    void RunInvocations();
    void AddInvocation(Component& target, std::string_view method, float delay, float rate);
    void CancelInvocations(const Component& target, std::string_view method);
};

// Visits the components that had the hook when the walk began: one enabled during the walk (also
// one disabled and enabled again, as a tween does when it restarts) waits for the next walk.
template <class F>
void Scene::ForEachWithHook(Hooks hook, F&& visit) {
    auto& list = hookLists_[HookSlot(hook)];
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        if (list[i]) visit(*list[i]);
    }
}

}  // namespace engine
