/*
 * Connects buttons to ADInterface and to the guide state. ADButton passes a press on to the advert
 * service with OnBack as the callback, and reports advert readiness to analytics when enabled.
 * AdButtonState and ADBtnStateComponent instead switch objects on or off, re-reading the current
 * condition whenever an event arrives rather than trusting anything the event carries. The codec
 * at the end converts the authored state-to-button list and copies it between components.
 */
#include "services/ad/ADButton.h"

#include "services/analysis/AnalysisManager.h"

#include "vocabulary/Events.h"
#include "vocabulary/ScreenState.h"

#include "engine/scene/SceneObject.h"

namespace services {

// ---- ADButton ----

void ADButton::Describe(engine::Type<ADButton>& type) {
    type.Field("type", &ADButton::type, engine::Optional);
    type.Field("eventName", &ADButton::eventName, engine::Optional);
    type.Field("onClick", &ADButton::onClick, engine::Optional);
    type.Method("OnBack", &ADButton::OnBack);
}

void ADButton::OnBack() { onClick.Invoke(); }

void ADButton::OnCreate() {
    // Without a Button found here nothing is connected, and OnPress has no caller.
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick.AddListener([this] { OnPress(); });
    }
}

// With no ADInterface instance the press does nothing and onClick does not run.
void ADButton::OnPress() {
    ADInterface* ads = ADInterface::Instance();
    if (!ads) return;
    // The advert finishes some time after the press, when this component may already be destroyed,
    // so the callback holds a Ref and checks it.
    std::function<void()> back = [self = engine::Ref<ADButton>(this)] {
        if (self) self->OnBack();
    };
    if (type == ADType::InterstitialVideo) {
        ads->ShowInterstitial(eventName, std::move(back));
    } else if (type == ADType::RewardVideo) {
        ads->ShowRewardedVideo(eventName, std::move(back));
    }
}

// Reports readiness without changing the button. A RewardVideo button with eventName "Bonus" and
// no advert ready sends the event "RewardVideo" with Type "Bonus" and State "NoReady".
void ADButton::OnEnable() {
    ADInterface* ads = ADInterface::Instance();
    if (!ads) return;
    bool ready;
    if (type == ADType::RewardVideo) {
        ready = ads->IsRewardedVideoReady();
    } else if (type == ADType::InterstitialVideo) {
        ready = ads->IsInterstitialReady();
    } else {
        // Leaving here for any other type lets the choice of id below assume one of the two known
        // kinds.
        return;
    }
    const char* id = type == ADType::RewardVideo ? "RewardVideo" : "InterstitialVideo";
    AnalysisManager::Instance().Event(id, "Type", eventName, "State", ready ? "Ready" : "NoReady");
}

// ---- AdButtonState ----

void AdButtonState::Describe(engine::Type<AdButtonState>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("activeOnReady", &AdButtonState::activeOnReady, engine::Optional);
    type.ListenAll<ADInterface::Event>(&AdButtonState::UpdateState, 0);
}

void AdButtonState::OnCreate() {
    GameBehaviour::OnCreate();
    UpdateState();
}

void AdButtonState::UpdateState() {
    ADInterface* ads = ADInterface::Instance();
    const bool ready = ads && ads->IsRewardedVideoReady();
    // A missing ADInterface counts as not ready, so an object with activeOnReady false is shown in
    // that case and one with true is hidden.
    Object().SetActive(ready == activeOnReady);
}

// ---- ADBtnStateComponent ----

engine::Button* ADBtnStateComponent::EffectAssetDic::Find(BtnState state) const {
    // Entries whose button is unset are passed over, so with duplicate states the first one that
    // has a button wins.
    for (const auto& [key, button] : entries) {
        if (key == state && button) return button.Get();
    }
    return nullptr;
}

