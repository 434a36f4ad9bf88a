// The component on every effect template: plays the effect's particle systems, sorts its renderers
// above the canvas it sits in, and ends the effect after its duration.
#pragma once

#include "framework/behaviour/GameBehaviour.h"

#include "engine/types/Fields.h"

#include <functional>

namespace ui {

class EffectController : public framework::GameBehaviour {
public:
    enum class FinishAction { DeSpawn = 0, DeActive = 1, Destory = 2 };

    static void Describe(engine::Type<EffectController>& type);

    // 0 or less: the effect stays until someone finishes or returns it.
    float Duration = 1.0f;
    int sortingLayer = 0;
    int sortingOrder = 1;
    bool isAutoPlay = false;
    FinishAction finishAction = FinishAction::DeSpawn;
    std::function<void()> OnFinish;

    void OnEnable() override;
    // Hidden before its time (its parent hides), it ends at the start of the next frame instead
    // of staying for good: its timer stopped with it.
    void OnDisable() override;
    void Play();
    void SortOrder();
    void SetLayer(int layer, int order);
    void Finished();

private:
    engine::RoutineHandle timer_;
    bool playing_ = false;  // a timed finish is due
};

}  // namespace ui
