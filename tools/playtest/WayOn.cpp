#include "WayOn.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Events.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Scene.h"
#include "engine/ui/widgets/Selectable.h"

#include <fmt/format.h>

#include <cmath>

namespace playtest {
namespace {

// The design's half size, in world units from the centre.
constexpr float kHalfWidth = 540.0f;
constexpr float kHalfHeight = 960.0f;

bool OnScreen(glm::vec2 p) { return std::abs(p.x) <= kHalfWidth && std::abs(p.y) <= kHalfHeight; }

// The centre and four points well inside the object: a control half under another still counts.
std::vector<glm::vec2> Samples(const engine::SceneObject& object) {
    const engine::Transform& t = object.Transform();
    if (!t.IsRect()) return {glm::vec2(t.Position())};
    glm::vec3 c[4];
    t.WorldCorners(c);
    const auto at = [&](float u, float v) {
        const glm::vec3 bottom = c[0] + (c[3] - c[0]) * u;
        const glm::vec3 top = c[1] + (c[2] - c[1]) * u;
        return glm::vec2(bottom + (top - bottom) * v);
    };
    return {at(0.5f, 0.5f), at(0.2f, 0.2f), at(0.8f, 0.2f), at(0.2f, 0.8f), at(0.8f, 0.8f)};
}

// Whom a tap at p clicks: the event system presses the nearest press handler at or above the
// topmost hit (or, lacking one, the nearest click handler) and clicks only when the click handler
// is the one pressed.
engine::SceneObject* ClickedAt(const engine::EventSystem& events, glm::vec2 p,
                               std::vector<engine::RaycastHit>& hits, std::string& top) {
    hits.clear();
    events.RaycastAll(p, hits);
    engine::SceneObject* hit = hits.empty() ? nullptr : hits.front().object.TryGet();
    top = hit ? hit->Path() : "";
    if (!hit) return nullptr;
    engine::SceneObject* click = engine::Events::HandlerAtOrAbove<engine::PointerClickHandler>(hit);
    engine::SceneObject* press = engine::Events::HandlerAtOrAbove<engine::PointerDownHandler>(hit);
    if (!press) press = click;
    return press == click ? click : nullptr;
}

// Why a tap does not reach the control, or empty when it does.
std::string Miss(const engine::EventSystem& events, engine::SceneObject& object,
                 std::vector<engine::RaycastHit>& hits) {
    if (!object.ActiveInHierarchy()) return "hidden";
    for (const auto& component : object.Components()) {
        const auto* widget = dynamic_cast<const engine::Selectable*>(component.get());
        if (widget && widget->IsActiveAndEnabled() && !widget->IsInteractable())
            return "not interactable";
    }
    std::string why = "off the screen";
    for (glm::vec2 p : Samples(object)) {
        if (!OnScreen(p)) continue;
        std::string top;
        if (ClickedAt(events, p, hits, top) == &object) return {};
        why = top.empty() ? "nothing takes the pointer there" : "under " + top;
    }
    return why;
}

bool IsControl(const engine::SceneObject& object, const engine::SceneObject* inertMask) {
    return &object != inertMask && object.ActiveInHierarchy() &&
           engine::Events::HasHandler<engine::PointerClickHandler>(object);
}

}  // namespace

WayOn FindWayOn(const engine::Scene& scene, const engine::EventSystem& events,
                const engine::SceneObject* inertMask) {
    WayOn way;
    std::vector<engine::RaycastHit> hits;
    scene.ForEachObject([&](engine::SceneObject& object) {
        if (!IsControl(object, inertMask)) return;
        const std::string why = Miss(events, object, hits);
        if (why.empty()) {
            way.reached.push_back(&object);
        } else {
            way.missed.push_back(fmt::format("{} ({})", object.Path(), why));
        }
    });
    return way;
}

bool Reaches(const engine::EventSystem& events, engine::SceneObject& control) {
    std::vector<engine::RaycastHit> hits;
    return Miss(events, control, hits).empty();
}

engine::SceneObject* FirstReached(engine::SceneObject& root, const engine::EventSystem& events,
                                  const engine::SceneObject* inertMask) {
    if (!root.ActiveInHierarchy()) return nullptr;
    if (IsControl(root, inertMask) && Reaches(events, root)) return &root;
    for (engine::SceneObject* child : root.Children()) {
        if (engine::SceneObject* found = FirstReached(*child, events, inertMask)) return found;
    }
    return nullptr;
}

}  // namespace playtest
