// Helpers on a transform: per-axis getters and setters of every placement quantity, component
// lookup with adding, child search and clearing, resets, copying, path, root and depth. A setter
// changes one component and writes the whole value back; rotations are not normalised.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <glm/glm.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation::TransformExtension {

#define SNACK_AXIS_ACCESSORS(Name, Getter, Setter, Axis, Index)                            \
    inline float Get##Name##Axis(const engine::Transform& t) { return t.Getter()[Index]; } \
    inline void Set##Name##Axis(engine::Transform& t, float value) {                       \
        auto v = t.Getter();                                                               \
        v[Index] = value;                                                                  \
        t.Setter(v);                                                                       \
    }
#define SNACK_XYZ(Name, Getter, Setter)              \
    SNACK_AXIS_ACCESSORS(Name, Getter, Setter, X, 0) \
    SNACK_AXIS_ACCESSORS(Name, Getter, Setter, Y, 1) \
    SNACK_AXIS_ACCESSORS(Name, Getter, Setter, Z, 2)

SNACK_XYZ(Position, Position, SetPosition)
SNACK_XYZ(LocalPosition, LocalPosition, SetLocalPosition)
SNACK_XYZ(LocalEulerAngles, LocalEulerAngles, SetLocalEulerAngles)
SNACK_XYZ(LocalScale, LocalScale, SetLocalScale)
#undef SNACK_XYZ
#undef SNACK_AXIS_ACCESSORS

// Quaternion components by name (glm stores x, y, z, w as named members).
float GetRotationX(const engine::Transform& t);
float GetRotationY(const engine::Transform& t);
float GetRotationZ(const engine::Transform& t);
float GetRotationW(const engine::Transform& t);
void SetRotationX(engine::Transform& t, float value);
void SetRotationY(engine::Transform& t, float value);
void SetRotationZ(engine::Transform& t, float value);
void SetRotationW(engine::Transform& t, float value);
float GetLocalRotationX(const engine::Transform& t);
float GetLocalRotationY(const engine::Transform& t);
float GetLocalRotationZ(const engine::Transform& t);
float GetLocalRotationW(const engine::Transform& t);
void SetLocalRotationX(engine::Transform& t, float value);
void SetLocalRotationY(engine::Transform& t, float value);
void SetLocalRotationZ(engine::Transform& t, float value);
void SetLocalRotationW(engine::Transform& t, float value);
void SetLocalScale(engine::Transform& t, float uniformScale);
// World Euler angles in degrees.
glm::vec3 EulerAngles(const engine::Transform& t);
void SetEulerAngles(engine::Transform& t, glm::vec3 degrees);
float GetEulerAnglesX(const engine::Transform& t);
float GetEulerAnglesY(const engine::Transform& t);
float GetEulerAnglesZ(const engine::Transform& t);
void SetEulerAnglesX(engine::Transform& t, float value);
void SetEulerAnglesY(engine::Transform& t, float value);
void SetEulerAnglesZ(engine::Transform& t, float value);

template <class T>
T* GetOrAddComponent(engine::Transform& t) {
    if (T* own = t.Object().GetComponent<T>()) return own;
    return t.Object().AddComponent<T>();
}

// Each direct child's T, in child order, skipping children without one.
template <class T>
std::vector<T*> GetChilds(engine::Transform& t) {
    std::vector<T*> found;
    for (size_t i = 0; i < t.ChildCount(); ++i) {
        if (T* c = t.Child(i).Object().template GetComponent<T>()) found.push_back(c);
    }
    return found;
}

// The transform itself or an active descendant, depth first, whose name equals (or, fuzzy,
// contains) name.
engine::Transform* FindInAllChild(engine::Transform& t, std::string_view name);
engine::Transform* FindInAllChildFuzzy(engine::Transform& t, std::string_view name);
// Destroys every child at the end of the frame, last first.
void ClearChild(engine::Transform& t);
void ResetPosition(engine::Transform& t);
void ResetLocalPosition(engine::Transform& t);
void ResetRotation(engine::Transform& t);
void ResetLocalRotation(engine::Transform& t);
void ResetLocalScale(engine::Transform& t);
void Reset(engine::Transform& t);
void ResetLocal(engine::Transform& t);
void SetParentAndResetLocal(engine::Transform& t, engine::Transform* parent);
// Divides the target by each ancestor's local scale, so the ancestors' scaling is cancelled.
glm::vec3 CounteractLocalScaleRecursion(const engine::Transform& t, glm::vec3 scale);
glm::vec3 CounteractLocalScale(engine::Transform& t, glm::vec3 scaleTo = glm::vec3(1.0f));
void CopyTrans(engine::Transform& t, const engine::Transform& src, bool isWordSpace);
std::string Path(const engine::Transform& t);
engine::Transform& Root(engine::Transform& t);
int Depth(const engine::Transform& t);
// Where the main camera shows the transform's world position: in screen pixels of the design
// screen from its bottom-left corner, or as a fraction of the screen. std::nullopt when the scene
// has no main camera.
std::optional<glm::vec2> ScreenPos(const engine::Transform& t);
std::optional<glm::vec2> ScreenPosRate(const engine::Transform& t);

}  // namespace foundation::TransformExtension

// Size and corners of a UI rectangle.
namespace foundation::RectTransformExtension {

inline glm::vec2 GetSize(const engine::Transform& t) { return t.Size(); }
// Keep the current anchors.
void SetWidth(engine::Transform& t, float width);
void SetHeight(engine::Transform& t, float height);
void SetSize(engine::Transform& t, float width, float height);
void SetSize(engine::Transform& t, glm::vec2 size);
// Bottom left, top left, top right, bottom right.
std::array<glm::vec3, 4> GetCorners(const engine::Transform& t, bool isWorldSpace);
// The names are spelled so.
glm::vec3 GetLeftBottonCorner(const engine::Transform& t, bool isWorldSpace);
glm::vec3 GetLeftTopCorner(const engine::Transform& t, bool isWorldSpace);
glm::vec3 GetRightTopCorner(const engine::Transform& t, bool isWorldSpace);
glm::vec3 GetRightBottonCorner(const engine::Transform& t, bool isWorldSpace);

}  // namespace foundation::RectTransformExtension
