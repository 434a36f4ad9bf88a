// The three channels the game does not create, on the same placements and unit contract as the
// mediation channel: ADAdMob over the mobile-ads SDK (reports posted to the main thread),
// ADFaceBook over the audience network (its callbacks already arrive on the main thread, and a
// new ad object is made at every load), and ADEditor, where every advert is at once ready,
// shown and rewarded, inside the caller.
#pragma once

#include "services/ad/ADNetworkSource.h"
#include "services/ad/AudienceAdsSdk.h"
#include "services/ad/MobileAdsSdk.h"

#include <memory>

namespace services {

// ---- mobile ads ----

class AdMobSourceBanner : public ADNetworkBanner {
public:
    // The callback is ignored; the outcome of a banner is heard through the unit's events and the
    // stored load callback.
    void Show(ADCallback onDone) override;
    void Close() override;

protected:
    // Ready as soon as Init has run, because the view is created by Show. Waiting for a loaded
    // view would block the keyless ShowBanner, which requires a ready placement before it shows
    // anything.
    bool SdkReady() override { return true; }
    void SdkShow() override {}

private:
    // Null until the first Show, and replaced by each later one.
    std::shared_ptr<MobileAdsSdk::BannerView> _bannerView;
};

// Keeps a single ad object from Prepare onwards, unlike the rewarded unit below, which replaces
// its object at each Request.
class AdMobSourceInterstitial : public ADNetworkSource {
public:
    ADLocationType Type() const override { return ADLocationType::Interstitial; }

protected:
    void Prepare() override;
    // The pointer is used unchecked here and in SdkShow: Load and Show return early until Init has
    // finished, and Init runs Prepare, which creates the object.
    void Request() override { _interstitial->Load(); }
    bool SdkReady() override { return _interstitial && _interstitial->IsLoaded(); }
    void SdkShow() override { _interstitial->Show(); }

private:
    std::shared_ptr<MobileAdsSdk::FullScreenAd> _interstitial;
};

class AdMobSourceRewardedVideo : public ADNetworkSource {
public:
    ADLocationType Type() const override { return ADLocationType::RewardedVideo; }

protected:
    void Request() override;
    // There is no ad object before the first Request, so an initialised unit that was never loaded
    // answers false instead of reading a null pointer.
    bool SdkReady() override { return _rewardedVideo && _rewardedVideo->IsLoaded(); }
    void SdkShow() override {
        if (_rewardedVideo) _rewardedVideo->Show();
    }
    // Adds the SDK's message to the error line; the base version leaves it out.
    std::string LoadFailText(std::string_view message) const override;

private:
    std::shared_ptr<MobileAdsSdk::FullScreenAd> _rewardedVideo;
};

class AdMobLocationBanner : public ADLocation<AdMobSourceBanner> {};
class AdMobLocationInterstitial : public ADLocation<AdMobSourceInterstitial> {};
class AdMobLocationRewardedVideo : public ADLocation<AdMobSourceRewardedVideo> {};

// Joins the three placement types into one channel. Its Init is the only member of its own;
// building, relaying and showing come from the shared channel code.
class ADAdMob
    : public ADChannel<AdMobLocationBanner, AdMobLocationInterstitial, AdMobLocationRewardedVideo> {
public:
    void Init(const ADArgs& args) override;
};

// ---- audience network ----

// The host scene object the network registers a unit's ads on; kept across scene loads.
class FaceBookHost {
protected:
    // Must run before any ad is registered, because Register dereferences obj. The units below
    // call it from Prepare, which Init runs before it lets Load or Show through.
    void MakeHost();
    engine::Ref<engine::SceneObject> obj;
};

class FaceBookSourceBanner : public ADNetworkBanner, protected FaceBookHost {
public:
    void Show(ADCallback onDone) override;
    void Close() override;

protected:
    void Prepare() override { MakeHost(); }
    // As with the mobile-ads banner, readiness cannot depend on a view that only Show creates.
    bool SdkReady() override { return true; }
    void SdkShow() override {}
    std::string LoadFailText(std::string_view message) const override;

private:
    // Each Show disposes of the old view and makes another, so callbacks must read this field when
    // they run.
    std::shared_ptr<AudienceAdsSdk::Ad> _bannerView;
};

// The ad goes through a cycle: none at first, created by Request, ready while the SDK calls it
// valid, dropped by Reset after a close or a failed load, and created again by the delayed Load.
class FaceBookSourceInsterstitial : public ADNetworkSource, protected FaceBookHost {
public:
    ADLocationType Type() const override { return ADLocationType::Interstitial; }
    // May be called with no ad present; it then changes nothing.
    void Reset();

protected:
    void Prepare() override { MakeHost(); }
    void Request() override;
    bool SdkReady() override { return _interstitial && _interstitial->IsValid(); }
    void SdkShow() override {
        if (_interstitial) _interstitial->Show();
    }
    // Dropping the ad here makes the unit not ready at once, so the placement moves on. With units
    // 1 and 2 both loaded, closing the advert of unit 1 makes unit 2 current until unit 1 has
    // loaded again.
    void Dispose() override { Reset(); }
    std::string LoadFailText(std::string_view message) const override;

private:
    std::shared_ptr<AudienceAdsSdk::Ad> _interstitial;
};

// Follows the same cycle as the interstitial unit, but its show callback waits for the SDK's
// complete callback instead of the impression.
class FaceBookSourceRewardedVideo : public ADNetworkSource, protected FaceBookHost {
public:
    ADLocationType Type() const override { return ADLocationType::RewardedVideo; }
    void Reset();

protected:
    void Prepare() override { MakeHost(); }
    void Request() override;
    bool SdkReady() override { return _rewardedVideo && _rewardedVideo->IsValid(); }
    void SdkShow() override {
        if (_rewardedVideo) _rewardedVideo->Show();
    }
    // Runs in the close step after OnCloseed, so handlers of that event still find the old ad
    // object in place.
    void Dispose() override { Reset(); }
    std::string LoadFailText(std::string_view message) const override;

private:
    std::shared_ptr<AudienceAdsSdk::Ad> _rewardedVideo;
};

class FaceBookLocationBanner : public ADLocation<FaceBookSourceBanner> {};
class FaceBookLocationInterstitial : public ADLocation<FaceBookSourceInsterstitial> {};
class FaceBookLocationRewardedVideo : public ADLocation<FaceBookSourceRewardedVideo> {};

class ADFaceBook : public ADChannel<FaceBookLocationBanner, FaceBookLocationInterstitial,
                                    FaceBookLocationRewardedVideo> {
public:
    void Init(const ADArgs& args) override;
};

// ---- simulated ----

class ADEditorSourceBase : public ADSourceBase {
public:
    // A placeholder for the base; the three units below each return their real kind, which also
    // goes into the unit's name.
    ADLocationType Type() const override { return ADLocationType::None; }
    // Since every unit is ready, a placement always picks its first one: with the ids
    // "unit-a;unit-b", unit-b is loaded but not shown.
    bool IsReady() override { return true; }
    void Init(const ADArgs&) override {
        isInited_ = true;
        OnInited(true);
    }
    // Reports success before returning and starts nothing, so there is no loading state to guard
    // and repeated calls each report again.
    void Load(ADCallback onDone) override {
        OnLoaded(true);
        if (onDone) onDone(true);
    }
    // The callback and both events run before this returns, so a caller must have its own state in
    // place first. OnResult follows for all kinds, but the channel relays it for rewarded videos
    // alone.
    void Show(ADCallback onDone) override {
        OnShowed();
        if (onDone) onDone(true);
        OnResult(true);
    }
    // Raises the close event even if nothing was shown.
    void Close() override { OnCloseed(); }
};
class ADEditorSourceBanner : public ADEditorSourceBase {
public:
    ADLocationType Type() const override { return ADLocationType::Banner; }
};
class ADEditorSourceInterstitial : public ADEditorSourceBase {
public:
    ADLocationType Type() const override { return ADLocationType::Interstitial; }
};
class ADEditorSourceRewardedVideo : public ADEditorSourceBase {
public:
    ADLocationType Type() const override { return ADLocationType::RewardedVideo; }
};

class ADEditorLocationBanner : public ADLocation<ADEditorSourceBanner> {};
class ADEditorLocationInterstitial : public ADLocation<ADEditorSourceInterstitial> {};
class ADEditorLocationRewardedVideo : public ADLocation<ADEditorSourceRewardedVideo> {};

// Still needs a setting, because the number of placements, their keys and their units come from it
// as in the other channels.
class ADEditor : public ADChannel<ADEditorLocationBanner, ADEditorLocationInterstitial,
                                  ADEditorLocationRewardedVideo> {
public:
    void Init(const ADArgs& args) override;
};

}  // namespace services
