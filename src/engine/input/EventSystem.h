// Turns the frame's pointer samples into events for the objects under the pointer. Each sample is
// cast through every raycaster of the scene; the event goes to the nearest handler at or above
// the topmost hit. A drag begins once the pointer has moved past the threshold from the press, and
// from then on the press can no longer become a click. It also keeps the selected object, the one
// that keys and typed text go to.
#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class Input;
class Raycaster;
class Scene;
template <class T>
class Type;

class EventSystem : public Component {
public:
    static void Describe(Type<EventSystem>& type);

    // The enabled event system of a scene, or nullptr. The last one enabled wins.
    static EventSystem* Of(Scene& scene);
    // The same for the world of the run in progress; nullptr when no run is.
    static EventSystem* Current();

    // Routes this frame's input. The main loop calls it after feeding Input, before the scene's
    // frame, so that every OnFrame sees the events already handled. When the pointer stays
    // still, what lies under it is cast again, so that an object that moves under (or away
    // from) the pointer hears its enter or exit.
    void Process(const Input& input);

    // Everything under a world point, UI and world, topmost first.
    void RaycastAll(glm::vec2 point, std::vector<RaycastHit>& out) const;
    std::vector<RaycastHit> RaycastAll(glm::vec2 point) const;

    // True when the topmost thing under the pointer is part of a canvas.
    bool IsPointerOverUI() const;
    const PointerEvent& Pointer() const { return pointer_; }

    SceneObject* Selected() const { return selected_.TryGet(); }
    void SetSelected(SceneObject* object);
    const Input* CurrentInput() const { return input_; }

    float DragThreshold() const { return dragThreshold; }
    void SetDragThreshold(float pixels) { dragThreshold = pixels; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Cast(glm::vec2 position);
    void Move(glm::vec2 position);
    void Press();
    void Release();
    void Scroll(glm::vec2 wheel);
    void UpdateDrag();
    void UpdateHover(SceneObject* target);
    SceneObject* HitObject() const;
    void Leave();

    float dragThreshold = 10.0f;  // design pixels
    float doubleClickTime = 0.3f;

    PointerEvent pointer_;
    Ref<SceneObject> selected_;
    Ref<SceneObject> lastPress_;
    const Input* input_ = nullptr;
    bool held_ = false;
    bool inside_ = false;  // the pointer is over the window (a lifted touch is not)
    int stillFrames_ = 0;  // frames since the pointer last moved
    // A still pointer casts again every this many frames, for what moves under it.
    static constexpr int kStillCastFrames = 6;
    mutable std::vector<Raycaster*> raycasters_;
};

}  // namespace engine
