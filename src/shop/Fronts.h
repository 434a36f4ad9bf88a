// The few calls the shop makes to the phone's services: analytics events, the interstitial advert
// of the free snack and the local reminder notifications. The shop only knows these small
// interfaces; the app installs the service layer's answers for the run. Until then analytics go to
// the log, no advert is ever ready and reminders are only kept.
#pragma once

#include "services/analysis/AnalysisValue.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace shop {

// Key/value pairs of one analytics event, in order. A value keeps its type (text, whole number,
// fraction) so that numbers reach the back ends as numbers: Track("Merge", {{"Level", 5}}).
using AnalyticsValue = services::AnalysisValue;
using AnalyticsPairs = std::vector<std::pair<std::string, AnalyticsValue>>;

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void Event(const std::string& name, const AnalyticsPairs& pairs) = 0;
};

class IAdverts {
public:
    virtual ~IAdverts() = default;
    virtual bool IsInterstitialReady() = 0;
    // Calls done once when the advert completes; when none is ready the service raises the NoAd
    // message itself and calls nothing.
    virtual void ShowInterstitial(const std::string& name, std::function<void()> done) = 0;
};

class INotifications {
public:
    virtual ~INotifications() = default;
    virtual void ClearAllNotifications() = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void RegisterScheduleNotification(long long delaySeconds, const std::string& content,
                                              const std::string& title,
                                              const std::string& ticker) = 0;
    virtual void SetScheduleNotification() = 0;
};

// One scheduled reminder, as the stand-in keeps it.
struct Reminder {
    long long delaySeconds = 0;
    std::string content;
    std::string title;
    std::string ticker;
};

// The run's fronts.
struct Fronts {
    std::shared_ptr<IAnalytics> analytics;
    std::shared_ptr<IAdverts> adverts;
    std::shared_ptr<INotifications> notifications;

    static Fronts& Current();
    static IAnalytics& Analytics();
    static IAdverts& Adverts();
    static INotifications& Notifications();
};

// What the shop uses until the services are installed; tests read what it recorded.
class StandInFronts : public IAnalytics, public IAdverts, public INotifications {
public:
    void Event(const std::string& name, const AnalyticsPairs& pairs) override;
    bool IsInterstitialReady() override { return interstitialReady; }
    void ShowInterstitial(const std::string& name, std::function<void()> done) override;
    void ClearAllNotifications() override { ++clears; }
    void CancelAllNotifications() override {
        ++cancels;
        pending.clear();
        scheduled.clear();
    }
    void RegisterScheduleNotification(long long delaySeconds, const std::string& content,
                                      const std::string& title,
                                      const std::string& ticker) override {
        pending.push_back({delaySeconds, content, title, ticker});
    }
    void SetScheduleNotification() override {
        scheduled.insert(scheduled.end(), pending.begin(), pending.end());
        pending.clear();
    }

    // An interstitial is ready and completes at once.
    bool interstitialReady = false;
    struct Sent {
        std::string name;
        AnalyticsPairs pairs;
    };
    std::vector<Sent> events;
    std::vector<Reminder> pending;
    std::vector<Reminder> scheduled;
    int clears = 0;
    int cancels = 0;
};

// The stand-in of the run (installed on first use when nothing else is).
StandInFronts& StandIn();

// Shorthand for analytics: Track("Merge", {{"Level", 5}}).
void Track(const std::string& name, const AnalyticsPairs& pairs = {});

}  // namespace shop
