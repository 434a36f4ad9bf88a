// Where a scene object stands: a 3D local transform, and under a canvas a rectangle with anchors
// and a pivot. World units are design pixels with the origin at the screen's centre and y up, so a
// HUD label and a snack on the shop floor share one space.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    SceneObject& Object() const { return owner_; }

    // Local values, relative to the parent.
    glm::vec3 LocalPosition() const;
    void SetLocalPosition(glm::vec3 position);
    glm::quat LocalRotation() const { return rotation_; }
    void SetLocalRotation(glm::quat rotation);
    glm::vec3 LocalEulerAngles() const;  // degrees
    void SetLocalEulerAngles(glm::vec3 degrees);
    glm::vec3 LocalScale() const { return scale_; }
    void SetLocalScale(glm::vec3 scale);

    // World values.
    glm::vec3 Position() const;
    void SetPosition(glm::vec3 position);
    glm::quat Rotation() const;
    void SetRotation(glm::quat rotation);
    glm::vec3 LossyScale() const;
    const glm::mat4& WorldMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;

    // Rectangle layout. A transform becomes a rectangle when any of these is set, or when it is
    // created under a canvas by the scene loader.
    bool IsRect() const { return isRect_; }
    void SetIsRect(bool isRect);
    glm::vec2 AnchorMin() const { return anchorMin_; }
    glm::vec2 AnchorMax() const { return anchorMax_; }
    glm::vec2 Pivot() const { return pivot_; }
    glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
    glm::vec2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(glm::vec2 value);
    void SetAnchorMax(glm::vec2 value);
    void SetPivot(glm::vec2 value);
    void SetAnchoredPosition(glm::vec2 value);
    void SetSizeDelta(glm::vec2 value);
    // The rectangle in the transform's own space (its pivot at the origin).
    Rect LocalRect() const;
    glm::vec2 Size() const { return LocalRect().Size(); }
    void SetSize(glm::vec2 size);  // keeps the anchors, changes sizeDelta
    // The four world corners: bottom left, top left, top right, bottom right.
    void WorldCorners(glm::vec3 corners[4]) const;

    // Hierarchy.
    Transform* Parent() const;
    // Keeps the world position when worldPositionStays is true.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t ChildCount() const;
    Transform& Child(size_t index) const;
    // A child by name, or a path of names separated by '/'; nullptr when there is none.
    Transform* Find(std::string_view path) const;
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;

    // Marks this transform and everything below it as moved.
    void Invalidate();
    // Increases whenever the world matrix or the rectangle of this transform may have changed
    // (for caches of renderers): while it stands, neither needs to be asked for again.
    uint32_t Version() const { return version_; }
    // Asks the processor to fetch what Version reads (for walks that will soon ask).
    void PrefetchVersion() const { __builtin_prefetch(&version_); }
    // Marks this transform's object and every one above it as drawing differently from the
    // current drawing epoch on (DrawEpoch): a renderer that keeps what it drew of a subtree draws
    // it again. Invalidate marks; graphics and the canvas parts mark changes of their own.
    void MarkDrawChanged();
    // The epoch of the latest change marked at or below this object; 0 for none.
    uint64_t DrawChangedIn() const { return drawChanged_; }
    // The same for changes of the hierarchy's shape at or below this object (Scene::Reshaped).
    void MarkShapeChanged();
    uint64_t ShapeChangedIn() const { return shapeChanged_; }
    // For an object that comes under new parents: marks made below it were not taken up to them.
    void ForgetMarks() { drawChanged_ = shapeChanged_ = 0; }

private:
    glm::vec2 ParentRectOffset() const;

    SceneObject& owner_;
    // What a frame's drawing reads of every transform comes first, beside the scene object's
    // active flag, so that a steady graphic costs the walk few cache lines.
    mutable bool dirty_ = true;
    mutable bool sizeDirty_ = true;
    uint32_t version_ = 0;
    uint64_t drawChanged_ = 0;
    uint64_t shapeChanged_ = 0;
    glm::vec3 position_{0.0f};
    glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale_{1.0f};
    bool isRect_ = false;
    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
    mutable glm::mat4 world_{1.0f};
    // The rectangle's size, kept like the world matrix until something above or here moves:
    // a stretched rectangle's size comes from every rectangle above it.
    mutable glm::vec2 size_{0.0f};
};

}  // namespace engine
