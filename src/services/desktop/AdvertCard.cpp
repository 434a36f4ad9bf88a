/*
 * Shows a placeholder advert card, counts it down and reports once whether it was watched to the
 * end. Open builds the card and sets its time; OnFrame then lowers the time until Finish(true),
 * while the close button leads to Finish(false). Both endings meet in Finish, where finished_ lets
 * only the first one through.
 */
#include "services/desktop/AdvertCard.h"

#include "services/desktop/DesktopAdverts.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/types/Fields.h"

#include <cmath>

namespace services {

void AdvertCard::Describe(engine::Type<AdvertCard>& type) {
    type.Field("countdown", &AdvertCard::countdown);
    type.Field("note", &AdvertCard::note);
    type.Field("closeButton", &AdvertCard::closeButton);
    type.Method("OnClickClose", &AdvertCard::OnClickClose);
}

AdvertCard* AdvertCard::Open(bool rewarded, float seconds) {
    auto& run = engine::Runtime::Current();
    engine::SceneObject* object = run.Loader().Instantiate(DesktopAdverts::CardTemplate);
    AdvertCard* card = object ? object->GetComponent<AdvertCard>() : nullptr;
    if (!card) {
        // A template without the component would otherwise leave its object in the scene with
        // nothing to close it.
        if (object) run.World().Destroy(*object);
        return nullptr;
    }
    card->rewarded_ = rewarded;
    card->remaining_ = seconds;
    if (card->note) {
        card->note->SetTerm(rewarded ? "Services/RewardedAdvertNote"
                                     : "Services/InterstitialAdvertNote");
    }
    card->ShowCountdown();
    return card;
}

void AdvertCard::OnCreate() {
    if (closeButton) closeButton->onClick.AddListener([this] { OnClickClose(); });
}

void AdvertCard::OnFrame() {
    if (finished_) return;
    // Real seconds: the card counts while the game's clocks stand still.
    remaining_ -= engine::Runtime::Current().Clock().UnscaledDeltaTime();
    if (remaining_ <= 0) {
        remaining_ = 0;
        Finish(true);
        return;
    }
    ShowCountdown();
}

void AdvertCard::OnClickClose() { Finish(false); }

void AdvertCard::ShowCountdown() {
    // Rounds up, so 4.2 seconds left shows 5 and 0.1 shows 1. The text is rebuilt only when the
    // whole number changes; shownSeconds_ starts at -1, so the first call always writes.
    const int seconds = static_cast<int>(std::ceil(remaining_));
    if (!countdown || seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    auto& texts = engine::Runtime::Current().Texts();
    const std::string term =
        rewarded_ ? "Services/RewardedAdvertCountdown" : "Services/InterstitialAdvertCountdown";
    // A term without a translation is shown as its own name.
    countdown->SetText(engine::Localization::ApplyParameters(
        texts.Translate(term).value_or(term), {{"seconds", std::to_string(seconds)}}));
}

// The flag is set before the callback runs, so a click on a card that has already ended, or a call
// made from the callback, reports nothing more.
void AdvertCard::Finish(bool watched) {
    if (finished_) return;
    finished_ = true;
    engine::Runtime::Current().World().Destroy(Object());
    if (onFinished_) onFinished_(watched);
}

}  // namespace services
