#include "app/Game.h"

#include "app/GameManager.h"
#include "app/ShopHooks.h"
#include "framework/Register.h"
#include "shop/Register.h"
#include "ui/Register.h"
#include "vocabulary/Register.h"

#include "engine/EngineTypes.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

#include <algorithm>

#include <unistd.h>

namespace app {

std::vector<std::filesystem::path> Game::AssetRoots() {
    std::vector<std::filesystem::path> roots;
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) roots.push_back(exe.parent_path() / "assets");
    roots.emplace_back(SNACK_BUILD_ASSETS);
    roots.emplace_back(SNACK_SOURCE_ASSETS);
    std::vector<std::filesystem::path> unique;
    for (auto& root : roots) {
        if (!std::filesystem::is_directory(root, error)) continue;
        auto canonical = std::filesystem::weakly_canonical(root, error);
        if (std::find(unique.begin(), unique.end(), canonical) == unique.end())
            unique.push_back(canonical);
    }
    return unique;
}

Game::Game(Setup setup) : setup_(std::move(setup)) {
    engine::Runtime::Options options;
    options.assetRoots = AssetRoots();
    options.seed = setup_.options.seed;
    options.deterministic = setup_.deterministic;
    run_ = std::make_unique<engine::Runtime>(options);
    RegisterAllTypes(run_->Types());
    JoinShopHooks();
}

Game::~Game() {
    if (!quit_) Quit();
    run_.reset();
    engine::StopEngineServices();
}

bool Game::Start() {
    if (!engine::StartEngineServices(*run_, {setup_.sound})) return false;
    if (!run_->Texts().Load(run_->Resources())) return false;
    return run_->Loader().LoadScene("Start");
}

void Game::Pause(bool paused) {
    engine::AudioDevice::Current().SetSuspended(paused);
    run_->Pause(paused);
}

void Game::Quit() {
    if (quit_) return;
    quit_ = true;
    run_->Quit();
}

void RegisterAllTypes(engine::TypeRegistry& types) {
    engine::RegisterEngineTypes(types);
    vocabulary::RegisterTypes(types);
    framework::RegisterTypes(types);
    shop::RegisterTypes(types);
    ui::RegisterTypes(types);
    RegisterTypes(types);
}

}  // namespace app
