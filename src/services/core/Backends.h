// The outside SDKs of one run, each behind a small interface of ours with only what the game
// uses. Whatever is not set when first asked for is the desktop's answer (services/desktop/);
// tests set scripted fakes, the app sets the playtest's recorders. They go with the run.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Camera;
class Texture;
}  // namespace engine

namespace services {

class AdMediationSdk;
class MobileAdsSdk;
class AudienceAdsSdk;
class SocialEventsSdk;
class AnalyticsBackend;
class JavaVm;
class UrlHandler;
class ShareSdk;
class Vibrator;

class Backends {
public:
    // Renders a camera into a new picture of the given size, read back to the CPU.
    using CameraRenderer = std::function<std::shared_ptr<engine::Texture>(
        const engine::Camera& camera, int width, int height)>;

    // The whole screen, as the window shows it, into a new picture.
    using ScreenRenderer = std::function<std::shared_ptr<engine::Texture>()>;
    // The whole screen drawn now; the picture is read back when the returned reader is called.
    using ScreenDrawer = std::function<ScreenRenderer()>;

    static Backends& Current();

    // The playtest's --no-ads: the desktop advert networks made after this fail every request.
    void SetNoAds(bool noAds) { noAds_ = noAds; }
    bool NoAds() const { return noAds_; }

    AdMediationSdk& Mediation();
    MobileAdsSdk& MobileAds();
    AudienceAdsSdk& AudienceAds();
    SocialEventsSdk& SocialEvents();
    AnalyticsBackend& Analytics();
    JavaVm& Java();
    UrlHandler& Urls();
    ShareSdk& Share();
    Vibrator& Vibration();
    // Empty until the app sets it: nothing can be captured without a renderer.
    const CameraRenderer& RenderCamera() const { return renderCamera_; }
    const ScreenRenderer& RenderScreen() const { return renderScreen_; }
    const ScreenDrawer& DrawScreenAside() const { return drawScreenAside_; }
    // A random identifier made once for each data folder and kept in its preferences.
    std::string DeviceUniqueIdentifier();
    // Ends the game when the native SDK asks; the app sets how.
    void QuitApplication();
    void SetQuitApplication(std::function<void()> quit) { quit_ = std::move(quit); }

    void SetMediation(std::shared_ptr<AdMediationSdk> sdk) { mediation_ = std::move(sdk); }
    void SetMobileAds(std::shared_ptr<MobileAdsSdk> sdk) { mobileAds_ = std::move(sdk); }
    void SetAudienceAds(std::shared_ptr<AudienceAdsSdk> sdk) { audienceAds_ = std::move(sdk); }
    void SetSocialEvents(std::shared_ptr<SocialEventsSdk> sdk) { socialEvents_ = std::move(sdk); }
    void SetAnalytics(std::shared_ptr<AnalyticsBackend> backend) {
        analytics_ = std::move(backend);
    }
    void SetJava(std::shared_ptr<JavaVm> java) { java_ = std::move(java); }
    void SetUrls(std::shared_ptr<UrlHandler> urls) { urls_ = std::move(urls); }
    void SetShare(std::shared_ptr<ShareSdk> share) { share_ = std::move(share); }
    void SetVibration(std::shared_ptr<Vibrator> vibrator) { vibrator_ = std::move(vibrator); }
    void SetRenderCamera(CameraRenderer render) { renderCamera_ = std::move(render); }
    void SetRenderScreen(ScreenRenderer render) { renderScreen_ = std::move(render); }
    void SetDrawScreenAside(ScreenDrawer draw) { drawScreenAside_ = std::move(draw); }

private:
    bool noAds_ = false;
    std::shared_ptr<AdMediationSdk> mediation_;
    std::shared_ptr<MobileAdsSdk> mobileAds_;
    std::shared_ptr<AudienceAdsSdk> audienceAds_;
    std::shared_ptr<SocialEventsSdk> socialEvents_;
    std::shared_ptr<AnalyticsBackend> analytics_;
    std::shared_ptr<JavaVm> java_;
    std::shared_ptr<UrlHandler> urls_;
    std::shared_ptr<ShareSdk> share_;
    std::shared_ptr<Vibrator> vibrator_;
    CameraRenderer renderCamera_;
    ScreenRenderer renderScreen_;
    ScreenDrawer drawScreenAside_;
    std::function<void()> quit_;
};

}  // namespace services
