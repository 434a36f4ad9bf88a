/*
 * Shows start-up progress and plays the comic intro. SetProgress only stores a target; OnFixedStep
 * moves the shown number towards it and Show writes it to the widgets. StartStory activates a copy
 * of the comic, whose StoryComic runs the panels and reports its end through the AnimEventHandler
 * on the same object. That leads back to OnStoryFinished, which hides the copy and so makes
 * IsStoryPlaying false.
 */
#include "app/LoadingView.h"

#include "ui/audio/AudioManager.h"

#include "shop/components/BuffComponent.h"
#include "shop/model/GameModel.h"

#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "engine/types/Fields.h"

#include <fmt/format.h>

namespace app {
namespace {

struct Holder {
    engine::Ref<LoadingView> instance;
};

}  // namespace

void LoadingView::Describe(engine::Type<LoadingView>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("canvas", &LoadingView::canvas);
    type.Field("loadingSlider", &LoadingView::loadingSlider);
    type.Field("percentText", &LoadingView::percentText, engine::Optional);
    type.Field("loading_obj", &LoadingView::loading_obj);
    type.Field("story_obj", &LoadingView::story_obj, engine::Optional);
    type.Method("StartLoading", &LoadingView::StartLoading);
    type.Method("StopLoading", &LoadingView::StopLoading);
    type.Method("PlayBGM", &LoadingView::PlayBGM);
    type.Method("StartStory", &LoadingView::StartStory);
}

LoadingView* LoadingView::Instance() {
    if (!engine::Runtime::Exists()) return nullptr;
    return engine::Runtime::Current().Service<Holder>().instance.TryGet();
}

void LoadingView::OnCreate() {
    GameBehaviour::OnCreate();
    engine::Runtime::Current().Service<Holder>().instance = this;
}

void LoadingView::StartLoading() {
    isLoading = true;
    displayProgress = 0;
    toProgress = 0;
    // Written before the panel is activated, so it does not appear with an old percentage.
    Show(0);
    if (loading_obj) loading_obj->SetActive(true);
}

void LoadingView::SetProgress(float value) { toProgress = static_cast<int>(value * 100.0f); }

void LoadingView::StopLoading() {
    // Cleared first, or the next fixed step would pull the bar from 100 back towards toProgress.
    isLoading = false;
    displayProgress = 100;
    Show(100);
    DoAction(
        [this] {
            if (loading_obj) loading_obj->SetActive(false);
        },
        kHideDelay);
}

void LoadingView::PlayBGM() {
    auto room = shop::CurrentShop();
    if (!room) return;
    auto buffs = room->GetComponent<shop::BuffComponent>();
    const bool charmed = buffs && buffs->HasBuff(vocabulary::BuffType::SpeedMultiplied);
    ui::AudioManager::PlayBGM(charmed ? ui::AudioManager::BGM::Charm
                                      : ui::AudioManager::BGM::Normal);
}

void LoadingView::StartStory() {
    // Cloned once; a later call reactivates the same copy, and StoryComic::OnEnable starts the
    // panels again. Without a template or a canvas no story plays.
    if (!story_ins && story_obj && canvas) {
        story_ins = engine::Runtime::Current().Loader().Clone(*story_obj, canvas.TryGet());
    }
    if (story_ins) story_ins->SetActive(true);
}

void LoadingView::OnStoryFinished() {
    if (story_ins) story_ins->SetActive(false);
    PlayBGM();
}

void LoadingView::OnFixedStep() {
    if (!isLoading) return;
    // Climbs by one but drops at once: going from 30 to a target of 90 takes 60 steps, while a
    // lower target is taken over in a single step.
    displayProgress = displayProgress < toProgress ? displayProgress + 1 : toProgress;
    Show(displayProgress);
}

void LoadingView::Show(int percent) {
    // Set without notifying, so listeners to the slider do not take progress for player input. The
    // cast keeps 42 / 100 from becoming 0 in integer division.
    if (loadingSlider) loadingSlider->SetValueWithoutNotify(static_cast<float>(percent) / 100.0f);
    if (percentText) percentText->SetText(fmt::format("{}%", percent));
}

void StoryComic::Describe(engine::Type<StoryComic>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("panels", &StoryComic::panels);
    type.Field("panelSeconds", &StoryComic::panelSeconds, engine::Optional);
    type.Field("popSeconds", &StoryComic::popSeconds, engine::Optional);
}

void StoryComic::OnEnable() {
    GameBehaviour::OnEnable();
    finished_ = false;
    for (auto& panel : panels) {
        if (panel) panel->SetActive(false);
    }
    StartRoutine(Play());
}

// Earlier panels stay visible while later ones pop in. With three panels and the default times
// they appear at 0, 2.5 and 5 seconds and the comic ends at 7.5; an empty entry takes no time.
engine::Routine StoryComic::Play() {
    for (auto& panel : panels) {
        if (!panel) continue;
        panel->SetActive(true);
        panel->Transform().SetLocalScale(glm::vec3(0.7f));
        engine::Tweens::Scale(panel->Transform(), glm::vec3(1.0f), popSeconds)
            .SetEase(engine::EaseType::EaseOutBack);
        ui::AudioManager::PlayClip(ui::AudioManager::Clip::漫画音效, 1);
        co_await engine::Wait(panelSeconds);
    }
    Finish();
}

void StoryComic::OnPointerClick(engine::PointerEvent&) { Finish(); }

// Reached by a tap and by the end of Play. The flag lets only the first through, and it is set
// before the handler runs because that call deactivates this object.
void StoryComic::Finish() {
    if (finished_) return;
    finished_ = true;
    if (auto* handler = Object().GetComponent<AnimEventHandler>()) handler->OnAnimFinished();
}

void AnimEventHandler::Describe(engine::Type<AnimEventHandler>& type) {
    type.Method("OnAnimFinished", &AnimEventHandler::OnAnimFinished);
}

void AnimEventHandler::OnAnimFinished() {
    if (LoadingView* view = LoadingView::Instance()) view->OnStoryFinished();
}

}  // namespace app
