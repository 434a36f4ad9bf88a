// The base of every control the player presses: it can be made non-interactable (also by a canvas
// group above it), and it shows its state by tinting a graphic, swapping its sprite, or pressing
// in: by default it shrinks to 0.92 in 70 ms and springs back in 160 ms, as the art asks.
#pragma once

#include "engine/core/Color.h"
#include "engine/input/Handlers.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "engine/ui/Graphic.h"

#include <glm/glm.hpp>

namespace engine {

template <class T>
class Type;

enum class Transition { None, ColorTint, SpriteSwap, Scale };
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

// The tint of each state, for the colour transition.
struct ColorBlock {
    Color normal = Color::White();
    Color highlighted = Color{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressed = Color{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled = Color{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    static void Describe(Type<Selectable>& type);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // Interactable, enabled, and not switched off by a canvas group above.
    bool IsInteractable() const;
    SelectionState State() const;
    Graphic* TargetGraphic() const;
    ColorBlock Colors() const {
        return {normalColor, highlightedColor, pressedColor, disabledColor};
    }
    // Shows the new tint of the current state at once.
    void SetColors(const ColorBlock& colors);

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Shows the current state; instant skips the animation.
    void Refresh(bool instant = false);
    bool IsPointerDown() const { return pointerDown_; }

    bool interactable = true;
    Transition transition = Transition::Scale;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color highlightedColor = Color{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor = Color{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor = Color{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;
    SpriteRef highlightedSprite;
    SpriteRef pressedSprite;
    SpriteRef disabledSprite;
    float pressedScale = 0.92f;
    float pressDuration = 0.07f;
    float releaseDuration = 0.16f;

private:
    Routine Animate(Color color, float scale, float duration);

    bool pointerDown_ = false;
    bool pointerInside_ = false;
    SpriteRef normalSprite_;
    glm::vec3 restScale_{1.0f};
    RoutineHandle animation_;
    SelectionState shown_ = SelectionState::Normal;
};

}  // namespace engine
