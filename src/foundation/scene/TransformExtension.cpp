#include "foundation/scene/TransformExtension.h"

#include "engine/core/DesignSize.h"
#include "engine/render/Camera.h"

#include <glm/gtc/quaternion.hpp>

namespace foundation::TransformExtension {

namespace {

template <class Get, class Set>
void SetQuatPart(engine::Transform& t, Get get, Set set, float glm::quat::*part, float value) {
    glm::quat q = (t.*get)();
    q.*part = value;
    (t.*set)(q);
}

template <class F>
engine::Transform* FindActive(engine::Transform& t, const F& matches) {
    if (!t.Object().ActiveInHierarchy()) return nullptr;
    if (matches(t.Object().Name())) return &t;
    for (size_t i = 0; i < t.ChildCount(); ++i) {
        if (engine::Transform* found = FindActive(t.Child(i), matches)) return found;
    }
    return nullptr;
}

}  // namespace

float GetRotationX(const engine::Transform& t) { return t.Rotation().x; }
float GetRotationY(const engine::Transform& t) { return t.Rotation().y; }
float GetRotationZ(const engine::Transform& t) { return t.Rotation().z; }
float GetRotationW(const engine::Transform& t) { return t.Rotation().w; }
float GetLocalRotationX(const engine::Transform& t) { return t.LocalRotation().x; }
float GetLocalRotationY(const engine::Transform& t) { return t.LocalRotation().y; }
float GetLocalRotationZ(const engine::Transform& t) { return t.LocalRotation().z; }
float GetLocalRotationW(const engine::Transform& t) { return t.LocalRotation().w; }

#define SNACK_QUAT_SETTER(Name, Get, Set, Part)                                                    \
    void Name(engine::Transform& t, float value) {                                                 \
        SetQuatPart(t, &engine::Transform::Get, &engine::Transform::Set, &glm::quat::Part, value); \
    }
SNACK_QUAT_SETTER(SetRotationX, Rotation, SetRotation, x)
SNACK_QUAT_SETTER(SetRotationY, Rotation, SetRotation, y)
SNACK_QUAT_SETTER(SetRotationZ, Rotation, SetRotation, z)
SNACK_QUAT_SETTER(SetRotationW, Rotation, SetRotation, w)
SNACK_QUAT_SETTER(SetLocalRotationX, LocalRotation, SetLocalRotation, x)
SNACK_QUAT_SETTER(SetLocalRotationY, LocalRotation, SetLocalRotation, y)
SNACK_QUAT_SETTER(SetLocalRotationZ, LocalRotation, SetLocalRotation, z)
SNACK_QUAT_SETTER(SetLocalRotationW, LocalRotation, SetLocalRotation, w)
#undef SNACK_QUAT_SETTER

void SetLocalScale(engine::Transform& t, float uniformScale) {
    t.SetLocalScale(glm::vec3(uniformScale));
}

glm::vec3 EulerAngles(const engine::Transform& t) {
    return glm::degrees(glm::eulerAngles(t.Rotation()));
}
void SetEulerAngles(engine::Transform& t, glm::vec3 degrees) {
    t.SetRotation(glm::quat(glm::radians(degrees)));
}
float GetEulerAnglesX(const engine::Transform& t) { return EulerAngles(t).x; }
float GetEulerAnglesY(const engine::Transform& t) { return EulerAngles(t).y; }
float GetEulerAnglesZ(const engine::Transform& t) { return EulerAngles(t).z; }
void SetEulerAnglesX(engine::Transform& t, float value) {
    glm::vec3 e = EulerAngles(t);
    e.x = value;
    SetEulerAngles(t, e);
}
void SetEulerAnglesY(engine::Transform& t, float value) {
    glm::vec3 e = EulerAngles(t);
    e.y = value;
    SetEulerAngles(t, e);
}
void SetEulerAnglesZ(engine::Transform& t, float value) {
    glm::vec3 e = EulerAngles(t);
    e.z = value;
    SetEulerAngles(t, e);
}

engine::Transform* FindInAllChild(engine::Transform& t, std::string_view name) {
    return FindActive(t, [name](const std::string& n) { return n == name; });
}

engine::Transform* FindInAllChildFuzzy(engine::Transform& t, std::string_view name) {
    return FindActive(t,
                      [name](const std::string& n) { return n.find(name) != std::string::npos; });
}

void ClearChild(engine::Transform& t) {
    engine::Scene& scene = t.Object().OwnerScene();
    for (size_t i = t.ChildCount(); i-- > 0;) scene.Destroy(t.Child(i).Object());
}

void ResetPosition(engine::Transform& t) { t.SetPosition(glm::vec3(0.0f)); }
void ResetLocalPosition(engine::Transform& t) { t.SetLocalPosition(glm::vec3(0.0f)); }
void ResetRotation(engine::Transform& t) { t.SetRotation(glm::quat(1, 0, 0, 0)); }
void ResetLocalRotation(engine::Transform& t) { t.SetLocalRotation(glm::quat(1, 0, 0, 0)); }
void ResetLocalScale(engine::Transform& t) { t.SetLocalScale(glm::vec3(1.0f)); }

void Reset(engine::Transform& t) {
    ResetPosition(t);
    ResetRotation(t);
    ResetLocalScale(t);
}

void ResetLocal(engine::Transform& t) {
    ResetLocalPosition(t);
    ResetLocalRotation(t);
    ResetLocalScale(t);
}

void SetParentAndResetLocal(engine::Transform& t, engine::Transform* parent) {
    t.SetParent(parent, true);
    ResetLocal(t);
}

glm::vec3 CounteractLocalScaleRecursion(const engine::Transform& t, glm::vec3 scale) {
    for (const engine::Transform* p = t.Parent(); p; p = p->Parent()) scale /= p->LocalScale();
    return scale;
}

glm::vec3 CounteractLocalScale(engine::Transform& t, glm::vec3 scaleTo) {
    t.SetLocalScale(CounteractLocalScaleRecursion(t, scaleTo));
    return t.LocalScale();
}

void CopyTrans(engine::Transform& t, const engine::Transform& src, bool isWordSpace) {
    if (isWordSpace) {
        t.SetPosition(src.Position());
        t.SetRotation(src.Rotation());
    } else {
        t.SetLocalPosition(src.LocalPosition());
        t.SetLocalRotation(src.LocalRotation());
    }
    t.SetLocalScale(src.LocalScale());
}

std::string Path(const engine::Transform& t) { return "/" + t.Object().Path(); }

engine::Transform& Root(engine::Transform& t) {
    engine::Transform* root = &t;
    while (root->Parent()) root = root->Parent();
    return *root;
}

int Depth(const engine::Transform& t) {
    int depth = 0;
    for (const engine::Transform* p = t.Parent(); p; p = p->Parent()) ++depth;
    return depth;
}

}  // namespace foundation::TransformExtension

