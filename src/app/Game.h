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

namespace engine {
class Renderer;
}

namespace app {

// How the platform runs the game, as start-up sets it: the window host paces its frames by it.
struct FrameSettings {
    int targetFrameRate = 60;
    bool runInBackground = false;
    bool screenNeverSleeps = true;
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
    const std::string& StartError() const { return startError_; }
    // Start-up has run to its end: the main scene is there and the music has started.
    bool StartedUp() const;
    void Frame(double realSeconds) { run_->Frame(realSeconds); }
    void Pause(bool paused);
    // Ends the game the ordinary way (it saves, and waits for the save to reach the disk).
    void Quit();

    engine::Runtime& Run() { return *run_; }

    // What the services need of the host that draws: camera and screen capture for sharing, and
    // how to end the game when the native side asks.
    void ConnectHost(engine::Renderer& renderer, int screenWidth, int screenHeight,
                     std::function<void()> quit);
    const Options& GetOptions() const { return setup_.options; }

    // The asset roots: an installed game's share folder (bin/../share/snackshop/assets) alone;
    // else the baked assets beside the executable or in the build tree, then the source assets.
    static std::vector<std::filesystem::path> AssetRoots();

private:
    Setup setup_;
    std::unique_ptr<engine::Runtime> run_;
    std::string startError_;
    bool dataOpen_ = false;
    bool quit_ = false;
};

// Adds every type of every layer to the registry, in layer order.
void RegisterAllTypes(engine::TypeRegistry& types);

}  // namespace app
