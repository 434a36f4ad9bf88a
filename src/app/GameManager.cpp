/*
 * Brings the game up in one routine and afterwards ticks and saves it. OnStart launches StartGame,
 * which runs Initialize, waits for LoadData, loads the main scene and only then sets
 * isInitialized_. That flag holds back OnFrame, OnPause and OnQuit, so their ticks and saves do
 * not touch modules that are still loading. Saves write the shared ModuleManager under kSaveKey,
 * the key LoadData reads, and only when GuideAllowsSaving agrees.
 */
#include "app/GameManager.h"

#include "app/LoadingView.h"

#include "framework/core/GameSetting.h"
#include "framework/core/TimeManager.h"
#include "framework/model/ModuleManager.h"
#include "framework/save/PreferenceStore.h"
#include "framework/save/SerializeManager.h"
#include "vocabulary/Events.h"

#include "engine/core/Log.h"
#include "engine/types/Fields.h"
#include "foundation/thread/EngineThread.h"

#include <chrono>

namespace app {
namespace {

struct Holder {
    engine::Ref<GameManager> instance;
};

long long MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start)
        .count();
}

// Calling an empty std::function throws, so a hook left unset is skipped here.
template <class F, class... A>
void RunHook(const F& hook, A&&... args) {
    if (hook) hook(std::forward<A>(args)...);
}

}  // namespace

GameHooks& GameHooks::Current() { return engine::Runtime::Current().Service<GameHooks>(); }

void GameManager::Describe(engine::Type<GameManager>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("preLoadObjs", &GameManager::preLoadObjs, engine::Optional);
}

GameManager* GameManager::Instance() {
    if (!engine::Runtime::Exists()) return nullptr;
    return engine::Runtime::Current().Service<Holder>().instance.TryGet();
}

void GameManager::OnCreate() {
    GameBehaviour::OnCreate();
    engine::Runtime::Current().Service<Holder>().instance = this;
    RunHook(GameHooks::Current().touchAnalytics);
    auto folder = framework::PreferenceStore::Current().Folder();
    savePath = (folder / "SaveData").string();
}

void GameManager::OnStart() { StartRoutine(StartGame()); }

engine::Routine GameManager::StartGame() {
    GameHooks& hooks = GameHooks::Current();
    RunHook(hooks.startLoading);
    Initialize();
    RunHook(hooks.setProgress, 0.3f);
    auto loading = LoadData();
    while (!loading.IsCompleted()) co_await engine::NextFrame();
    // Result rethrows what LoadData threw, which gives the text to log. Catching it keeps the
    // routine going, so the main scene is still loaded after a failed preparation.
    if (loading.IsFaulted()) {
        try {
            loading.Result();
        } catch (const std::exception& error) {
            engine::Log::Error("Start-up failed to prepare the game: {}", error.what());
        }
    }
    RunHook(hooks.setProgress, 0.9f);
    co_await engine::NextFrame();
    if (!engine::Runtime::Current().Loader().LoadScene(hooks.mainScene)) {
        engine::Log::Error("The scene {} cannot be loaded", hooks.mainScene);
    }
    RunHook(hooks.setProgress, 1.0f);
    isInitialized_ = true;
    LoadingView* loadingView = LoadingView::Instance();
    // The comic is activated before the loading panel is told to close, and the wait further down
    // relies on it being active by then.
    if (newGame_ && framework::GameSetting::openStory() && loadingView) loadingView->StartStory();
    RunHook(hooks.stopLoading);
    co_await engine::Wait(0.1);
    RunHook(hooks.playBgm);
    // The view is looked up again on each pass, so the wait also ends if it has gone.
    while (LoadingView::Instance() && LoadingView::Instance()->IsStoryPlaying()) {
        co_await engine::NextFrame();
    }
    startUpFinished_ = true;
}

void GameManager::Initialize() {
    auto& clock = framework::TimeManager::Instance();
    auto& run = engine::Runtime::Current();
    clock.StartWatch();
    RunHook(GameHooks::Current().engineSettings);
    // This object must outlive LoadScene, because StartGame is still running on it then. Only a
    // root is marked; the preloaded objects below become its children.
    if (!Object().Parent()) run.World().KeepAcrossLoads(Object());
    foundation::EngineThread::Init();  // before any advertising SDK reports from its threads
    clock.StopWatch("assembly", 0);
    for (const auto& path : preLoadObjs) {
        clock.StartWatch();
        run.Loader().Instantiate(path, &Object());
        clock.StopWatch(path, 0);
    }
}

