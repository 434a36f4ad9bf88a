/*
 * Runs the three levels of adverts: a channel owns placements by kind, and a placement owns units,
 * one for each ad unit id. Settings travel down at start, when OnInit builds placements through
 * BuildKind and each placement builds its units. Requests take the same way down to the first
 * ready unit, and events come back up through the handlers added in Init and Relay. Nothing is
 * loaded or shown until OnInit has accepted all three kinds.
 */
#include "services/ad/ADTypes.h"

#include "services/ad/ADSetting.h"
#include "services/core/SDKDebug.h"

#include <fmt/format.h>

namespace services {

std::string_view NameOf(ADLocationType type) {
    switch (type) {
        case ADLocationType::None:
            return "None";
        case ADLocationType::Banner:
            return "Banner";
        case ADLocationType::Interstitial:
            return "Interstitial";
        case ADLocationType::RewardedVideo:
            return "RewardedVideo";
        case ADLocationType::NativeAd:
            return "NativeAd";
    }
    return "None";
}

const std::string& ADSourceBase::Name() {
    // Built on first use and then kept, so the id must be set before anything logs the unit. An
    // interstitial with id 2 becomes "Interstitial_2".
    if (_name.empty()) _name = fmt::format("{}_{}", NameOf(Type()), id_);
    return _name;
}

// ---- placement ----

ADLocationType ADLocationBase::Type() {
    ADSourceBase* current = CurrentSource();
    return current ? current->Type() : ADLocationType::None;
}

// The list keeps the order of the setting's ids, so the earliest ready unit wins: with "a;b" and
// only b loaded, b is current; once a has loaded, a is.
ADSourceBase* ADLocationBase::CurrentSource() {
    for (const auto& source : sources_) {
        if (source->IsReady()) return source.get();
    }
    return nullptr;
}

void ADLocationBase::Init(const ADArgs& args) {
    const ADLocationParam* param =
        args.empty() ? nullptr : std::any_cast<ADLocationParam>(&args[0]);
    // Without a placement parameter the placement keeps whatever units it had.
    if (!param) return;
    key_ = param->Key;
    sources_.clear();
    int n = 1;
    for (const std::string& id : param->IDs) {
        std::unique_ptr<ADSourceBase> source = MakeSource();
        // The placement, id and handlers are set before Init, because a unit's Init already raises
        // OnInited and may log its name, which contains the id.
        source->SetLocation(this);
        source->SetID(n);
        source->OnInited += [this](bool ok) { OnInited(ok); };
        source->OnLoaded += [this](bool ok) { OnLoaded(ok); };
        source->OnShowed += [this] { OnShowed(); };
        source->OnCloseed += [this] { OnClosed(); };
        source->OnResult += [this](bool ok) { OnResult(ok); };
        source->Init({id});
        // Added after its Init, so CurrentSource does not see a unit that is still starting.
        sources_.push_back(std::move(source));
        ++n;
    }
}

void ADLocationBase::Load(ADCallback onDone) {
    // Each unit gets its own copy of the callback, so one Load can call it several times, once for
    // every unit that reports.
    for (const auto& source : sources_) source->Load(onDone);
}

void ADLocationBase::Show(ADCallback onDone) {
    if (ADSourceBase* current = CurrentSource()) {
        current->Show(std::move(onDone));
        return;
    }
    // Nothing is ready: every idle unit loads, and each that succeeds shows whatever unit is
    // current at that moment.
    Load([this, onDone](bool ok) {
        if (!ok) return;
        if (ADSourceBase* current = CurrentSource()) current->Show(onDone);
    });
}

void ADLocationBase::Close() {
    if (ADSourceBase* current = CurrentSource()) current->Close();
}

// ---- channel ----

void ADChannelBase::OnInit(const ADArgs& args) {
    // The cast needs exactly std::shared_ptr<ADSetting>. A missing argument, another type or a
    // null pointer inside all end in OnInited(false).
    const auto* setting =
        args.empty() ? nullptr : std::any_cast<std::shared_ptr<ADSetting>>(&args[0]);
    if (!setting || !*setting) {
        OnInited(false);
        return;
    }
    const ADSetting& asset = **setting;
    // The first kind with a bad key stops the start. isInit_ then stays false, and the load, show
    // and readiness methods below refuse to act.
    if (!BuildKind(ADLocationType::Banner, asset.Banners, banners_, bannerDic_)) return;
    if (!BuildKind(ADLocationType::Interstitial, asset.Interstitials, interstitials_,
                   interstitialDic_)) {
        return;
    }
    if (!BuildKind(ADLocationType::RewardedVideo, asset.RewardedVideos, rewardedVideos_,
                   rewardedVideosDic_)) {
        return;
    }
    isInit_ = true;
    OnInited(true);
}

bool ADChannelBase::BuildKind(ADLocationType kind, const std::vector<ADLocationParam>& params,
                              Locations& list, LocationDic& dic) {
    list.clear();
    dic.clear();
    for (const ADLocationParam& param : params) {
        std::unique_ptr<ADLocationBase> location = MakeLocation(kind);
        // The relay is attached before Init creates the units, so the channel's handlers are there
        // for their first reports.
        Relay(kind, *location);
        location->Init({param});
        list.push_back(std::move(location));
    }
    // The index borrows pointers from the finished list, which owns the placements. Keys must be
    // present and unique within a kind: with "Main" twice, the second emplace fails and the whole
    // kind is refused, though "Main" may appear once in each kind.
    for (const auto& location : list) {
        if (location->Key().empty() || !dic.emplace(location->Key(), location.get()).second) {
            SDKDebug::Error("AD", fmt::format("ADSetting: {} placement key \"{}\" is {}; adverts "
                                              "stay off",
                                              NameOf(kind), location->Key(),
                                              location->Key().empty() ? "missing" : "repeated"));
            return false;
        }
    }
    return true;
}

// Chooses which placement events the channel passes on: shown for banners, shown and closed for
// interstitials, and also loaded and result for rewarded videos.
void ADChannelBase::Relay(ADLocationType kind, ADLocationBase& location) {
    switch (kind) {
        case ADLocationType::Banner:
            location.OnShowed += [this] { OnBannerShowed(); };
            break;
        case ADLocationType::Interstitial:
            location.OnShowed += [this] { OnInterstitialShowed(); };
            location.OnClosed += [this] { OnInterstitialClosed(); };
            break;
        // BuildKind is called with three kinds, so this branch serves rewarded videos.
        default:
            location.OnLoaded += [this](bool ok) { OnRewardedVideoLoaded(ok); };
            location.OnShowed += [this] { OnRewardedVedioShowed(); };
            location.OnClosed += [this] { OnRewardedVedioCloseed(); };
            location.OnResult += [this](bool ok) { OnRewardedVedioResult(ok); };
            break;
    }
}

void ADChannelBase::Load() {
    if (!isInit_) return;
    // No callback is passed; results of these loads reach the channel as events.
    for (const auto& location : banners_) location->Load(nullptr);
    for (const auto& location : interstitials_) location->Load(nullptr);
    for (const auto& location : rewardedVideos_) location->Load(nullptr);
}

void ADChannelBase::ShowBanner(std::string_view key) {
    if (!isInit_) return;
    if (auto it = bannerDic_.find(key); it != bannerDic_.end()) it->second->Show(nullptr);
}

void ADChannelBase::ShowBanner() {
    if (isInit_ && Banner() && Banner()->IsReady()) Banner()->Show(nullptr);
}

void ADChannelBase::ShowInterstitial(std::string_view key, ADCallback onDone) {
    if (!isInit_) return;
    // An unknown key does nothing, and onDone is not called. A known one needs no ready unit,
    // because the placement can load first and show afterwards.
    if (auto it = interstitialDic_.find(key); it != interstitialDic_.end()) {
        it->second->Show(std::move(onDone));
    }
}

void ADChannelBase::ShowInterstitial(ADCallback onDone) {
    // Unlike the keyed form, this does not start a load: with nothing ready the request and its
    // callback are dropped, so callers who need an answer check readiness first.
    if (IsInterstitialReady()) Interstitial()->Show(std::move(onDone));
}

bool ADChannelBase::IsInterstitialReady() {
    // The order matters: the placement pointer is tested before it is used, as a setting may list
    // no interstitials.
    return isInit_ && Interstitial() && Interstitial()->IsReady();
}

void ADChannelBase::ShowRewardedVideo(std::string_view key, ADCallback onDone) {
    if (!isInit_) return;
    if (auto it = rewardedVideosDic_.find(key); it != rewardedVideosDic_.end()) {
        it->second->Show(std::move(onDone));
    }
}

void ADChannelBase::ShowRewardedVideo(ADCallback onDone) {
    // Follows the keyless interstitial rule: onDone is kept only if a unit is ready now.
    if (IsRewardedVideoReady()) RewardedVideo()->Show(std::move(onDone));
}

bool ADChannelBase::IsRewardedVideoReady() {
    return isInit_ && RewardedVideo() && RewardedVideo()->IsReady();
}

}  // namespace services
