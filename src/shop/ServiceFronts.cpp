/*
 * Passes the shop's analytics, advert and notification calls on to the service singletons through
 * three adapters that hold no state of their own. The advert and notification adapters look their
 * singleton up again at every call and do nothing while it is null. InstallServiceFronts puts them
 * into the current Fronts in place of what was there.
 */
#include "shop/ServiceFronts.h"

#include "services/ad/ADInterface.h"
#include "services/analysis/AnalysisManager.h"
#include "services/notify/LocalNotify.h"
#include "shop/Fronts.h"

#include <memory>

namespace shop {
namespace {

class ServiceAnalytics : public IAnalytics {
public:
    void Event(const std::string& name, const AnalyticsPairs& pairs) override {
        std::vector<services::AnalysisValue> values;
        // Keys and values share one flat list in turn, so the pairs Type=Charm and Count=5 are
        // sent as Type, Charm, Count, 5.
        values.reserve(pairs.size() * 2);
        for (const auto& [key, value] : pairs) {
            values.emplace_back(key);
            values.push_back(value);
        }
        services::AnalysisManager::Instance().EventList(name, std::move(values));
    }
};

class ServiceAdverts : public IAdverts {
public:
    bool IsInterstitialReady() override {
        services::ADInterface* ads = services::ADInterface::Instance();
        return ads && ads->IsInterstitialReady();
    }
    // Without an advert service done is dropped uncalled. IsInterstitialReady is false in that
    // case, so ask it before waiting on done.
    void ShowInterstitial(const std::string& name, std::function<void()> done) override {
        if (services::ADInterface* ads = services::ADInterface::Instance()) {
            ads->ShowInterstitial(name, std::move(done));
        }
    }
};

class ServiceNotifications : public INotifications {
public:
    void ClearAllNotifications() override {
        if (auto* notify = services::LocalNotify::Instance()) notify->ClearAllNotifications();
    }
    void CancelAllNotifications() override {
        if (auto* notify = services::LocalNotify::Instance()) notify->CancelAllNotifications();
    }
    void RegisterScheduleNotification(long long delaySeconds, const std::string& content,
                                      const std::string& title,
                                      const std::string& ticker) override {
        if (auto* notify = services::LocalNotify::Instance()) {
            // The delay is narrowed to int, so it must stay below 2^31 seconds, about 68 years.
            notify->RegisterScheduleNotification(static_cast<int>(delaySeconds), content, title,
                                                 ticker);
        }
    }
    void SetScheduleNotification() override {
        if (auto* notify = services::LocalNotify::Instance()) notify->SetScheduleNotification();
    }
};

}  // namespace

void InstallServiceFronts() {
    Fronts& fronts = Fronts::Current();
    fronts.analytics = std::make_shared<ServiceAnalytics>();
    fronts.adverts = std::make_shared<ServiceAdverts>();
    fronts.notifications = std::make_shared<ServiceNotifications>();
}

}  // namespace shop
