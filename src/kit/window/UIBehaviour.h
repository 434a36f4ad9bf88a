// The kit's own window stack, separate from the game's window manager. A window is a UIBehaviour
// on a template loaded by name from the resources; it opens on one of three layers, each a UIPool
// that stacks shown windows over a pool of closed ones. UIBehaviourOf<T> keeps one live window of
// its class for the run.
#pragma once

#include "engine/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"

#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace kit {

class UIPool;
class UISorting;

// The numbers are stored in scene data; keep them (there is no 2).
enum class UILayer : int32_t { Menu = 0, Dialog = 1, Tip = 3 };

class UIBehaviour : public engine::Component {
public:
    static void Describe(engine::Type<UIBehaviour>& type);

    UILayer layer = UILayer::Menu;
    // Set when the window is shown.
    engine::Ref<engine::SceneObject> templateObject;
    engine::Ref<UIPool> pool;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<UIBehaviour> previous;

    // The class's registered name, which is also the resources path of its template.
    virtual std::string UIName() const;
    virtual void Preload() {}
    // Opens this window's template on its layer.
    virtual void Show();
    // Closes whatever is on top, not necessarily this window.
    virtual void Back();
    // When the window becomes the active one on its layer, and when a window above covers it.
    virtual void Enable() {}
    virtual void Disable() {}
    // The messages a layer sends by name when it shows and hides the window.
    virtual void OnUISpawn() {}
    virtual void OnUIDespawn() {}

    // Sorts the nested canvases and effects below the window against it.
    void Sort(bool force);

    void OnCreate() override;

private:
    std::vector<engine::Ref<UISorting>> uiSortings_;
};

namespace detail {

struct WindowInstances {
    struct Slot {
        engine::Ref<UIBehaviour> instance;
        bool isAppQuiting = false;
    };
    std::unordered_map<std::type_index, Slot> slots;
};

// Makes the template of the class named `name` and parks it hidden, through the controller.
void PreloadByName(const std::string& name);

}  // namespace detail

// One live window of type T. Once that window is destroyed, Ins() gives none for the rest of the
// run unless another T is made.
template <class T>
class UIBehaviourOf : public UIBehaviour {
public:
    static T* Ins() {
        auto& slot = Slot();
        if (slot.isAppQuiting) return nullptr;
        if (auto* live = dynamic_cast<T*>(slot.instance.TryGet())) return live;
        T* found = nullptr;
        engine::Runtime::Current().World().ForEachObject([&found](engine::SceneObject& object) {
            if (!found) found = object.GetComponent<T>();
        });
        if (found) {
            slot.instance = found;
            return found;
        }
        if (const engine::TypeInfo* info = engine::Runtime::Current().Types().Find<T>()) {
            detail::PreloadByName(info->name);
        }
        return dynamic_cast<T*>(slot.instance.TryGet());
    }

    void OnCreate() override {
        UIBehaviour::OnCreate();
        auto& slot = Slot();
        if (!slot.instance) {
            slot.isAppQuiting = false;
            slot.instance = this;
        }
    }
    void OnDestroy() override {
        auto& slot = Slot();
        slot.instance = nullptr;
        slot.isAppQuiting = true;
    }

private:
    static detail::WindowInstances::Slot& Slot() {
        return engine::Runtime::Current().Service<detail::WindowInstances>().slots[typeid(T)];
    }
};

}  // namespace kit
