/*
 * Gives an object inside a window the window's sorting layer and an order a fixed step from the
 * window's. The static Sort and OnEnable both lead to the member Sort, through AutoSort when the
 * window has to be looked up. The window's canvas must have its own order first, as the result is
 * computed from it.
 */
#include "kit/window/UISorting.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/input/CanvasRaycaster.h"
#include "engine/types/Fields.h"

#include <vector>

namespace kit {

void UISorting::Describe(engine::Type<UISorting>& type) {
    type.Field("OrderInUIBehaviour", &UISorting::orderInUIBehaviour, engine::Optional);
    type.Field("UIBehaviour", &UISorting::uiBehaviour, engine::Optional);
}

void UISorting::Sort(UIBehaviour& window) {
    uiBehaviour = &window;
    engine::SceneObject& own = Object();
    const engine::Canvas* windowCanvas = window.canvas.TryGet();
    const int sortingLayer = windowCanvas ? windowCanvas->SortingLayer() : 0;
    // A window at 120 and a step of 5 put the canvas and the particles at 125. Without a window
    // canvas the step alone is the order, on sorting layer 0.
    const int order = (windowCanvas ? windowCanvas->SortingOrder() : 0) + orderInUIBehaviour;
    engine::Canvas* canvas = own.GetComponent<engine::Canvas>();
    if (!canvas) canvas = own.AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayer(sortingLayer);
    canvas->SetSortingOrder(order);
    if (!own.GetComponent<engine::CanvasRaycaster>()) own.AddComponent<engine::CanvasRaycaster>();
    std::vector<engine::ParticleSystem*> systems;
    own.GetComponentsInChildren(systems, true);
    for (engine::ParticleSystem* system : systems) {
        system->SetSortingLayer(sortingLayer);
        system->SetSortingOrder(order);
    }
}

void UISorting::Sort(engine::SceneObject& object) {
    UISorting* sorter = object.GetComponent<UISorting>();
    if (!sorter) sorter = object.AddComponent<UISorting>();
    sorter->AutoSort(true);
}

// A forced search replaces a known window even when it finds none, and the sorting then stays as
// it was.
void UISorting::AutoSort(bool force) {
    if (!uiBehaviour || force) uiBehaviour = Object().GetComponentInParent<UIBehaviour>();
    if (UIBehaviour* window = uiBehaviour.TryGet()) Sort(*window);
}

void UISorting::OnEnable() {
    if (UIBehaviour* window = uiBehaviour.TryGet()) {
        Sort(*window);
    } else {
        AutoSort(true);
    }
}

}  // namespace kit
