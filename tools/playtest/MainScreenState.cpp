/*
 * Walks the live scene and writes what is on the main screen as a run of JSON keys and values. The
 * walk starts afresh on each call and keeps nothing between calls, so the result is a snapshot of
 * the moment. A part that is absent or hidden is written as null, except the cards, which become
 * an empty list.
 */
#include "MainScreenState.h"

#include "mainscreen/bar/ShopBar.h"
#include "mainscreen/guide/FingerReminder.h"
#include "mainscreen/guide/GuideItems.h"
#include "mainscreen/guide/GuideView.h"
#include "mainscreen/lantern/LanternView.h"
#include "mainscreen/toast/MessageEventView.h"

#include "engine/Runtime.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

#include <vector>

namespace playtest {
namespace {

std::string Json(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        // Control characters are dropped, not escaped. The cast matters where char is signed: the
        // bytes of a UTF-8 letter such as é would be negative, compare below 0x20 and vanish.
        if (static_cast<unsigned char>(c) >= 0x20) out += c;
    }
    return out + "\"";
}

template <class T>
T* FindActive() {
    // The walk cannot be cut short, so once something is found the remaining objects are passed
    // over. The result is the first match in the world's order, or null.
    T* found = nullptr;
    engine::Runtime::Current().World().ForEachObject([&](engine::SceneObject& object) {
        if (!found && object.ActiveInHierarchy()) found = object.GetComponent<T>();
    });
    return found;
}

}  // namespace

std::string MainScreenStateKeys() {
    std::string toast = "null", lantern = "null";
    if (auto* view = FindActive<mainscreen::MessageEventView>();
        view && view->item && view->item->Object().ActiveInHierarchy() && view->text)
        toast = Json(view->text->GetText());
    if (auto* bar = FindActive<mainscreen::LanternView>();
        bar && bar->lanterState == mainscreen::LanternView::State::MoveLanter && bar->text)
        lantern = Json(bar->text->GetText());
    std::vector<std::string> cards;
    engine::Runtime::Current().World().ForEachObject([&](engine::SceneObject& object) {
        auto* card = object.GetComponent<mainscreen::ShopBarItem>();
        if (!card || !object.ActiveInHierarchy() || !card->elemt) return;
        // These hold finished JSON, so null and false go out without quotes, while a shown price
        // arrives already quoted by Json.
        std::string price = "null", shortOf = "false";
        if (card->cost && card->cost->Object().ActiveInHierarchy() && card->cost->text) {
            price = Json(card->cost->text->GetText());
            const engine::Color c = card->cost->text->Color();
            const engine::Color red = mainscreen::PriceTextCtr::kShort;
            shortOf = c.r == red.r && c.g == red.g && c.b == red.b ? "true" : "false";
        }
        cards.push_back(fmt::format("{{\"level\":{},\"price\":{},\"short\":{}}}",
                                    card->elemt->level, price, shortOf));
    });
    // The guide item showing, and the idle hint's drag as the identities of its two ends.
    std::string item = "null", hint = "null";
    if (auto* view = mainscreen::GuideView::Instance(); view && view->CurrentGuide()) {
        item = Json(view->CurrentGuide()->Object().Name());
    }
    if (auto* reminder = FindActive<mainscreen::FingerReminder>();
        reminder && reminder->IsShowing() && reminder->hintFrom && reminder->hintTo) {
        hint = fmt::format("[{},{}]", Json(reminder->hintFrom->Identity()),
                           Json(reminder->hintTo->Identity()));
    }
    return fmt::format(
        "\"toast\":{},\"lantern\":{},\"snackBar\":[{}],\"guideItem\":{},"
        "\"hint\":{}",
        toast, lantern, fmt::join(cards, ","), item, hint);
}

}  // namespace playtest
