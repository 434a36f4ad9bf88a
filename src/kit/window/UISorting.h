// Makes a nested canvas or an effect inside a kit window draw at a fixed step above the window,
// and gives the particle systems below it the same sorting.
#pragma once

#include "kit/window/UIBehaviour.h"

namespace kit {

class UISorting : public engine::Component {
public:
    static void Describe(engine::Type<UISorting>& type);

    int orderInUIBehaviour = 0;
    engine::Ref<UIBehaviour> uiBehaviour;

    void Sort(UIBehaviour& window);
    // Gets or adds the sorter of an object and sorts it against its window.
    static void Sort(engine::SceneObject& object);
    // Finds the window at or above the object when none is known, or when forced.
    void AutoSort(bool force);

    void OnEnable() override;
};

}  // namespace kit
