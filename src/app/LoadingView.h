// The start scene's loading screen: a bar and a percent that climb one percent per fixed step
// towards the progress start-up reports, closed once the main scene is there, and the music that
// starts after it. It lives under the start-up component, so it stays across the load of "Main".
//
// A new game first plays the comic intro over it: three panels that a tap skips.
#pragma once

#include "framework/behaviour/GameBehaviour.h"

#include "engine/input/Handlers.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"

#include <vector>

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
    // The comic intro, stored inactive; story_ins is its copy under canvas, made on first use.
    engine::Ref<engine::SceneObject> story_obj;
    engine::Ref<engine::SceneObject> story_ins;

    int displayProgress = 0;
    int toProgress = 0;
    bool isLoading = false;

    void StartLoading();
    // The target in whole percent: value × 100, cut.
    void SetProgress(float value);
    // The bar goes full at once; the panel hides itself kHideDelay seconds later.
    void StopLoading();
    // The shop's music: the charm tune while customers hurry under the charm, else the calm one.
    // Nothing before the shop exists.
    void PlayBGM();
    void StartStory();
    void OnStoryFinished();
    bool IsStoryPlaying() const { return story_ins && story_ins->ActiveSelf(); }

    void OnCreate() override;
    void OnFixedStep() override;

private:
    void Show(int percent);
};

// The comic: each panel pops in after the one before; a tap anywhere ends it at once.
class StoryComic : public framework::GameBehaviour, public engine::PointerClickHandler {
public:
    static void Describe(engine::Type<StoryComic>& type);

    std::vector<engine::Ref<engine::SceneObject>> panels;
    float panelSeconds = 2.5f;
    float popSeconds = 0.28f;

    void OnEnable() override;
    void OnPointerClick(engine::PointerEvent& event) override;

private:
    engine::Routine Play();
    void Finish();
    bool finished_ = false;
};

// Reports the end of the story's animation to the loading screen.
class AnimEventHandler : public engine::Component {
public:
    static void Describe(engine::Type<AnimEventHandler>& type);
    void OnAnimFinished();
};

}  // namespace app
