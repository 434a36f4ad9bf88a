// A control that does something when tapped: its onClick runs the authored calls and listeners.
#pragma once

#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/Signal.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
public:
    static void Describe(Type<Button>& type);

    void OnPointerClick(PointerEvent& event) override;
    // Clicks as a tap would, when interactable.
    void Press();

    Signal<> onClick;
};

}  // namespace engine