// A missing save, a root of the wrong type and a restore that throws all lead to a new game; only
// the last two first set the old data aside with KeepUnreadable.
engine::Task<void> GameManager::LoadData() {
    auto started = std::chrono::steady_clock::now();
    auto& saves = framework::SerializeManager::Instance();
    auto loading = saves.LoadFromPreferences(kSaveKey);
    std::shared_ptr<engine::Object> root = co_await loading;
    auto loaded = std::dynamic_pointer_cast<framework::ModuleManager>(root);
    bool restored = false;
    if (root && !loaded) {
        saves.KeepUnreadable(kSaveKey, "the saved root is not a module manager");
        saves.DiscardLoaded();
    } else if (loaded) {
        engine::Log::Info("读取存档用时：{0},读取方式：{1}", MillisecondsSince(started), "Prefs");
        // Set before the restore steps, so that code they run finds the loaded modules through the
        // shared manager.
        framework::ModuleManager::SetInstance(loaded);
        try {
            saves.OnDeSerialized();
            loaded->Init();
            restored = true;
        } catch (const std::exception& error) {
            saves.KeepUnreadable(kSaveKey, error.what());
            auto& events = framework::EventManager::Instance();
            // Modules restored before the failure may already be listening. They are taken off the
            // events so that the dispatch below does not reach a manager that has been given up.
            for (const auto& module : loaded->Modules()) events.RemoveEverywhere(module.get());
            saves.DiscardLoaded();
            framework::ModuleManager::SetInstance(std::make_shared<framework::ModuleManager>());
        }
    }
    if (!restored) {
        // Also true when a save existed but could not be restored, so StartGame may play the story
        // then too.
        newGame_ = true;
        RunHook(GameHooks::Current().newGameStarted);
        framework::ModuleManager::Instance().Init();
    }
    try {
        framework::EventManager::Instance().Dispatch(vocabulary::NamedEvent::OnGameInitFinshed);
    } catch (const std::exception& error) {
        engine::Log::Error("A listener of OnGameInitFinshed failed: {}", error.what());
    }
}

bool GameManager::GuideAllowsSaving() const {
    // A game started without its save (the debug window's switch) leaves the save alone.
    if (!framework::SerializeManager::Instance().Enable) return false;
    const auto& finished = GameHooks::Current().startGuideFinished;
    return !finished || finished();
}

void GameManager::SaveDataAsync() {
    if (!isInitialized_ || !GuideAllowsSaving()) return;
    auto started = std::chrono::steady_clock::now();
    auto saving = framework::SerializeManager::Instance().SaveToPreferencesAsync(
        framework::ModuleManager::Shared(), kSaveKey);
    // The callback can run after this method has returned, so it holds its own copies of the task
    // and the start time. IsFaulted is asked first because Result would rethrow.
    saving.OnCompleted([saving, started] {
        if (!saving.IsFaulted() && saving.Result()) {
            engine::Log::Info("异步保存用时：{0}", MillisecondsSince(started));
        }
    });
}

// The synchronous save for pause and quit, when no later frame may come to finish an asynchronous
// one. It does not test isInitialized_ itself; OnPause and OnQuit do.
void GameManager::SaveData() {
    if (!GuideAllowsSaving()) return;
    auto started = std::chrono::steady_clock::now();
    framework::SerializeManager::Instance().SaveToPreferences(framework::ModuleManager::Shared(),
                                                              kSaveKey);
    engine::Log::Info("同步保存用时：{0}", MillisecondsSince(started));
}

void GameManager::OnFrame() {
    if (!isInitialized_) return;
    float frame = engine::Runtime::Current().Clock().DeltaTime();
    framework::SingletonManager::Instance().Update(frame);
    timer_ += engine::Runtime::Current().Clock().DeltaTime();
    // The limit itself does not trigger a save: with frames of 0.5 s the timer reads 5.0 after ten
    // and saves on the eleventh, at 5.5. It restarts from 0 even if the guide refused the save, so
    // the next try is a full interval away.
    if (timer_ > kAutosaveInterval) {
        SaveDataAsync();
        timer_ = 0;
    }
}

void GameManager::OnPause(bool paused) {
    engine::Log::Info("OnApplicationPause {}", paused);
    if (!isInitialized_) return;
    // The state hears both pause and resume, but only a pause saves. It goes first so that what it
    // changes is in the save.
    RunHook(GameHooks::Current().statePause, paused);
    if (paused) SaveData();
}

void GameManager::OnQuit() {
    engine::Log::Info("OnApplicationQuit");
    if (!isInitialized_) return;
    RunHook(GameHooks::Current().stateQuit);
    SaveData();
}

void RegisterTypes(engine::TypeRegistry& types) {
    types.Add<GameManager>("GameManager");
    types.Add<LoadingView>("LoadingView");
    types.Add<StoryComic>("StoryComic");
    types.Add<AnimEventHandler>("AnimEventHandler");
}

}  // namespace app
