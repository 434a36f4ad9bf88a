// The placeholder advert on a desktop: a card over everything, marked "placeholder advert", with
// a countdown and a close button. While it shows it takes the pointer, so nothing below can be
// tapped. A rewarded card pays when its countdown ends and closes itself; closed before that it
// pays nothing. An interstitial closes itself when its countdown ends. Its layout is the template
// Prefabs/Services/AdvertCard.
#pragma once

#include "engine/scene/Component.h"
#include "engine/types/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

#include <functional>

namespace services {

class AdvertCard : public engine::Component {
public:
    static void Describe(engine::Type<AdvertCard>& type);

    // Builds a card from the template, or nullptr (logged) when it cannot be built.
    static AdvertCard* Open(bool rewarded, float seconds);

    void SetOnFinished(std::function<void(bool watched)> onFinished) {
        onFinished_ = std::move(onFinished);
    }
    bool Rewarded() const { return rewarded_; }
    float Remaining() const { return remaining_; }
    // The close button's action: ends the card now.
    void OnClickClose();

    void OnCreate() override;
    void OnFrame() override;

    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Text> note;
    engine::Ref<engine::Button> closeButton;

private:
    void ShowCountdown();
    void Finish(bool watched);

    bool rewarded_ = false;
    float remaining_ = 0;
    int shownSeconds_ = -1;
    bool finished_ = false;
    std::function<void(bool)> onFinished_;
};

}  // namespace services
