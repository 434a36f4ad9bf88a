// The start scene's loading screen: a bar and a percent that climb one percent per fixed step
// towards the progress start-up reports, closed once the main scene is there, and the music that
// starts after it. It lives under the start-up component, so it stays across the load of "Main".
//
// The comic intro over this screen (StartStory, OnStoryFinished and the animation's end event)
// joins here with the intro's own work.
#pragma once

#include "framework/behaviour/GameBehaviour.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"

namespace app {

class LoadingView : public framework::GameBehaviour {
public:
    static constexpr float kHideDelay = 0.1f;

    static void Describe(engine::Type<LoadingView>& type);
    // The run's loading screen, or nullptr.
    static LoadingView* Instance();

    engine::Ref<engine::SceneObject> canvas;
    engine::Ref<engine::Slider> loadingSlider;
    engine::Ref<engine::Text> percentText;
    engine::Ref<engine::SceneObject> loading_obj;
    // The background music, until the sound tables own it.
    engine::Ref<engine::AudioSource> bgm;

    int displayProgress = 0;
    int toProgress = 0;
    bool isLoading = false;

    void StartLoading();
    // The target in whole percent: value × 100, cut.
    void SetProgress(float value);
    // The bar goes full at once; the panel hides itself kHideDelay seconds later.
    void StopLoading();
    void PlayBGM();

    void OnCreate() override;
    void OnFixedStep() override;

private:
    void Show(int percent);
};

}  // namespace app
