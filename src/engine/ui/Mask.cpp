/*
 * Works out the world-space box that a mask clips to, and describes the masks' fields.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/SceneObject.h"
#include "engine/types/Fields.h"
#include "engine/types/TypeRegistry.h"

#include <algorithm>

namespace engine {

void RectMask::Describe(Type<RectMask>&) {}

void Mask::Describe(Type<Mask>& type) {
    type.Base<RectMask>();
    type.Field("showMaskGraphic", &Mask::showMaskGraphic_, Optional);
}

Rect RectMask::WorldClip() const {
    glm::vec3 corners[4];
    Transform().WorldCorners(corners);
    // Starts from a real corner; starting from zero would stretch the box to the world origin.
    Rect clip{glm::vec2(corners[0]), glm::vec2(corners[0])};
    for (const glm::vec3& c : corners) {
        clip.min = glm::min(clip.min, glm::vec2(c));
        clip.max = glm::max(clip.max, glm::vec2(c));
    }
    return clip;
}

}  // namespace engine
