// Fades and disables a whole subtree of UI at once: alpha multiplies down the tree,
// interactable and blocksRaycasts combine with AND, until a group that ignores its parents.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

template <class T>
class Type;
class SceneObject;

struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

class CanvasGroup : public Component {
public:
    CanvasGroup() { SetDrawRole(engine::DrawRole::CanvasGroup); }
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) {
        if (alpha == alpha_) return;
        alpha_ = alpha;
        MarkDrawChanged();
    }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) {
        ignoreParentGroups_ = value;
        MarkDrawChanged();
    }

    // What the enabled groups at and above an object add up to.
    static GroupState StateOf(const SceneObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
