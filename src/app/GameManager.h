// The start-up component of the start scene. It brings the game up (loading screen, the save,
// the modules, "OnGameInitFinshed", the main scene, music) and then drives it: the singletons'
// tick every frame, an autosave every 5 seconds, a save on pause and on quit.
//
// What start-up asks of layers that build on the framework comes in through GameHooks, which the
// app's set-up fills: the loading screen, the guide's first step, the lantern bar's new-game
// message, the state model's pause and quit, analytics and the music.
#pragma once

#include "framework/behaviour/GameBehaviour.h"

#include "engine/time/Task.h"

#include <functional>
#include <string>
#include <vector>

namespace app {

struct GameHooks {
    // The loading screen (LoadingView).
    std::function<void()> startLoading;
    std::function<void(float)> setProgress;
    std::function<void()> stopLoading;
    std::function<void()> playBgm;
    // GuideModel::IsFinished(GuideStep::StartGuide): nothing is saved before it. Saves always
    // while unset.
    std::function<bool()> startGuideFinished;
    // LanterData: the NewGameStart message, red, not cyclic, not priority, no info.
    std::function<void()> newGameStarted;
    // StateModel::OnApplicationPause and OnApplicationQuit, before the save.
    std::function<void(bool)> statePause;
    std::function<void()> stateQuit;
    // AnalysisManager::Instance(), touched when the component is created.
    std::function<void()> touchAnalytics;
    // No running in the background, 60 frames per second, the screen never sleeps.
    std::function<void()> engineSettings;
    std::string mainScene = "Main";

    static GameHooks& Current();
};

class GameManager : public framework::GameBehaviour {
public:
    static constexpr const char* kSaveKey = "GameData";
    static constexpr float kAutosaveInterval = 5.0f;

    static void Describe(engine::Type<GameManager>& type);
    // The run's start-up component, or nullptr.
    static GameManager* Instance();

    // Templates instantiated at start-up as children of this object.
    std::vector<std::string> preLoadObjs;
    std::string savePath;

    bool isInitialized() const { return isInitialized_; }
    // The start routine has run to its end (the music has started).
    bool StartUpFinished() const { return startUpFinished_; }

    engine::Routine StartGame();
    void Initialize();
    engine::Task<void> LoadData();
    void SaveDataAsync();
    void SaveData();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    bool GuideAllowsSaving() const;

    bool isInitialized_ = false;
    bool startUpFinished_ = false;
    bool newGame_ = false;
    float timer_ = 0;
};

// Registers the app's classes.
void RegisterTypes(engine::TypeRegistry& types);

}  // namespace app
