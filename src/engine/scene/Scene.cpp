/*
 * Runs the life of scene objects and their components, from creation through the frame's hooks to
 * destruction. Enabling a component lists it under each per-frame hook its class has and queues
 * its OnStart; the frame methods walk those lists, and disabling blanks its entries. Destruction
 * is in two steps: hooks run and objects are marked dead first, while their memory waits in a
 * graveyard until EndOfFrame, so that pointers held by a running walk stay valid. EndOfFrame also
 * compacts the hook lists, and so must come after the frame's walks.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/Stamp.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

#include <algorithm>

namespace engine {

namespace {

// Runs one hook and logs what it throws, so that a failing component does not stop the walk for
// those after it. The flags around a hook are set before the call, so a hook that failed counts as
// having run.
template <class F>
void Guarded(Component& component, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        const TypeInfo* type = component.ClassInfo();
        Log::Error("{} of {} on '{}' failed: {}", hook, type ? type->name : "a component",
                   component.Object().Path(), e.what());
    } catch (...) {
        Log::Error("{} on '{}' failed", hook, component.Object().Path());
    }
}

// The position of a hook here is its index in hookLists_, so this table and that array must have
// the same length.
constexpr Hooks kHookOrder[] = {HookFixedStep, HookFrame, HookLateFrame,
                                HookGui,       HookPause, HookQuit};

}  // namespace

Scene::Scene(const TypeRegistry& registry, const Time& time)
    : registry_(registry), time_(time), routines_(time) {}

Scene::~Scene() { Shutdown(); }

size_t Scene::HookSlot(Hooks hook) {
    for (size_t i = 0; i < std::size(kHookOrder); ++i) {
        if (kHookOrder[i] == hook) return i;
    }
    return 0;
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& raw = *object;
    // The index is the object's place in objects_, which lets DestroyNow take it out without a
    // search.
    raw.sceneIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    ++liveObjects_;
    Adopt(raw, parent);
    raw.UpdateActiveInHierarchy(parent ? parent->ActiveInHierarchy() : true);
    return raw;
}

void Scene::Reshaped(SceneObject* at) {
    // The stamp is renewed even when there is no object to mark, as when a root is detached.
    shape_ = NewStamp();
    if (!at) return;
    // What is drawn of the subtree changes with its shape.
    at->Transform().MarkShapeChanged();
    at->Transform().MarkDrawChanged();
}

void Scene::Adopt(SceneObject& object, SceneObject* parent) {
    object.Transform().ForgetMarks();
    object.parent_ = parent;
    Reshaped(&object);
    if (parent) {
        parent->children_.push_back(&object);
    } else {
        roots_.push_back(&object);
    }
    object.Transform().Invalidate();
}

void Scene::Detach(SceneObject& object) {
    // The parent is marked while parent_ still names it; below, the link is cleared.
    Reshaped(object.parent_);
    auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
    std::erase(siblings, &object);
    object.parent_ = nullptr;
}

void Scene::Destroy(SceneObject& object) {
    if (!object.Alive() || object.destroyQueued_) return;
    // Keeps a second Destroy in the same frame from queueing the object again. The object stays
    // alive, hooks included, until EndOfFrame.
    object.destroyQueued_ = true;
    destroyQueue_.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
    if (!component.Alive() || component.destroyed_) return;
    component.destroyed_ = true;
    componentDestroyQueue_.emplace_back(&component);
}

void Scene::DestroyImmediate(SceneObject& object) {
    if (object.Alive()) DestroyNow(object);
}

void Scene::DestroyImmediate(Component& component) {
    if (!component.Alive()) return;
    DestroyComponentNow(component);
    component.MarkDestroyed();  // its memory goes with its object
    Reshaped(&component.Object());
}

void Scene::KeepAcrossLoads(SceneObject& object) {
    SceneObject* root = &object;
    while (root->parent_) root = root->parent_;
    if (!IsKept(*root)) kept_.push_back(root);
}

bool Scene::IsKept(const SceneObject& object) const {
    return std::find(kept_.begin(), kept_.end(), &object) != kept_.end();
}

// Two passes, so that OnCreate has run on the whole list before the first OnEnable. Each pass
// tests the state anew, since a hook may have destroyed, disabled or deactivated a component
// further on.
void Scene::ActivateComponents(std::vector<Component*>& components) {
    for (Component* c : components) {
        if (!c->Alive() || c->created_ || !c->object_->ActiveInHierarchy()) continue;
        c->created_ = true;
        Guarded(*c, "OnCreate", [c] { c->OnCreate(); });
    }
    for (Component* c : components) {
        if (c->Alive() && c->enabled_ && c->object_->ActiveInHierarchy()) EnableComponent(*c);
    }
}

void Scene::DeactivateComponents(std::vector<Component*>& components) {
    for (Component* c : components) {
        if (!c->Alive()) continue;
        DisableComponent(*c);
        routines_.StopAll(c);
    }
}

void Scene::EnableComponent(Component& c) {
    if (c.enableCalled_ || !c.Alive()) return;
    if (!c.created_) {
        c.created_ = true;
        Guarded(c, "OnCreate", [&c] { c.OnCreate(); });
        // OnCreate may have destroyed, disabled or deactivated the component; it is then not
        // listed and gets no OnEnable.
        if (!c.Alive() || !c.enabled_ || !c.object_->ActiveInHierarchy()) return;
    }
    // Set before OnEnable runs, so that a component which disables itself in that hook still gets
    // its OnDisable.
    c.enableCalled_ = true;
    for (size_t i = 0; i < std::size(kHookOrder); ++i) {
        if (c.hooks_ & kHookOrder[i]) hookLists_[i].push_back(&c);
    }
    // Disabling and enabling before the first start queues the component twice; StartPending
    // passes over the second entry because started_ is set by then.
    if (!c.started_) pendingStart_.emplace_back(&c);
    if (componentListener_) componentListener_(c, true);
    Guarded(c, "OnEnable", [&c] { c.OnEnable(); });
}

void Scene::DisableComponent(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    for (size_t i = 0; i < std::size(kHookOrder); ++i) {
        if (!(c.hooks_ & kHookOrder[i])) continue;
        auto& list = hookLists_[i];
        auto it = std::find(list.begin(), list.end(), &c);
        // Erasing here would shift the entries under a ForEachWithHook that is under way, and it
        // would skip one.
        if (it != list.end()) *it = nullptr;  // compacted after the frame's walk
    }
    if (componentListener_) componentListener_(c, false);
    Guarded(c, "OnDisable", [&c] { c.OnDisable(); });
}

// OnDisable comes first and OnDestroy last, with routines and delayed calls ended between them. A
// component whose object was never active has had no OnCreate, and so gets no OnDestroy either.
void Scene::DestroyComponentNow(Component& c) {
    DisableComponent(c);
    routines_.StopAll(&c);
    CancelInvocations(c, {});
    if (c.created_) Guarded(c, "OnDestroy", [&c] { c.OnDestroy(); });
}

void Scene::DestroyNow(SceneObject& object) {
    if (!object.Alive()) return;
    // Collect the subtree first: hooks below may change the hierarchy.
    std::vector<SceneObject*> subtree{&object};
    // The list grows while it is walked, which puts parents before their children at any depth.
    for (size_t i = 0; i < subtree.size(); ++i) {
        for (SceneObject* child : subtree[i]->children_) subtree.push_back(child);
    }
    for (SceneObject* o : subtree) {
        // Walked by index with the size read each time, because a hook may add components to the
        // object.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.Alive()) DestroyComponentNow(c);
        }
    }
    // Marked only after the hooks of the whole subtree have run, so that a hook can still reach
    // the other objects in it.
    for (SceneObject* o : subtree) {
        for (auto& c : o->components_) c->MarkDestroyed();
        o->MarkDestroyed();
    }
    // Only the top object is unlinked; those below keep their links to each other and go to the
    // graveyard together.
    Detach(object);
    std::erase(kept_, &object);
    for (SceneObject* o : subtree) {
        const size_t index = o->sceneIndex_;
        auto owned = std::move(objects_[index]);
        // The last object fills the gap, so removal moves one entry: taking index 1 out of 4 puts
        // the object from index 3 at 1 and updates its sceneIndex_.
        if (index + 1 != objects_.size()) {
            objects_[index] = std::move(objects_.back());
            objects_[index]->sceneIndex_ = index;
        }
        objects_.pop_back();
        graveyard_.push_back(std::move(owned));
        --liveObjects_;
    }
}

SceneObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (SceneObject* root : roots_) {
        if (!root->ActiveInHierarchy() || root->Name() != first) continue;
        if (slash == std::string_view::npos) return root;
        Transform* found = root->Transform().Find(path.substr(slash + 1));
        // When the rest of the path is not found here, the search goes on, as another root may
        // have the same name.
        if (found && found->Object().ActiveInHierarchy()) return &found->Object();
    }
    return nullptr;
}

namespace {
// Compares names from the last one upwards: for "Main/StoreBtn" the object must be named StoreBtn
// and its parent Main. What stands above Main does not matter, and an empty path matches any
// object.
bool PathEndsWith(const SceneObject& object, std::string_view pathEnd) {
    const SceneObject* o = &object;
    while (!pathEnd.empty()) {
        if (!o) return false;
        const size_t slash = pathEnd.rfind('/');
        const std::string_view last =
            slash == std::string_view::npos ? pathEnd : pathEnd.substr(slash + 1);
        if (o->Name() != last) return false;
        pathEnd = slash == std::string_view::npos ? std::string_view{} : pathEnd.substr(0, slash);
        o = o->Parent();
    }
    return true;
}
}  // namespace

SceneObject* Scene::FindByPathEnd(std::string_view pathEnd, bool activeOnly) const {
    SceneObject* found = nullptr;
    ForEachObject([&](SceneObject& o) {
        // The walk cannot be cut short, so after the first match the remaining visits do nothing.
        if (found || (activeOnly && !o.ActiveInHierarchy())) return;
        if (PathEndsWith(o, pathEnd)) found = &o;
    });
    return found;
}

SceneObject* Scene::FindByIdentity(std::string_view identity) const {
    SceneObject* found = nullptr;
    ForEachObject([&](SceneObject& o) {
        if (!found && o.Identity() == identity) found = &o;
    });
    return found;
}

void Scene::ForEachObject(const std::function<void(SceneObject&)>& visit) const {
    // Hierarchy order, so that searches are stable from run to run.
    std::vector<SceneObject*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        // An object destroyed by an earlier visit may still be on the stack; its memory is in the
        // graveyard, so it can be asked.
        if (!o->Alive()) continue;
        visit(*o);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
}

void Scene::Clear() {
    // A copy, since DestroyNow takes each root out of roots_. A root that a hook has destroyed
    // meanwhile is passed over by DestroyNow.
    std::vector<SceneObject*> roots = roots_;
    for (SceneObject* root : roots) {
        if (!IsKept(*root)) DestroyNow(*root);
    }
}

void Scene::StartPending() {
    if (pendingStart_.empty()) return;
    // Swapped rather than moved, so that both lists keep their room and a frame that starts
    // something allocates nothing.
    starting_.swap(pendingStart_);
    pendingStart_.clear();
    for (auto& ref : starting_) {
        Component* c = ref.TryGet();
        if (!c || c->started_ || !c->IsActiveAndEnabled()) {
            if (c && !c->started_) pendingStart_.push_back(ref);  // starts when enabled again
            continue;
        }
        // Components enabled by an OnStart land in pendingStart_, not in this batch, and start at
        // the next call.
        c->started_ = true;
        Guarded(*c, "OnStart", [c] { c->OnStart(); });
    }
    starting_.clear();
    // Drops what is still inactive, as EnableComponent queues it again. An entry put back above
    // stays only if a later OnStart in this batch made it active.
    std::erase_if(pendingStart_,
                  [](const Ref<Component>& ref) { return !ref || !ref->IsActiveAndEnabled(); });
}

void Scene::FixedStep() {
    ForEachWithHook(HookFixedStep,
                    [](Component& c) { Guarded(c, "OnFixedStep", [&c] { c.OnFixedStep(); }); });
    routines_.Tick(WaitKind::FixedStep);
}

void Scene::Frame() {
    ForEachWithHook(HookFrame, [](Component& c) { Guarded(c, "OnFrame", [&c] { c.OnFrame(); }); });
    // Delayed calls come after every OnFrame, and routines last, so a routine sees what both did
    // in this frame.
    RunInvocations();
    routines_.Tick(WaitKind::Frame);
}

void Scene::LateFrame() {
    ForEachWithHook(HookLateFrame,
                    [](Component& c) { Guarded(c, "OnLateFrame", [&c] { c.OnLateFrame(); }); });
}

void Scene::Gui() {
    ForEachWithHook(HookGui, [](Component& c) { Guarded(c, "OnGui", [&c] { c.OnGui(); }); });
}

void Scene::EndOfFrame() {
    // Routines run before the queues are emptied, so what they destroy goes in this same frame.
    routines_.Tick(WaitKind::EndOfFrame);
    // Taken out first because hooks may queue more. Components queued during the loop wait for the
    // next frame, while objects queued by it are still destroyed below.
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& ref : components) {
        Component* c = ref.TryGet();
        if (!c) continue;
        DestroyComponentNow(*c);
        c->MarkDestroyed();
        Reshaped(c->object_);
        auto& list = c->object_->components_;
        auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
        if (it != list.end()) {
            // Held until the end of this method rather than freed here, while other hooks are
            // still to run.
            componentGraveyard_.push_back(std::move(*it));
            list.erase(it);
        }
    }
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : objects) {
        if (SceneObject* o = ref.TryGet()) DestroyNow(*o);
    }
    // The entries blanked by DisableComponent go here, when the frame's hook walks are over.
    for (auto& list : hookLists_) std::erase(list, nullptr);
    componentGraveyard_.clear();
    graveyard_.clear();
}

void Scene::Pause(bool paused) {
    ForEachWithHook(HookPause, [paused](Component& c) {
        Guarded(c, "OnPause", [&c, paused] { c.OnPause(paused); });
    });
}

void Scene::Quit() {
    ForEachWithHook(HookQuit, [](Component& c) { Guarded(c, "OnQuit", [&c] { c.OnQuit(); }); });
}

void Scene::Shutdown() {
    if (shuttingDown_) return;
    // A hook that calls Shutdown while objects are being destroyed returns at once. The flag is
    // cleared at the end, so the destructor may run this again after an explicit call.
    shuttingDown_ = true;
    kept_.clear();
    std::vector<SceneObject*> roots = roots_;
    for (SceneObject* root : roots) DestroyNow(*root);
    routines_.StopEverything();
    invocations_.clear();
    componentGraveyard_.clear();
    graveyard_.clear();
    objects_.clear();
    shuttingDown_ = false;
}

void Scene::AddInvocation(Component& target, std::string_view method, float delay, float rate) {
    invocations_.push_back(
        Invocation{Ref<Component>(&target), std::string(method), time_.Now() + delay, rate});
}

void Scene::CancelInvocations(const Component& target, std::string_view method) {
    std::erase_if(invocations_, [&](const Invocation& i) {
        // DestroyComponentNow passes an empty name to drop everything that is still due for the
        // component.
        return i.target.TryGet() == &target && (method.empty() || i.method == method);
    });
}

void Scene::RunInvocations() {
    const double now = time_.Now();
    for (size_t i = 0; i < invocations_.size(); ++i) {
        Invocation& call = invocations_[i];
        Component* target = call.target.TryGet();
        if (!target || call.due > now) continue;
        if (!target->IsActiveAndEnabled()) {
            // A single call that falls due while its target is inactive is dropped. A repeating
            // one keeps its old due time and resumes once the target is active.
            if (call.rate <= 0.0f) call.target = nullptr;
            continue;
        }
        // Copied because the called method may add invocations, which can move the vector's
        // storage; `call` is not used past this point.
        const std::string method = call.method;
        if (call.rate > 0.0f) {
            // Counted from the due time, not from now, so the rhythm does not drift. At most one
            // call is made per frame: due 1.0 with rate 0.5 at time 2.2 runs now and in the next
            // two frames, until due is 2.5.
            call.due += call.rate;
        } else {
            call.target = nullptr;
        }
        Guarded(*target, "Invoke", [&] {
            if (!target->Call(method)) Log::Error("no method '{}' to invoke", method);
        });
    }
    // Finished calls were only blanked during the loop to keep the indices steady; this also
    // removes those whose target was destroyed.
    std::erase_if(invocations_, [](const Invocation& i) { return !i.target; });
}

}  // namespace engine
