#include "app/LoadingView.h"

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
    type.Field("bgm", &LoadingView::bgm, engine::Optional);
    type.Method("StartLoading", &LoadingView::StartLoading);
    type.Method("StopLoading", &LoadingView::StopLoading);
    type.Method("PlayBGM", &LoadingView::PlayBGM);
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
    Show(0);
    if (loading_obj) loading_obj->SetActive(true);
}

void LoadingView::SetProgress(float value) { toProgress = static_cast<int>(value * 100.0f); }

void LoadingView::StopLoading() {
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
    // The shop's buffs choose between the calm and the charm music once the sound tables exist;
    // until then the calm one plays.
    if (bgm) bgm->Play();
}

void LoadingView::OnFixedStep() {
    if (!isLoading) return;
    displayProgress = displayProgress < toProgress ? displayProgress + 1 : toProgress;
    Show(displayProgress);
}

void LoadingView::Show(int percent) {
    if (loadingSlider) loadingSlider->SetValueWithoutNotify(static_cast<float>(percent) / 100.0f);
    if (percentText) percentText->SetText(fmt::format("{}%", percent));
}

}  // namespace app
