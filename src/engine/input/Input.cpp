/*
 * Gathers what the platform reports between two BeginFrame calls, both as state to ask for and as
 * an ordered list of pointer samples. BeginFrame clears what belongs to one frame and leaves
 * position, held button and held keys. Repeated reports are filtered, so press and release samples
 * alternate.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

namespace {
bool Contains(const std::vector<std::string>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}
}  // namespace

// Moves the origin to the centre and flips y: were DesignSize 1000 by 600, (0, 0) would become
// (-500, 300). WorldToDesignPoint is the inverse.
glm::vec2 DesignPointToWorld(glm::vec2 fromTopLeft) {
    return {fromTopLeft.x - DesignSize.x * 0.5f, DesignSize.y * 0.5f - fromTopLeft.y};
}

glm::vec2 WorldToDesignPoint(glm::vec2 world) {
    return {world.x + DesignSize.x * 0.5f, DesignSize.y * 0.5f - world.y};
}

void Input::BeginFrame() {
    pressedThisFrame_ = false;
    releasedThisFrame_ = false;
    wheel_ = {0.0f, 0.0f};
    keysPressed_.clear();
    keysReleased_.clear();
    text_.clear();
    samples_.clear();
}

void Input::PointerMoved(glm::vec2 world) {
    // Coming back at the same position still needs a sample, or nothing would be hovered again.
    if (world == position_ && inside_) return;
    position_ = world;
    inside_ = true;
    samples_.push_back({PointerAction::Move, world, {}});
}

void Input::PointerPressed(glm::vec2 world) {
    // A touch can land without a move before it, so the move is recorded first.
    if (world != position_ || !inside_) PointerMoved(world);
    if (held_) return;  // a second finger is not a second pointer
    held_ = true;
    pressedThisFrame_ = true;
    samples_.push_back({PointerAction::Press, world, {}});
}

void Input::PointerReleased(glm::vec2 world) {
    if (world != position_ || !inside_) PointerMoved(world);
    if (!held_) return;
    held_ = false;
    releasedThisFrame_ = true;
    samples_.push_back({PointerAction::Release, world, {}});
}

void Input::PointerLeft() {
    if (!inside_) return;
    inside_ = false;
    samples_.push_back({PointerAction::Leave, position_, {}});
}

void Input::Wheel(glm::vec2 delta) {
    wheel_ += delta;
    samples_.push_back({PointerAction::Wheel, position_, delta});
}

void Input::KeyDown(std::string_view key) {
    keysPressed_.emplace_back(key);  // repeats count as presses, so held Backspace repeats
    if (!Contains(keysHeld_, key)) keysHeld_.emplace_back(key);
}

void Input::KeyUp(std::string_view key) {
    auto it = std::find(keysHeld_.begin(), keysHeld_.end(), key);
    // A key not held gives no release, so a late key up after ReleaseAll is not counted twice.
    if (it == keysHeld_.end()) return;
    keysHeld_.erase(it);
    keysReleased_.emplace_back(key);
}

void Input::TextEntered(std::string_view utf8) { text_ += utf8; }

// Each key is copied before KeyUp, which erases the held string and then still reads the name.
void Input::ReleaseAll() {
    if (held_) PointerReleased(position_);
    while (!keysHeld_.empty()) KeyUp(std::string(keysHeld_.back()));
}

bool Input::IsKeyHeld(std::string_view key) const { return Contains(keysHeld_, key); }
bool Input::WasKeyPressed(std::string_view key) const { return Contains(keysPressed_, key); }
bool Input::WasKeyReleased(std::string_view key) const { return Contains(keysReleased_, key); }

}  // namespace engine
