// The two analytics back ends as the game sees them. Both are fire-and-forget: nothing is queued
// or retried, and an event raised before a back end is ready does not reach it.
#pragma once

#include "services/analysis/AnalysisValue.h"

#include "engine/time/Task.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace services {

// The social network's app-events SDK.
class SocialEventsSdk {
public:
    virtual ~SocialEventsSdk() = default;
    // onComplete runs once initialisation has ended; onHide reports whether the game is shown
    // while the SDK covers it with its own screens.
    virtual void Init(std::function<void()> onComplete, std::function<void(bool shown)> onHide) = 0;
    virtual bool IsInitialized() = 0;
    virtual bool IsLoggedIn() = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, double valueToSum,
                             const AnalysisParams& parameters) = 0;
};

// The analytics back end.
class AnalyticsBackend {
public:
    enum class DependencyStatus {
        Available = 0,
        UnavailableDisabled,
        UnavailableInvalid,
        UnavailableMissing,
        UnavailablePermission,
        UnavailableUpdating,
        UnavailableUpdaterequired,
        UnavailableOther
    };
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~AnalyticsBackend() = default;
    // Completes on the main thread.
    virtual engine::Task<DependencyStatus> CheckAndFixDependencies() = 0;
    // The default application handle; nullptr until the dependencies are available.
    virtual std::shared_ptr<void> DefaultApp() = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

std::string_view NameOf(AnalyticsBackend::DependencyStatus status);

}  // namespace services
