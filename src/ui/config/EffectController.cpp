/*
 * Plays an effect and brings it to its end. Enabling sorts the renderers and, with isAutoPlay,
 * starts the particles; Play sets the timer that leads to Finished, which applies the chosen
 * ending and then calls OnFinish. playing_ marks a timed finish still due, so an effect without a
 * duration is left alone when it is hidden.
 */
#include "ui/config/EffectController.h"

#include "ui/window/UIBehaviour.h"

#include "engine/Runtime.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace ui {

void EffectController::Describe(engine::Type<EffectController>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("Duration", &EffectController::Duration, engine::Optional);
    type.Field("sortingLayer", &EffectController::sortingLayer, engine::Optional);
    type.Field("sortingOrder", &EffectController::sortingOrder, engine::Optional);
    type.Field("isAutoPlay", &EffectController::isAutoPlay, engine::Optional);
    type.Field("finishAction", &EffectController::finishAction, engine::Optional);
    type.Method("Play", &EffectController::Play);
    type.Method("Finished", &EffectController::Finished);
}

void EffectController::OnEnable() {
    GameBehaviour::OnEnable();
    SortOrder();
    if (isAutoPlay) Play();
}

void EffectController::OnDisable() {
    if (playing_) {
        engine::Ref<EffectController> self(this);
        engine::Runtime::Current().MainQueue()->Post([self] {
            // By the time the queue runs, the effect may be gone, finished or shown again, so all
            // three are checked here.
            EffectController* effect = self.TryGet();
            if (effect && effect->playing_ && !effect->IsActiveAndEnabled()) effect->Finished();
        });
    }
    GameBehaviour::OnDisable();
}

void EffectController::Play() {
    if (Duration > 0) {
        // Playing again replaces the pending timer, so the full Duration counts from the latest
        // call.
        StopRoutine(timer_);
        timer_ = DoAction([this] { Finished(); }, Duration);
        playing_ = true;
    }
    std::vector<engine::ParticleSystem*> systems;
    Object().GetComponentsInChildren(systems);
    for (engine::ParticleSystem* system : systems) system->Play();
}

void EffectController::SortOrder() {
    engine::SceneObject* parent = Object().Parent();
    engine::Canvas* canvas = UIBehaviour::FindCanvas(Object());
    if (parent && parent->Transform().IsRect() && canvas) {
        // Under a rect parent, sortingOrder is an offset from the canvas: 1 on a canvas of order
        // 10 gives 11. Elsewhere it is the order itself.
        const engine::Canvas& sorting = canvas->SortingCanvas();
        SetLayer(sorting.SortingLayer(), sortingOrder + sorting.SortingOrder());
    } else {
        SetLayer(sortingLayer, sortingOrder);
    }
}

void EffectController::SetLayer(int layer, int order) {
    std::vector<engine::SpriteRenderer*> sprites;
    Object().GetComponentsInChildren(sprites, true);
    for (engine::SpriteRenderer* sprite : sprites) {
        sprite->SetSortingLayer(layer);
        sprite->SetSortingOrder(order);
    }
    std::vector<engine::CustomRenderer*> custom;
    Object().GetComponentsInChildren(custom, true);
    for (engine::CustomRenderer* renderer : custom) {
        renderer->SetSortingLayer(layer);
        renderer->SetSortingOrder(order);
    }
}

void EffectController::Finished() {
    // Cleared before the object is hidden, so an OnDisable caused by the ending posts no second
    // finish.
    playing_ = false;
    StopRoutine(timer_);
    // Taken out first because the ending may destroy or recycle this component; the callback then
    // runs once, from the local.
    auto finish = std::move(OnFinish);
    OnFinish = nullptr;
    switch (finishAction) {
        case FinishAction::DeSpawn:
            DeSpawn(&Object());
            break;
        case FinishAction::DeActive:
            Object().SetActive(false);
            break;
        case FinishAction::Destory:
            Object().OwnerScene().Destroy(Object());
            break;
    }
    if (finish) finish();
}

}  // namespace ui
