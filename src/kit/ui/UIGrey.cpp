/*
 * Sets the grey material or the one passed in; the caller must keep the original to restore it.
 */
#include "kit/ui/UIGrey.h"

#include "engine/types/TypeRegistry.h"

namespace kit {

void UIGrey::SetGreyMaterail(engine::Graphic& image, bool grey, engine::Material originMaterial) {
    image.SetMaterial(grey ? GrayMat : originMaterial);
}

void Empty4Raycast::Describe(engine::Type<Empty4Raycast>& type) { type.Base<engine::Graphic>(); }

}  // namespace kit
