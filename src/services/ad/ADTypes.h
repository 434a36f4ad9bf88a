// The advert tree of one network: a channel owns placements of three kinds (banner,
// interstitial, rewarded video) and each placement owns one unit per ad unit id. A placement is
// ready when one of its units holds a loaded ad and shows its first ready unit. Units report to
// their placement and placements to their channel through events that each level relays upward.
// Everything here runs on the main thread; units hand every SDK report over to it first.
#pragma once

#include "services/core/Multicast.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace services {

enum class ADLocationType {
    None = -1,
    Banner = 10,
    Interstitial = 20,
    RewardedVideo = 30,
    NativeAd = 40
};

std::string_view NameOf(ADLocationType type);

// The argument lists of Init: a unit gets [unit id], a placement [ADLocationParam], a channel's
// OnInit [shared_ptr<ADSetting>].
using ADArgs = std::vector<std::any>;
// Completion of a load or a show: true when loaded, shown or rewarded. May be empty.
using ADCallback = std::function<void(bool)>;

class ADLocationBase;
struct ADLocationParam;

// One ad unit id of a network.
class ADSourceBase {
public:
    virtual ~ADSourceBase() = default;

    int ID() const { return id_; }
    void SetID(int id) { id_ = id; }
    // "RewardedVideo_1": the kind's name and the 1-based number within the placement.
    const std::string& Name();
    ADLocationBase* Location() const { return location_; }
    void SetLocation(ADLocationBase* location) { location_ = location; }
    bool IsInited() const { return isInited_; }
    bool IsLoading() const { return isLoading_; }

    Multicast<bool> OnInited;
    Multicast<bool> OnLoaded;
    Multicast<> OnShowed;
    Multicast<> OnCloseed;
    Multicast<bool> OnResult;

    virtual ADLocationType Type() const = 0;
    virtual bool IsReady() = 0;
    virtual void Init(const ADArgs& args) = 0;
    virtual void Load(ADCallback onDone) = 0;
    virtual void Show(ADCallback onDone) = 0;
    virtual void Close() = 0;

protected:
    bool isInited_ = false;
    bool isLoading_ = false;

private:
    int id_ = 0;
    std::string _name;
    ADLocationBase* location_ = nullptr;
};

// A placement: the units of one key, in id order.
class ADLocationBase {
public:
    virtual ~ADLocationBase() = default;

    const std::string& Key() const { return key_; }
    const std::vector<std::unique_ptr<ADSourceBase>>& Sources() const { return sources_; }

    Multicast<bool> OnInited;
    Multicast<bool> OnLoaded;
    Multicast<> OnShowed;
    Multicast<> OnClosed;
    Multicast<bool> OnResult;

    // The kind of the current unit; None when no unit is ready.
    ADLocationType Type();
    virtual bool IsReady() { return CurrentSource() != nullptr; }
    // The first unit in id order that is ready, even when a later one loaded earlier.
    virtual ADSourceBase* CurrentSource();
    virtual void Init(const ADArgs& args);
    virtual void Load(ADCallback onDone);
    virtual void Show(ADCallback onDone);
    virtual void Close();

protected:
    virtual std::unique_ptr<ADSourceBase> MakeSource() const = 0;

private:
    std::string key_;
    std::vector<std::unique_ptr<ADSourceBase>> sources_;
};

// A network's placement of one kind, over its unit class T.
template <class T>
class ADLocation : public ADLocationBase {
protected:
    std::unique_ptr<ADSourceBase> MakeSource() const override { return std::make_unique<T>(); }
};

// One network's channel.
class ADChannelBase {
public:
    using Locations = std::vector<std::unique_ptr<ADLocationBase>>;
    using LocationDic = std::map<std::string, ADLocationBase*, std::less<>>;

    virtual ~ADChannelBase() = default;

    bool IsInit() const { return isInit_; }

    Multicast<bool> OnInited;
    Multicast<> OnBannerShowed;
    Multicast<> OnInterstitialShowed;
    Multicast<> OnInterstitialClosed;
    Multicast<bool> OnRewardedVideoLoaded;
    Multicast<> OnRewardedVedioShowed;
    Multicast<> OnRewardedVedioCloseed;
    Multicast<bool> OnRewardedVedioResult;

    const Locations& Banners() const { return banners_; }
    const Locations& Interstitials() const { return interstitials_; }
    const Locations& RewardedVideos() const { return rewardedVideos_; }
    const LocationDic& BannerDic() const { return bannerDic_; }
    const LocationDic& InterstitialDic() const { return interstitialDic_; }
    const LocationDic& RewardedVideosDic() const { return rewardedVideosDic_; }
    // The first placement of each kind, or nullptr.
    ADLocationBase* Banner() const { return banners_.empty() ? nullptr : banners_[0].get(); }
    ADLocationBase* Interstitial() const {
        return interstitials_.empty() ? nullptr : interstitials_[0].get();
    }
    ADLocationBase* RewardedVideo() const {
        return rewardedVideos_.empty() ? nullptr : rewardedVideos_[0].get();
    }

    // The network's entry point: settings, SDK start, OnInit, Load.
    virtual void Init(const ADArgs& args) = 0;
    // Builds the placements from args[0], a shared_ptr<ADSetting>.
    virtual void OnInit(const ADArgs& args);
    virtual void Load();
    virtual void ShowBanner(std::string_view key);
    virtual void ShowBanner();
    virtual void ShowInterstitial(std::string_view key, ADCallback onDone);
    virtual void ShowInterstitial(ADCallback onDone);
    virtual bool IsInterstitialReady();
    virtual void ShowRewardedVideo(std::string_view key, ADCallback onDone);
    virtual void ShowRewardedVideo(ADCallback onDone);
    virtual bool IsRewardedVideoReady();

protected:
    virtual std::unique_ptr<ADLocationBase> MakeLocation(ADLocationType kind) const = 0;

private:
    bool BuildKind(ADLocationType kind, const std::vector<ADLocationParam>& params, Locations& list,
                   LocationDic& dic);
    void Relay(ADLocationType kind, ADLocationBase& location);

    bool isInit_ = false;
    Locations banners_, interstitials_, rewardedVideos_;
    LocationDic bannerDic_, interstitialDic_, rewardedVideosDic_;
};

// A network's channel over its three placement classes.
template <class TLocationBanner, class TLocationInterstitial, class TLocationRewardedVideo>
class ADChannel : public ADChannelBase {
protected:
    std::unique_ptr<ADLocationBase> MakeLocation(ADLocationType kind) const override {
        switch (kind) {
            case ADLocationType::Banner:
                return std::make_unique<TLocationBanner>();
            case ADLocationType::Interstitial:
                return std::make_unique<TLocationInterstitial>();
            default:
                return std::make_unique<TLocationRewardedVideo>();
        }
    }
};

}  // namespace services
