/*
 * Puts the game's advert requests on top of the channel held by ADManager. OnCreate publishes the
 * facade in a runtime service, has ADManager build the channel and forwards some channel events to
 * the EventManager or to analytics. The two public show methods meet in Show, which checks
 * readiness, records the request and gives the channel a completion handler. The facade does not
 * own the channel, so handlers hold an engine::Ref and test it before use.
 */
#include "services/ad/ADInterface.h"

#include "services/ad/ADManager.h"
#include "services/analysis/AnalysisManager.h"

#include "vocabulary/Enums.h"
#include "vocabulary/Events.h"

namespace services {

namespace {
struct Current {
    engine::Ref<ADInterface> facade;
};
}  // namespace

std::string_view NameOf(ADInterface::EventType type) {
    return type == ADInterface::EventType::RewardVideo ? "RewardVideo" : "InterstitialVideo";
}

std::string_view NameOf(ADInterface::EventState state) {
    switch (state) {
        case ADInterface::EventState::Click:
            return "Click";
        case ADInterface::EventState::UnClick:
            return "UnClick";
        case ADInterface::EventState::Show:
            return "Show";
        case ADInterface::EventState::Success:
            return "Success";
        case ADInterface::EventState::Close:
            return "Close";
    }
    return "";
}

void ADInterface::Describe(engine::Type<ADInterface>& type) {
    type.Base<framework::GameBehaviour>();
}

ADInterface* ADInterface::Instance() {
    auto* current = engine::Runtime::Current().FindService<Current>();
    return current && current->facade ? current->facade.Get() : nullptr;
}

void ADInterface::OnCreate() {
    GameBehaviour::OnCreate();
    engine::Runtime::Current().Service<Current>().facade = this;
    ADManager::Init();
    // Init has just built and stored the channel, so this pointer is not null and the
    // subscriptions below need no check.
    ADChannelBase* channel = ADManager::Instance();
    engine::Ref<ADInterface> self(this);
    channel->OnRewardedVedioCloseed += [self] {
        if (self) framework::EventManager::Instance().Dispatch(Event::OnRewardClose, {});
    };
    channel->OnRewardedVideoLoaded += [self](bool ok) {
        if (self) framework::EventManager::Instance().Dispatch(Event::OnRewardVideoLoad, {ok});
    };
    channel->OnRewardedVedioShowed += [self] {
        // The channel's report carries no request name, so the label is eveName_ as it stands when
        // the advert appears.
        if (self) self->SendEvent(EventType::RewardVideo, EventState::Show, self->eveName_);
    };
    channel->OnInterstitialShowed += [self] {
        if (self) self->SendEvent(EventType::InterstitialVideo, EventState::Show, self->eveName_);
    };
}

void ADInterface::OnDestroy() {
    auto& current = engine::Runtime::Current().Service<Current>();
    // A newer facade may already have taken the slot; clearing it without this test would
    // unpublish the newer one.
    if (current.facade.TryGet() == this) current.facade = nullptr;
    GameBehaviour::OnDestroy();
}

bool ADInterface::IsRewardedVideoReady() {
    ADChannelBase* channel = ADManager::Instance();
    return channel && channel->IsRewardedVideoReady();
}

bool ADInterface::IsInterstitialReady() {
    ADChannelBase* channel = ADManager::Instance();
    return channel && channel->IsInterstitialReady();
}

void ADInterface::ShowRewardedVideo(std::string eventName, std::function<void()> callBack) {
    Show(EventType::RewardVideo, std::move(eventName), std::move(callBack));
}

void ADInterface::ShowInterstitial(std::string name, std::function<void()> callBack) {
    Show(EventType::InterstitialVideo, std::move(name), std::move(callBack));
}

// For the name "Double", a ready advert sends Click, then Success and Close on onDone(true), or
// Close alone on onDone(false). With nothing ready it sends UnClick, and callBack does not run.
void ADInterface::Show(EventType type, std::string name, std::function<void()> callBack) {
    const bool rewarded = type == EventType::RewardVideo;
    const bool ready = rewarded ? IsRewardedVideoReady() : IsInterstitialReady();
    if (!ready) {
        framework::EventManager::Instance().Dispatch(vocabulary::GameEvent::GameMessage,
                                                     {vocabulary::MessageType::NoAd});
        SendEvent(type, EventState::UnClick, name);
        return;
    }
    SendEvent(type, EventState::Click, name);
    // Set before the channel is called, since a unit may report the advert as shown inside that
    // call and the Show event reads this name.
    eveName_ = name;
    engine::Ref<ADInterface> self(this);
    // Type, name and callBack are captured by value because the outcome can arrive after this
    // method has returned and a later request has changed eveName_. The action does not depend on
    // the facade still being there; the analytics do.
    ADCallback onDone = [self, type, name, callBack](bool ok) {
        if (ok) {
            if (callBack) callBack();
            if (self) self->SendEvent(type, EventState::Success, name);
        }
        if (self) self->SendEvent(type, EventState::Close, name);
    };
    if (rewarded) {
        ADManager::Instance()->ShowRewardedVideo(std::move(onDone));
    } else {
        ADManager::Instance()->ShowInterstitial(std::move(onDone));
    }
}

void ADInterface::SendEvent(EventType type, EventState state, std::string_view name) {
    AnalysisManager::Instance().Event(std::string(NameOf(type)), "Type", std::string(name), "State",
                                      std::string(NameOf(state)));
}

}  // namespace services
