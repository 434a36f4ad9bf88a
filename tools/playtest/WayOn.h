// Whether the screen as it stands leaves the player a way on: some control that a tap reaches and
// that takes the tap. A control counts when, at one of a few points inside it, the raycast's
// topmost hit hands both the press and the click to it, as the event system does, and when a
// widget it is, the widget is interactable. The dimming mask counts only while tapping it closes
// the window on top.
#pragma once

#include <string>
#include <vector>

namespace engine {
class EventSystem;
class Scene;
class SceneObject;
}  // namespace engine

namespace playtest {

struct WayOn {
    // The controls a tap reaches now.
    std::vector<engine::SceneObject*> reached;
    // For a report: the controls on the screen that a tap does not reach, each with why.
    std::vector<std::string> missed;
};

// `inertMask` is an object that takes taps but does nothing with them (the mask of a window that
// stays open), or nullptr.
WayOn FindWayOn(const engine::Scene& scene, const engine::EventSystem& events,
                const engine::SceneObject* inertMask);
// Whether a tap reaches this control now.
bool Reaches(const engine::EventSystem& events, engine::SceneObject& control);
// The first control under root (root included) that a tap reaches, or nullptr: a quicker look
// where a way on is likely, such as the window on top.
engine::SceneObject* FirstReached(engine::SceneObject& root, const engine::EventSystem& events,
                                  const engine::SceneObject* inertMask);

}  // namespace playtest
