/*
 * Computes where objects stand from local values and, for rectangles, from anchors in the parent's
 * rectangle. World matrix and size are cached and worked out on demand from the parents' values.
 * Setters that find a real change call Invalidate, which makes the caches below stale and marks
 * the ancestors as changed for drawing; a new setter that affects placement has to do the same.
 * Parent links and child lists belong to the SceneObjects, so moves in the tree go through them
 * and the Scene.
 */
#include "engine/scene/Transform.h"

#include "engine/core/DrawEpoch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>

namespace engine {

// Gives the pivot's place in the parent's space: the anchors span a box in the parent's rectangle,
// the pivot picks a point in it, and the anchored position is added. In a centred parent of 100 by
// 50 with both anchors at (1, 1), the box is the point (50, 25), and an anchored position of (-10,
// -5) gives (40, 20).
glm::vec2 Transform::ParentRectOffset() const {
    const Transform* parent = Parent();
    if (!parent || !parent->isRect_) return anchoredPosition_;
    const Rect r = parent->LocalRect();
    const glm::vec2 lo = r.min + r.Size() * anchorMin_;
    const glm::vec2 hi = r.min + r.Size() * anchorMax_;
    return lo + (hi - lo) * pivot_ + anchoredPosition_;
}

glm::vec3 Transform::LocalPosition() const {
    if (!isRect_) return position_;
    return glm::vec3(ParentRectOffset(), position_.z);
}

// Setting what a transform already has changes nothing below it, so it keeps every cache that
// hangs on it (world matrices, rectangles, placed vertices): walks and tweens set the same
// scale or position frame after frame.
void Transform::SetLocalPosition(glm::vec3 position) {
    if (isRect_) {
        // Shifts the anchored position by the distance from the present place to the wanted one:
        // at x 40 with an anchored x of -10, asking for 30 gives -20.
        const glm::vec2 anchored = anchoredPosition_ + glm::vec2(position) - ParentRectOffset();
        if (anchored == anchoredPosition_ && position.z == position_.z) return;
        anchoredPosition_ = anchored;
        position_.z = position.z;
    } else {
        if (position == position_) return;
        position_ = position;
    }
    Invalidate();
}

void Transform::SetLocalRotation(glm::quat rotation) {
    if (rotation == rotation_) return;
    rotation_ = rotation;
    Invalidate();
}

glm::vec3 Transform::LocalEulerAngles() const { return glm::degrees(glm::eulerAngles(rotation_)); }

void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    SetLocalRotation(glm::quat(glm::radians(degrees)));
}

void Transform::SetLocalScale(glm::vec3 scale) {
    if (scale == scale_) return;
    scale_ = scale;
    Invalidate();
}

const glm::mat4& Transform::WorldMatrix() const {
    if (!dirty_) return world_;
    // Points are scaled first, then rotated, then moved; another order of the factors would let
    // the scale stretch the offset.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), LocalPosition()) * glm::toMat4(rotation_) *
                      glm::scale(glm::mat4(1.0f), scale_);
    const Transform* parent = Parent();
    world_ = parent ? parent->WorldMatrix() * local : local;
    dirty_ = false;
    return world_;
}

glm::vec3 Transform::Position() const { return glm::vec3(WorldMatrix()[3]); }

void Transform::SetPosition(glm::vec3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

glm::quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * rotation_ : rotation_;
}

void Transform::SetRotation(glm::quat rotation) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

// Multiplies the scales axis by axis and leaves out rotation between levels, so for a rotated
// object under an unevenly scaled parent it is an approximation.
glm::vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale() * scale_ : scale_;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(WorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1.0f));
}

void Transform::SetIsRect(bool isRect) {
    if (isRect_ == isRect) return;
    if (isRect) {
        // Keep the object where it is: the anchored position takes over the local position.
        const Transform* parent = Parent();
        isRect_ = true;
        // With the anchored position at zero, ParentRectOffset gives the anchor part alone; what
        // remains of the old position becomes the anchored one.
        anchoredPosition_ = {0.0f, 0.0f};
        anchoredPosition_ = glm::vec2(position_) - ParentRectOffset();
        (void)parent;
    } else {
        // Has to be read while isRect_ is still true, when it includes the offset from the
        // parent's rectangle.
        position_ = LocalPosition();
        isRect_ = false;
    }
    Invalidate();
}

void Transform::SetAnchorMin(glm::vec2 value) {
    if (value == anchorMin_) return;
    anchorMin_ = value;
    Invalidate();
}
void Transform::SetAnchorMax(glm::vec2 value) {
    if (value == anchorMax_) return;
    anchorMax_ = value;
    Invalidate();
}
void Transform::SetPivot(glm::vec2 value) {
    if (value == pivot_) return;
    pivot_ = value;
    Invalidate();
}
void Transform::SetAnchoredPosition(glm::vec2 value) {
    if (value == anchoredPosition_) return;
    anchoredPosition_ = value;
    Invalidate();
}
void Transform::SetSizeDelta(glm::vec2 value) {
    if (value == sizeDelta_) return;
    sizeDelta_ = value;
    Invalidate();
}

