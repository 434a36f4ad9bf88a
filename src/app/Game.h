// One game: a run of the engine with every type of the game registered, its assets and texts,
// and the start scene loaded. The window (snackshop) and the playtest both drive a Game, one frame
// at a time.
#pragma once

#include "app/Options.h"
#include "engine/Runtime.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace app {

class Game {
public:
    struct Setup {
        Options options;
        bool deterministic = false;
        bool sound = true;
    };

    explicit Game(Setup setup);
    ~Game();

    // Loads texts and the start scene. False, with the reason logged, when the game cannot start.
    bool Start();
    void Frame(double realSeconds) { run_->Frame(realSeconds); }
    void Pause(bool paused);
    // Ends the game the ordinary way (it saves).
    void Quit();

    engine::Runtime& Run() { return *run_; }
    const Options& GetOptions() const { return setup_.options; }

    // The asset roots: baked assets beside the executable, then the source assets.
    static std::vector<std::filesystem::path> AssetRoots();

private:
    Setup setup_;
    std::unique_ptr<engine::Runtime> run_;
    bool quit_ = false;
};

// Adds every type of every layer to the registry, in layer order.
void RegisterAllTypes(engine::TypeRegistry& types);

}  // namespace app
