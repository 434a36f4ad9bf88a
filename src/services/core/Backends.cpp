#include "services/core/Backends.h"

#include "services/desktop/ControllerVibrator.h"
#include "services/desktop/DesktopAnalytics.h"
#include "services/desktop/DesktopJavaVm.h"
#include "services/desktop/DesktopMediationSdk.h"
#include "services/desktop/DesktopNetworks.h"
#include "services/platform/UrlHandler.h"

#include "framework/save/PreferenceStore.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/platform/OpenUrl.h"

#include <fmt/format.h>

#include <random>

namespace services {

namespace {

class SystemUrlHandler : public UrlHandler {
public:
    void Open(const std::string& url) override { engine::OpenUrl(url); }
};

constexpr const char* DeviceIdKey = "DeviceUniqueIdentifier";

// The slot owns the object, so a returned reference lasts only until a setter replaces the slot,
// unless someone else shares ownership.
template <class T, class Make>
T& Made(std::shared_ptr<T>& slot, Make make) {
    if (!slot) slot = make();
    return *slot;
}

}  // namespace

Backends& Backends::Current() { return engine::Runtime::Current().Service<Backends>(); }

AdMediationSdk& Backends::Mediation() {
    // noAds_ is read here once, when the object is made. SetNoAds(true) after the first
    // Mediation() call leaves the existing object as it was.
    return Made(mediation_, [this] { return std::make_shared<DesktopMediationSdk>(noAds_); });
}
MobileAdsSdk& Backends::MobileAds() {
    return Made(mobileAds_, [this] { return std::make_shared<DesktopMobileAdsSdk>(noAds_); });
}
AudienceAdsSdk& Backends::AudienceAds() {
    return Made(audienceAds_, [this] { return std::make_shared<DesktopAudienceAdsSdk>(noAds_); });
}
SocialEventsSdk& Backends::SocialEvents() {
    return Made(socialEvents_, [] { return std::make_shared<DesktopSocialEvents>(); });
}
AnalyticsBackend& Backends::Analytics() {
    return Made(analytics_, [] { return std::make_shared<DesktopAnalyticsBackend>(); });
}
JavaVm& Backends::Java() {
    return Made(java_, [] { return std::shared_ptr<JavaVm>(DesktopJavaVm::WithDesktopClasses()); });
}
UrlHandler& Backends::Urls() {
    return Made(urls_, [] { return std::make_shared<SystemUrlHandler>(); });
}
ShareSdk& Backends::Share() {
    return Made(share_, [] { return std::make_shared<DesktopShareSdk>(); });
}
Vibrator& Backends::Vibration() {
    return Made(vibrator_, [] { return std::make_shared<ControllerVibrator>(); });
}

std::string Backends::DeviceUniqueIdentifier() {
    auto& store = framework::PreferenceStore::Current();
    std::string id = store.GetString(DeviceIdKey, "");
    if (!id.empty()) return id;
    std::random_device device;
    std::uniform_int_distribution<uint32_t> digits;
    // Four 32-bit numbers, each padded to eight hex digits, give 32 characters whatever the
    // values: 42 is written as 0000002a.
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", digits(device), digits(device), digits(device),
                     digits(device));
    store.SetString(DeviceIdKey, id);
    return id;
}

void Backends::QuitApplication() {
    engine::Log::Info("the platform SDK ends the game");
    // With no quit action set, the request only leaves the log line.
    if (quit_) quit_();
}

}  // namespace services
