#include "engine/input/CanvasRaycaster.h"

#include "engine/core/DrawEpoch.h"
#include "engine/scene/FlatSubtrees.h"
#include "engine/types/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace engine {

void CanvasRaycaster::Describe(Type<CanvasRaycaster>& type) { type.Base<Raycaster>(); }

void CanvasRaycaster::Make() {
    // A change of a subtree's shape from here on is marked with this epoch or a later one, and
    // one whose mark is older than the walk before is as that walk found it.
    since_ = madeIn_;
    madeIn_ = NewDrawEpoch();
    before_.swap(nodes_);
    nodes_.clear();
    Add(Object(), before_.empty() ? kNoNode : 0);
}

void CanvasRaycaster::Add(SceneObject& object, uint32_t before) {
    // Activity, the components and their being enabled all change the shape when they change.
    if (!object.ActiveInHierarchy()) return;
    if (before != kNoNode && object.Transform().ShapeChangedIn() < since_) {
        AppendSubtree(before_, before, nodes_);
        return;
    }
    const Graphic* graphic = nullptr;
    const RectMask* mask = nullptr;
    bool graphicFound = false;
    bool maskFound = false;
    for (const auto& component : object.Components()) {
        const Component* c = component.get();
        if (!c->Alive()) continue;
        switch (c->DrawRole()) {
            case DrawRole::Graphic:
                if (!graphicFound)
                    graphic = c->Enabled() ? static_cast<const Graphic*>(c) : nullptr;
                graphicFound = true;
                break;
            case DrawRole::RectMask:
            case DrawRole::Mask:
                if (!maskFound) mask = c->Enabled() ? static_cast<const RectMask*>(c) : nullptr;
                maskFound = true;
                break;
            case DrawRole::None:
                if (&object != &Object() && c->Enabled() &&
                    dynamic_cast<const CanvasRaycaster*>(c)) {
                    return;
                }
                break;
            default:
                break;
        }
    }
    const auto at = nodes_.size();
    nodes_.push_back({&object, graphic, mask, 0});
    uint32_t hint = 0;
    for (SceneObject* child : object.Children()) {
        Add(*child, before == kNoNode ? kNoNode : FindBelow(before_, before, child, hint));
    }
    nodes_[at].end = static_cast<uint32_t>(nodes_.size());
}

void CanvasRaycaster::Raycast(glm::vec2 point, std::vector<RaycastHit>& out) {
    if (Object().Transform().ShapeChangedIn() >= madeIn_) Make();
    for (uint32_t i = 0; i < nodes_.size();) {
        const Node& node = nodes_[i];
        // Nothing below a mask shows outside it, so nothing there can be hit outside it.
        if (node.mask && !node.mask->WorldClip().Contains(point)) {
            i = node.end;
            continue;
        }
        ++i;
        const Graphic* graphic = node.graphic;
        if (!graphic || !graphic->RaycastTarget() || !graphic->HitTest(point) ||
            !CanvasGroup::StateOf(*node.object).blocksRaycasts) {
            continue;
        }
        RaycastHit hit;
        hit.object = node.object;
        hit.raycaster = this;
        hit.position = point;
        hit.ui = true;
        if (const Canvas* canvas = graphic->OwnerCanvas()) {
            const Canvas& sorting = canvas->SortingCanvas();
            hit.layer = sorting.SortingLayer();
            hit.order = sorting.SortingOrder();
        }
        hit.hierarchy = HierarchyPath::Of(*node.object);
        out.push_back(std::move(hit));
    }
}

}  // namespace engine
