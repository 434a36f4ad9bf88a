#include "foundation/scene/SceneObjectExtension.h"

#include "engine/world/Layers.h"
#include "foundation/maths/GeometryExtension.h"
#include "foundation/util/Collections.h"

#include <algorithm>

namespace foundation {

int LayerMaskExtension::GetLayerIndex(int32_t mask) {
    for (int i = 0; i < 32; ++i) {
        if ((mask >> i) == 1) return i;
    }
    engine::Log::Error("获取layermask的序号时出错");
    return -1;
}

int32_t LayerUtil::GetLayerMaskByIndex(const std::vector<int>& indices) {
    uint32_t mask = 0;
    for (int index : indices) mask |= 1u << (index & 31);
    return static_cast<int32_t>(mask);
}

namespace SceneObjectExtension {

std::vector<engine::SceneObject*> CreateChild(engine::SceneObject& obj, std::string_view pathName,
                                              char splitChar) {
    std::vector<engine::SceneObject*> made;
    engine::Scene& scene = obj.OwnerScene();
    size_t start = 0;
    while (true) {
        size_t end = pathName.find(splitChar, start);
        std::string_view part = pathName.substr(start, end - start);
        engine::SceneObject& child = scene.CreateObject(std::string(part));
        if (!made.empty()) child.Transform().SetParent(&made.back()->Transform(), true);
        made.push_back(&child);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    made.front()->Transform().SetParent(&obj.Transform(), true);
    return made;
}

std::string Path(const engine::SceneObject& obj) { return "/" + obj.Path(); }

engine::SceneObject& Root(engine::SceneObject& obj) {
    engine::SceneObject* root = &obj;
    while (root->Parent()) root = root->Parent();
    return *root;
}

int Depth(const engine::SceneObject& obj) {
    int depth = 0;
    for (const engine::SceneObject* o = obj.Parent(); o; o = o->Parent()) ++depth;
    return depth;
}

void SetLayer(engine::SceneObject& obj, int32_t mask) {
    obj.SetLayer(LayerMaskExtension::GetLayerIndex(mask));
}

void SetLayerRecursion(engine::SceneObject& obj, int32_t mask) {
    SetLayer(obj, mask);
    for (engine::SceneObject* child : obj.Children()) SetLayerRecursion(*child, mask);
}

void SetLyaerRecursion(engine::SceneObject& obj, int layer) {
    obj.SetLayer(layer);
    for (engine::SceneObject* child : obj.Children()) SetLyaerRecursion(*child, layer);
}

void SetTag(engine::SceneObject& obj, std::string tag) { obj.SetTag(std::move(tag)); }

void SetTagRecursion(engine::SceneObject& obj, const std::string& tag) {
    obj.SetTag(tag);
    for (engine::SceneObject* child : obj.Children()) SetTagRecursion(*child, tag);
}

}  // namespace SceneObjectExtension
}  // namespace foundation

namespace foundation {

namespace {
int LayerBit(const std::string& name) { return engine::Layers::NameToLayer(name) & 31; }
}  // namespace

int32_t LayerUtil::NameToMask(const std::vector<std::string>& names) {
    uint32_t mask = 0;
    for (const auto& name : names) mask |= 1u << LayerBit(name);
    return static_cast<int32_t>(mask);
}

int32_t LayerMaskExtension::AddToMask(int32_t mask, const std::vector<std::string>& names) {
    return mask | LayerUtil::NameToMask(names);
}

int32_t LayerMaskExtension::RemoveFromMask(int32_t mask, const std::vector<std::string>& names) {
    return ~(~mask | LayerUtil::NameToMask(names));
}

std::vector<std::string> LayerMaskExtension::MaskToNames(int32_t mask) {
    std::vector<std::string> names;
    for (int bit = 0; bit < engine::Layers::Count; ++bit) {
        if ((static_cast<uint32_t>(mask) >> bit & 1u) == 0) continue;
        const std::string_view name = engine::Layers::LayerToName(bit);
        if (!name.empty()) names.emplace_back(name);
    }
    return names;
}

std::string LayerMaskExtension::MaskToString(int32_t mask, std::string_view delimiter) {
    std::string text;
    for (const auto& name : MaskToNames(mask)) {
        if (!text.empty()) text += delimiter;
        text += name;
    }
    return text;
}

float ParticleSystemExtension::GetTime(const engine::ParticleSystem& particle) {
    if (!particle.EmissionEnabled()) return 0.0f;
    if (particle.Looping()) return -1.0f;
    const float rate = MinMaxCurveExtension::GetMinValue(particle.RateOverTime());
    const float delay = MinMaxCurveExtension::GetMaxValue(particle.StartDelay());
    const float lifetime = MinMaxCurveExtension::GetMaxValue(particle.StartLifetime());
    if (rate <= 0.0f) return delay + lifetime;
    return delay + std::max(particle.Duration(), lifetime);
}

float SceneObjectExtension::GetParticleTime(engine::SceneObject& obj, bool includeChildren) {
    if (!includeChildren) {
        const auto* own = obj.GetComponent<engine::ParticleSystem>();
        return own ? ParticleSystemExtension::GetTime(*own) : -1.0f;
    }
    std::vector<engine::ParticleSystem*> systems;
    obj.GetComponentsInChildren(systems, false);
    float longest = -1.0f;
    for (auto* system :
         IEnumerableExtenssion::Find(systems, [](engine::ParticleSystem*) { return true; })) {
        longest = std::max(longest, ParticleSystemExtension::GetTime(*system));
    }
    return longest;
}

}  // namespace foundation
