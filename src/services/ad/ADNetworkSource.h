// The one implementation of the unit contract that every network's units share. A network's unit
// supplies its SDK calls (Prepare, Request, SdkReady, SdkShow) and its few differences; the
// report steps below are what happens, on the main thread, when its SDK reports:
//
//   loaded          IsLoading off, OnLoaded(true), load callback(true), "Load Success"
//   failed to load  IsLoading off, OnLoaded(false), load callback(false), a "Load Fail" error,
//                   Load with no callback 5 s of scaled time later
//   shown           OnShowed, show callback(true) for kinds that complete on screen, "Show Success"
//   rewarded        OnResult(true), show callback(true), "Reward Success"
//   failed to show  OnResult(false), show callback(false), a "Show Fail" error, no reload
//   closed          OnCloseed, "Close", Load with no callback 5 s later
#pragma once

#include "services/ad/ADTypes.h"

#include <string>
#include <string_view>

namespace services {

class ADNetworkSource : public ADSourceBase {
public:
    static constexpr float ReloadDelay = 5.0f;

    const std::string& UnitID() const { return unitId_; }

    bool IsReady() override { return isInited_ && SdkReady(); }
    void Init(const ADArgs& args) override;
    void Load(ADCallback onDone) override;
    void Show(ADCallback onDone) override;
    void Close() override {}

    // The report steps, main thread only.
    void Loaded();
    void FailedToLoad(std::string_view message);
    void Shown();
    void Rewarded();
    void FailedToShow(std::string_view message);
    void Closed();

protected:
    // SDK side of the unit, called once by Init with the id already stored.
    virtual void Prepare() {}
    virtual void Request() = 0;
    virtual bool SdkReady() = 0;
    virtual void SdkShow() = 0;
    // Called first in the failure and close steps (networks that drop their ad object there).
    virtual void Dispose() {}
    // The error line of a failed load, after the unit's name and a tab.
    virtual std::string LoadFailText(std::string_view message) const;
    // An interstitial's request completes when it comes on screen; a rewarded video's at the
    // reward.
    virtual bool CompletesWhenShown() const { return Type() == ADLocationType::Interstitial; }

    void Log(std::string_view text);
    void Error(std::string_view text);
    void ReloadLater();

    ADCallback& LoadCallback() { return _onLoadedCallback; }
    ADCallback& ShowCallback() { return _onShowedCallback; }

private:
    std::string unitId_;
    ADCallback _onLoadedCallback;
    ADCallback _onShowedCallback;
};

// A banner unit of a network: always stores its load callback, requests nothing on Load.
class ADNetworkBanner : public ADNetworkSource {
public:
    ADLocationType Type() const override { return ADLocationType::Banner; }
    void Load(ADCallback onDone) override {
        if (isInited_) LoadCallback() = std::move(onDone);
    }
    // A failed banner shows again after 5 s instead of loading.
    void BannerFailed(std::string_view message);

protected:
    void Request() override {}
};

}  // namespace services
