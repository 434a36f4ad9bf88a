// One game: a run of the engine with every type of the game registered, its assets, texts and the
// player's data folder, and the start scene loaded. The window (snackshop) and the playtest both
// drive a Game, one frame at a time.
#pragma once

#include "app/Options.h"
#include "engine/Runtime.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include <optional>

namespace engine {
class GpuQueue;
class Renderer;
struct Viewport;
}  // namespace engine

namespace app {

// How the platform runs the game, as start-up sets it: the window host paces its frames by it.
struct FrameSettings {
    int targetFrameRate = 60;
    bool runInBackground = false;
    bool screenNeverSleeps = true;
};

// What a restart from the debug window carries into the next run.
struct RestartSwitches {
    bool loadData = true;  // read the save at start-up, and keep saving
    bool openGuide = true;
    bool openStory = true;
    bool showFinger = true;
    int testGroupOption = 0;  // the debug window's test group: 0 keeps the saved one
};

class Game {
public:
    struct Setup {
        Options options;
        bool deterministic = false;
        bool sound = true;
    };

    explicit Game(Setup setup);
    ~Game();

    // Opens the data folder (options.dataDir, else DefaultDataDir()), loads texts and the start
    // scene. False when the game cannot start: StartError() says why in one line.
    bool Start();
    // The first step of Start, on its own so that a window need not open for a game that cannot
    // keep its data.
    bool OpenDataFolder();
    // What Start can do before the window opens, so that it goes on while the window opens:
    // the data folder, then the fonts and the first screens' atlas pages begin to be read on
    // threads of their own. False as OpenDataFolder. Start does it when the host has not.
    bool Prepare();
    const std::string& StartError() const { return startError_; }
    // Start-up has run to its end: the main scene is there and the music has started.
    bool StartedUp() const;
    // One frame; a restart asked for in the last frame happens first.
    void Frame(double realSeconds);
    // Ends this run the ordinary way at the start of the next frame and starts a new one from
    // the start scene with these switches. Nothing of the old run outlives it.
    void RequestRestart(RestartSwitches switches);
    int Restarts() const { return restarts_; }
    // The host's part of each run (its hooks and input): called now for the current run and
    // again for every run a restart makes.
    void OnEachRun(std::function<void(engine::Runtime&)> wire);
    void Pause(bool paused);
    // Ends the game the ordinary way (it saves, and waits for the save to reach the disk).
    void Quit();

    engine::Runtime& Run() { return *run_; }

    // The debug GUI of a --debug run (nothing otherwise): FeedDebugGui hands it this frame's
    // input and says whether the GUI takes the pointer, so the game must leave it alone;
    // RunDebugGui runs the GUI hooks for an output of that size; RenderDebugGui draws them.
    bool FeedDebugGui(const engine::Viewport& viewport);
    void RunDebugGui(glm::vec2 outputSize);
    void RenderDebugGui(engine::GpuQueue& queue);
    // What the services need of the host that draws: camera and screen capture for sharing, and
    // how to end the game when the native side asks.
    void ConnectHost(engine::Renderer& renderer, int screenWidth, int screenHeight,
                     std::function<void()> quit);
    const Options& GetOptions() const { return setup_.options; }

    // The asset roots: an installed game's share folder (bin/../share/snackshop/assets) alone;
    // else the baked assets beside the executable or in the build tree, then the source assets.
    static std::vector<std::filesystem::path> AssetRoots();

private:
    void MakeRun();
    void Restart();

    Setup setup_;
    std::optional<RestartSwitches> restart_;
    std::optional<RestartSwitches> switches_;
    std::function<void(engine::Runtime&)> wire_;
    std::function<void()> hostQuit_;
    engine::Renderer* hostRenderer_ = nullptr;
    glm::ivec2 hostSize_{0};
    int restarts_ = 0;
    bool guiFonts_ = false;
    bool textAhead_ = false;
    std::unique_ptr<engine::Runtime> run_;
    std::string startError_;
    bool dataOpen_ = false;
    bool prepared_ = false;
    bool quit_ = false;
};

// Adds every type of every layer to the registry, in layer order.
void RegisterAllTypes(engine::TypeRegistry& types);

}  // namespace app