void ADBtnStateComponent::Describe(engine::Type<ADBtnStateComponent>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("buttons", &ADBtnStateComponent::buttons, engine::Optional);
    type.Listen(vocabulary::GuideEvent::OnGuideStart, &ADBtnStateComponent::RefreshStatus, 0);
    type.Listen(vocabulary::GuideEvent::OnGuideEnd, &ADBtnStateComponent::RefreshStatus, 0);
}

// Records the state and notifies, but leaves the buttons alone; RefreshStatus does the showing.
// The field is written before the callback, so a listener that calls State() sees the new value.
// As _state starts at Guide, a first refresh during a guide raises no OnStateChange.
void ADBtnStateComponent::SetState(BtnState state) {
    if (state == _state) return;
    _state = state;
    if (OnStateChange) OnStateChange(state);
}

ADBtnStateComponent::BtnState ADBtnStateComponent::RefreshStatus() {
    // Everything is hidden before one button is shown, so a button listed under both Guide and
    // Ready still ends up visible. The choice below is between Guide and Ready, so a NoAD set
    // through SetState is replaced at the next refresh.
    for (const auto& [state, button] : buttons.entries) {
        if (button) button->Object().SetActive(false);
    }
    SetState(vocabulary::ScreenState::Current().guiding ? BtnState::Guide : BtnState::Ready);
    if (engine::Button* button = buttons.Find(_state)) button->Object().SetActive(true);
    return _state;
}

void ADBtnStateComponent::OnCreate() {
    GameBehaviour::OnCreate();
    engine::Ref<ADBtnStateComponent> self(this);
    for (const auto& [state, button] : buttons.entries) {
        if (!button) continue;
        // The click reports the state the button was authored under, not the current one.
        // onClickBtn is read at click time, so it can be assigned after OnCreate.
        button->onClick.AddListener([self, state = state] {
            if (self && self->onClickBtn) self->onClickBtn(state);
        });
    }
}

void ADBtnStateComponent::OnEnable() {
    GameBehaviour::OnEnable();
    RefreshStatus();
}

}  // namespace services

namespace engine {

// "Guide:GuideBtn;Ready:AdBtn" gives two entries. Blank parts are skipped, so a trailing semicolon
// is accepted, and each part is split at its first colon. A part without a colon fails with the
// list empty; a later failure returns false with the list partly filled.
bool FieldCodec<services::ADBtnStateComponent::EffectAssetDic>::Parse(Dic& value,
                                                                      std::string_view text,
                                                                      FieldContext& context) {
    using State = services::ADBtnStateComponent::BtnState;
    value.entries.clear();
    std::vector<std::pair<std::string_view, std::string_view>> items;
    for (std::string_view part : detail::SplitFields(text, ';')) {
        part = detail::Trim(part);
        if (part.empty()) continue;
        const size_t colon = part.find(':');
        if (colon == std::string_view::npos) return false;
        items.emplace_back(detail::Trim(part.substr(0, colon)),
                           detail::Trim(part.substr(colon + 1)));
    }
    // Every slot exists before any binds, so that the bindings keep their places.
    value.entries.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        State state{};
        if (!FieldCodec<State>::Parse(state, items[i].first, context)) return false;
        value.entries[i].first = state;
        if (!FieldCodec<Ref<Button>>::Parse(value.entries[i].second, items[i].second, context)) {
            return false;
        }
    }
    return true;
}

void FieldCodec<services::ADBtnStateComponent::EffectAssetDic>::Copy(Dic& to, const Dic& from,
                                                                     CloneMap& map) {
    // Sized once up front, so no slot moves while the references are copied. Each Ref goes through
    // its own codec with the clone map instead of plain assignment.
    to.entries.resize(from.entries.size());
    for (size_t i = 0; i < from.entries.size(); ++i) {
        to.entries[i].first = from.entries[i].first;
        FieldCodec<Ref<Button>>::Copy(to.entries[i].second, from.entries[i].second, map);
    }
}

}  // namespace engine
