/*
 * Runs one round on the board window, from dealing to win or loss. InitBoard resets, deals, hooks
 * the taps and registers a joinable pair; StartPlay then lets taps through. SelectItem turns two
 * equal taps into a ShowMove routine, which merges the pair and either looks for the next joinable
 * pair or plays the ending and calls Win. Reset is the common way back to a stopped round: it
 * halts the routine in cor_ and clears the flags, pictures and selection.
 */
#include "linkgame/LinkGameController.h"

#include "engine/types/Fields.h"

#include "linkgame/LinkGameManager.h"

#include "ui/audio/AudioManager.h"
#include "ui/config/Configs.h"

#include "framework/identity/IdentityManager.h"

#include "engine/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace linkgame {

namespace {
struct Holder {
    engine::Ref<LinkGameController> instance;
};
}  // namespace

void LinkGameController::Describe(engine::Type<LinkGameController>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("linkBoard", &LinkGameController::linkBoard);
    type.Field("lineRenderer", &LinkGameController::lineRenderer, engine::Optional);
    type.Field("over_img", &LinkGameController::over_img, engine::Optional);
    type.Field("win_img", &LinkGameController::win_img, engine::Optional);
    type.Field("icon_img", &LinkGameController::icon_img, engine::Optional);
    type.Field("slider", &LinkGameController::slider, engine::Optional);
    type.Field("flightEase", &LinkGameController::flightEase, engine::Optional);
    type.Method("Close", &LinkGameController::Close);
}

LinkGameController* LinkGameController::Instance() {
    if (!engine::Runtime::Exists()) return nullptr;
    return engine::Runtime::Current().Service<Holder>().instance.TryGet();
}

void LinkGameController::OnCreate() {
    GameBehaviour::OnCreate();
    engine::Runtime::Current().Service<Holder>().instance = this;
}

void LinkGameController::OnDestroy() {
    auto& holder = engine::Runtime::Current().Service<Holder>();
    // A newer window may already have taken the slot, and then it must keep it.
    if (holder.instance.TryGet() == this) holder.instance = {};
    GameBehaviour::OnDestroy();
}

void LinkGameController::InitBoard(int level) {
    Reset();
    linkBoard->InitBoard(level);
    HookItems();
    CheckLinkable();
    SetSeletItem(nullptr);
}

// Comes after dealing because that step may clone missing item views, which need handlers too.
void LinkGameController::HookItems() {
    for (LinkItem* item : linkBoard->Items()) {
        item->onTap = [this](LinkItem& tapped) { SelectItem(tapped); };
    }
}

void LinkGameController::Reset() {
    linkBoard->ClearBoard();
    ClearLine();
    if (cor_) StopRoutine(cor_);
    cor_ = {};
    for (auto* picture : {&over_img, &win_img, &icon_img}) {
        if (*picture) (*picture)->SetActive(false);
    }
    ForgetPair();
    selectItem = {};
    isPlaying = false;
    isAnim = false;
    isEndAnim = false;
}

void LinkGameController::CheckLinkable() {
    auto path = linkBoard->CheckIsAnyLink();
    // Ends: the snacks left always merge down to one, so two of them are equal, and the empty
    // ring lets some shuffle join them.
    while (!path) {
        RandomPos();
        SetSeletItem(nullptr);
        path = linkBoard->CheckIsAnyLink();
    }
    RegisterPair(*path);
}

// The start of the first line and the end of the last are the two snacks; corners between them are
// not marked.
void LinkGameController::RegisterPair(const Path& path) {
    ForgetPair();
    auto& identities = framework::IdentityManager::Instance();
    if (LinkItem* a = linkBoard->GetItemByPoint(path.front().a)) {
        identities.ReigsterIdentity(PointA, &a->Object());
    }
    if (LinkItem* b = linkBoard->GetItemByPoint(path.back().b)) {
        identities.ReigsterIdentity(PointB, &b->Object());
    }
}

void LinkGameController::ForgetPair() {
    auto& identities = framework::IdentityManager::Instance();
    identities.DereigsterIdentity(PointA);
    identities.DereigsterIdentity(PointB);
    // An object keeps the identity it was given; a stale one must not be found by it.
    for (LinkItem* item : linkBoard->Items()) {
        const std::string& identity = item->Object().Identity();
        if (identity == PointA || identity == PointB) item->Object().SetIdentity({});
    }
}

void LinkGameController::SelectItem(LinkItem& item) {
    if (!isPlaying) return;
    LinkItem* selected = selectItem.TryGet();
    // A second tap on the selected item keeps it selected, and a tap on another level moves the
    // selection. Equal levels without a path clear it. While isAnim is set a tap only selects, so
    // a second move cannot start over the one being shown.
    if (selected && selected != &item && selected->Level() == item.Level() && !isAnim) {
        if (auto path = linkBoard->Link(*selected, item)) {
            cor_ = StartRoutine(ShowMove(std::move(*path), selected, &item));
        }
        SetSeletItem(nullptr);
    } else {
        SetSeletItem(&item);
    }
    ui::AudioManager::PlayClip("按钮2", 1.0f);
}