Rect Transform::LocalRect() const {
    // The size is the delta plus the share the anchors take of the parent: 200 wide, anchors at 0
    // and 1 and a delta of -20 give 180, which with a pivot of 0.5 runs from -90 to 90. Without a
    // rectangle as parent the delta is the whole size.
    if (sizeDirty_) {
        size_ = sizeDelta_;
        const Transform* parent = Parent();
        if (isRect_ && parent && parent->isRect_)
            size_ += parent->LocalRect().Size() * (anchorMax_ - anchorMin_);
        sizeDirty_ = false;
    }
    return Rect{-size_ * pivot_, size_ * (glm::vec2(1.0f) - pivot_)};
}

void Transform::SetSize(glm::vec2 size) {
    const glm::vec2 current = LocalRect().Size();
    // The anchors' share stays fixed, so the difference goes into the delta: a size of 180 with
    // delta -20, asked to be 150, gets delta -50.
    SetSizeDelta(sizeDelta_ + (size - current));
}

void Transform::WorldCorners(glm::vec3 corners[4]) const {
    const Rect r = LocalRect();
    corners[0] = TransformPoint({r.min.x, r.min.y, 0.0f});
    corners[1] = TransformPoint({r.min.x, r.max.y, 0.0f});
    corners[2] = TransformPoint({r.max.x, r.max.y, 0.0f});
    corners[3] = TransformPoint({r.max.x, r.min.y, 0.0f});
}

Transform* Transform::Parent() const {
    SceneObject* parent = owner_.Parent();
    return parent ? &parent->Transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    SceneObject* newParent = parent ? &parent->Object() : nullptr;
    if (newParent == owner_.Parent()) return;
    for (Transform* p = parent; p; p = p->Parent()) {
        if (p == this) return;  // a transform cannot move below itself
    }
    // Taken before the move, since the same local values mean another place under the new parent.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    Scene& scene = owner_.OwnerScene();
    scene.Detach(owner_);
    scene.Adopt(owner_, newParent);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
    }
    // Comes last so that components woken by it find the object in its new place.
    owner_.UpdateActiveInHierarchy(newParent ? newParent->ActiveInHierarchy() : true);
}

size_t Transform::ChildCount() const { return owner_.Children().size(); }

Transform& Transform::Child(size_t index) const { return owner_.Children().at(index)->Transform(); }

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    // Takes the first living child of each name and does not go back: if that one lacks the next
    // name, the result is null even when a sibling of the same name has it. An empty path gives
    // this transform.
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (SceneObject* child : at->owner_.Children()) {
            if (child->Alive() && child->Name() == name) {
                next = &child->Transform();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

size_t Transform::SiblingIndex() const {
    const SceneObject* parent = owner_.Parent();
    const auto& siblings = parent ? parent->Children() : owner_.OwnerScene().Roots();
    auto it = std::find(siblings.begin(), siblings.end(), &owner_);
    return static_cast<size_t>(it - siblings.begin());
}

void Transform::SetSiblingIndex(size_t index) {
    SceneObject* parent = owner_.Parent();
    auto& siblings = parent ? parent->children_ : owner_.OwnerScene().roots_;
    auto it = std::find(siblings.begin(), siblings.end(), &owner_);
    if (it == siblings.end()) return;
    // Putting an object where it is already changes nothing: a walk that keeps what it made of
    // the hierarchy keeps it.
    const auto at = static_cast<size_t>(it - siblings.begin());
    if (at == std::min(index, siblings.size() - 1)) return;
    siblings.erase(it);
    owner_.OwnerScene().Reshaped(parent);
    // Clamped to the list without this object: index 9 among four siblings becomes 3, the end of
    // the remaining three.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(index), &owner_);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts with itself, so a transform counts as its own child here.
    for (const Transform* t = this; t; t = t->Parent()) {
        if (t == &ancestor) return true;
    }
    return false;
}

namespace {
// Marks go up from where a change happens and stop where this epoch's mark is already: that
// object was marked on the way up from another change, and so was everything above it.
template <uint64_t Transform::*Mark>
void MarkUp(Transform* from) {
    const uint64_t epoch = DrawEpoch();
    for (Transform* t = from; t && t->*Mark != epoch; t = t->Parent()) t->*Mark = epoch;
}
}  // namespace

void Transform::MarkDrawChanged() { MarkUp<&Transform::drawChanged_>(this); }

void Transform::MarkShapeChanged() { MarkUp<&Transform::shapeChanged_>(this); }

void Transform::Invalidate() {
    // Has to come before the early return: the caches may still be stale from an earlier epoch,
    // and the change must be marked in this one too.
    MarkDrawChanged();
    // What is worked out from above is worked out after what is above, so when both are stale
    // here they are stale everywhere below.
    if (dirty_ && sizeDirty_) return;
    dirty_ = true;
    sizeDirty_ = true;
    // Rises once when the caches turn stale, and not again until one of them has been worked out
    // anew.
    ++version_;
    // The children lie apart in memory: each one's transform and list of children are asked
    // for at once before the first is gone into, rather than waited on one after another.
    const std::vector<SceneObject*>& children = owner_.Children();
    for (SceneObject* child : children) {
        child->Transform().PrefetchVersion();
        __builtin_prefetch(&child->Children());
    }
    for (SceneObject* child : children) child->Transform().Invalidate();
}

}  // namespace engine
