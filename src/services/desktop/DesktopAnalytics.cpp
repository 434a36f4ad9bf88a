/*
 * Writes social events and analytics events to the log and reports both back ends ready through
 * MainThread::ExecuteUpdate. The flag or app handle is set inside the posted job, before the
 * caller is told.
 */
#include "services/desktop/DesktopAnalytics.h"

#include "services/core/MainThread.h"

#include "engine/core/Log.h"

namespace services {

// initialized_ turns true before onComplete runs, so a handler that asks IsInitialized gets true.
void DesktopSocialEvents::Init(std::function<void()> onComplete, std::function<void(bool)>) {
    MainThread::ExecuteUpdate([this, onComplete] {
        initialized_ = true;
        if (onComplete) onComplete();
    });
}

void DesktopSocialEvents::ActivateApp() { engine::Log::Info("app events: app activated"); }

void DesktopSocialEvents::LogAppEvent(const std::string& name, double valueToSum,
                                      const AnalysisParams& parameters) {
    engine::Log::Info("app events: {} ({} parameters, sum {})", name, parameters.size(),
                      valueToSum);
}

engine::Task<AnalyticsBackend::DependencyStatus>
DesktopAnalyticsBackend::CheckAndFixDependencies() {
    engine::TaskCompletionSource<DependencyStatus> source;
    MainThread::ExecuteUpdate([this, source]() mutable {
        // Any non-null pointer will do: DefaultApp hands it out untyped, and it stays null until
        // this job runs.
        app_ = std::make_shared<int>(0);
        source.TrySetResult(DependencyStatus::Available);
    });
    return source.GetTask();
}

void DesktopAnalyticsBackend::LogEvent(const std::string& name, const Parameters& parameters) {
    std::string line;
    for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
    engine::Log::Info("analytics: {}{}", name, line);
}

}  // namespace services
