/*
 * Maps the mediation SDK's calls onto DesktopAdverts and turns its reports into listener
 * callbacks. A request ends in a loaded or failed callback; showing a loaded advert leads to
 * shown, a reward if one is earned, and dismissed. These callbacks run on the advert worker's
 * thread unless the run must repeat exactly.
 */
#include "services/desktop/DesktopMediationSdk.h"

#include "engine/core/Log.h"

namespace services {

void DesktopMediationSdk::Initialise(const std::string& appId) {
    engine::Log::Info("adverts: placeholder cards stand in for the mediation SDK (app {})", appId);
}

void DesktopMediationSdk::RequestInterstitial(const std::string& unitId, const std::string&,
                                              const std::string&) {
    // The prefix keeps the two kinds apart: unit "42" is "i:42" here and "r:42" as a rewarded
    // video, so loading one does not make the other ready. Requesting, showing and the ready
    // checks must use the same prefix.
    adverts_.Request("i:" + unitId, [this, unitId](bool ok, const std::string& error) {
        Report([&](const Listener& l) {
            if (ok && l.interstitialLoaded) l.interstitialLoaded(unitId);
            if (!ok && l.interstitialFailed) l.interstitialFailed(unitId, error);
        });
    });
}

void DesktopMediationSdk::ShowInterstitial(const std::string& unitId) {
    // rewarded stays empty, as an interstitial pays nothing.
    DesktopAdverts::ShowReports reports;
    reports.shown = [this, unitId] {
        Report([&](const Listener& l) {
            if (l.interstitialShown) l.interstitialShown(unitId);
        });
    };
    reports.dismissed = [this, unitId] {
        Report([&](const Listener& l) {
            if (l.interstitialDismissed) l.interstitialDismissed(unitId);
        });
    };
    adverts_.Show("i:" + unitId, DesktopAdverts::Kind::Interstitial, std::move(reports));
}

void DesktopMediationSdk::RequestRewardedVideo(const std::string& unitId, const std::string&,
                                               const std::string&) {
    adverts_.Request("r:" + unitId, [this, unitId](bool ok, const std::string& error) {
        Report([&](const Listener& l) {
            if (ok && l.rewardedVideoLoaded) l.rewardedVideoLoaded(unitId);
            if (!ok && l.rewardedVideoFailed) l.rewardedVideoFailed(unitId, error);
        });
    });
}

void DesktopMediationSdk::ShowRewardedVideo(const std::string& unitId) {
    DesktopAdverts::ShowReports reports;
    reports.shown = [this, unitId] {
        Report([&](const Listener& l) {
            if (l.rewardedVideoShown) l.rewardedVideoShown(unitId);
        });
    };
    reports.rewarded = [this, unitId] {
        Report([&](const Listener& l) {
            // The reward is always one unit labelled "placeholder", whatever the unit id.
            if (l.rewardedVideoReward) l.rewardedVideoReward(unitId, "placeholder", 1.0);
        });
    };
    reports.dismissed = [this, unitId] {
        Report([&](const Listener& l) {
            if (l.rewardedVideoDismissed) l.rewardedVideoDismissed(unitId);
        });
    };
    adverts_.Show("r:" + unitId, DesktopAdverts::Kind::RewardedVideo, std::move(reports));
}

}  // namespace services
