// The analytics back ends on a desktop: both are ready at once and write each event to the
// game's log; nothing leaves the machine.
#pragma once

#include "services/analysis/AnalyticsSdks.h"

namespace services {

class DesktopSocialEvents : public SocialEventsSdk {
public:
    void Init(std::function<void()> onComplete, std::function<void(bool)> onHide) override;
    bool IsInitialized() override { return initialized_; }
    bool IsLoggedIn() override { return false; }
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, double valueToSum,
                     const AnalysisParams& parameters) override;

private:
    bool initialized_ = false;
};

class DesktopAnalyticsBackend : public AnalyticsBackend {
public:
    engine::Task<DependencyStatus> CheckAndFixDependencies() override;
    std::shared_ptr<void> DefaultApp() override { return app_; }
    void LogEvent(const std::string& name, const Parameters& parameters) override;

private:
    std::shared_ptr<void> app_;
};

}  // namespace services
