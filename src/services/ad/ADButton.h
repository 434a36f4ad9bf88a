// The UI's side of adverts. ADButton turns a button into an advert-paid action: a press plays a
// rewarded video or an interstitial and runs the button's actions only when the advert pays.
// AdButtonState shows its object exactly while a rewarded video's readiness equals activeOnReady.
// ADBtnStateComponent shows an offer's guide button during a guide step and its advert button
// otherwise.
#pragma once

#include "services/ad/ADInterface.h"

#include "framework/behaviour/GameBehaviour.h"

#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Signal.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace services {

class ADButton : public engine::Component {
public:
    enum class ADType { RewardVideo = 0, InterstitialVideo = 1 };
    static void Describe(engine::Type<ADButton>& type);

    ADType type = ADType::RewardVideo;
    std::string eventName;
    // Runs only after a successful advert.
    engine::Signal<> onClick;

    void OnBack();
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnPress();
};

class AdButtonState : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<AdButtonState>& type);

    bool activeOnReady = true;

    void UpdateState();
    void OnCreate() override;
};

class ADBtnStateComponent : public framework::GameBehaviour {
public:
    enum class BtnState { Guide = 0, Ready = 1, NoAD = 2 };
    // The buttons of each state, authored as "Guide:GuideBtn;Ready:AdBtn".
    struct EffectAssetDic {
        std::vector<std::pair<BtnState, engine::Ref<engine::Button>>> entries;
        engine::Button* Find(BtnState state) const;
    };

    static void Describe(engine::Type<ADBtnStateComponent>& type);

    EffectAssetDic buttons;
    std::function<void(BtnState)> onClickBtn;
    std::function<void(BtnState)> OnStateChange;

    BtnState State() const { return _state; }
    void SetState(BtnState state);
    BtnState RefreshStatus();

    void OnCreate() override;
    void OnEnable() override;

private:
    BtnState _state = BtnState::Guide;
};

}  // namespace services

namespace engine {
template <>
struct FieldCodec<services::ADBtnStateComponent::EffectAssetDic> {
    using Dic = services::ADBtnStateComponent::EffectAssetDic;
    static bool Parse(Dic& value, std::string_view text, FieldContext& context);
    static void Copy(Dic& to, const Dic& from, CloneMap& map);
};
}  // namespace engine
