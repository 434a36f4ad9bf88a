/*
 * Draws the shop's shelves from the shop model and passes drops back to it. ShelfItemView looks up
 * the shelf at its position and hands the slots to its ShelfSlotItem views; a slot view hands its
 * snack to a ShelElementItem, which shows the icons and the level. The views subscribe to the
 * model with themselves as the key, so a view must take its subscriptions off before it lets go of
 * the data or is destroyed. A drop changes no view directly: it goes to the shop component, and
 * the model's change events redraw the slots.
 */
#include "ui/scene/ShelfViews.h"

#include "ui/audio/AudioManager.h"
#include "ui/config/Configs.h"
#include "ui/scene/SceneSkins.h"
#include "ui/scene/TableViews.h"

#include "shop/lantern/LanterData.h"

#include "framework/config/Config.h"
#include "framework/config/TextConfig.h"
#include "framework/util/Extend.h"

#include "vocabulary/Events.h"

#include "engine/tween/Tweens.h"

namespace ui {
namespace {

using Clip = AudioManager::Clip;
constexpr float kPopSeconds = 0.3f;
// Shorter than kPopSeconds, so neighbouring icons bounce together: the second starts at 0.1 s
// while the first runs until 0.3 s.
constexpr float kPopGap = 0.1f;

}  // namespace

void ShelElementItem::Describe(engine::Type<ShelElementItem>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("spriteRoot", &ShelElementItem::spriteRoot);
    type.Field("text", &ShelElementItem::text, engine::Optional);
}

void ShelElementItem::OnCreate() {
    GameBehaviour::OnCreate();
    std::vector<engine::Image*> images;
    spriteRoot->GetComponentsInChildren(images, true);
    spriteRenderers = images;
}

// The level callback captures this view, so it has to be removed before the view goes away.
void ShelElementItem::OnDestroy() {
    Reset();
    GameBehaviour::OnDestroy();
}

// flag remembers whether the view was empty, and must be read before Reset clears element. It lets
// UpdateState announce a snack that arrives in an empty view, while binding the same snack again
// (a lock change redraws the slot) leaves it false and stays quiet. A later level change sets it
// to true, so a level gained on the shelf can be announced as well.
void ShelElementItem::SetData(std::shared_ptr<shop::Element> value, bool isInit) {
    flag = element == nullptr;
    Reset();
    element = std::move(value);
    if (!element) return;
    element->levelTrigger.OnChange.Add(
        [this](const int&) {
            flag = true;
            UpdateState(false);
        },
        this);
    UpdateState(isInit);
}

void ShelElementItem::Reset() {
    if (element) element->levelTrigger.OnChange.Remove(this);
    element = nullptr;
    // The routine stops before the images are hidden; a pop-in still under way would switch the
    // remaining ones on again.
    StopRoutine(popIn_);
    for (engine::Image* image : spriteRenderers) image->SetEnabled(false);
}

void ShelElementItem::UpdateState(bool isInit) {
    if (!element) return;
    // The lantern message is for a rare snack that is on sale, and not for the first drawing of a
    // slot, which would repeat it for snacks that were already there. Its two texts are the level
    // and the formatted earning per second.
    if (element->quality() == vocabulary::QualityType::Advance &&
        element->state() == shop::Element::State::Selling && !isInit && flag && element->Vo()) {
        auto info = std::make_shared<std::vector<std::string>>(std::vector<std::string>{
            std::to_string(element->Level()),
            framework::Extend::NumberToString(element->Vo()->SecondEarning(), false)});
        shop::LanterData::instance().AddData(vocabulary::LanterEvent::SuperSnake, false, true,
                                             engine::Color::FromBytes(0, 255, 0), info);
    }
    if (text) text->SetText(std::to_string(element->Level()));
    spriteRoot->SetActive(true);
    // A level change can come during a pop-in. The old run is stopped first so that two routines
    // don't scale the same images.
    StopRoutine(popIn_);
    popIn_ = StartRoutine(PopIn());
}

// Shows the pile one icon after another. The icon is looked up once, before the first wait, so the
// whole pile shows one level; a new level starts the routine afresh through UpdateState. With
// three images the pops start at 0, 0.1 and 0.2 s and the last one ends at 0.5 s.
engine::Routine ShelElementItem::PopIn() {
    auto sprites = SpriteConfig::Instance();
    const engine::SpriteRef icon =
        sprites && element ? sprites->GetElementSprite(element->Level()) : nullptr;
    for (engine::Image* image : spriteRenderers) {
        image->SetSprite(icon);
        image->SetEnabled(true);
        image->Transform().SetLocalScale(glm::vec3(0.0f));
        engine::Tweens::Scale(image->Transform(), glm::vec3(1.0f), kPopSeconds)
            .SetEase(engine::EaseType::EaseOutBounce);
        co_await engine::Wait(kPopGap);
    }
}

void ShelfSlotItem::Describe(engine::Type<ShelfSlotItem>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("curElement", &ShelfSlotItem::curElement);
    type.Field("lockObj", &ShelfSlotItem::lockObj);
    type.Field("effectPos", &ShelfSlotItem::effectPos, engine::Optional);
}

void ShelfSlotItem::OnDestroy() {
    Reset();
    GameBehaviour::OnDestroy();
}

void ShelfSlotItem::SetData(std::shared_ptr<shop::ShelfSlot> slot) {
    // A shelf redraw passes the same slots again, and returning here keeps it from subscribing
    // twice and replaying the pop-in. After Reset the held slot is null, so the same slot binds
    // anew.
    if (slot == shelfSlot) return;
    Reset();
    shelfSlot = std::move(slot);
    if (!shelfSlot) return;
    shelfSlot->element.OnChange.Add([this](const auto&) { UpdateView(false); }, this);
    shelfSlot->isLock.OnChange.Add([this](const bool&) { UpdateView(false); }, this);
    // The first drawing counts as init, which leaves out the put-on and take-off sounds and the
    // lantern message.
    UpdateView(true);
}

void ShelfSlotItem::Reset() {
    if (shelfSlot) {
        shelfSlot->element.OnChange.Remove(this);
        shelfSlot->isLock.OnChange.Remove(this);
    }
    shelfSlot = nullptr;
    if (curElement) curElement->Reset();
}

// Draws one of three cases: locked, filled or empty. The lock wins over the content and returns
// before any sound, and it hides the snack view without resetting it.
void ShelfSlotItem::UpdateView(bool isInit) {
    if (!shelfSlot) return;
    ShelElementItem* item = curElement.TryGet();
    if (shelfSlot->isLock.Value()) {
        lockObj->SetActive(true);
        if (item) item->Object().SetActive(false);
        return;
    }
    lockObj->SetActive(false);
    if (auto element = shelfSlot->element.Value()) {
        if (item) {
            item->Object().SetActive(true);
            item->SetData(element, isInit);
        }
        // The effect plays at effectPos, or on the slot's own object when that is not set. Unlike
        // the sound below, it does not depend on isInit.
        EffectConfig::PutOnEffect(effectPos ? effectPos.TryGet() : &Object());
        if (!isInit) AudioManager::PlayClip(Clip::上架, 1);
    } else {
        if (item) {
            item->Reset();
            item->Object().SetActive(false);
        }
        if (!isInit) AudioManager::PlayClip(Clip::下架, 1);
    }
}

bool ShelfSlotItem::OnDrop(engine::SceneObject& obj, const engine::PointerEvent*) {
    auto* view = obj.GetComponent<ElementItemView>();
    if (view && onDrop) onDrop(*view);
    return false;
}

void ShelfItemView::Describe(engine::Type<ShelfItemView>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("board", &ShelfItemView::board);
    type.Field("spr_super", &ShelfItemView::spr_super, engine::Optional);
    type.Field("obstacleSprite", &ShelfItemView::obstacleSprite, engine::Optional);
    type.Field("obstacleVipSprite", &ShelfItemView::obstacleVipSprite, engine::Optional);
    type.Inject(&ShelfItemView::shop);
    type.Inject(&ShelfItemView::buffComponent);
    type.Inject(&ShelfItemView::stateModel);
    // A buff that starts or ends can open or close the super shelf, so buff events run the full
    // redraw.
    type.ListenAll<vocabulary::BuffEvent>(&ShelfItemView::UpdateView);
}

void ShelfItemView::OnCreate() {
    GameBehaviour::OnCreate();
    std::vector<ShelfSlotItem*> slots;
    Object().GetComponentsInChildren(slots, true);
    for (ShelfSlotItem* slot : slots) {
        slotItems.emplace_back(slot);
        engine::Ref<ShelfSlotItem> ref(slot);
        slot->onDrop = [this, ref](ElementItemView& view) {
            if (!shop || !ref) return;
            // Local copies keep the snack and the slot alive through the call, because the model's
            // change events may make the views drop theirs.
            auto element = view.element;
            auto slot = ref->shelfSlot;
            shop->DropElementToShelf(element, slot);
        };
    }
    if (shop) {
        shop->shelfes.OnAddItem.Add(
            [this](const std::shared_ptr<shop::Shelf>& added) { Shelfes_OnAddItem(added); }, this);
    }
    if (engine::Transform* found = Object().Transform().Find("obstacle")) {
        obstacle = &found->Object();
        unlockLab = obstacle->GetComponentInChildren<engine::Text>(true);
    }
}

void ShelfItemView::Shelfes_OnAddItem(const std::shared_ptr<shop::Shelf>& added) {
    if (added && added->pos == Pos) UpdateView();
}

void ShelfItemView::OnDestroy() {
    if (shop) shop->shelfes.OnAddItem.Remove(this);
    GameBehaviour::OnDestroy();
}

// The place's id has to be read before UpdateView, which looks up the shelf by Pos. Without an
// AvatarItem on the parent, Pos keeps the value it had.
void ShelfItemView::OnStart() {
    GameBehaviour::OnStart();
    if (engine::SceneObject* parent = Object().Parent()) {
        if (auto* place = parent->GetComponent<AvatarItem>()) Pos = place->id;
    }
    UpdateView();
}

// A place is blocked when it has no shelf, or when it is the super shelf and its buff is not
// running. A false result therefore guarantees that shelf is set, and UpdateView relies on that
// when it reads the slots.
bool ShelfItemView::Blocked() const {
    if (!shelf) return true;
    return shelf->pos == shop::Shelf::kSuperShelfPos &&
           !(buffComponent && buffComponent->HasBuff(vocabulary::BuffType::AdvanceShelf));
}

void ShelfItemView::UpdateView() {
    shelf = shop ? shop->GetShelfByPos(Pos) : nullptr;
    const bool blocked = Blocked();
    board->SetActive(!blocked);
    if (obstacle) obstacle->SetActive(blocked);
    if (blocked) {
        // The closed look needs an existing super shelf without its buff. A place with no shelf
        // gets the ordinary obstacle and the level label, whatever its position.
        const bool vip = shelf && shelf->pos == shop::Shelf::kSuperShelfPos;
        if (obstacle) {
            if (auto* image = obstacle->GetComponent<engine::Image>()) {
                SpriteTarget(image).Set(
                    SpriteConfig::Load(vip ? obstacleVipSprite : obstacleSprite));
            }
        }
        if (unlockLab) {
            unlockLab->Object().SetActive(!vip);
            if (!vip) unlockLab->SetText(UpdateUnlockLv());
        }
        // Unbinding the slots keeps model changes behind the obstacle from drawing snacks or
        // playing sounds.
        for (const auto& slot : slotItems) {
            if (slot) slot->Reset();
        }
    } else {
        if (spr_super) spr_super->SetActive(Pos == shop::Shelf::kSuperShelfPos);
        // The shorter list sets the limit, so neither the views nor the model slots are read past
        // their end.
        const size_t count = std::min(slotItems.size(), shelf->shelfSlots.Count());
        for (size_t i = 0; i < count; ++i) {
            if (slotItems[i]) slotItems[i]->SetData(shelf->shelfSlots[i]);
        }
    }
    UpdateEffect();
}

// Starts from the slots already unlocked and adds what each coming level grants until this place
// gets a slot. Take Pos 2, which needs 5 slots, with 3 unlocked at level 4: if levels 5, 6 and 7
// grant 0, 1 and 1, the sum reaches 4 at level 6 and 5 at level 7, so the label is that of level
// 7.
std::string ShelfItemView::UpdateUnlockLv() const {
    // Only the normal shelves count: the label is the level at which this shelf opens.
    int sum = 0;
    if (shop) {
        for (const auto& each : shop->shelfes) {
            if (!each || each->pos == shop::Shelf::kSuperShelfPos) continue;
            for (const auto& slot : each->shelfSlots) sum += slot->isLock.Value() ? 0 : 1;
        }
    }
    auto levels = framework::ConfigManager::Instance().GetConfig<GameConfig::LevelValueCfg>();
    const int count = levels ? static_cast<int>(levels->Count()) : 0;
    const int level = stateModel ? stateModel->Level.Value() : 1;
    for (int id = level + 1;; ++id) {
        // This is the loop's way out when the levels don't grant enough slots. It also covers a
        // missing config: count is then 0 and the loop returns before levels is used.
        if (id > count) return "V.I.P";
        auto row = levels->Get(id);
        if (!row || row->ShelfField() < 1) continue;
        sum += row->ShelfField();
        // With two slots to a shelf, the shelves below take Pos * 2 slots and the next one is the
        // first here: 1 for Pos 0, 9 for Pos 4.
        if (sum >= Pos * 2 + 1) return framework::TextConfig::GetLevelString(id);
    }
}

// The effect object is made when the buff is first seen running, then kept and switched on and off
// with it.
void ShelfItemView::UpdateEffect() {
    if (Pos != shop::Shelf::kSuperShelfPos) return;
    const bool on = buffComponent && buffComponent->HasBuff(vocabulary::BuffType::AdvanceShelf);
    if (on) {
        if (!effect) {
            effect = EffectConfig::PlayEffect(EffectConfig::EffectAsset::SuperShelf, &Object());
        }
        if (effect) {
            effect->SetActive(true);
            effect->Transform().SetLocalPosition({0.0f, 125.0f, 0.0f});
        }
    } else if (effect) {
        effect->SetActive(false);
    }
}

void ShelfItemView::OnPointerClick(engine::PointerEvent&) {
    if (Pos == shop::Shelf::kSuperShelfPos) {
        Dispatch(vocabulary::GameEvent::GameMessage, {vocabulary::MessageType::NeedSuperSnack});
    }
}

void ShelItemController::Describe(engine::Type<ShelItemController>& type) {
    type.Base<framework::GameBehaviour>();
    type.Inject(&ShelItemController::shop);
}

// The model picks the slot and this finds the view bound to it. The result is null when no slot is
// free, and also when the slot's shelf is blocked, since blocked shelves have their slot views
// reset.
ShelfSlotItem* ShelItemController::FindEmptyShelfSlot(vocabulary::QualityType quality) {
    auto slot = shop ? shop->FindEmptyShelfSlot(quality) : nullptr;
    if (!slot) return nullptr;
    std::vector<ShelfItemView*> shelves;
    Object().GetComponentsInChildren(shelves, true);
    for (ShelfItemView* view : shelves) {
        for (const auto& item : view->slotItems) {
            if (item && item->shelfSlot == slot) return item.TryGet();
        }
    }
    return nullptr;
}

}  // namespace ui
