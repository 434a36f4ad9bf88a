/*
 * Keeps two pointer flags, derives one state from them and from interactability, and shows that
 * state as a tint, a sprite or a scale. Handlers change a flag and call Refresh, which acts when
 * the state differs from shown_ or when told to be instant. Changes over time run in a single
 * routine, held in animation_, which is stopped before the next one starts. OnCreate has to run
 * first, as it records the sprite and scale that count as the resting look.
 */
#include "engine/ui/widgets/Selectable.h"

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/types/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

void Selectable::Describe(Type<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable, Optional);
    type.Field("transition", &Selectable::transition, Optional);
    type.Field("targetGraphic", &Selectable::targetGraphic, Optional);
    type.Field("normalColor", &Selectable::normalColor, Optional);
    type.Field("highlightedColor", &Selectable::highlightedColor, Optional);
    type.Field("pressedColor", &Selectable::pressedColor, Optional);
    type.Field("disabledColor", &Selectable::disabledColor, Optional);
    type.Field("fadeDuration", &Selectable::fadeDuration, Optional);
    type.Field("highlightedSprite", &Selectable::highlightedSprite, Optional);
    type.Field("pressedSprite", &Selectable::pressedSprite, Optional);
    type.Field("disabledSprite", &Selectable::disabledSprite, Optional);
    type.Field("pressedScale", &Selectable::pressedScale, Optional);
    type.Field("pressDuration", &Selectable::pressDuration, Optional);
    type.Field("releaseDuration", &Selectable::releaseDuration, Optional);
}

void Selectable::SetColors(const ColorBlock& colors) {
    normalColor = colors.normal;
    highlightedColor = colors.highlighted;
    pressedColor = colors.pressed;
    disabledColor = colors.disabled;
    // Instant, because the state itself has not changed and a plain Refresh would return early.
    // Before creation the target graphic may not be resolved yet; OnEnable shows the colours
    // later.
    if (Created() && transition == Transition::ColorTint) Refresh(true);
}

Graphic* Selectable::TargetGraphic() const { return targetGraphic.TryGet(); }

void Selectable::OnCreate() {
    // An authored graphic wins; otherwise the one on this object is used, and there may be none.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    if (auto* image = dynamic_cast<Image*>(targetGraphic.TryGet()))
        normalSprite_ = image->GetSprite();
    // Every press scale is computed from this stored value and not from the current scale, so an
    // interrupted press cannot shrink the control further each time.
    restScale_ = Transform().LocalScale();
}

void Selectable::OnEnable() { Refresh(true); }

void Selectable::OnDisable() {
    // Both flags are dropped here, so a release or exit that never arrives while disabled cannot
    // leave the control pressed or highlighted.
    pointerDown_ = false;
    pointerInside_ = false;
    // Leave the control at rest, so that it does not come back half pressed.
    if (transition == Transition::Scale) Transform().SetLocalScale(restScale_);
}

void Selectable::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    Refresh();
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::StateOf(Object()).interactable;
}

// The order sets the priority: disabled hides a press, and a press hides the highlight. A pointer
// that slides off while held still counts as pressed, because OnPointerExit leaves pointerDown_
// alone.
SelectionState Selectable::State() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEvent&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    Refresh();
}

// Interactability is not checked, unlike on the way down: a control switched off in mid-press must
// still forget the press.
void Selectable::OnPointerUp(PointerEvent&) {
    pointerDown_ = false;
    Refresh();
}

void Selectable::OnPointerEnter(PointerEvent&) {
    pointerInside_ = true;
    Refresh();
}

void Selectable::OnPointerExit(PointerEvent&) {
    pointerInside_ = false;
    Refresh();
}

void Selectable::Refresh(bool instant) {
    const SelectionState state = State();
    if (state == shown_ && !instant) return;
    // Read before shown_ is overwritten; the scale case needs to know which state it is leaving.
    const bool wasPressed = shown_ == SelectionState::Pressed;
    shown_ = state;
    // Outside an active, enabled object the final look is set directly and no routine is started.
    if (!IsActiveAndEnabled()) instant = true;
    switch (transition) {
        case Transition::None:
            break;
        case Transition::ColorTint: {
            // Indexed by SelectionState, so the order must match that enum: normal, highlighted,
            // pressed, disabled. The sprite array below relies on the same order.
            const Color colors[] = {normalColor, highlightedColor, pressedColor, disabledColor};
            const Color target = colors[static_cast<int>(state)];
            StopRoutine(animation_);
            if (instant || fadeDuration <= 0.0f) {
                if (Graphic* g = targetGraphic.TryGet()) g->SetColor(target);
            } else {
                animation_ = StartRoutine(Animate(target, 0.0f, fadeDuration));
            }
            break;
        }
        case Transition::SpriteSwap: {
            auto* image = dynamic_cast<Image*>(targetGraphic.TryGet());
            if (!image) break;
            const SpriteRef sprites[] = {normalSprite_, highlightedSprite, pressedSprite,
                                         disabledSprite};
            const SpriteRef& sprite = sprites[static_cast<int>(state)];
            // A state without a sprite of its own falls back to the one the image had at creation.
            image->SetSprite(sprite ? sprite : normalSprite_);
            break;
        }
        case Transition::Scale: {
            const bool pressed = state == SelectionState::Pressed;
            // Only entering or leaving the pressed state moves the scale. Going from normal to
            // highlighted stops here and leaves a running release animation undisturbed.
            if (pressed == wasPressed && !instant) break;
            const float scale = pressed ? pressedScale : 1.0f;
            StopRoutine(animation_);
            if (instant) {
                Transform().SetLocalScale(restScale_ * scale);
            } else {
                animation_ = StartRoutine(
                    Animate(Color{}, scale, pressed ? pressDuration : releaseDuration));
            }
            break;
        }
    }
}

// Starts from the colour or scale now on screen, so a change that interrupts another continues
// from there without a jump.
Routine Selectable::Animate(Color color, float scale, float duration) {
    const Time& clock = Object().OwnerScene().Clock();
    Graphic* graphic = transition == Transition::ColorTint ? targetGraphic.TryGet() : nullptr;
    const Color fromColor = graphic ? graphic->Color() : color;
    const glm::vec3 fromScale = Transform().LocalScale();
    const glm::vec3 toScale = restScale_ * scale;
    // Unscaled time: a paused game still answers presses.
    for (float t = 0.0f; t < duration;) {
        co_await NextFrame();
        t += clock.UnscaledDeltaTime();
        // The cap makes the last step land exactly on the target: with a duration of 0.07 and
        // frames of 0.05, t reaches 0.1 but k is 1.
        const float k = std::min(t / duration, 1.0f);
        // Fast at first, then slowing: halfway through the time, 1 - 0.5 * 0.5 = 0.75 of the
        // change is done.
        const float eased = 1.0f - (1.0f - k) * (1.0f - k);
        if (graphic) {
            // The raw pointer is held across frames, so the reference is tested before each write
            // in case the graphic has gone meanwhile.
            if (targetGraphic) graphic->SetColor(Color::Lerp(fromColor, color, eased));
        } else {
            Transform().SetLocalScale(fromScale + (toScale - fromScale) * eased);
        }
    }
}

}  // namespace engine