void LinkGameController::SetSeletItem(LinkItem* item) {
    // The old mark goes first, so choosing the same item again leaves it marked.
    if (LinkItem* old = selectItem.TryGet()) old->SetSelect(false);
    selectItem = item;
    if (item) item->SetSelect(true);
}

// The path and refs are taken by value because the routine outlives the tap that started it;
// references to locals of SelectItem would dangle after the first wait.
engine::Routine LinkGameController::ShowMove(Path path, engine::Ref<LinkItem> first,
                                             engine::Ref<LinkItem> second) {
    DrawLine(path);
    isAnim = true;
    co_await engine::Wait(MoveSeconds);
    isAnim = false;
    ClearLine();
    ui::AudioManager::PlayClip(ui::AudioManager::Clip::合成, 1.0f);
    // The snack tapped second survives: two of level 3 leave one of level 4 in its place. The
    // removal must come before IsWin, which counts the snacks left.
    linkBoard->RemoveItem(*first);
    linkBoard->LevelUp(*second);
    if (!linkBoard->IsWin()) {
        CheckLinkable();
        co_return;
    }
    // Close does nothing while this is set, so the window cannot be closed that way between
    // OnSolved and Win.
    isEndAnim = true;
    if (OnSolved) OnSolved();
    engine::SceneObject* icon = icon_img.TryGet();
    if (icon) {
        if (auto* image = icon->GetComponent<engine::Image>()) {
            if (auto sprites = ui::SpriteConfig::Instance())
                sprites->SetElementSprite(second->Level(), image, {});
        }
        icon->Transform().SetPosition(second->Object().Transform().Position());
        icon->Transform().SetLocalScale(glm::vec3(1.0f));
        icon->SetActive(true);
        engine::Tweens::Scale(icon->Transform(), IconShrink, ShrinkSeconds).SetOwner(*icon);
    }
    co_await engine::Wait(ShrinkSeconds);
    linkBoard->ClearBoard();
    // The basket walks on, so the snack closes on where it is now, not where it was.
    const glm::vec3 start = icon ? icon->Transform().Position() : glm::vec3(0.0f);
    // The fraction runs from 0 to just under 1, for example 0.5 after half a second, and the icon
    // is hidden right after. Without an icon or a target the loop still takes its full second, so
    // Win comes no earlier.
    for (float t = 0; t < FlightSeconds; t += engine::Runtime::Current().Clock().DeltaTime()) {
        auto target = flightTarget ? flightTarget() : std::nullopt;
        if (icon && target) {
            icon->Transform().SetPosition(
                engine::Ease::Evaluate(flightEase, start, *target, t / FlightSeconds));
        }
        co_await engine::NextFrame();
    }
    isEndAnim = false;
    if (icon) icon->SetActive(false);
    ForgetPair();
    SetSeletItem(nullptr);
    cor_ = {};  // Win resets the window, which must not stop this routine from inside
    Win();
}

void LinkGameController::DrawLine(const Path& path) {
    if (!lineRenderer || path.empty()) return;
    const glm::vec3 board = linkBoard->Object().Transform().LocalPosition();
    std::vector<glm::vec3> points;
    // Each line gives its start and the last one also its end, so three lines make four points.
    // GetPositionByPoint is relative to the board, hence the board's own position on top.
    for (const Line& line : path) points.push_back(linkBoard->GetPositionByPoint(line.a) + board);
    points.push_back(linkBoard->GetPositionByPoint(path.back().b) + board);
    lineRenderer->SetPositions(std::move(points));
}

void LinkGameController::ClearLine() {
    if (lineRenderer) lineRenderer->SetPositionCount(0);
}

void LinkGameController::RandomPos() { linkBoard->RandomPos(); }

void LinkGameController::SetCountdown(float value) {
    countdown_ = value;
    if (slider) slider->SetValueWithoutNotify(value);
}

// Reset hides the result pictures as well, so the picture can be shown only after it.
void LinkGameController::Lose() {
    Reset();
    if (over_img) over_img->SetActive(true);
}

void LinkGameController::Win() {
    Reset();
    if (win_img) win_img->SetActive(true);
    // Runs last, so the handler finds the round already stopped and the board cleared.
    if (OnWin) OnWin();
}

void LinkGameController::Close() {
    if (isEndAnim) return;
    if (auto* manager = LinkGameManager::Ins()) manager->Close();
}

}  // namespace linkgame
