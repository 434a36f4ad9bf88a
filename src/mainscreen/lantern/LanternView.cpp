/*
 * Runs a news ticker: timers, shop messages and earnings changes put messages in a shared queue,
 * and the bar scrolls them one at a time. OnFrame drives a state machine that fades the bar in,
 * moves the label from right to left, removes the finished message, and then shows the next or
 * fades out. Words are chosen when a message is displayed, from its event and its list of string
 * arguments. OnStart must hand the queue its components and set started_ before any frame does
 * work.
 */
#include "mainscreen/lantern/LanternView.h"

#include "engine/types/Fields.h"

#include "shop/Tables.h"

#include "framework/config/TextConfig.h"
#include "framework/core/TimeManager.h"
#include "framework/util/Extend.h"

#include "vocabulary/Events.h"

#include "engine/tween/Tweens.h"

#include <fmt/format.h>

namespace mainscreen {
namespace {

using shop::LanterData;
using vocabulary::LanterEvent;

// Used both as the delay before the first rival boost message and as the period after it.
constexpr float kRivalGetBuffSeconds = 180;
constexpr float kRivalAutoSeconds = 600;
// The income comparison has its own shorter first delay, so it comes at about 20, 200 and 380
// seconds after the start.
constexpr float kRivalIncomeFirst = 20;
constexpr float kRivalIncomeSeconds = 180;
// Pause before a cycling message joins the queue again, which leaves other messages a chance to be
// shown in between.
constexpr float kAgainSeconds = 15;

// Exact comparison of floats is enough here because message colours are copied from constants, not
// calculated.
bool Same(const engine::Color& a, const engine::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Reads one message argument by position. A null list or a missing position gives an empty string,
// so with info {"5"} position 0 is "5" and position 1 is "".
std::string Arg(const shop::LanterMessage& message, size_t i) {
    return message.info && message.info->size() > i ? (*message.info)[i] : std::string();
}

std::string Display(double value) { return framework::Extend::NumberToString(value, false); }

}  // namespace

// The listeners cover news sent by other parts of the game; rival news and earnings milestones are
// set up in OnStart instead.
void LanternView::Describe(engine::Type<LanternView>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("text", &LanternView::text);
    type.Field("speed", &LanternView::speed, engine::Optional);
    type.Field("spacing", &LanternView::spacing, engine::Optional);
    type.Field("fadeSeconds", &LanternView::fadeSeconds, engine::Optional);
    type.Inject(&LanternView::StoreComponent);
    type.Inject(&LanternView::ShopComponent);
    type.Inject(&LanternView::CompetitorComponent);
    type.Inject(&LanternView::GameModel);
    type.Inject(&LanternView::stateModel);
    type.Listen(vocabulary::LanterMes::BuffEnd, &LanternView::BuffTime);
    type.Listen(vocabulary::LanterMes::ShopCanLevelUP, &LanternView::ShopCanUp);
    type.Listen(vocabulary::LanterMes::SnackLevelUp, &LanternView::SnackUp);
}

// Wraps one string as the argument list that a message carries and shares between its copies.
shop::LanterInfo LanternView::Info(std::string first) {
    return std::make_shared<std::vector<std::string>>(std::vector<std::string>{std::move(first)});
}

// Gives the queue its components first, then subscribes to total earnings, starts the three rival
// timers and the upgrade countdown, and picks the first milestone. Setting started_ last keeps
// OnFrame idle until all of this is in place.
void LanternView::OnStart() {
    GameBehaviour::OnStart();
    LanterData& queue = Queue();
    queue.storeComponent = StoreComponent;
    queue.shopComponent = ShopComponent;
    queue.competitorComponent = CompetitorComponent;
    if (stateModel)
        stateModel->TotleMoney.OnChange.Add([this](const engine::BigInt&) { EarningChange(); },
                                            this);
    DoRepet(
        [this] {
            CompetitorGetBuff();
            return false;
        },
        kRivalGetBuffSeconds, kRivalGetBuffSeconds);
    DoRepet(
        [this] {
            CompetitorGetAuto();
            return false;
        },
        kRivalAutoSeconds, kRivalAutoSeconds);
    DoRepet(
        [this] {
            RivalIncome();
            return false;
        },
        kRivalIncomeFirst, kRivalIncomeSeconds);
    StartRoutine(UpdateTime());
    GetCurRival();
    started_ = true;
}

// The subscription is made in OnStart, so there is one to remove only if that ran. The callback
// captures this and must not outlive the view.
void LanternView::OnDestroy() {
    if (stateModel && started_) stateModel->TotleMoney.OnChange.Remove(this);
    GameBehaviour::OnDestroy();
}

float LanternView::BarWidth() const { return Object().Transform().Size().x; }

// Without a CanvasGroup there is nothing to fade and done runs before Fade returns. Callers must
// therefore set their waiting state before the call, not after it.
void LanternView::Fade(float to, std::function<void()> done) {
    auto* group = Object().GetComponent<engine::CanvasGroup>();
    if (!group) {
        done();
        return;
    }
    // The tween reads and writes through a checked reference, as the group can disappear during
    // the fade.
    engine::Ref<engine::CanvasGroup> ref(group);
    engine::Tweens::To<float>([ref] { return ref ? ref->Alpha() : 0.0f; },
                              [ref](const float& a) {
                                  if (ref) ref->SetAlpha(a);
                              },
                              to, fadeSeconds)
        .SetOwner(Object())
        .OnComplete(std::move(done));
}

// The usual round is Idel, ShowLanter, Null during the fade-in, MoveLanter, RemoveData, and then
// either the next message or CloseLanter, Null during the fade-out and Idel again.
void LanternView::OnFrame() {
    if (!started_) return;
    LanterData& queue = Queue();
    switch (lanterState) {
        case State::Idel:
            if (!queue.Messages().empty()) lanterState = State::ShowLanter;
            break;
        case State::ShowLanter:
            // Null makes later frames wait, otherwise each would start another fade. It is set
            // before Fade because an immediate callback already moves the state on to MoveLanter,
            // which a later assignment would overwrite.
            lanterState = State::Null;
            Fade(1, [this] { ShowComplete(); });
            break;
        case State::MoveLanter: {
            if (!text) break;
            engine::Transform& label = text->Object().Transform();
            glm::vec2 p = label.AnchoredPosition();
            const float w = label.Size().x;
            // The centre position at which the label has left the bar on the left by spacing. With
            // a label of 200, a bar of 600 and a spacing of 50 it starts at 450 and ends at -450,
            // so at a speed of 100 the trip of 900 takes 9 seconds.
            const float limit = -w / 2 - BarWidth() / 2 - spacing;
            if (p.x > limit) {
                // Scaled by frame time, so speed is in units per second whatever the frame rate.
                p.x -= speed * engine::Runtime::Current().Clock().DeltaTime();
                label.SetAnchoredPosition(p);
            } else {
                lanterState = State::RemoveData;
            }
            break;
        }
        case State::RemoveData: {
            if (queue.Messages().empty()) {
                lanterState = State::CloseLanter;
                break;
            }
            // Copied, because the message is still needed while ClearData takes it out of the
            // queue.
            const shop::LanterMessage head = queue.Messages().front();
            // A cycling message is taken out like any other and comes back later through its own
            // routine, so the queue can run empty and the bar close in the meantime.
            if (LanterData::IsCycle(head)) StartRoutine(AddAgainData(head));
            queue.ClearData(head);
            if (queue.Messages().empty()) {
                lanterState = State::CloseLanter;
            } else {
                // The bar is already visible, so the next message starts scrolling without another
                // fade.
                ShowComplete();
            }
            break;
        }
        case State::CloseLanter:
            // Set before the fade for the same reason as in ShowLanter. Messages that arrive
            // during the fade-out wait in the queue until Idel sees them.
            lanterState = State::Null;
            Fade(0, [this] { lanterState = State::Idel; });
            break;
        case State::Null:
            break;
    }
}

// Loads the front message and places the label just beyond the right edge. It runs after the
// fade-in and again after each removed message if more are waiting. The queue is tested here
// because it may have changed during the fade.
void LanternView::ShowComplete() {
    LanterData& queue = Queue();
    if (queue.Messages().empty() || !text) {
        lanterState = State::CloseLanter;
        return;
    }
    ShowMessage(queue.Messages().front());
    engine::Transform& label = text->Object().Transform();
    // The label is laid out for its new text before it is measured.
    const float p = text->Report().preferredSize.x;
    // The width follows the text, since both the start and the end of the scroll are worked out
    // from it; the height is kept.
    label.SetSizeDelta({p, label.SizeDelta().y});
    glm::vec2 at = label.AnchoredPosition();
    at.x = spacing + p / 2 + BarWidth() / 2;
    label.SetAnchoredPosition(at);
    lanterState = State::MoveLanter;
}

// Translates the queue's red and green markers into the view's own text colours. A message with
// any other colour keeps the one used for the message before it.
void LanternView::ShowMessage(const shop::LanterMessage& message) {
    if (!text) return;
    if (Same(message.color, LanterData::kRed)) text->SetColor(kRedText);
    if (Same(message.color, LanterData::kGreen)) text->SetColor(kGreenText);
    SendMessage(message);
}

// Picks the wording by who leads, so the gap is never negative. Rival 500 and player 300 use term
// 13 with 200; rival 500 and player 800 use term 15 with 300. A tie counts for the rival with a
// gap of 0, and a missing rival counts as 0.
void LanternView::CheckRivalIncome() {
    // The totals at display time, whatever the message carried when it was queued.
    auto rival = CompetitorComponent ? CompetitorComponent->GetCurCompetitor() : nullptr;
    const double r = rival ? rival->TotleEarning() : 0;
    const double t = stateModel ? stateModel->TotleMoney.Value().ToDouble() : 0;
    if (r >= t) {
        framework::TextConfig::SetTextTerm(text.TryGet(), "UI/lanter_13", {"gap", Display(r - t)});
    } else {
        framework::TextConfig::SetTextTerm(text.TryGet(), "UI/lanter_15", {"gap", Display(t - r)});
    }
}

// Maps the event to a localisation term. Parameters form a flat list of name, value, name, value,
// and the names must match the placeholders in the translated text. An event's arguments are read
// by position, so whoever queues it must keep the same order.
void LanternView::SendMessage(const shop::LanterMessage& message) {
    engine::Text* label = text.TryGet();
    auto show = [label](std::string_view term, std::vector<std::string> params = {}) {
        framework::TextConfig::SetTextTerm(label, term, params);
    };
    const std::string first = Arg(message, 0);
    switch (message.lanterEvent) {
        case LanterEvent::NewGameStart:
            show("UI/lanter_1");
            break;
        case LanterEvent::ShopCanLevelUP:
            show("UI/lanter_7");
            break;
        case LanterEvent::ShopLevelUping:
            show("UI/lanter_8", {"time", first});
            break;
        case LanterEvent::ShopLevelUpReady:
            show("UI/lanter_9", {"level", first});
            break;
        case LanterEvent::IncomeBuffEnd:
            show("UI/lanter_5");
            break;
        case LanterEvent::AutoMergeBuffEnd:
            show("UI/lanter_2");
            break;
        case LanterEvent::CoinsBuffEnd:
            show("UI/lanter_3");
            break;
        case LanterEvent::HeartBuffEnd:
            show("UI/lanter_4");
            break;
        case LanterEvent::PlayerLevelUp:
            show("UI/lanter_6", {"level", first});
            break;
        case LanterEvent::SnackLevelUp:
            show("UI/lanter_10", {"level", first});
            break;
        case LanterEvent::RivalShopLevelUp:
            show("UI/lanter_11", {"level", first});
            break;
        case LanterEvent::RivalIncome:
            CheckRivalIncome();
            break;
        case LanterEvent::RivalGetBuff:
            // The boost arrives as a token ("Incomex2"); its words are localisation data.
            show("UI/lanter_12", {"string", framework::TextConfig::TranslationOr(
                                                "MainScreen/Rival_" + first, first)});
            break;
        case LanterEvent::RivalGetAutoMerge:
            show("UI/lanter_14");
            break;
        case LanterEvent::SuperSnake:
            // The one event here that uses two arguments: the level first, then the income.
            show("UI/lanter_16", {"level", first, "income", Arg(message, 1)});
            break;
        case LanterEvent::DailyPaper_1:
            show("UI/lanter_17", {"income", first});
            break;
        case LanterEvent::DailyPaper_2:
            show("UI/lanter_18", {"income", first});
            break;
        case LanterEvent::DailyPaper_3:
            show("UI/lanter_19", {"name", first});
            break;
        // An unknown event clears both the term and the text, so the previous message's words
        // don't scroll past a second time.
        default:
            if (label) {
                label->SetTerm("");
                label->SetText("");
            }
    }
}

// Announces the end of a buff. The end of auto-merge also dispatches OnAutoOpen for other views;
// buff types not listed here pass silently.
void LanternView::BuffTime(vocabulary::BuffType type) {
    using vocabulary::BuffType;
    switch (type) {
        case BuffType::AutoMerge:
            Queue().AddData(LanterEvent::AutoMergeBuffEnd, false, false, LanterData::kRed, Info());
            Dispatch(vocabulary::ViewEvent::OnAutoOpen);
            break;
        case BuffType::SpeedMultiplied:
            Queue().AddData(LanterEvent::CoinsBuffEnd, false, false, LanterData::kRed, Info());
            break;
        case BuffType::EarningsMultiplied:
            Queue().AddData(LanterEvent::IncomeBuffEnd, false, false, LanterData::kRed, Info());
            break;
        default:
            break;
    }
}

// Red marks news about the player's own shop in the messages queued here, green marks rival news
// and the earnings milestones.
void LanternView::ShopCanUp() {
    Queue().AddData(LanterEvent::ShopCanLevelUP, true, false, LanterData::kRed, Info());
}

void LanternView::SnackUp(std::string level) {
    Queue().AddData(LanterEvent::SnackLevelUp, false, false, LanterData::kRed,
                    Info(std::move(level)));
}

// Driven by the timer alone, without asking the competitor component. The two strings are tokens
// that SendMessage turns into words, so a changed token needs a matching translation key.
void LanternView::CompetitorGetBuff() {
    Queue().AddData(LanterEvent::RivalGetBuff, false, false, LanterData::kGreen, Info("Incomex2"));
    Queue().AddData(LanterEvent::RivalGetBuff, false, false, LanterData::kGreen, Info("earningx5"));
}

void LanternView::CompetitorGetAuto() {
    Queue().AddData(LanterEvent::RivalGetAutoMerge, false, false, LanterData::kGreen, Info());
}

// The total stored here is not what the player reads, because the comparison is made at display
// time. An empty string for a missing rival therefore does no harm.
void LanternView::RivalIncome() {
    auto rival = CompetitorComponent ? CompetitorComponent->GetCurCompetitor() : nullptr;
    Queue().AddData(LanterEvent::RivalIncome, false, false, LanterData::kGreen,
                    Info(rival ? Display(rival->TotleEarning()) : std::string()));
}

// Hours as text. From one hour up the fraction is dropped, so 7200 gives "2" and 5400 gives "1";
// below that one decimal is kept, so 1800 gives "0.5".
std::string LanternView::ComprobarTime(int seconds) {
    if (seconds >= 3600) return std::to_string(seconds / 3600);
    return fmt::format("{:.1f}", seconds / 3600.0);
}

// Checks about once a second and ends as soon as no upgrade is running. The message is queued in a
// pass where the whole seconds left equal the level's BroadcastTime; with 1800 it carries "0.5".
engine::Routine LanternView::UpdateTime() {
    // Counts down only an upgrade already running when the bar starts.
    while (StoreComponent && StoreComponent->IsUpgrading()) {
        // Worked out from the finish time on each pass rather than counted down, so small delays
        // in the wait don't add up.
        time = static_cast<int>(
            (StoreComponent->LevelUpTime() - framework::TimeManager::Now()).TotalSeconds());
        auto info = StoreComponent->CurrentInfo();
        if (info && info->StoreLevelInfo && time == info->StoreLevelInfo->BroadcastTime()) {
            Queue().AddData(LanterEvent::ShopLevelUping, false, true, LanterData::kRed,
                            Info(ComprobarTime(time)));
        }
        co_await engine::Wait(1);
    }
}

// The message is taken by value so that the routine owns it across the wait; the queue has dropped
// its own entry by then.
engine::Routine LanternView::AddAgainData(shop::LanterMessage message) {
    co_await engine::Wait(kAgainSeconds);
    Queue().AddData(message);
}

// Finds the first milestone at or above the current total, which relies on rows sorted by rising
// earnings. With rows at 100, 500 and 1000 and a total of 300 it picks 500. Beyond the last row
// the target stays null and no milestone is announced.
void LanternView::GetCurRival() {
    TargetRival = nullptr;
    const double total = stateModel ? stateModel->TotleMoney.Value().ToDouble() : 0;
    auto table = shop::Tables::Get<GameConfig::EarningRewardCfg>();
    if (!table) return;
    for (const auto& row : table->Rows()) {
        if (row->TotleEarning() >= total) {
            TargetRival = row;
            return;
        }
    }
}

// Runs on every change of the total and returns early until the target is reached. One call
// announces one milestone: if the total jumps from 50 to 600 past targets of 100 and 500, the
// first is announced now and the second on the next change.
void LanternView::EarningChange() {
    if (!stateModel) return;
    shopearning = stateModel->TotleMoney.Value().ToDouble();
    if (!TargetRival || TargetRival->TotleEarning() > shopearning) return;
    // The milestone only says when to speak; the words compare the player with the rival shop.
    auto rival = CompetitorComponent ? CompetitorComponent->GetCurCompetitor() : nullptr;
    const double rivalTotal = rival ? rival->TotleEarning() : 0;
    // Rotates three wordings by milestone id: 4 leaves 1 and uses DailyPaper_1, 5 leaves 2 and
    // uses DailyPaper_2, 6 leaves 0 and names the rival.
    switch (TargetRival->id() % 3) {
        case 0:
            Queue().AddData(LanterEvent::DailyPaper_3, false, true, LanterData::kGreen,
                            Info(rival ? rival->Name() : std::string()));
            break;
        case 2:
            Queue().AddData(LanterEvent::DailyPaper_2, false, true, LanterData::kGreen,
                            Info(Display(shopearning - rivalTotal)));
            break;
        default:
            Queue().AddData(LanterEvent::DailyPaper_1, false, true, LanterData::kGreen,
                            Info(Display(rivalTotal - shopearning)));
    }
    auto table = shop::Tables::Get<GameConfig::EarningRewardCfg>();
    auto rows = table ? table->Rows() : std::vector<std::shared_ptr<GameConfig::EarningReward>>{};
    const int id = TargetRival->id();
    // The id serves as the index of the following row, which holds while ids count up from 1
    // without gaps: id 3 leads to rows[3], the fourth row. After the last row the target becomes
    // null and the announcements stop.
    TargetRival = id < static_cast<int>(rows.size()) ? rows[id] : nullptr;
}

}  // namespace mainscreen
