/*
 * Enters each custom renderer in its scene's render lists while it is enabled and takes it out
 * again when it is disabled.
 */
#include "engine/render/CustomRenderer.h"

#include "engine/render/RenderLists.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Fields.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CustomRenderer::Describe(Type<CustomRenderer>& type) {
    type.Field("sortingLayer", &CustomRenderer::sortingLayer_, Optional);
    type.Field("sortingOrder", &CustomRenderer::sortingOrder_, Optional);
}

bool CustomRenderer::UnderOverlayCanvas() const {
    const Canvas* canvas = Canvas::AtOrAbove(Object());
    // The root canvas's mode decides, not that of a canvas nested in it; an object with no canvas
    // above gives false.
    return canvas && canvas->RootCanvas().Mode() == CanvasMode::Overlay;
}

void CustomRenderer::OnEnable() { ListAdd(RenderLists::Of(Object().OwnerScene()).custom, this); }

void CustomRenderer::OnDisable() {
    ListRemove(RenderLists::Of(Object().OwnerScene()).custom, this);
}

}  // namespace engine
