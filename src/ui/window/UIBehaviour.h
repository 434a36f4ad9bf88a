// The bases every view of the game is built on. UIBehaviour gives an object a canvas of its own
// (a dragged snack draws above its neighbours this way); View fills a grid object with items.
#pragma once

#include "framework/behaviour/GameBehaviour.h"

#include "engine/types/Fields.h"

#include "engine/ui/Canvas.h"

#include <functional>

namespace ui {

class UIBehaviour : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<UIBehaviour>& type);

    // A canvas of its own, drawn `layer` orders above the nearest canvas at or above obj; nullptr
    // when there is none.
    static engine::Canvas* AddCanvas(engine::SceneObject& obj, int layer);
    static engine::Canvas* AddCanvas(engine::SceneObject& obj, int layerID, int order);
    static void RemoveCanvas(engine::SceneObject& obj);
    // Numbers the active canvases below obj in hierarchy order, above the canvas that holds it.
    static void SortCanvas(engine::SceneObject& obj);
    // The nearest canvas on obj or above it.
    static engine::Canvas* FindCanvas(engine::SceneObject& obj);
};

class View : public UIBehaviour {
public:
    using Setter = std::function<void(int index, engine::SceneObject& item)>;

    static void Describe(engine::Type<View>& type);

    // Shows exactly `count` children of grid, the first child serving as template for missing
    // ones (taken from the pool); surplus children are hidden for later.
    void UpdateGird(engine::SceneObject& grid, int count, const Setter& setter);
    void UpdateGird(engine::SceneObject& grid, engine::SceneObject* itemTemplate, int count,
                    const Setter& setter);
};

}  // namespace ui
