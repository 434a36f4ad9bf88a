// The game's one door to adverts: whether a rewarded video or an interstitial can be shown now,
// showing one with an action to run when it pays, the toast when none is ready, the analytics of
// every step, and the rewarded-video events that views use to show or hide their advert offers.
// The action of a rewarded video runs only when the viewer earned the reward; the action of an
// interstitial runs when it comes on screen.
#pragma once

#include "framework/behaviour/GameBehaviour.h"

#include <functional>
#include <string>
#include <string_view>

namespace services {

class ADInterface : public framework::GameBehaviour {
public:
    enum class Event { OnRewardOpen = 0, OnRewardClose = 1, OnRewardVideoLoad = 2 };
    enum class EventType { RewardVideo = 0, InterstitialVideo = 1 };
    enum class EventState { Click = 0, UnClick = 1, Show = 2, Success = 3, Close = 4 };

    static void Describe(engine::Type<ADInterface>& type);
    // The facade of the run; nullptr before it is created.
    static ADInterface* Instance();

    bool IsRewardedVideoReady();
    bool IsInterstitialReady();
    // callBack may be empty. The outcome comes later; nothing is queued when no ad is ready.
    void ShowRewardedVideo(std::string eventName, std::function<void()> callBack);
    void ShowInterstitial(std::string name, std::function<void()> callBack);
    void SendEvent(EventType type, EventState state, std::string_view name);

    // The purpose name of the latest accepted request of either kind; it labels "Show".
    const std::string& eveName() const { return eveName_; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Show(EventType type, std::string name, std::function<void()> callBack);

    std::string eveName_;
};

std::string_view NameOf(ADInterface::EventType type);
std::string_view NameOf(ADInterface::EventState state);

}  // namespace services
