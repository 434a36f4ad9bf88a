// Dragging a sprite of the shop world (not a UI object): it follows the pointer on its own depth,
// draws in front of everything while dragged, and hands the drop to the first drop target under
// the release. Placed on sprite objects in scene data.
#pragma once

#include "ui/scene/DragDrop.h"

#include "engine/render/SpriteRenderer.h"

#include <glm/glm.hpp>

#include <optional>

namespace ui {

class SpriteRenderDragable : public framework::GameBehaviour,
                             public engine::BeginDragHandler,
                             public engine::DragHandler,
                             public engine::EndDragHandler {
public:
    static void Describe(engine::Type<SpriteRenderDragable>& type);

    std::function<void()> onBeginDrag;
    std::function<void()> onEndDrag;
    bool active = true;
    float speed = 20.0f;
    glm::vec3 curpos{0.0f};
    glm::vec3 startPos{0.0f};
    bool IsDraging = false;

    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;
    void OnFrame() override;

private:
    // The sorting the sprite had before the drag lifted it to the "drag" layer.
    struct Sorting {
        engine::Ref<engine::SpriteRenderer> renderer;
        int layer = 0;
        int order = 0;
    };
    std::optional<Sorting> sg;
};

}  // namespace ui
