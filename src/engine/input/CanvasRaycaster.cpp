#include "engine/input/CanvasRaycaster.h"

#include "engine/types/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace engine {

void CanvasRaycaster::Describe(Type<CanvasRaycaster>& type) { type.Base<Raycaster>(); }

void CanvasRaycaster::Raycast(glm::vec2 point, std::vector<RaycastHit>& out) {
    Visit(Object(), point, out);
}

void CanvasRaycaster::Visit(SceneObject& object, glm::vec2 point, std::vector<RaycastHit>& out) {
    if (!object.ActiveInHierarchy()) return;
    if (&object != &Object()) {
        if (auto* nested = object.GetComponent<CanvasRaycaster>(); nested && nested->Enabled()) {
            return;
        }
    }
    // Nothing below a mask shows outside it, so nothing there can be hit outside it.
    if (const RectMask* mask = object.GetComponent<RectMask>();
        mask && mask->IsActiveAndEnabled() && !mask->WorldClip().Contains(point)) {
        return;
    }
    const Graphic* graphic = object.GetComponent<Graphic>();
    if (graphic && graphic->IsActiveAndEnabled() && graphic->RaycastTarget() &&
        graphic->HitTest(point) && CanvasGroup::StateOf(object).blocksRaycasts) {
        RaycastHit hit;
        hit.object = &object;
        hit.raycaster = this;
        hit.position = point;
        hit.ui = true;
        if (const Canvas* canvas = graphic->OwnerCanvas()) {
            const Canvas& sorting = canvas->SortingCanvas();
            hit.layer = sorting.SortingLayer();
            hit.order = sorting.SortingOrder();
        }
        hit.hierarchy = HierarchyPath::Of(object);
        out.push_back(std::move(hit));
    }
    for (SceneObject* child : object.Children()) Visit(*child, point, out);
}

}  // namespace engine