namespace foundation::TransformExtension {

std::optional<glm::vec2> ScreenPos(const engine::Transform& t) {
    const engine::Camera* camera = engine::Camera::Main(t.Object().OwnerScene());
    if (!camera) return std::nullopt;
    const glm::vec3 world = t.Position();
    return camera->WorldToScreen({world.x, world.y}) + engine::DesignSize * 0.5f;
}

std::optional<glm::vec2> ScreenPosRate(const engine::Transform& t) {
    auto pixels = ScreenPos(t);
    if (!pixels) return std::nullopt;
    return *pixels / engine::DesignSize;
}

}  // namespace foundation::TransformExtension

namespace foundation::RectTransformExtension {

void SetWidth(engine::Transform& t, float width) { t.SetSize({width, t.Size().y}); }
void SetHeight(engine::Transform& t, float height) { t.SetSize({t.Size().x, height}); }
void SetSize(engine::Transform& t, float width, float height) {
    SetWidth(t, width);
    SetHeight(t, height);
}
void SetSize(engine::Transform& t, glm::vec2 size) { SetSize(t, size.x, size.y); }

std::array<glm::vec3, 4> GetCorners(const engine::Transform& t, bool isWorldSpace) {
    std::array<glm::vec3, 4> corners;
    if (isWorldSpace) {
        t.WorldCorners(corners.data());
        return corners;
    }
    const engine::Rect r = t.LocalRect();
    return {glm::vec3(r.min.x, r.min.y, 0), glm::vec3(r.min.x, r.max.y, 0),
            glm::vec3(r.max.x, r.max.y, 0), glm::vec3(r.max.x, r.min.y, 0)};
}

glm::vec3 GetLeftBottonCorner(const engine::Transform& t, bool w) { return GetCorners(t, w)[0]; }
glm::vec3 GetLeftTopCorner(const engine::Transform& t, bool w) { return GetCorners(t, w)[1]; }
glm::vec3 GetRightTopCorner(const engine::Transform& t, bool w) { return GetCorners(t, w)[2]; }
glm::vec3 GetRightBottonCorner(const engine::Transform& t, bool w) { return GetCorners(t, w)[3]; }

}  // namespace foundation::RectTransformExtension
