// The idle hint: after checkTime seconds without a touch, a finger shows the next move on the
// shop floor: a drag of one snack onto its twin, or else of the best fitting snack onto an empty
// shelf place. It waits while a guide item shows, while automatic merging runs and while the
// finger switch is off, and goes at the next touch or merge.
#pragma once

#include "framework/behaviour/GameBehaviour.h"

#include <glm/glm.hpp>

namespace shop {
class ShopComponent;
class BuffComponent;
}  // namespace shop

namespace ui {
class Actor;
class ShelItemController;
class TableSlotItemController;
}  // namespace ui

namespace mainscreen {

class DragFingerAnimator;

class FingerReminder : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<FingerReminder>& type);

    engine::Ref<engine::SceneObject> fingerImage;
    engine::Ref<engine::SceneObject> clickFinger;
    glm::vec3 clickOffset{0.0f};
    // Found in the scene when not set.
    engine::Ref<ui::ShelItemController> shelItemController;
    engine::Ref<ui::TableSlotItemController> tableSlotItemController;
    float checkTime = 20.0f;
    engine::Ref<DragFingerAnimator> fingerAnimator;
    float timer = 0.0f;
    engine::Ref<ui::Actor> actor;
    // What the showing hint drags from and to, while it shows.
    engine::Ref<engine::SceneObject> hintFrom;
    engine::Ref<engine::SceneObject> hintTo;

    shop::ShopComponent* ShopComponent = nullptr;
    shop::BuffComponent* buffComponent = nullptr;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void StopFingerAnim();
    bool CheckMearge();
    bool CheckPutOn();
    bool FindActor();
    bool IsShowing() const;

private:
    bool FindControllers();
    void ShowHint(engine::SceneObject& from, engine::SceneObject& to);
};

}  // namespace mainscreen
