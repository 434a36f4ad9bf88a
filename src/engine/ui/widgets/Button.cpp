/*
 * Sends both a tap and a call of the registered Press method through one check, so onClick stays
 * silent while the button is inactive, disabled or not interactable.
 */
#include "engine/ui/widgets/Button.h"

#include "engine/types/Fields.h"

namespace engine {

void Button::Describe(Type<Button>& type) {
    type.Base<Selectable>();
    type.Field("onClick", &Button::onClick, Optional);
    type.Method("Press", &Button::Press);
}

void Button::OnPointerClick(PointerEvent&) { Press(); }

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
