#include "shop/Fronts.h"

#include "framework/model/Base.h"
#include "vocabulary/Enums.h"
#include "vocabulary/Events.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"

namespace shop {
namespace {
struct StandInHolder {
    std::shared_ptr<StandInFronts> fronts = std::make_shared<StandInFronts>();
};
}  // namespace

StandInFronts& StandIn() { return *engine::Runtime::Current().Service<StandInHolder>().fronts; }

Fronts& Fronts::Current() {
    Fronts& fronts = engine::Runtime::Current().Service<Fronts>();
    auto standIn = engine::Runtime::Current().Service<StandInHolder>().fronts;
    if (!fronts.analytics) fronts.analytics = standIn;
    if (!fronts.adverts) fronts.adverts = standIn;
    if (!fronts.notifications) fronts.notifications = standIn;
    return fronts;
}

IAnalytics& Fronts::Analytics() { return *Current().analytics; }
IAdverts& Fronts::Adverts() { return *Current().adverts; }
INotifications& Fronts::Notifications() { return *Current().notifications; }

void StandInFronts::Event(const std::string& name, const AnalyticsPairs& pairs) {
    events.push_back({name, pairs});
    std::string text;
    // Track("Merge", {{"Level", 5}}) is logged as "analytics Merge Level=5".
    for (const auto& [key, value] : pairs) text += " " + key + "=" + value.Text();
    engine::Log::Info("analytics {}{}", name, text);
}

void StandInFronts::ShowInterstitial(const std::string& name, std::function<void()> done) {
    (void)name;
    if (!interstitialReady) {
        framework::Base::Dispatch(vocabulary::GameEvent::GameMessage,
                                  {vocabulary::MessageType::NoAd});
        return;
    }
    if (done) done();
}

void Track(const std::string& name, const AnalyticsPairs& pairs) {
    Fronts::Analytics().Event(name, pairs);
}

}  // namespace shop
