#include "Autoplay.h"

#include "framework/identity/IdentityManager.h"

#include "linkgame/LinkBoard.h"
#include "linkgame/LinkGameTrigger.h"
#include "mainscreen/guide/GuideItems.h"
#include "mainscreen/guide/GuideView.h"
#include "shop/components/RewardComponent.h"
#include "shop/components/ShopComponent.h"
#include "shop/components/StoreComponent.h"
#include "shop/model/GameModel.h"
#include "shop/model/StateModel.h"
#include "ui/scene/Coins.h"
#include "ui/window/UIManager.h"
#include "vocabulary/ScreenState.h"

#include "framework/model/ModuleManager.h"

#include "engine/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/widgets/Button.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace playtest {
namespace {

using shop::Element;
using vocabulary::WindowType;

constexpr double kTurnSeconds = 0.5;
// An advert pays only when watched to the end.
constexpr double kAdvertSeconds = 5.5;
// A window that keeps the player this many turns is closed.
constexpr int kTurnsOnAWindow = 8;
// Taps on what a window's finger points at, at most, between two visits of the main screen.
constexpr int kFingerTapsAwayFromMain = 12;
// Taps on a window's coins, at most, between two visits of the main screen.
constexpr int kCoinTapsAwayFromMain = 20;
// The same move made this many turns running, it rests for a while.
constexpr int kTriesOfOneMove = 3;
constexpr double kRestSeconds = 20;
// Places kept free on the table so that new boxes and merges have room.
constexpr int kFreePlacesToBuy = 2;
// Short of coins for every card, the player tries the quick buy now and then all the same.
constexpr double kQuickBuyPauseSeconds = 120;
// An upgrade of the store that the till pays in this many seconds is saved for.
constexpr double kSaveForUpgradeSeconds = 600;

// Words a player reads on a button as "take it" or "go on", best first.
constexpr std::array kGoOn = {"Claim", "Get",  "Collect",  "Take",  "Receive",
                              "Sign",  "Free", "Confirm",  "Yes",   "Ok",
                              "OK",    "Next", "Continue", "Start", "Upgrade"};

std::shared_ptr<shop::ShopComponent> Shop() {
    auto room = shop::CurrentShop();
    return room ? room->GetComponent<shop::ShopComponent>() : nullptr;
}

std::shared_ptr<shop::StoreComponent> Store() {
    auto room = shop::CurrentShop();
    return room ? room->GetComponent<shop::StoreComponent>() : nullptr;
}

engine::SceneObject* Find(std::string_view identity) {
    engine::SceneObject* found = engine::Runtime::Current().World().FindByIdentity(identity);
    return found && found->ActiveInHierarchy() ? found : nullptr;
}

// The identity that the table's view gives its place at pos.
std::string TableSlot(int pos) {
    return framework::Identity{false, "CustomIdentity", "TableSlot", std::to_string(pos)}.ID();
}

struct OnTable {
    int pos;
    std::shared_ptr<Element> snack;
};

std::vector<OnTable> Table(const shop::ShopComponent& shop) {
    std::vector<OnTable> snacks;
    for (const auto& slot : shop.tableSlots) {
        if (auto snack = slot->element.Value()) snacks.push_back({slot->pos, snack});
    }
    return snacks;
}

// The buttons of a window that a player can see, in the order they are drawn.
void Buttons(engine::SceneObject& root, std::vector<engine::SceneObject*>& out) {
    if (!root.ActiveInHierarchy()) return;
    if (auto* button = root.GetComponent<engine::Button>(); button && button->IsActiveAndEnabled())
        out.push_back(&root);
    for (engine::SceneObject* child : root.Children()) Buttons(*child, out);
}

int Preference(const std::string& name) {
    for (size_t i = 0; i < kGoOn.size(); ++i) {
        if (name.find(kGoOn[i]) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
}

template <class T>
T* FindActive() {
    T* found = nullptr;
    engine::Runtime::Current().World().ForEachObject([&](engine::SceneObject& object) {
        if (!found && object.ActiveInHierarchy()) found = object.GetComponent<T>();
    });
    return found;
}

// The first active component of that kind in the tree under root.
template <class T>
T* FindIn(engine::SceneObject& root) {
    if (!root.ActiveInHierarchy()) return nullptr;
    if (T* found = root.GetComponent<T>()) return found;
    for (engine::SceneObject* child : root.Children()) {
        if (T* found = FindIn<T>(*child)) return found;
    }
    return nullptr;
}

engine::SceneObject* FindFinger(engine::SceneObject& root) {
    if (!root.ActiveInHierarchy()) return nullptr;
    if (root.Name().find("Finger") == 0) return &root;
    for (engine::SceneObject* child : root.Children()) {
        if (engine::SceneObject* found = FindFinger(*child)) return found;
    }
    return nullptr;
}

// The centre of an object, in the design's world space.
glm::vec2 Centre(const engine::SceneObject& object) {
    const engine::Transform& t = object.Transform();
    if (!t.IsRect()) return glm::vec2(t.Position());
    return glm::vec2(t.TransformPoint(glm::vec3(t.LocalRect().Center(), 0.0f)));
}

}  // namespace

void Autoplay::Play(double seconds) {
    const double end = clock_ + seconds;
    while (clock_ < end) {
        const double before = hands_.now ? hands_.now() : 0;
        if (!Turn()) {
            last_.clear();
            repeats_ = 0;
        }
        hands_.wait(kTurnSeconds);
        clock_ += hands_.now ? hands_.now() - before : kTurnSeconds;
    }
}

bool Autoplay::Resting(const std::string& action) const {
    auto it = resting_.find(action);
    return it != resting_.end() && it->second > clock_;
}

void Autoplay::Did(std::string action) {
    repeats_ = action == last_ ? repeats_ + 1 : 0;
    if (repeats_ >= kTriesOfOneMove) {
        resting_[action] = clock_ + kRestSeconds;
        repeats_ = 0;
    }
    last_ = std::move(action);
}

bool Autoplay::Tap(std::string_view identity) {
    const std::string action = "tap " + std::string(identity);
    engine::SceneObject* target = Find(identity);
    if (Resting(action) || !target || !hands_.tap(*target)) return false;
    Did(action);
    return true;
}

bool Autoplay::Drag(std::string_view from, std::string_view to) {
    const std::string action = "drag " + std::string(from) + " " + std::string(to);
    engine::SceneObject* a = Find(from);
    engine::SceneObject* b = Find(to);
    if (Resting(action) || !a || !b || !hands_.drag(*a, *b)) return false;
    Did(action);
    return true;
}

bool Autoplay::Turn() {
    if (engine::SceneObject* advert = Find("AdvertClose")) {
        if (!advertSince_) advertSince_ = clock_;
        if (clock_ - *advertSince_ < kAdvertSeconds) return false;
        advertSince_.reset();
        return hands_.tap(*advert);
    }
    advertSince_.reset();
    // The rating prompt lies over every window: not now.
    if (Tap("MarkLater") || Tap("MarkFeedbackClose")) return true;
    if (PlayLinkGame()) return true;
    // The guide's overlay lies over every window: while it leads, only it is followed.
    if (vocabulary::ScreenState::Current().guiding) return FollowGuide();
    if (ui::UIManager::CurrentWindowType() != WindowType::Main) return OnWindow();
    windowTurns_ = 0;
    fingerTaps_ = 0;
    coinTaps_ = 0;
    return OnMain();
}

// The guide points with a finger at what to tap or drag next, or waits for a tap on its words;
// otherwise it is showing something and the player waits.
bool Autoplay::FollowGuide() {
    mainscreen::GuideView* view = mainscreen::GuideView::Instance();
    if (!view) return false;
    auto shown = [](const auto& ref) { return ref && ref->ActiveInHierarchy(); };
    if (mainscreen::StoryView* story = view->storyView.TryGet();
        story && story->Object().ActiveInHierarchy()) {
        last_ = "tap the guide's story";
        return hands_.tapAt(Centre(story->Object()));
    }
    if (shown(view->talkObj)) {
        last_ = "tap the guide's talk";
        return hands_.tapAt(Centre(*view->talkObj));
    }
    mainscreen::GuideItem* item = view->CurrentGuide();
    if (auto* click = dynamic_cast<mainscreen::ClickGuideItemView*>(item);
        click && click->target && shown(view->clickFinger)) {
        last_ = "tap where the guide's finger points";
        return hands_.tapAt(Centre(click->Object()));
    }
    // A frame that hands a tap to what lies under it.
    if (item && item->Object().GetComponent<mainscreen::ClickEndGuideTrigger>() &&
        item->Object().ActiveInHierarchy()) {
        last_ = "tap the guide's frame";
        return hands_.tapAt(Centre(item->Object()));
    }
    if (auto* drag = dynamic_cast<mainscreen::DragGuideItemView*>(item);
        drag && drag->start && drag->end && drag->fingerAnimator &&
        drag->fingerAnimator->IsPlaying()) {
        last_ = "drag along the guide's finger";
        return hands_.drag(*drag->start, *drag->end);
    }
    if (auto* customer = dynamic_cast<mainscreen::GuideCustomer*>(item);
        customer && shown(customer->hand) && customer->mask) {
        last_ = "tap the guided customer";
        return hands_.tapAt(Centre(*customer->mask));
    }
    last_ = "watch the guide";
    return true;
}

bool Autoplay::OnWindow() {
    ui::UIWindow* window = ui::UIManager::CurrentWindow();
    if (!window) return false;
    // Coins to tap stand before the way on: the paper's rival is beaten first.
    // Coins spent, the spawner may stay: a few taps, then the way on.
    if (auto* coins = FindIn<ui::CoinSpawner>(window->Object());
        coins && coinTaps_ < kCoinTapsAwayFromMain && hands_.tap(coins->Object())) {
        ++coinTaps_;
        last_ = "tap the coins";
        return true;
    }
    // A finger points at what to take: the paper's rewards, today's sign-in.
    if (fingerTaps_ < kFingerTapsAwayFromMain) {
        engine::SceneObject* finger = FindFinger(window->Object());
        engine::SceneObject* card = finger ? finger->Parent() : nullptr;
        if (card && hands_.tap(*card)) {
            ++fingerTaps_;
            last_ = "tap " + card->Path();
            return true;
        }
    }
    std::vector<engine::SceneObject*> buttons;
    Buttons(window->Object(), buttons);
    engine::SceneObject* close = nullptr;
    engine::SceneObject* best = nullptr;
    int bestRank = 1 << 20;
    for (engine::SceneObject* button : buttons) {
        const std::string& name = button->Name();
        if (name.find("Close") != std::string::npos || button->Identity() == "CloseBtn") {
            close = button;
            continue;
        }
        const int rank = Preference(name);
        if (rank >= 0 && rank < bestRank) {
            best = button;
            bestRank = rank;
        }
    }
    // Take what the window offers once or twice, then leave it.
    ++windowTurns_;
    // The earnings of the time away are most of what a visit brings: tripled for a few diamonds,
    // doubled by a video, lost when the window is closed.
    if (window->Type == WindowType::OffLineReward && windowTurns_ <= kTurnsOnAWindow / 2) {
        auto state = framework::ModuleManager::Loaded<shop::StateModel>();
        const bool diamonds =
            state && state->Diamond.Value() >= shop::RewardComponent::kOfflineDiamondPrice;
        for (const char* name : {diamonds ? "DiamondBtn" : "VideoBtn", "VideoBtn"}) {
            auto button = std::find_if(buttons.begin(), buttons.end(),
                                       [&](auto* b) { return b->Name() == name; });
            if (button != buttons.end() && hands_.tap(**button)) {
                last_ = "tap " + (*button)->Path();
                return true;
            }
        }
    }
    // The store's window completes an upgrade whose time is up a moment after it opens: wait.
    if (auto store = Store(); window->Type == WindowType::ShopLevelUp && store &&
                              store->CanFinishLevelUp() && windowTurns_ <= kTurnsOnAWindow) {
        last_ = "wait for the store's upgrade";
        return true;
    }
    // A window without a close button is left by its way on, however long it took to show.
    if (best && (windowTurns_ <= kTurnsOnAWindow / 2 || !close) && hands_.tap(*best)) {
        last_ = "tap " + best->Path();
        return true;
    }
    if (close && hands_.tap(*close)) {
        last_ = "tap " + close->Path();
        return true;
    }
    // Stuck: each button in turn, so that one that changes nothing is not tapped for ever.
    if (windowTurns_ > kTurnsOnAWindow && !buttons.empty()) {
        engine::SceneObject* next = buttons[windowTurns_ % buttons.size()];
        if (hands_.tap(*next)) {
            last_ = "tap " + next->Path();
            return true;
        }
    }
    return false;
}

// Two equal tiles that a line of at most two turns joins are tapped one after the other.
bool Autoplay::PlayLinkGame() {
    if (engine::SceneObject* second = pairedTile_.TryGet()) {
        pairedTile_ = nullptr;
        if (second->ActiveInHierarchy() && hands_.tap(*second)) {
            last_ = "tap the second tile";
            return true;
        }
    }
    linkgame::LinkBoard* board = FindActive<linkgame::LinkBoard>();
    if (!board) return false;
    auto path = board->CheckIsAnyLink();
    if (!path || path->empty()) return false;
    linkgame::LinkItem* first = board->GetItemByPoint(path->front().a);
    linkgame::LinkItem* second = board->GetItemByPoint(path->back().b);
    if (!first || !second || !hands_.tap(first->Object())) return false;
    pairedTile_ = second->Object();
    last_ = "tap the first tile";
    return true;
}

bool Autoplay::StartLinkGame() {
    auto* trigger = FindActive<linkgame::LinkGameTrigger>();
    if (!trigger || !trigger->view || !trigger->view->ActiveInHierarchy()) return false;
    std::vector<engine::SceneObject*> buttons;
    Buttons(*trigger->view, buttons);
    for (engine::SceneObject* button : buttons) {
        if (hands_.tap(*button)) {
            last_ = "tap the link game's offer";
            return true;
        }
    }
    return false;
}

bool Autoplay::OnMain() {
    return StartLinkGame() || OpenBox() || Merge() || Shelve() || TakeRewards() || UpgradeStore() ||
           Buy() || MakeRoom();
}

bool Autoplay::OpenBox() {
    auto shop = Shop();
    if (!shop) return false;
    for (const auto& [pos, snack] : Table(*shop)) {
        if (snack->state() == Element::State::Boxing && Tap(TableSlot(pos))) return true;
    }
    return false;
}

bool Autoplay::Merge() {
    auto shop = Shop();
    if (!shop) return false;
    const auto table = Table(*shop);
    // The lowest pair first: it makes room soonest and feeds the next pair up.
    std::optional<std::pair<int, int>> pair;
    int pairLevel = 1 << 20;
    for (size_t i = 0; i < table.size(); ++i) {
        for (size_t j = i + 1; j < table.size(); ++j) {
            const auto& a = table[i].snack;
            const auto& b = table[j].snack;
            if (a->state() == Element::State::Boxing || b->state() == Element::State::Boxing)
                continue;
            if (!shop->IsCanMerge(a, b, false)) continue;
            if (a->Level() < pairLevel) {
                pair = {table[i].pos, table[j].pos};
                pairLevel = a->Level();
            }
        }
    }
    // A snack on display stays put; the other one comes to it.
    if (!pair) return false;
    auto selling = [&](int pos) {
        auto slot = shop->GetTableSlotByPos(pos);
        auto snack = slot ? slot->element.Value() : nullptr;
        return snack && snack->state() == Element::State::Selling;
    };
    auto [from, to] = *pair;
    if (selling(from)) std::swap(from, to);
    return Drag(TableSlot(from), TableSlot(to));
}

bool Autoplay::Shelve() {
    auto shop = Shop();
    if (!shop) return false;
    std::shared_ptr<Element> best;
    int bestPos = -1;
    std::shared_ptr<Element> lowestSelling;
    int lowestPos = -1;
    for (const auto& [pos, snack] : Table(*shop)) {
        if (snack->quality() != vocabulary::QualityType::Normal) continue;
        if (snack->state() == Element::State::Idle && (!best || snack->Level() > best->Level())) {
            best = snack;
            bestPos = pos;
        }
        if (snack->state() == Element::State::Selling &&
            (!lowestSelling || snack->Level() < lowestSelling->Level())) {
            lowestSelling = snack;
            lowestPos = pos;
        }
    }
    if (!best) return false;
    for (const auto& shelf : shop->shelfes) {
        if (shelf->quality() != vocabulary::QualityType::Normal) continue;
        int index = 0;
        for (const auto& slot : shelf->shelfSlots) {
            const std::string place =
                "ShelfSlot" + std::to_string(shelf->pos) + std::to_string(index++);
            if (!slot->isLock.Value() && !slot->element.Value())
                return Drag(TableSlot(bestPos), place);
        }
    }
    // Every place shows a snack: a better one takes the weakest one's place.
    if (lowestSelling && lowestSelling->Level() < best->Level()) return Tap(TableSlot(lowestPos));
    return false;
}

bool Autoplay::TakeRewards() { return Tap("DailyBoxBtn") || Tap("VipBtn") || Tap("GiftBtn"); }

bool Autoplay::UpgradeStore() {
    auto store = Store();
    auto state = framework::ModuleManager::Loaded<shop::StateModel>();
    if (!store || !state || clock_ < nextStoreVisit_) return false;
    const bool finish = store->CanFinishLevelUp();
    bool start = !store->IsUpgrading() && store->CanLevelUp();
    if (start) {
        auto info = store->CurrentInfo();
        auto cost = engine::BigInt::FromDouble(std::trunc(info ? info->Cost() : 0));
        start = cost && state->CurrentMoney.Value() >= *cost;
    }
    if (!finish && !start) return false;
    // The store's window decides; come back in a while whatever it said.
    nextStoreVisit_ = clock_ + 30;
    return Tap("UpgradeBtn");
}

bool Autoplay::Buy() {
    auto shop = Shop();
    auto store = Store();
    auto state = framework::ModuleManager::Loaded<shop::StateModel>();
    if (!shop || !store || !state) return false;
    int free = 0;
    for (const auto& slot : shop->tableSlots) free += slot->element.Value() ? 0 : 1;
    if (free < kFreePlacesToBuy) return false;
    // The best snack at the store's limit, the upgrade is the way on: a player saves for it once
    // the till brings the rest within a few minutes.
    if (auto info = store->CurrentInfo(); info && !store->IsUpgrading() && store->CanLevelUp()) {
        const double missing = info->Cost() - state->CurrentMoney.Value().ToDouble();
        const double speed = shop->GetCurrentEarningPreSecond();
        if (missing > 0 && speed > 0 && missing / speed < kSaveForUpgradeSeconds) return false;
    }
    // The dearest card that the money pays for, as far as the bar shows it.
    for (int level = store->MaxGlodCanBuyLevel; level >= 1; --level) {
        auto goods = store->GetGoodsByLevel(level);
        if (!goods) continue;
        auto price = engine::BigInt::FromDouble(store->GetGoodsPrice(*goods));
        if (!price || state->CurrentMoney.Value() < *price) continue;
        if (Tap("SnackbarItem" + std::to_string(level))) return true;
    }
    if (clock_ < nextQuickBuy_) return false;
    nextQuickBuy_ = clock_ + kQuickBuyPauseSeconds;
    return Tap("QuickBuyBtn");
}

bool Autoplay::MakeRoom() {
    auto shop = Shop();
    auto store = Store();
    auto info = store ? store->CurrentInfo() : nullptr;
    if (!shop) return false;
    int free = 0;
    for (const auto& slot : shop->tableSlots) free += slot->element.Value() ? 0 : 1;
    if (free >= kFreePlacesToBuy) return false;
    // A snack at the store's limit merges no further, and the shelves show as good already (they
    // were filled first): a spare one only takes the room that merging needs.
    for (const auto& item : Table(*shop)) {
        if (info && item.snack->state() == Element::State::Idle &&
            item.snack->quality() == vocabulary::QualityType::Normal &&
            item.snack->Level() >= info->MaxSnackLv())
            return Drag(TableSlot(item.pos), "Bin");
    }
    if (free > 0) return false;
    std::optional<OnTable> weakest;
    for (const auto& item : Table(*shop)) {
        if (item.snack->state() != Element::State::Idle ||
            item.snack->quality() != vocabulary::QualityType::Normal)
            continue;
        if (!weakest || item.snack->Level() < weakest->snack->Level()) weakest = item;
    }
    return weakest && Drag(TableSlot(weakest->pos), "Bin");
}

}  // namespace playtest
