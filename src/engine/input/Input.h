// What the player is doing this frame: one pointer (mouse and touch are the same pointer), the
// wheel, keys by name and typed text. The platform layer feeds it through the plain calls below,
// and the playtest feeds the very same calls, so a script reaches only what a player can.
// Positions are in world space: design pixels, origin at the screen's centre, y up.
#pragma once

#include "engine/core/DesignSize.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A point given in design pixels from the top left (as scripts write them) in world space.
glm::vec2 DesignPointToWorld(glm::vec2 fromTopLeft);
glm::vec2 WorldToDesignPoint(glm::vec2 world);

enum class PointerAction { Move, Press, Release, Wheel, Leave };

// One change of the pointer, in the order it happened within the frame. The event system walks
// these, so a press and a release inside one frame still make a click.
struct PointerSample {
    PointerAction action = PointerAction::Move;
    glm::vec2 position{0.0f};
    glm::vec2 wheel{0.0f};
};

class Input {
public:
    // Forgets what happened last frame. The main loop calls this before it feeds the frame's
    // events.
    void BeginFrame();

    // The platform's side.
    void PointerMoved(glm::vec2 world);
    void PointerPressed(glm::vec2 world);
    void PointerReleased(glm::vec2 world);
    // The pointer left the window, or a touch ended: nothing is hovered any more.
    void PointerLeft();
    // Wheel steps; y above 0 scrolls up (content moves down).
    void Wheel(glm::vec2 delta);
    // Keys are named as the platform names them ("Escape", "Return", "Backspace", "Left", "A").
    void KeyDown(std::string_view key);
    void KeyUp(std::string_view key);
    // Typed text in UTF-8, after the keyboard layout and any input method.
    void TextEntered(std::string_view utf8);
    // Releases everything held, as when the window loses focus.
    void ReleaseAll();

    // The game's side.
    glm::vec2 PointerPosition() const { return position_; }
    bool IsPointerHeld() const { return held_; }
    bool WasPointerPressed() const { return pressedThisFrame_; }
    bool WasPointerReleased() const { return releasedThisFrame_; }
    bool IsPointerInside() const { return inside_; }
    glm::vec2 WheelDelta() const { return wheel_; }
    bool IsKeyHeld(std::string_view key) const;
    bool WasKeyPressed(std::string_view key) const;
    bool WasKeyReleased(std::string_view key) const;
    // Keys pressed this frame, in order (text fields read editing keys from here).
    const std::vector<std::string>& KeysPressed() const { return keysPressed_; }
    const std::string& Text() const { return text_; }
    const std::vector<PointerSample>& PointerSamples() const { return samples_; }

private:
    glm::vec2 position_{0.0f};
    glm::vec2 wheel_{0.0f};
    bool held_ = false;
    bool inside_ = false;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    std::vector<std::string> keysHeld_;
    std::vector<std::string> keysPressed_;
    std::vector<std::string> keysReleased_;
    std::string text_;
    std::vector<PointerSample> samples_;
};

}  // namespace engine
