// Helpers on scene objects: find or add a component, remove one, search up the parents or down
// the hierarchy, build chains of children, name paths, and set layers and tags on whole
// sub-trees. A destroyed component or object counts as absent.
#pragma once

#include "engine/core/Log.h"
#include "engine/fx/Animation.h"
#include "engine/fx/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/world/PhysicsBody.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

namespace LayerMaskExtension {
// The index of the highest set bit; -1, with an error logged, for 0 or a mask with bit 31 set.
int GetLayerIndex(int32_t mask);
inline int32_t Inverse(int32_t mask) { return ~mask; }
// A name that no layer bears counts as layer 31.
int32_t AddToMask(int32_t mask, const std::vector<std::string>& names);
int32_t RemoveFromMask(int32_t mask, const std::vector<std::string>& names);
// The names of the set bits, from bit 0 up, leaving out layers without a name.
std::vector<std::string> MaskToNames(int32_t mask);
std::string MaskToString(int32_t mask, std::string_view delimiter = ", ");
}  // namespace LayerMaskExtension

namespace LayerUtil {
// A bit for each named layer (index AND 31, so an unknown name sets bit 31).
int32_t NameToMask(const std::vector<std::string>& names);
inline int32_t Create(const std::vector<std::string>& names) { return NameToMask(names); }
// Bits by index, each index masked to its low 5 bits.
int32_t GetLayerMaskByIndex(const std::vector<int>& indices);
inline int32_t Create(const std::vector<int>& indices) { return GetLayerMaskByIndex(indices); }
}  // namespace LayerUtil

namespace ParticleSystemExtension {
// Seconds one play lasts: 0 when it does not emit, -1 when it loops; bursts only: the longest
// start delay and lifetime; otherwise the longest delay and the longer of duration and lifetime.
float GetTime(const engine::ParticleSystem& particle);
}  // namespace ParticleSystemExtension

namespace SceneObjectExtension {

template <class T>
T* GetOrAddComponent(engine::SceneObject& obj) {
    if (T* own = obj.GetComponent<T>()) return own;
    return obj.AddComponent<T>();
}

// Destroys the component at once; false when the object has none.
template <class T>
bool DestroyComponent(engine::SceneObject& obj) {
    T* component = obj.GetComponent<T>();
    if (!component) return false;
    obj.OwnerScene().DestroyImmediate(*component);
    return true;
}

template <class T>
T* FindComponentInParents(engine::SceneObject& obj) {
    return obj.GetComponentInParent<T>();
}

// The first T, inactive ones included, in depth-first order, on an object of that name.
template <class T>
T* SearchComponent(engine::SceneObject& obj, std::string_view searchName) {
    std::vector<T*> all;
    obj.GetComponentsInChildren(all, true);
    for (T* component : all) {
        if (component->Object().Name() == searchName) return component;
    }
    return nullptr;
}

inline bool HasRigidbody(const engine::SceneObject& obj) {
    return obj.GetComponent<engine::PhysicsBody>() != nullptr;
}
inline bool HasAnimation(const engine::SceneObject& obj) {
    return obj.GetComponent<engine::Animation>() != nullptr;
}
inline bool HasAnimator(const engine::SceneObject& obj) {
    return obj.GetComponent<engine::Animator>() != nullptr;
}

// The object's own particle system's time (-1 without one), or with includeChildren the
// longest among it and its active descendants (-1 when none; a looping one counts -1).
float GetParticleTime(engine::SceneObject& obj, bool includeChildren);

// A chain of new objects named by the parts of pathName, the first under obj.
std::vector<engine::SceneObject*> CreateChild(engine::SceneObject& obj, std::string_view pathName,
                                              char splitChar);
// "/" and the names from the root down, joined by "/".
std::string Path(const engine::SceneObject& obj);
engine::SceneObject& Root(engine::SceneObject& obj);
int Depth(const engine::SceneObject& obj);
void SetLayer(engine::SceneObject& obj, int32_t mask);
void SetLayerRecursion(engine::SceneObject& obj, int32_t mask);
// The name is spelled so.
void SetLyaerRecursion(engine::SceneObject& obj, int layer);
void SetTag(engine::SceneObject& obj, std::string tag);
void SetTagRecursion(engine::SceneObject& obj, const std::string& tag);

}  // namespace SceneObjectExtension
}  // namespace foundation
