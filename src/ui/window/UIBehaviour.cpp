/*
 * Gives objects canvases sorted relative to the canvas that holds them, and fills grids by reusing
 * their children. The canvas helpers search upwards through the parents with FindCanvas and take
 * layer and order from the sorting canvas of what they find. UpdateGird refills the children a
 * grid has, hides the surplus and spawns the shortfall, so a view can call it again whenever its
 * data changes.
 */
#include "ui/window/UIBehaviour.h"

#include "engine/input/CanvasRaycaster.h"
#include "engine/scene/SceneObject.h"

namespace ui {

void UIBehaviour::Describe(engine::Type<UIBehaviour>& type) {
    type.Base<framework::GameBehaviour>();
}

engine::Canvas* UIBehaviour::FindCanvas(engine::SceneObject& obj) {
    for (engine::SceneObject* o = &obj; o; o = o->Parent()) {
        if (auto* canvas = o->GetComponent<engine::Canvas>()) return canvas;
    }
    return nullptr;
}

engine::Canvas* UIBehaviour::AddCanvas(engine::SceneObject& obj, int layer) {
    engine::Canvas* above = FindCanvas(obj);
    if (!above) return nullptr;
    const engine::Canvas& sorting = above->SortingCanvas();
    const int layerID = sorting.SortingLayer();
    // layer is an offset, not a sorting layer: 5 under a canvas of order 10 gives order 15 in the
    // same sorting layer.
    const int order = layer + sorting.SortingOrder();
    return AddCanvas(obj, layerID, order);
}

engine::Canvas* UIBehaviour::AddCanvas(engine::SceneObject& obj, int layerID, int order) {
    // A canvas or raycaster already on obj is reused, so calling again changes only its sorting.
    auto* canvas = obj.GetComponent<engine::Canvas>();
    if (!canvas) canvas = obj.AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayer(layerID);
    canvas->SetSortingOrder(order);
    if (!obj.GetComponent<engine::CanvasRaycaster>()) obj.AddComponent<engine::CanvasRaycaster>();
    return canvas;
}

// Takes away whatever canvas obj carries, including one that AddCanvas only found there.
void UIBehaviour::RemoveCanvas(engine::SceneObject& obj) {
    if (auto* raycaster = obj.GetComponent<engine::CanvasRaycaster>())
        obj.RemoveComponent(raycaster);
    if (auto* canvas = obj.GetComponent<engine::Canvas>()) obj.RemoveComponent(canvas);
}

void UIBehaviour::SortCanvas(engine::SceneObject& obj) {
    engine::Canvas* found = FindCanvas(obj);
    if (!found) return;
    std::vector<engine::Canvas*> canvases;
    obj.GetComponentsInChildren(canvases);
    const int base = found->SortingCanvas().SortingOrder();
    const int layer = found->SortingCanvas().SortingLayer();
    int i = 0;
    for (engine::Canvas* canvas : canvases) {
        // When obj has a canvas itself, that is the base and keeps its order. The counter rises
        // only for the others, so with a base of 10 they get 11, 12, 13 without gaps, replacing
        // any order set earlier.
        if (canvas == found) continue;
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayer(layer);
        canvas->SetSortingOrder(base + ++i);
    }
}

void View::Describe(engine::Type<View>& type) { type.Base<UIBehaviour>(); }

void View::UpdateGird(engine::SceneObject& grid, int count, const Setter& setter) {
    if (grid.Children().empty()) return;
    UpdateGird(grid, nullptr, count, setter);
}

void View::UpdateGird(engine::SceneObject& grid, engine::SceneObject* itemTemplate, int count,
                      const Setter& setter) {
    // A copy, so that a setter that moves or adds children does not disturb the loop below.
    const std::vector<engine::SceneObject*> children = grid.Children();
    if (count <= 0) {
        for (engine::SceneObject* child : children) child->SetActive(false);
        return;
    }
    if (!itemTemplate) {
        if (children.empty()) return;
        // The template is also item 0: all children of the grid are filled as items, with none set
        // aside.
        itemTemplate = children.front();
    }
    const int existing = static_cast<int>(children.size());
    for (int i = 0; i < existing; ++i) {
        if (i < count) {
            // Filled before it is shown, so an item does not appear with old content. With 3
            // children, a count of 5 refills 0 to 2 and spawns 3 and 4; a later count of 2 hides
            // the rest without calling the setter on them.
            if (setter) setter(i, *children[i]);
            children[i]->SetActive(true);
        } else {
            children[i]->SetActive(false);
        }
    }
    for (int i = existing; i < count; ++i) {
        engine::SceneObject* item = Spawn(itemTemplate, &grid);
        // Ends with fewer items than asked for; those already filled stay shown.
        if (!item) return;
        if (setter) setter(i, *item);
        item->SetActive(true);
    }
}

}  // namespace ui
