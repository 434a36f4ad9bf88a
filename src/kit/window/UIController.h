// The kit's window stack of the scene: three layers (Menu, Dialog and Tip), the UI camera, the
// event system and the design size that effects scale against. The Tip layer is never the
// current one and Back never closes a tip.
#pragma once

#include "foundation/scene/ComponentSingleton.h"
#include "kit/window/UIPool.h"

#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"

#include <glm/glm.hpp>

#include <string_view>

namespace kit {

class UIController : public foundation::ComponentSingleton<UIController> {
public:
    static void Describe(engine::Type<UIController>& type);

    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<engine::EventSystem> eventSystem;
    engine::Ref<UIPool> menu;
    engine::Ref<UIPool> dialog;
    engine::Ref<UIPool> tip;
    glm::vec2 designSize{1080.0f, 1920.0f};

    // The top dialog when any is shown, else the top menu.
    UIBehaviour* Current() const;
    void Back();
    void BackTo(UIBehaviour* ui);
    void Preload(std::string_view path);
    void Preload(engine::SceneObject* prefab);
    // The layer of a window; nullptr for a value that names none.
    UIPool* LayerOf(UILayer layer) const;

    float DesignWidth() const { return designSize.x; }
    float DesignHeight() const { return designSize.y; }
};

}  // namespace kit
