// One run of the engine: the registry of types, the clock, the scene, the assets, texts and the
// services that every layer reaches. Everything class-wide lives here and goes with the run, so a
// process can start the game, end it and start it again.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/time/DateTime.h"
#include "engine/time/Task.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenRunner.h"
#include "engine/types/TypeRegistry.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Runtime {
public:
    struct Options {
        std::vector<std::filesystem::path> assetRoots;
        uint64_t seed = 0;
        // Worker results arrive on a fixed frame, for runs that must repeat exactly.
        bool deterministic = false;
    };

    explicit Runtime(Options options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The run in progress. Throws when there is none.
    static Runtime& Current();
    static bool Exists();

    TypeRegistry& Types() { return types_; }
    Time& Clock() { return time_; }
    DeviceClock& Device() { return device_; }
    Random& Rng() { return random_; }
    Assets& Resources() { return assets_; }
    Scene& World() { return *scene_; }
    SceneLoader& Loader() { return *loader_; }
    Localization& Texts() { return texts_; }
    TweenRunner& Tweens() { return tweens_; }
    const std::shared_ptr<MainThreadQueue>& MainQueue() { return mainQueue_; }

    // A run-wide object made on first use and destroyed with the run (newest first). Safe from
    // any thread, so that work posted from other threads can reach run-wide state.
    template <class T>
    T& Service() {
        std::lock_guard lock(servicesMutex_);
        auto it = services_.find(typeid(T));
        if (it == services_.end()) {
            auto made = std::make_shared<T>();
            T& raw = *made;
            services_.emplace(typeid(T), made);
            serviceOrder_.push_back(made);
            return raw;
        }
        return *static_cast<T*>(it->second.get());
    }
    // The same object, held: for work on other threads that may outlive the run's last frame.
    template <class T>
    std::shared_ptr<T> SharedService() {
        Service<T>();
        std::lock_guard lock(servicesMutex_);
        return std::static_pointer_cast<T>(services_.at(typeid(T)));
    }
    template <class T>
    T* FindService() {
        std::lock_guard lock(servicesMutex_);
        auto it = services_.find(typeid(T));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T>
    void SetService(std::shared_ptr<T> service) {
        std::lock_guard lock(servicesMutex_);
        services_[typeid(T)] = service;
        serviceOrder_.push_back(std::move(service));
    }

    // One frame of logic: time, posted work, fixed steps, frame, tweens, late frame, end of frame.
    // The platform draws between the late frame and the end (see AddLateHook).
    void Frame(double realSeconds);
    void Pause(bool paused);
    void Quit();

    // Work that runs in every frame before the scene's hooks (input) and after the late frame
    // (layout, drawing). Hooks run in the order added.
    void AddEarlyHook(std::function<void()> hook) { earlyHooks_.push_back(std::move(hook)); }
    void AddLateHook(std::function<void()> hook) { lateHooks_.push_back(std::move(hook)); }

private:
    TypeRegistry types_;
    Time time_;
    DeviceClock device_;
    Random random_;
    TweenRunner tweens_{random_};
    Assets assets_;
    Localization texts_;
    std::shared_ptr<MainThreadQueue> mainQueue_ = std::make_shared<MainThreadQueue>();
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<SceneLoader> loader_;
    std::recursive_mutex servicesMutex_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<std::shared_ptr<void>> serviceOrder_;
    std::vector<std::function<void()>> earlyHooks_;
    std::vector<std::function<void()>> lateHooks_;
    Runtime* previous_ = nullptr;
    TaskFrames taskFrames_;
    TaskFrames* previousTaskFrames_ = nullptr;
};

}  // namespace engine
