/*
 * Shows the snacks on the table and turns clicks and drags into calls on the shop component.
 * TableSlotItemController pairs its child slots with the model's slots by index, and each
 * TableSlotItem spawns one ElementItemView that follows the state and level of the snack bound to
 * it. A drag is announced with input events, which the snack views, the slots and the bin answer
 * with their hints. Drops on a slot, the floor or the bin ask the shop to change the model, and
 * the model's events then rebind the views.
 */
#include "ui/scene/TableViews.h"

#include "ui/audio/AudioManager.h"
#include "ui/config/Configs.h"
#include "ui/config/EffectController.h"
#include "ui/window/UIManager.h"
#include "ui/window/WindowParts.h"

#include "framework/config/TextConfig.h"

#include "vocabulary/Events.h"

#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

namespace ui {
namespace {

using Clip = AudioManager::Clip;
using State = shop::Element::State;

constexpr float kFadeSeconds = 0.1f;
constexpr float kSellingAlpha = 0.5f;
constexpr float kSlideHome = 0.3f;
constexpr float kMergeApart = 80.0f;

// Fades from the current alpha, after ending a fade already running on the image so that two don't
// pull it in different directions. SetTarget is what lets that Kill find the tween. The callbacks
// hold a Ref because the image may be gone while the tween still runs.
void SetAlphaTween(engine::Image& image, float to, float seconds) {
    engine::Ref<engine::Image> ref(&image);
    engine::Tweens::Kill(&image);
    engine::Tweens::To<float>([ref] { return ref ? ref->Alpha() : 0.0f; },
                              [ref](const float& a) {
                                  if (ref) ref->SetAlpha(a);
                              },
                              to, seconds)
        .SetTarget(&image)
        .SetOwner(image);
}

}  // namespace

void ElementItemView::Describe(engine::Type<ElementItemView>& type) {
    type.Base<UIBehaviour>();
    type.Field("levelText", &ElementItemView::levelText);
    type.Field("levelText2", &ElementItemView::levelText2, engine::Optional);
    type.Field("snacksImage", &ElementItemView::snacksImage);
    type.Field("shadowImage", &ElementItemView::shadowImage, engine::Optional);
    type.Field("backImage", &ElementItemView::backImage);
    type.Field("leftAnim", &ElementItemView::leftAnim);
    type.Field("rightAnim", &ElementItemView::rightAnim);
    type.Field("boxImage", &ElementItemView::boxImage);
    type.Field("boxShadowImage", &ElementItemView::boxShadowImage, engine::Optional);
    type.Field("boxingObj", &ElementItemView::boxingObj);
    type.Field("img_star", &ElementItemView::img_star, engine::Optional);
    type.Field("dragItem", &ElementItemView::dragItem);
    type.Field("drag", &ElementItemView::drag);
    type.Field("warningObj", &ElementItemView::warningObj, engine::Optional);
    type.Listen(vocabulary::InputEvent::OnBeginDrag, &ElementItemView::OnElementBeginDrag);
    type.Listen(vocabulary::InputEvent::OnEndDrag, &ElementItemView::OnElementEndDrag);
}

void ElementItemView::OnCreate() {
    UIBehaviour::OnCreate();
    drag->onBeginDrag = [this] { BeganDrag(); };
    drag->onEndDrag = [this] { EndedDrag(); };
    // An owner that is already set is kept; otherwise the drag belongs to this view's object,
    // where the drop targets look for the ElementItemView.
    if (!drag->owner) drag->owner = &Object();
}

void ElementItemView::OnStart() {
    UIBehaviour::OnStart();
    AddCanvas(Object(), 1);
}

void ElementItemView::OnDestroy() {
    Reset();
    UIBehaviour::OnDestroy();
}

void ElementItemView::CancelDrag() {
    if (drag && drag->IsDraging) drag->EndDrag(nullptr);
}

// Reset comes first because it needs the old element to take off its subscriptions. A null value
// just leaves the view empty.
void ElementItemView::SetData(std::shared_ptr<shop::Element> value) {
    Reset();
    element = std::move(value);
    if (!element) return;
    element->stateTrigger.OnValueChange.Add(
        [this](const State& old, const State& now) { OnStateChange(old, now); }, this);
    element->levelTrigger.OnValueChange.Add(
        [this](const int& old, const int& now) { OnLevelChange(old, now); }, this);
    UpdateLevel();
    UpdateState();
}

// Brings the view back to an empty state, whatever it was doing. The drag ends while element is
// still set, because EndedDrag sends it along with its event.
void ElementItemView::Reset() {
    CancelDrag();
    if (element) {
        element->stateTrigger.OnValueChange.Remove(this);
        element->levelTrigger.OnValueChange.Remove(this);
    }
    if (sequence.IsPlaying()) sequence.Complete();
    // A merge may be cut off while the icon is hidden and the two halves are showing, so both are
    // put right here by hand.
    if (snacksImage) IconGroup().SetActive(true);
    element = nullptr;
    if (leftAnim) leftAnim->Object().Parent()->SetActive(false);
}

void ElementItemView::UpdateLevel() {
    if (!element) return;
    const std::string level = framework::TextConfig::GetLevelString(element->Level());
    if (levelText) levelText->SetText(level);
    if (levelText2) levelText2->SetText(level);
    if (auto sprites = SpriteConfig::Instance(); sprites && element->Vo()) {
        sprites->SetSprite(*element->Vo(), snacksImage.TryGet(), shadowImage.TryGet());
        sprites->SetSprite(*element->Vo(), backImage.TryGet(), SpriteTarget());
    }
    if (img_star) img_star->SetActive(element->quality() == vocabulary::QualityType::Advance);
}

// Redraws the view for the snack's current state. A boxed snack shows its box and nothing to drag;
// an idle one is fully opaque; in the other states it is dimmed to half.
void ElementItemView::UpdateState() {
    if (!element) return;
    if (warningObj) warningObj->SetActive(false);
    // The state may change under the player's finger, so a running drag ends before the parts are
    // switched.
    CancelDrag();
    if (element->state() == State::Boxing) {
        if (auto sprites = SpriteConfig::Instance()) {
            sprites->SetBoxSprite(static_cast<int>(element->sourceType()), boxImage.TryGet(),
                                  boxShadowImage.TryGet());
        }
        boxingObj->SetActive(true);
        dragItem->SetActive(false);
        AudioManager::PlayClip(Clip::箱子出现, 1);
        EffectConfig::BoxBornEffect(&Object());
        return;
    }
    dragItem->SetActive(true);
    // Puts the snack back in its slot, in case a drag or a slide left it elsewhere.
    dragItem->Transform().SetLocalPosition(glm::vec3(0.0f));
    boxingObj->SetActive(false);
    const bool idle = element->state() == State::Idle;
    SetAlphaTween(*snacksImage, idle ? 1.0f : kSellingAlpha, kFadeSeconds);
    // The shadow would show through a dimmed snack.
    if (shadowImage) SetAlphaTween(*shadowImage, idle ? 1.0f : 0.0f, kFadeSeconds);
}

// Jumps the snack to the world position it came from and lets it slide home. The view itself stays
// in its slot, so local zero is the right goal.
void ElementItemView::ShowExchangeAnim(glm::vec3 from) {
    dragItem->Transform().SetPosition(from);
    engine::Tweens::LocalMove(dragItem->Transform(), glm::vec3(0.0f), kSlideHome);
}

void ElementItemView::OnPointerClick(engine::PointerEvent& event) {
    // A pointer release that ends a drag must not count as a click too.
    if (event.dragging) return;
    if (onClick) onClick();
}

// Runs when the drag component starts a drag. backImage, which carries the same snack picture, is
// shown for as long as the drag lasts; EndedDrag undoes these steps.
void ElementItemView::BeganDrag() {
    backImage->Object().SetActive(true);
    AddCanvas(*dragItem, 1);
    dragEffect = EffectConfig::DragElementEffect(dragItem.TryGet());
    Dispatch(vocabulary::InputEvent::OnBeginDrag, {element});
}

void ElementItemView::EndedDrag() {
    dragItem->Transform().SetLocalPosition(glm::vec3(0.0f));
    RemoveCanvas(*dragItem);
    backImage->Object().SetActive(false);
    if (dragEffect) {
        if (auto* effect = dragEffect->GetComponent<EffectController>()) effect->Finished();
    }
    // The effect is told to finish and then forgotten, so the next drag begins with its own.
    dragEffect = {};
    Dispatch(vocabulary::InputEvent::OnEndDrag, {element});
}

// Marks the snacks that match the dragged one: dragging a level 3 snack lights the other idle
// level 3 snacks, but not a boxed or dimmed one, nor the dragged snack itself.
void ElementItemView::OnElementBeginDrag(std::shared_ptr<shop::Element> food) {
    if (!warningObj || !element || !food || food == element) return;
    if (food->Level() == element->Level() && element->state() == State::Idle) {
        warningObj->SetActive(true);
    }
}

void ElementItemView::OnElementEndDrag(std::shared_ptr<shop::Element>) {
    if (warningObj) warningObj->SetActive(false);
}

// Leaving the box plays the opening animation; other changes redraw at once. The model has already
// changed when this runs, so UpdateState waits until the end of the animation, or the box would
// vanish before it shakes.
void ElementItemView::OnStateChange(State old, State) {
    if (old != State::Boxing) {
        UpdateState();
        return;
    }
    // The sequence is kept after it ends and played again for the next box. That works because its
    // callbacks read the view's current element when they run.
    if (sequence2.IsActive()) {
        sequence2.Restart();
        return;
    }
    engine::Transform& box = boxingObj->Transform();
    sequence2 = engine::Tweens::MakeSequence();
    sequence2
        .AppendCallback([this] {
            boxingObj->SetActive(true);
            dragItem->SetActive(false);
            backImage->Object().SetActive(false);
            AudioManager::PlayClip(Clip::开箱子, 1);
        })
        .Append(engine::Tweens::PunchPosition(box, {50, 0, 0}, 0.25f, 50, 1))
        .AppendCallback([this] { UpdateState(); });
    sequence2.SetAutoKill(false).SetOwner(Object());
}

// Plays the merge: two copies of the previous level's icon move apart and back, then the new look
// appears with a pulse. The label and icon keep the old level until the halves meet.
void ElementItemView::OnLevelChange(int, int) {
    if (!element) return;
    // A level can change while the box is still opening. That animation is finished first, and
    // UpdateState puts the box away before the merge starts.
    if (sequence2.IsPlaying()) {
        sequence2.Complete();
        UpdateState();
    }
    if (sequence.IsActive()) {
        sequence.Restart();
        return;
    }
    engine::Transform& left = leftAnim->Transform();
    engine::Transform& right = rightAnim->Transform();
    sequence = engine::Tweens::MakeSequence();
    sequence
        .AppendCallback([this] {
            if (!element) return;
            auto sprites = SpriteConfig::Instance();
            // The element already has its new level here, so the halves show the one below: a
            // snack that has just reached level 5 is made from two level 4 icons.
            const auto before = sprites ? sprites->GetElementSprite(element->Level() - 1) : nullptr;
            SpriteTarget(leftAnim.TryGet()).Set(before);
            SpriteTarget(rightAnim.TryGet()).Set(before);
            leftAnim->Transform().SetLocalPosition(glm::vec3(0.0f));
            rightAnim->Transform().SetLocalPosition(glm::vec3(0.0f));
            leftAnim->Object().Parent()->SetActive(true);
            IconGroup().SetActive(false);
        })
        .Append(engine::Tweens::LocalMoveX(left, -kMergeApart, 0.2f)
                    .SetLoops(2, engine::LoopType::Yoyo))
        .Join(engine::Tweens::LocalMoveX(right, kMergeApart, 0.2f)
                  .SetLoops(2, engine::LoopType::Yoyo))
        .AppendCallback([this] {
            leftAnim->Object().Parent()->SetActive(false);
            UpdateLevel();
            UpdateState();
            EffectConfig::MergeEffect(&Object());
            Dispatch(vocabulary::ViewEvent::OnMerge, {this});
            IconGroup().SetActive(true);
            // The pulse has to start from normal size, and an interrupted one may have left the
            // icon larger.
            IconGroup().Transform().SetLocalScale(glm::vec3(1.0f));
            AudioManager::PlayClip(Clip::合成, 1);
        })
        .Append(engine::Tweens::Scale(IconGroup().Transform(), glm::vec3(1.2f), 0.2f)
                    .SetLoops(2, engine::LoopType::Yoyo));
    // Without auto-kill the finished sequence stays usable, which the Restart above depends on.
    sequence.SetAutoKill(false).SetOwner(Object());
}

void TableSlotItem::Describe(engine::Type<TableSlotItem>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("pos", &TableSlotItem::pos);
    type.Field("elementTemplate", &TableSlotItem::elementTemplate);
    type.Field("flag_Image", &TableSlotItem::flag_Image, engine::Optional);
    type.Listen(vocabulary::InputEvent::OnBeginDrag, &TableSlotItem::OnBeginDrag);
    type.Listen(vocabulary::InputEvent::OnEndDrag, &TableSlotItem::OnEndDrag);
}

// Makes the slot's one snack view and leaves it hidden until UpdateView has something to show. If
// nothing could be spawned, curElement stays empty and the other methods skip it.
void TableSlotItem::OnCreate() {
    GameBehaviour::OnCreate();
    engine::SceneObject* made = Spawn(elementTemplate.TryGet(), pos.TryGet());
    if (!made) return;
    made->Transform().SetLocalScale(glm::vec3(1.0f));
    made->Transform().SetLocalPosition(glm::vec3(0.0f));
    curElement = made->GetComponent<ElementItemView>();
    if (curElement) {
        // Controller and element are looked up at the click, not now: the controller arrives later
        // with SetData, and the view changes its snack over time.
        curElement->onClick = [this] {
            if (controller && controller->shop && curElement) {
                auto element = curElement->element;
                controller->shop->ClickTableElement(element);
            }
        };
    }
    made->SetActive(false);
}

void TableSlotItem::OnDestroy() {
    if (tableSlot) tableSlot->element.OnChange.Remove(this);
    GameBehaviour::OnDestroy();
}

void TableSlotItem::SetData(std::shared_ptr<shop::TableSlot> slot, TableSlotItemController* owner) {
    // The owner is set even when the slot is the same. The early return after it avoids a second
    // subscription and a needless redraw, which would replay a box's sound and effect.
    controller = owner;
    if (slot == tableSlot) return;
    if (tableSlot) tableSlot->element.OnChange.Remove(this);
    tableSlot = std::move(slot);
    if (tableSlot) {
        tableSlot->element.OnChange.Add([this](const auto&) { UpdateView(); }, this);
    }
    UpdateView();
}

void TableSlotItem::UpdateView() {
    ElementItemView* view = curElement.TryGet();
    if (!view) return;
    auto element = tableSlot ? tableSlot->element.Value() : nullptr;
    if (element) {
        view->Object().SetActive(true);
        view->Object().Transform().SetParent(&pos->Transform(), false);
        view->Transform().SetLocalScale(glm::vec3(1.0f));
        view->Transform().SetLocalPosition(glm::vec3(0.0f));
        view->SetData(element);
    } else {
        // Hiding alone would leave the view subscribed to the old snack, so it is reset first.
        view->Reset();
        view->Object().SetActive(false);
    }
}

bool TableSlotItem::OnDrop(engine::SceneObject& obj, const engine::PointerEvent*) {
    auto* view = obj.GetComponent<ElementItemView>();
    // A snack released over its own slot stays where it is.
    if (!view || view == curElement.TryGet() || !controller) return false;
    controller->MoveElemToSlot(*view, *this);
    return false;
}

// By now this slot shows the snack that came from origin, so the slide starts at origin's place.
void TableSlotItem::OnExchangeElement(TableSlotItem& origin) {
    if (curElement) curElement->ShowExchangeAnim(origin.pos->Transform().Position());
}

void TableSlotItem::OnBeginDrag(std::shared_ptr<shop::Element> element) {
    if (!flag_Image || !element || !tableSlot) return;
    auto mine = tableSlot->element.Value();
    // Compares levels alone, so unlike the warning mark on the snack view it does not ask for an
    // idle snack.
    if (mine && mine != element && mine->Level() == element->Level()) flag_Image->SetActive(true);
}

void TableSlotItem::OnEndDrag(std::shared_ptr<shop::Element>) {
    if (flag_Image) flag_Image->SetActive(false);
}

void TableSlotItemController::Describe(engine::Type<TableSlotItemController>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("identity", &TableSlotItemController::identity, engine::Optional);
    type.Field("addButton", &TableSlotItemController::addButton, engine::Optional);
    type.Inject(&TableSlotItemController::shop);
    type.Listen(vocabulary::GameEvent::OnExchangeElement, &TableSlotItemController::OnElementMoved);
}

// Collects the slot views in child order. Inactive children and those without a TableSlotItem take
// no number, so of three children with the middle one inactive, the last gets index 1. This index
// is both the model's slot position and the localID, so reordering the children changes which slot
// each one shows.
void TableSlotItemController::OnCreate() {
    GameBehaviour::OnCreate();
    int index = 0;
    for (engine::SceneObject* child : Object().Children()) {
        auto* slot = child->GetComponent<TableSlotItem>();
        if (!slot || !child->ActiveSelf()) continue;
        slotItems.emplace_back(slot);
        // A copy, so that numbering the children leaves the controller's own identity as it was.
        framework::Identity own = identity;
        own.localID = std::to_string(index++);
        ViewIdentity::Register(*child, own.ID());
    }
    if (shop) {
        shop->tableSlots.OnAddItem.Add([this](const auto& slot) { UpdateItem(slot); }, this);
    }
    if (addButton) addButton->SetActive(false);
}

void TableSlotItemController::OnDestroy() {
    if (shop) shop->tableSlots.OnAddItem.Remove(this);
    GameBehaviour::OnDestroy();
}

void TableSlotItemController::OnStart() {
    GameBehaviour::OnStart();
    UpdateView();
}

void TableSlotItemController::UpdateView() {
    for (size_t i = 0; i < slotItems.size(); ++i) {
        TableSlotItem* item = slotItems[i].TryGet();
        if (!item) continue;
        // Places without a slot in the model are hidden; UpdateItem shows them when the slot is
        // added.
        auto slot = shop ? shop->GetTableSolt(static_cast<int>(i)) : nullptr;
        if (slot) {
            item->SetData(slot, this);
            item->Object().SetActive(true);
        } else {
            item->Object().SetActive(false);
        }
    }
}

void TableSlotItemController::UpdateItem(const std::shared_ptr<shop::TableSlot>& slot) {
    // The model may hold more slots than there are views; the extra ones are ignored.
    if (!slot || slot->pos >= static_cast<int>(slotItems.size())) return;
    if (TableSlotItem* item = slotItems[slot->pos].TryGet()) {
        item->SetData(slot, this);
        item->Object().SetActive(true);
    }
}

void TableSlotItemController::MoveElemToSlot(ElementItemView& ele, TableSlotItem& slot) {
    // Copies: the model's changes rebind the views, which let go of what they held.
    auto element = ele.element;
    auto target = slot.tableSlot;
    if (shop) shop->DropElementToTableSlot(element, target);
}

// Compares by pointer, so another snack of the same level is no match. A null element matches the
// first slot whose view is empty.
TableSlotItem* TableSlotItemController::FindTableSlotByElement(
    const std::shared_ptr<shop::Element>& element) const {
    for (const auto& item : slotItems) {
        if (item && item->curElement && item->curElement->element == element) {
            return item.TryGet();
        }
    }
    return nullptr;
}

// Lets two snacks that changed places slide across. Each view starts at the other's slot, so with
// slots 1 and 4 the snack now in 1 comes from 4 and the other way round. If either view is
// missing, neither moves.
void TableSlotItemController::OnElementMoved(std::shared_ptr<shop::TableSlot> first,
                                             std::shared_ptr<shop::TableSlot> second) {
    if (!first || !second) return;
    const auto at = [this](int pos) -> TableSlotItem* {
        return pos >= 0 && pos < static_cast<int>(slotItems.size()) ? slotItems[pos].TryGet()
                                                                    : nullptr;
    };
    TableSlotItem* a = at(first->pos);
    TableSlotItem* b = at(second->pos);
    if (!a || !b) return;
    a->OnExchangeElement(*b);
    b->OnExchangeElement(*a);
}

void FloorActor::Describe(engine::Type<FloorActor>& type) {
    type.Base<framework::GameBehaviour>();
    type.Inject(&FloorActor::shop);
}

bool FloorActor::OnDrop(engine::SceneObject& obj, const engine::PointerEvent*) {
    auto* view = obj.GetComponent<ElementItemView>();
    if (!view || !view->element || !shop) return false;
    // The copy keeps the snack alive while the shop moves it, since the view it came from may be
    // reset on the way.
    auto element = view->element;
    shop->PutElementOnShelf(element);
    return false;
}

void DeleteSlotItem::Describe(engine::Type<DeleteSlotItem>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("animator", &DeleteSlotItem::animator, engine::Optional);
    type.Inject(&DeleteSlotItem::shop);
    type.Listen(vocabulary::InputEvent::OnBeginDrag, &DeleteSlotItem::OnBeginDrag);
    type.Listen(vocabulary::InputEvent::OnEndDrag, &DeleteSlotItem::OnEndDrag);
}

void DeleteSlotItem::OnBeginDrag() { isdrag = true; }
void DeleteSlotItem::OnEndDrag() {
    // OnFrame stops following the pointer once the drag is over, so the lid is closed here.
    isdrag = false;
    SetAnimValue(false);
}

// Opens the lid while a dragged snack is over the bin, checking the pointer in each frame of the
// drag. Corners 0 and 2 serve as the lower left and upper right: with (100, 50) and (200, 150), a
// pointer at (150, 100) is inside and one at (210, 100) is not.
void DeleteSlotItem::OnFrame() {
    if (!animator || !isdrag) return;
    const engine::PointerEvent* pointer = DragableComponent::currentEventData();
    if (!pointer) return;
    glm::vec3 corners[4];
    Transform().WorldCorners(corners);
    const glm::vec2 p = pointer->position;
    const bool inside =
        p.x >= corners[0].x && p.x <= corners[2].x && p.y >= corners[0].y && p.y <= corners[2].y;
    SetAnimValue(inside);
}

void DeleteSlotItem::SetAnimValue(bool open) {
    // OnFrame calls this again and again with the same value; returning here makes the sound play
    // once for each opening.
    if (!animator || animator->GetBool("open") == open) return;
    animator->SetBool("open", open);
    if (open) AudioManager::PlayClip(Clip::垃圾桶打开, 1);
}

bool DeleteSlotItem::OnDrop(engine::SceneObject& obj, const engine::PointerEvent*) {
    auto* view = obj.GetComponent<ElementItemView>();
    if (!view || !view->element) return false;
    // A normal snack is deleted without asking. Other qualities need a yes, and when the alert
    // can't be shown they are kept.
    if (view->element->quality() == vocabulary::QualityType::Normal) {
        DeleteSnakc(*view);
        return false;
    }
    UIManager* manager = UIManager::Instance();
    if (!manager || !manager->alertView) return false;
    // Yes deletes the snack that was asked about: while the box is up the shop goes on, and the
    // view may show another snack by then (an auto-merge took this one, a box took its place).
    engine::Ref<ElementItemView> ref(view);
    manager->alertView->Show(
        framework::TextConfig::TranslationOr("DeleteSuperSnackAlert", ""),
        [this, ref, asked = view->element] {
            if (ref && ref->element == asked) DeleteSnakc(*ref);
        },
        [] {});
    return false;
}

void DeleteSlotItem::DeleteSnakc(ElementItemView& view) {
    if (!shop || !view.element) return;
    // Deleting makes the table slot reset its view, which clears view.element, so the snack is
    // held here until the call returns.
    auto element = view.element;
    shop->DeleteElement(element);
    EffectConfig::PlayEffect(EffectConfig::EffectAsset::DeleteElement, &Object());
    AudioManager::PlayClip(Clip::垃圾桶, 1);
}

}  // namespace ui
