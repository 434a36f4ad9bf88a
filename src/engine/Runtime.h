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

#include <array>
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

namespace detail {
// Each type asked for as a service is given a small number once in the process, so that a run
// finds its service by that number rather than by hashing the type's name under a lock: the game
// asks for services many times a frame. The numbers name types only; every run keeps its own
// objects.
size_t NextServiceSlot();
template <class T>
size_t ServiceSlot() {
    static const size_t slot = NextServiceSlot();
    return slot;
}
}  // namespace detail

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
        const size_t slot = detail::ServiceSlot<T>();
        if (void* known = Known(slot); known && known != Absent()) return *static_cast<T*>(known);
        std::lock_guard lock(servicesMutex_);
        auto it = services_.find(typeid(T));
        if (it == services_.end()) {
            auto made = std::make_shared<T>();
            T& raw = *made;
            services_.emplace(typeid(T), made);
            serviceOrder_.push_back(made);
            Remember(slot, &raw);
            return raw;
        }
        Remember(slot, it->second.get());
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
        const size_t slot = detail::ServiceSlot<T>();
        if (void* known = Known(slot)) return known == Absent() ? nullptr : static_cast<T*>(known);
        std::lock_guard lock(servicesMutex_);
        auto it = services_.find(typeid(T));
        if (it == services_.end()) {
            Remember(slot, Absent());  // until one is made or set
            return nullptr;
        }
        Remember(slot, it->second.get());
        return static_cast<T*>(it->second.get());
    }
    template <class T>
    void SetService(std::shared_ptr<T> service) {
        std::lock_guard lock(servicesMutex_);
        services_[typeid(T)] = service;
        Remember(detail::ServiceSlot<T>(), service.get());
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
    // The services of the first types numbered, by number; empty until first looked for, then the
    // service or Absent(). Written under the services' lock, read without it.
    static constexpr size_t kKnownServices = 128;
    void* Absent() { return &known_; }
    void* Known(size_t slot) const {
        return slot < kKnownServices ? known_[slot].load(std::memory_order_acquire) : nullptr;
    }
    void Remember(size_t slot, void* service) {
        if (slot < kKnownServices) known_[slot].store(service, std::memory_order_release);
    }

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
    std::array<std::atomic<void*>, kKnownServices> known_{};
    std::vector<std::function<void()>> earlyHooks_;
    std::vector<std::function<void()>> lateHooks_;
    Runtime* previous_ = nullptr;
    TaskFrames taskFrames_;
    TaskFrames* previousTaskFrames_ = nullptr;
};

}  // namespace engine
