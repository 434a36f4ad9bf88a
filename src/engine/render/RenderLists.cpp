/*
 * Reaches a scene's lists through the scene's own service lookup.
 */
#include "engine/render/RenderLists.h"

#include "engine/scene/Scene.h"

namespace engine {

RenderLists& RenderLists::Of(Scene& scene) { return scene.Service<RenderLists>(); }

}  // namespace engine
