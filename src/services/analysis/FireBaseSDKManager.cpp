/*
 * Brings the analytics back end up when the component is created: OnCreate starts a routine that
 * waits for the dependency check, keeps the default application handle and then raises the launch
 * event. The routine first enters the component in a per-run service, so Instance finds it while
 * the check is still pending. A failed check ends the routine early and leaves the handle null.
 */
#include "services/analysis/FireBaseSDKManager.h"

#include "services/analysis/AnalysisManager.h"
#include "services/analysis/AnalyticsSdks.h"
#include "services/core/Backends.h"

#include "framework/core/TimeManager.h"

#include "engine/core/Log.h"
#include "engine/types/Fields.h"

namespace services {

namespace {
struct Current {
    engine::Ref<FireBaseSDKManager> manager;
};
}  // namespace

std::string_view NameOf(AnalyticsBackend::DependencyStatus status) {
    using S = AnalyticsBackend::DependencyStatus;
    switch (status) {
        case S::Available:
            return "Available";
        case S::UnavailableDisabled:
            return "UnavailableDisabled";
        case S::UnavailableInvalid:
            return "UnavailableInvalid";
        case S::UnavailableMissing:
            return "UnavailableMissing";
        case S::UnavailablePermission:
            return "UnavailablePermission";
        case S::UnavailableUpdating:
            return "UnavailableUpdating";
        case S::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case S::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer. The
    // switch has no default, so a compiler can warn when a new status lacks a name.
    return "UnavailableOther";
}

void FireBaseSDKManager::Describe(engine::Type<FireBaseSDKManager>& type) {
    type.Base<framework::GameBehaviour>();
}

// FindService may give null, so a call made before a component has registered answers nullptr.
FireBaseSDKManager* FireBaseSDKManager::Instance() {
    auto* current = engine::Runtime::Current().FindService<Current>();
    return current ? current->manager.TryGet() : nullptr;
}

void FireBaseSDKManager::OnCreate() {
    GameBehaviour::OnCreate();
    StartRoutine(Start());
}

engine::Routine FireBaseSDKManager::Start() {
    engine::Runtime::Current().Service<Current>().manager = this;
    engine::Log::Info("start resolve all Firebase dependencies");
    AnalyticsBackend& backend = Backends::Current().Analytics();
    auto check = backend.CheckAndFixDependencies();
    const AnalyticsBackend::DependencyStatus status = co_await check;
    // The other statuses are final for this component: nothing here repeats the check, and
    // GameLaunch is not raised.
    if (status != AnalyticsBackend::DependencyStatus::Available) {
        engine::Log::Error("Could not resolve all Firebase dependencies: {}", NameOf(status));
        co_return;
    }
    // Set before the event is raised, so code that runs in answer to it already finds app()
    // filled.
    app_ = backend.DefaultApp();
    engine::Log::Info("resolve all Firebase dependencies: {}", NameOf(status));
    AnalysisManager::Instance().Event("GameLaunch", "LocalTime", framework::TimeManager::Now());
}

}  // namespace services
