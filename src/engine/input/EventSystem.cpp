/*
 * Turns the frame's pointer samples into handler calls, one sample at a time and in order. A cast
 * refreshes the hit list, and hover, press, drag, click and drop then work from it. One
 * PointerEvent carries the state between samples and frames: Press sets the targets that
 * UpdateDrag and Release read later. Handlers may change the scene while they run, so targets are
 * kept as Ref and looked up again before use.
 */
#include "engine/input/EventSystem.h"

#include "engine/Runtime.h"

#include "engine/input/Events.h"
#include "engine/input/Handlers.h"
#include "engine/input/Input.h"
#include "engine/input/Raycaster.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/types/Fields.h"

#include <algorithm>

namespace engine {

namespace {
// The scene's enabled event systems, in the order they were enabled.
struct EnabledEventSystems {
    std::vector<EventSystem*> list;
};
std::vector<EventSystem*>& EnabledList(Scene& scene) {
    return scene.Service<EnabledEventSystems>().list;
}

// Walks up the parents. An object is within itself, and a null object or ancestor gives false.
bool IsWithin(const SceneObject* object, const SceneObject* ancestor) {
    for (const SceneObject* o = object; o; o = o->Parent()) {
        if (o == ancestor) return true;
    }
    return false;
}
}  // namespace

void EventSystem::Describe(Type<EventSystem>& type) {
    type.Field("dragThreshold", &EventSystem::dragThreshold, Optional);
    type.Field("doubleClickTime", &EventSystem::doubleClickTime, Optional);
}

EventSystem* EventSystem::Of(Scene& scene) {
    const auto* enabled = scene.FindService<EnabledEventSystems>();
    return !enabled || enabled->list.empty() ? nullptr : enabled->list.back();
}

EventSystem* EventSystem::Current() {
    return Runtime::Exists() ? Of(Runtime::Current().World()) : nullptr;
}

void EventSystem::OnEnable() { EnabledList(Object().OwnerScene()).push_back(this); }

void EventSystem::OnDisable() {
    std::erase(EnabledList(Object().OwnerScene()), this);
    // Sends the exits, so it must come before the reset below empties the hovered list it reads.
    UpdateHover(nullptr);
    pointer_ = PointerEvent{};
    held_ = false;
    inside_ = false;
}

void EventSystem::RaycastAll(glm::vec2 point, std::vector<RaycastHit>& out) const {
    out.clear();
    // A member kept as scratch, so that repeated casts reuse its capacity.
    raycasters_.clear();
    Raycaster::EnabledIn(Object().OwnerScene(), raycasters_);
    for (Raycaster* raycaster : raycasters_) raycaster->Raycast(point, out);
    // Hierarchy paths differ between objects, so the order is total and needs no stable sort
    // (which would take scratch memory every cast).
    std::sort(out.begin(), out.end(), IsAbove);
}

std::vector<RaycastHit> EventSystem::RaycastAll(glm::vec2 point) const {
    std::vector<RaycastHit> hits;
    RaycastAll(point, hits);
    return hits;
}

bool EventSystem::IsPointerOverUI() const {
    // The hits may be some frames old, so the object is checked again in case it has gone since
    // the cast.
    return !pointer_.hits.empty() && pointer_.hits.front().ui && pointer_.hits.front().object;
}

SceneObject* EventSystem::HitObject() const { return pointer_.currentHit.object.TryGet(); }

void EventSystem::SetSelected(SceneObject* object) {
    if (selected_ == object) return;
    SceneObject* previous = selected_.TryGet();
    // Stored before the callbacks, so a handler that asks for Selected() already sees the new
    // object.
    selected_ = object;
    Events::Execute<DeselectHandler>(previous, [](DeselectHandler& h) { h.OnDeselect(); });
    Events::Execute<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Process(const Input& input) {
    input_ = &input;
    bool cast = false;
    for (const PointerSample& sample : input.PointerSamples()) {
        cast = true;
        switch (sample.action) {
            case PointerAction::Move:
                Move(sample.position);
                break;
            case PointerAction::Press:
                // Brings position, hits and hover up to the press before Press reads them. Release
                // does the same below, and there the move may still start a drag, which takes the
                // click away.
                Move(sample.position);
                Press();
                break;
            case PointerAction::Release:
                Move(sample.position);
                Release();
                break;
            case PointerAction::Wheel:
                Scroll(sample.wheel);
                break;
            case PointerAction::Leave:
                Leave();
                break;
        }
    }
    // Counts frames without any sample. With kStillCastFrames at 6, a pointer that rests is cast
    // again on its 6th, 12th and 18th still frame.
    stillFrames_ = cast ? 0 : stillFrames_ + 1;
    if (!cast && inside_ && stillFrames_ % kStillCastFrames == 0) {
        // Nothing moved the pointer, but the scene may have moved under it. A cast through every
        // canvas costs a busy screen a millisecond, so a still pointer looks a few times a second.
        Cast(pointer_.position);
        UpdateHover(HitObject());
    }
    // Once a frame and after the samples, so a selection changed by this frame's press is the one
    // that hears it.
    if (selected_) {
        Events::Execute<UpdateSelectedHandler>(
            selected_.TryGet(), [](UpdateSelectedHandler& h) { h.OnUpdateSelected(); });
    }
}

void EventSystem::Cast(glm::vec2 position) {
    RaycastAll(position, pointer_.hits);
    pointer_.currentHit = pointer_.hits.empty() ? RaycastHit{} : pointer_.hits.front();
}

void EventSystem::Leave() {
    // Stops the casts for a still pointer, which would hover the objects again. The press and drag
    // state stay, so a drag outlasts the pointer leaving the window.
    inside_ = false;
    UpdateHover(nullptr);
}

void EventSystem::Move(glm::vec2 position) {
    inside_ = true;
    // Needs the old position, so it comes before the assignment below.
    pointer_.delta = position - pointer_.position;
    pointer_.position = position;
    pointer_.used = false;
    Cast(position);
    UpdateHover(HitObject());
    UpdateDrag();
}

void EventSystem::Press() {
    PointerEvent& p = pointer_;
    SceneObject* hit = HitObject();
    p.used = false;
    p.eligibleForClick = true;
    p.delta = {0.0f, 0.0f};
    p.dragging = false;
    p.pressPosition = p.position;
    p.pressHit = p.currentHit;
    held_ = true;

    // A press away from the selected object deselects it; a press on it or on a child without a
    // select handler keeps it. This runs before the down handlers, so one that selects itself is
    // not undone.
    if (Events::HandlerAtOrAbove<SelectHandler>(hit) != Selected()) SetSelected(nullptr);

    SceneObject* pressed = Events::ExecuteHierarchy<PointerDownHandler>(
        hit, [&](PointerDownHandler& h) { h.OnPointerDown(p); });
    // With no down handler, the click handler becomes the press target, so that Release can still
    // match it and click.
    if (!pressed) pressed = Events::HandlerAtOrAbove<PointerClickHandler>(hit);

    const double now = Object().OwnerScene().Clock().UnscaledNow();
    // clickTime still holds the previous press here. With the default 0.3, presses on one object
    // at 10.0, 10.2 and 10.4 count 1, 2 and 3, as each is measured from the one before.
    if (pressed && lastPress_ == pressed && now - p.clickTime < doubleClickTime) {
        ++p.clickCount;
    } else {
        p.clickCount = 1;
    }
    p.clickTime = now;
    lastPress_ = pressed;

    p.pressTarget = pressed;
    p.rawPressTarget = hit;
    p.dragTarget = Events::HandlerAtOrAbove<DragHandler>(hit);
    Events::Execute<InitializePotentialDragHandler>(
        p.dragTarget.TryGet(),
        [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
}

void EventSystem::UpdateDrag() {
    PointerEvent& p = pointer_;
    if (!held_ || !p.dragTarget) return;
    // Straight distance from the press, not the path travelled. With the default threshold of 10,
    // a press at (0, 0) becomes a drag at (6, 8) but not at (6, 7).
    if (!p.dragging && glm::length(p.position - p.pressPosition) >= dragThreshold) {
        Events::Execute<BeginDragHandler>(p.dragTarget.TryGet(),
                                          [&](BeginDragHandler& h) { h.OnBeginDrag(p); });
        p.dragging = true;
        p.eligibleForClick = false;
        // The press turns into a drag: a press handler other than the drag's hears its release
        // now and will not be clicked.
        if (p.pressTarget && p.pressTarget != p.dragTarget) {
            Events::Execute<PointerUpHandler>(p.pressTarget.TryGet(),
                                              [&](PointerUpHandler& h) { h.OnPointerUp(p); });
            // Keeps Release from sending a second up. When one object takes both press and drag,
            // its target stays and Release sends the up.
            p.pressTarget = nullptr;
            p.rawPressTarget = nullptr;
        }
    }
    // The sample that crosses the threshold sends the begin and then the first drag. delta covers
    // that sample alone; the whole way is position less pressPosition.
    if (p.dragging && p.IsPointerMoving()) {
        Events::Execute<DragHandler>(p.dragTarget.TryGet(), [&](DragHandler& h) { h.OnDrag(p); });
    }
}

void EventSystem::Release() {
    PointerEvent& p = pointer_;
    SceneObject* hit = HitObject();
    p.used = false;
    held_ = false;
    Events::Execute<PointerUpHandler>(p.pressTarget.TryGet(),
                                      [&](PointerUpHandler& h) { h.OnPointerUp(p); });

    SceneObject* clickHandler = Events::HandlerAtOrAbove<PointerClickHandler>(hit);
    // Press and release must climb to the same handler, so sliding from a button's label to its
    // icon still clicks. The null check matters, as two missing handlers would compare equal.
    if (p.pressTarget && p.pressTarget == clickHandler && p.eligibleForClick) {
        Events::Execute<PointerClickHandler>(clickHandler,
                                             [&](PointerClickHandler& h) { h.OnPointerClick(p); });
    }
    if (p.dragTarget && p.dragging) {
        // The dragged object usually sits under the pointer; the drop goes to what lies below it.
        const SceneObject* dragged = p.dragTarget.TryGet();
        // The first live object outside the dragged subtree decides. For hits of dragged item,
        // slot and floor, the slot or its nearest ancestor with a drop handler gets the drop; if
        // none has one, the floor is not tried.
        for (const RaycastHit& under : p.hits) {
            SceneObject* object = under.object.TryGet();
            if (!object || IsWithin(object, dragged)) continue;
            Events::ExecuteHierarchy<DropHandler>(object, [&](DropHandler& h) { h.OnDrop(p); });
            break;
        }
        // Comes after the drop, so the dragged object can react to what the drop did. The targets
        // are cleared only afterwards, so both callbacks can read them.
        Events::Execute<EndDragHandler>(p.dragTarget.TryGet(),
                                        [&](EndDragHandler& h) { h.OnEndDrag(p); });
    }
    p.pressTarget = nullptr;
    p.rawPressTarget = nullptr;
    p.dragTarget = nullptr;
    p.dragging = false;
    p.eligibleForClick = false;
}

void EventSystem::Scroll(glm::vec2 wheel) {
    PointerEvent& p = pointer_;
    p.used = false;
    p.scrollDelta = wheel;
    // The scene may have moved since the last cast, so the wheel looks afresh at what lies under
    // the pointer.
    Cast(p.position);
    Events::ExecuteHierarchy<ScrollHandler>(HitObject(), [&](ScrollHandler& h) { h.OnScroll(p); });
    p.scrollDelta = {0.0f, 0.0f};
}

// Moves the hover to target, or to nothing for null, telling only the objects whose state changes.
// Take buttons A and B in one panel, with hovered as A, panel. Going to B, keep becomes 1, A hears
// an exit, panel is the common ancestor, B alone hears an enter, and hovered ends as B, panel.
void EventSystem::UpdateHover(SceneObject* target) {
    PointerEvent& p = pointer_;
    // Objects that are gone are dropped first and hear no exit.
    std::erase_if(p.hovered, [](const Ref<SceneObject>& o) { return !o; });
    if (target && p.enterTarget == target) return;
    // hovered runs from the deepest object upwards; keep the part that is still above target.
    size_t keep = p.hovered.size();
    for (size_t i = 0; i < p.hovered.size(); ++i) {
        if (target && IsWithin(target, p.hovered[i].TryGet())) {
            keep = i;
            break;
        }
    }
    for (size_t i = 0; i < keep; ++i) {
        Events::Execute<PointerExitHandler>(p.hovered[i].TryGet(),
                                            [&](PointerExitHandler& h) { h.OnPointerExit(p); });
    }
    p.hovered.erase(p.hovered.begin(), p.hovered.begin() + static_cast<ptrdiff_t>(keep));
    const SceneObject* common = p.hovered.empty() ? nullptr : p.hovered.front().TryGet();
    std::vector<Ref<SceneObject>> entered;
    for (SceneObject* o = target; o && o != common; o = o->Parent()) entered.emplace_back(o);
    // The new state is stored before any enter is sent, so handlers see the finished list.
    p.enterTarget = target;
    p.hovered.insert(p.hovered.begin(), entered.begin(), entered.end());
    // Outermost first, as the pointer crosses into the parent before the child.
    for (auto it = entered.rbegin(); it != entered.rend(); ++it) {
        Events::Execute<PointerEnterHandler>(it->TryGet(),
                                             [&](PointerEnterHandler& h) { h.OnPointerEnter(p); });
    }
}

}  // namespace engine
