/*
 * Base behaviour of a window: it makes sure the object has a canvas and a raycaster, and passes
 * showing, going back and preloading on to the UIController. Show and Back use the controller
 * unchecked, so it must exist before they are called.
 */
#include "kit/window/UIBehaviour.h"

#include "kit/core/Templates.h"
#include "kit/window/UIController.h"
#include "kit/window/UISorting.h"

#include "engine/input/CanvasRaycaster.h"
#include "engine/types/Fields.h"

namespace kit {

void UIBehaviour::Describe(engine::Type<UIBehaviour>& type) {
    type.Field("Layer", &UIBehaviour::layer, engine::Optional);
    type.Method("OnUISpawn", &UIBehaviour::OnUISpawn);
    type.Method("OnUIDespawn", &UIBehaviour::OnUIDespawn);
    type.Method("Show", &UIBehaviour::Show);
    type.Method("Back", &UIBehaviour::Back);
}

void UIBehaviour::OnCreate() {
    engine::SceneObject& own = Object();
    engine::Canvas* own_canvas = own.GetComponent<engine::Canvas>();
    if (!own_canvas) own_canvas = own.AddComponent<engine::Canvas>();
    canvas = own_canvas;
    if (!own.GetComponent<engine::CanvasRaycaster>()) own.AddComponent<engine::CanvasRaycaster>();
}

// Show hands this name to the layer's pool, so it has to be the class name the pool knows the
// window by.
std::string UIBehaviour::UIName() const {
    return ClassInfo() ? ClassInfo()->name : std::string("UIBehaviour");
}

void UIBehaviour::Show() {
    if (UIPool* layerPool = UIController::Ins()->LayerOf(layer)) layerPool->Show(UIName());
}

void UIBehaviour::Back() { UIController::Ins()->Back(); }

void UIBehaviour::Sort(bool force) {
    // The sorters found are cached; ones added below later are picked up only with force. An empty
    // cache is searched again on each call.
    if (uiSortings_.empty() || force) {
        std::vector<UISorting*> found;
        Object().GetComponentsInChildren(found);
        uiSortings_.assign(found.begin(), found.end());
    }
    for (const auto& sorter : uiSortings_) {
        if (UISorting* live = sorter.TryGet()) live->Sort(*this);
    }
}

namespace detail {

void PreloadByName(const std::string& name) { UIController::Ins()->Preload(name); }

}  // namespace detail
}  // namespace kit
