/*
 * Works out how canvases nest in the scene tree and what the canvas groups above an object add up
 * to. None of this is stored: each question walks the parents again, so a change in the tree
 * counts from the next call. Enabling a canvas enters it in its scene's render list and disabling
 * takes it out, so the two calls belong in pairs.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/RenderLists.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Fields.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace engine {

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("mode", &Canvas::mode_, Optional);
    type.Field("sortingLayer", &Canvas::sortingLayer_, Optional);
    type.Field("sortingOrder", &Canvas::sortingOrder_, Optional);
    type.Field("overrideSorting", &Canvas::overrideSorting_, Optional);
    type.Field("referenceSize", &Canvas::referenceSize_, Optional);
}

// The cast relies on the draw role that Canvas sets in its constructor, so no other component type
// may use that role. A disabled canvas is still returned; callers that care test Enabled
// themselves.
const Canvas* Canvas::On(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (component->DrawRole() == engine::DrawRole::Canvas && component->Alive())
            return static_cast<const Canvas*>(component.get());
    }
    return nullptr;
}

const Canvas* Canvas::AtOrAbove(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (const Canvas* found = On(*o)) return found;
    }
    return nullptr;
}

namespace {
// Starts at the parent object, so a canvas never finds itself. Disabled canvases are passed over:
// with A enabled, B disabled inside it and C inside B, the parent of C is A.
const Canvas* ParentCanvas(const Canvas& canvas) {
    for (const SceneObject* o = canvas.Object().Parent(); o; o = o->Parent()) {
        const Canvas* found = Canvas::On(*o);
        if (found && found->Enabled()) return found;
    }
    return nullptr;
}
}  // namespace

bool Canvas::IsRoot() const { return ParentCanvas(*this) == nullptr; }

// If B overrides sorting inside root A, a plain canvas C inside B sorts as B, not A. The climb
// ends at the root at the latest, so there is always a result.
const Canvas& Canvas::SortingCanvas() const {
    const Canvas* at = this;
    while (!at->overrideSorting_) {
        const Canvas* parent = ParentCanvas(*at);
        if (!parent) break;
        at = parent;
    }
    return *at;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* at = this;
    while (const Canvas* parent = ParentCanvas(*at)) at = parent;
    return *at;
}

void Canvas::OnEnable() {
    engine::Transform& t = Transform();
    t.SetIsRect(true);
    // Nested and world canvases keep the rectangle they have. Whether this is a root is decided at
    // this moment; a later change among its parents does not redo the sizing until the next
    // enable.
    if (mode_ == CanvasMode::Overlay && IsRoot()) {
        // An overlay canvas is the design area itself.
        t.SetSizeDelta(referenceSize_);
        t.SetPivot({0.5f, 0.5f});
        t.SetAnchoredPosition({0.0f, 0.0f});
    }
    ListAdd(RenderLists::Of(Object().OwnerScene()).canvases, this);
}

// Looks up the list through the current owner scene, which must be the one the canvas was enabled
// in.
void Canvas::OnDisable() { ListRemove(RenderLists::Of(Object().OwnerScene()).canvases, this); }

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha_, Optional);
    type.Field("interactable", &CanvasGroup::interactable_, Optional);
    type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_, Optional);
    type.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_, Optional);
}

GroupState CanvasGroup::StateOf(const SceneObject& object) {
    GroupState state;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            if (component->DrawRole() != engine::DrawRole::CanvasGroup) continue;
            const auto* group = static_cast<const CanvasGroup*>(component.get());
            // A disabled group adds nothing, and its ignoreParentGroups does not stop the walk
            // either.
            if (!group->Alive() || !group->Enabled()) continue;
            // SetAlpha stores the value unclamped, so it is limited here: 1.5 counts as 1 and
            // cannot undo a fade. Two groups at 0.5 give 0.25.
            state.alpha *= std::clamp(group->alpha_, 0.0f, 1.0f);
            state.interactable = state.interactable && group->interactable_;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts_;
            // The group's own values are already counted by now; only what would come after it is
            // left out.
            if (group->ignoreParentGroups_) return state;
        }
    }
    return state;
}

}  // namespace engine
