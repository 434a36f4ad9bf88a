/*
 * Turns snacks on a merge table into customers and money. A snack enters through the queue, is
 * given a table place by the tick, and can then be merged or put on display. While its state is
 * Selling, its row's rate is part of speedFactor, which together with buffFactor drives the
 * customer timer; CheckOut turns a customer's goods into money held by StateModel. Code that
 * changes the level or the Selling state of a snack has to call UpdateCustomSpeed afterwards,
 * because the tick reads the cached sum and does not rebuild it. Init must run before anything
 * that reaches State().
 */
#include "shop/components/ShopComponent.h"

#include "framework/save/Archive.h"

#include "shop/Fronts.h"
#include "shop/Tables.h"
#include "shop/components/BuffComponent.h"
#include "shop/components/StoreComponent.h"
#include "shop/components/UnLockComponent.h"
#include "shop/model/GameModel.h"
#include "shop/model/StateModel.h"

#include "framework/model/ModuleManager.h"
#include "vocabulary/Events.h"
#include "vocabulary/ScreenState.h"

#include "engine/Runtime.h"

#include <algorithm>
#include <string>

namespace shop {
namespace {

using vocabulary::BuffType;
using vocabulary::GameEvent;
using vocabulary::LanterMes;
using vocabulary::MessageType;
using vocabulary::QualityType;
using State = Element::State;

std::string Text(int value) { return std::to_string(value); }

}  // namespace

// The strings are the names the saved values go by, and several differ from the members they
// belong to, such as MaxElementLevel for SnackLevelRecord. Renaming a member is harmless, but
// changing its string cuts it off from existing saves. The timers and speed factors are not saved;
// Init and the first ticks rebuild them.
void ShopComponent::Describe(engine::Type<ShopComponent>& type) {
    type.Base<framework::EntityComponent>();
    type.Serialize("MaxElementLevel", &ShopComponent::SnackLevelRecord);
    type.Serialize("MaxSuperElementLevel", &ShopComponent::SuperSnackLevelRecord);
    type.Serialize("maxLvElementCount", &ShopComponent::TopSnackCountRecord);
    type.Serialize("tableSlots", &ShopComponent::tableSlots);
    type.Serialize("shelfes", &ShopComponent::shelfes);
    type.Serialize("queue", &ShopComponent::queue);
    type.Serialize("EnergyCount", &ShopComponent::EnergyCount);
    type.Serialize("DaliyEarning", &ShopComponent::DaliyEarning);
    type.Serialize("unLockElements", &ShopComponent::unLockElements);
    // These three registrations keep the cached buffFactor current: a VIP change, a shop level-up
    // or any buff event makes it be read again.
    type.Listen(vocabulary::GameStateEvent::OnVipChange, &ShopComponent::UpdateCustomTimeSpeed);
    type.Listen(vocabulary::ShopEvent::OnShopLevelUp, &ShopComponent::UpdateCustomTimeSpeed);
    type.ListenAll<vocabulary::BuffEvent>(&ShopComponent::UpdateCustomTimeSpeed);
    type.Listen(GameModel::Event::OnDayStart, &ShopComponent::OnDayStart);
}

// Dereferences a pointer that is null until Init has fetched the module, so nothing may call this
// earlier.
StateModel& ShopComponent::State() const { return *stateModel; }

void ShopComponent::Init(framework::Entity* parent) {
    EntityComponent::Init(parent);
    // The top level of each quality is the highest row id with that quality, so adding rows to the
    // table raises the merge limit without a code change.
    if (auto elements = Tables::Get<GameConfig::ElemtValueCfg>()) {
        for (const auto& row : elements->Rows()) {
            if (row->QualityType() == static_cast<int>(QualityType::Normal)) {
                maxNormalSnackLevel = std::max(maxNormalSnackLevel, row->id());
            } else if (row->QualityType() == static_cast<int>(QualityType::Advance)) {
                maxSuperSnackLevel = std::max(maxSuperSnackLevel, row->id());
            }
        }
    }
    boxTimer = static_cast<float>(Tables::Basic().GetBoxSpacng());
    stateModel = framework::ModuleManager::Instance().GetModule<StateModel>();
    InitSlot();
    // The flag makes this a one-time gift of two table and two shelf places. It comes after
    // InitSlot, which only fills up to a total: with the gift first and a total of 4, two of the
    // four places would be the gift and nothing extra would be gained.
    if (!State().IsVipGiftGived) {
        State().IsVipGiftGived = true;
        AddTableSlot();
        AddTableSlot();
        AddShelfSlot();
        AddShelfSlot();
    }
    // speedFactor is not saved, so snacks that were loaded as Selling would attract nobody until
    // the next shelf change without this call.
    UpdateCustomSpeed();
    for (const auto& element : GetTableElements()) AddUnlockElement(element);
}

// Brings the number of places up to what the defaults and the reached shop levels grant. Places
// that already exist are counted first, so running it again on a loaded shop adds nothing.
void ShopComponent::InitSlot() {
    auto super = GetShelfByPos(Shelf::kSuperShelfPos);
    if (!super) {
        super = Shelf::Make(Shelf::kSuperShelfPos);
        shelfes.Add(super);
    }
    // With every place here open, AddShelfSlot finds nothing locked on this shelf and passes on to
    // the ordinary ones.
    for (const auto& slot : super->shelfSlots) slot->isLock = false;

    int tables = Tables::Basic().DefaultField();
    int shelves = Tables::Basic().DefaultShelf();
    if (auto levels = Tables::Get<GameConfig::LevelValueCfg>()) {
        for (const auto& row : levels->Rows()) {
            // Grants add up over all levels reached. With a default of 4 and one more place each
            // at levels 2 and 3, a shop at level 3 gets 6.
            if (row->id() > State().Level) continue;
            if (row->SyntheticField() > 0) tables += row->SyntheticField();
            if (row->ShelfField() > 0) shelves += row->ShelfField();
        }
    }
    for (int i = static_cast<int>(tableSlots.Count()); i < tables; ++i) AddTableSlot();
    int unlocked = 0;
    for (const auto& shelf : shelfes) {
        // The super shelf is left out because the shelf grants count ordinary places; its open
        // places would otherwise use up part of the total.
        if (shelf->pos == Shelf::kSuperShelfPos) continue;
        for (const auto& slot : shelf->shelfSlots) unlocked += slot->isLock ? 0 : 1;
    }
    for (int i = unlocked; i < shelves; ++i) AddShelfSlot();
}

void ShopComponent::Update(float deltaTime) {
    UpdateBoxReward(deltaTime);
    UpdateTableSlot();
    UpdatElement(deltaTime);
    UpdateCustomer(deltaTime);
}

// ---- Table ------------------------------------------------------------------------------------

void ShopComponent::AddTableSlot() {
    // At the limit the call does nothing and reports nothing. Below it, the new position equals
    // the old count, so positions run from 0 without gaps.
    if (static_cast<int>(tableSlots.Count()) >= kMaxTableSlots) return;
    auto slot = std::make_shared<TableSlot>();
    slot->pos = static_cast<int>(tableSlots.Count());
    tableSlots.Add(slot);
    Track("RegionUnlock", {{"Type", "Synthetic"}, {"Count", slot->pos + 1}});
}

std::shared_ptr<TableSlot> ShopComponent::FindEmptyTableSlot() const {
    for (const auto& slot : tableSlots) {
        if (!slot->element.Value()) return slot;
    }
    return nullptr;
}

// The snack is only appended here; UpdateTableSlot places it once a table place is free. The same
// pointer is handed back so that a caller can create and enqueue in one expression.
std::shared_ptr<Element> ShopComponent::AddElementToQueue(std::shared_ptr<Element> element) {
    queue.push_back(element);
    return element;
}

void ShopComponent::AddElementOnTable(const std::shared_ptr<Element>& element,
                                      const std::shared_ptr<TableSlot>& slot) {
    if (!element || !slot) return;
    const int rows = Tables::Count<GameConfig::ElemtValueCfg>();
    // The level has to lie between 1 and the number of table rows and must resolve to a row, since
    // the code after this relies on both.
    if (element->Level() <= 0 || element->Level() > rows || !element->Vo()) return;
    // An occupied place is never overwritten, which would lose the snack lying there.
    if (slot->element.Value()) return;
    slot->element = element;
    UpdateMaxLevelElement(element);
    UpdateCustomSpeed();
}

void ShopComponent::UpdateBoxReward(float d) {
    boxTimer -= d;
    // The timer keeps falling below zero while the table is full, so an overdue box arrives on the
    // first tick that finds a free place. It is restarted only when a box is really given.
    if (boxTimer > 0 || !FindEmptyTableSlot()) return;
    boxTimer = static_cast<float>(Tables::Basic().GetBoxSpacng());
    auto box = Tables::Row<GameConfig::BoxValueCfg>(SnackLevelRecord);
    // A missing row or a reward level of 0 still yields a level 1 box.
    const int level = std::max(1, box ? box->PaperBoxReward() : 0);
    AddElementToQueue(Element::Make(level, State::Boxing, Element::SourceType::Normal));
    Track("SnackOutput", {{"Type", "CustomerGift"}, {"Level", level}, {"DiamondUsed", 0}});
}

// Places at most one snack per tick, so a long queue drains over several ticks. The front entry
// leaves the queue before it is checked, so one that AddElementOnTable refuses is dropped and
// cannot block those behind it.
void ShopComponent::UpdateTableSlot() {
    if (queue.empty()) return;
    auto slot = FindEmptyTableSlot();
    if (!slot) return;
    auto element = queue.front();
    queue.erase(queue.begin());
    AddElementOnTable(element, slot);
}

void ShopComponent::UpdatElement(float d) {
    // Both snack timers stand still while another window is open, so boxes open by themselves only
    // on the main screen.
    if (vocabulary::ScreenState::Current().currentWindow != vocabulary::WindowType::Main) return;
    for (size_t i = 0; i < tableSlots.Count(); ++i) {
        // The copied pointer keeps the snack alive through the calls below, even if its place is
        // emptied meanwhile.
        const std::shared_ptr<Element> element = tableSlots[i]->element.Value();
        if (!element) continue;
        // Timer has two meanings: for an idle snack it counts up the time spent idle, for a boxed
        // one it counts down to the opening.
        if (element->state() == State::Idle) {
            element->SetTimer(element->Timer() + d);
        } else if (element->state() == State::Boxing) {
            element->SetTimer(element->Timer() - d);
            if (element->Timer() <= 0) element->SetState(State::Idle);
        }
    }
}

// A tap opens a box before its timer ends or takes a displayed snack back from the shelf; an idle
// snack does not react.
void ShopComponent::ClickTableElement(const std::shared_ptr<Element>& element) {
    if (!element) return;
    if (element->state() == State::Boxing) {
        element->SetState(State::Idle);
    } else if (element->state() == State::Selling) {
        TakeOffElement(element);
    }
}

// Dropping on a free place moves the snack, on an equal level tries a merge, and on a different
// level swaps the two. Shelf places refer to the snack itself and not to its table place, so a
// snack on display stays there through a move or swap.
void ShopComponent::DropElementToTableSlot(const std::shared_ptr<Element>& element,
                                           const std::shared_ptr<TableSlot>& target) {
    auto from = FindTableSlotByElement(element);
    if (!from || !target || from == target) return;
    auto other = target->element.Value();
    if (!other) {
        from->element = nullptr;
        target->element = element;
        return;
    }
    if (other->Level() == element->Level()) {
        // Equal levels end here even when the merge is refused; the snacks then stay where they
        // are and the player gets the message.
        MergeElement(element, other, true);
        return;
    }
    from->element = other;
    target->element = element;
    Dispatch(GameEvent::OnExchangeElement, {from, target});
}

void ShopComponent::DeleteElement(const std::shared_ptr<Element>& element) { RemoveEle(element); }

std::shared_ptr<TableSlot> ShopComponent::GetTableSlotByPos(int pos) const {
    return tableSlots.Find([pos](const auto& slot) { return slot->pos == pos; });
}

std::shared_ptr<TableSlot> ShopComponent::FindTableSlotByElement(
    const std::shared_ptr<Element>& e) const {
    if (!e) return nullptr;
    return tableSlots.Find([&](const auto& slot) { return slot->element.Value() == e; });
}

std::vector<std::shared_ptr<Element>> ShopComponent::GetTableElements() const {
    std::vector<std::shared_ptr<Element>> result;
    for (const auto& slot : tableSlots) {
        if (slot->element.Value()) result.push_back(slot->element.Value());
    }
    return result;
}

// Goes by the state alone and does not look at the shelves, so state and shelf place have to
// change together or the earnings will not match what is displayed.
std::vector<std::shared_ptr<Element>> ShopComponent::GetSellingElements() const {
    std::vector<std::shared_ptr<Element>> result;
    for (const auto& element : GetTableElements()) {
        if (element->state() == State::Selling) result.push_back(element);
    }
    return result;
}

int ShopComponent::GetElementCountByLevel(int level) const {
    int count = 0;
    for (const auto& element : GetTableElements()) count += element->Level() == level ? 1 : 0;
    return count;
}

// Inserts the level at its sorted position and skips duplicates: 2 added to 1, 3 gives 1, 2, 3,
// and adding it again changes nothing. IsUnlock searches by halves and depends on this order.
void ShopComponent::AddUnlockElement(const std::shared_ptr<Element>& element) {
    if (!element) return;
    auto at = std::lower_bound(unLockElements.begin(), unLockElements.end(), element->Level());
    if (at == unLockElements.end() || *at != element->Level()) {
        unLockElements.insert(at, element->Level());
    }
}

bool ShopComponent::IsUnlock(int id) const {
    return std::binary_search(unLockElements.begin(), unLockElements.end(), id);
}

std::vector<int> ShopComponent::GetUnlockElements() const { return unLockElements; }

// ---- Merging, experience and records ----------------------------------------------------------

bool ShopComponent::IsMaxLevel(const std::shared_ptr<Element>& element) const {
    return element->Level() ==
           (element->quality() == QualityType::Advance ? maxSuperSnackLevel : maxNormalSnackLevel);
}

// The checks run from silent to spoken: null, the same snack twice, or a different level or
// quality just fail, while the two level limits can send a message when isShowMsg is set.
bool ShopComponent::IsCanMerge(const std::shared_ptr<Element>& e1,
                               const std::shared_ptr<Element>& e2, bool isShowMsg) {
    if (!e1 || !e2 || e1 == e2) return false;
    if (e1->Level() != e2->Level() || e1->quality() != e2->quality()) return false;
    if (IsMaxLevel(e1)) {
        if (isShowMsg) Dispatch(GameEvent::GameMessage, {MessageType::ElementMaxLevelLimit});
        return false;
    }
    // Only normal snacks are bound by the shop's level, so the advanced ones are done here.
    if (e1->quality() == QualityType::Advance) return true;
    auto store = GetCom<StoreComponent>();
    auto info = store ? store->CurrentInfo() : nullptr;
    // The limit applies to the result: with MaxSnackLv at 10, two snacks of level 9 may become a
    // 10, but two of level 10 are refused. Without store information a normal merge is refused
    // too.
    if (info && e1->Level() < info->MaxSnackLv()) return true;
    if (isShowMsg) Dispatch(GameEvent::GameMessage, {MessageType::ShopLevelLimt});
    return false;
}

// The target survives one level higher and the dragged snack disappears. A refused pair leaves
// everything untouched.
void ShopComponent::MergeElement(const std::shared_ptr<Element>& drag,
                                 const std::shared_ptr<Element>& target, bool isShowMsg) {
    if (!IsCanMerge(drag, target, isShowMsg)) return;
    if (drag->state() == State::Boxing) drag->SetState(State::Idle);
    if (target->state() == State::Boxing) target->SetState(State::Idle);
    // Experience is taken before SetLevel, so it comes from the row of the level being merged and
    // not from the result.
    if (target->quality() == QualityType::Normal && target->Vo()) AddExp(target->Vo()->ExpGet());
    // If only the dragged snack was on display, the target takes over its shelf place. This has to
    // precede RemoveEle, which then no longer finds the dragged snack on a shelf and leaves the
    // place filled. If both were on display, the target keeps its own place and the other one is
    // emptied.
    if (drag->state() == State::Selling && target->state() != State::Selling) {
        target->SetState(State::Selling);
        if (auto place = FindShelfSlotByElement(drag)) place->element = target;
    }
    target->SetLevel(target->Level() + 1);
    RemoveEle(drag);
    // RemoveEle recalculates only when it clears a shelf place, and a target on display now has
    // the rate of its new level, so the sum is rebuilt here in any case.
    UpdateCustomSpeed();
    UpdateMaxLevelElement(target);
    Dispatch(GameEvent::OnElementMerged, {target});
    Track("Merge", {{"Level", target->Level()}});
}

// Clears both references to a snack, on the table and on the shelf, and does nothing for one that
// is in neither.
void ShopComponent::RemoveEle(const std::shared_ptr<Element>& element) {
    if (auto slot = FindTableSlotByElement(element)) slot->element = nullptr;
    if (auto place = FindShelfSlotByElement(element)) {
        place->element = nullptr;
        Dispatch(GameEvent::OnShelfSlotUpdate, {place});
        UpdateCustomSpeed();
    }
}

// Raises the shop by at most one level per call and carries the remainder over: with 90 of 100
// points, a gain of 25 makes 115, so the level rises and 15 remain.
void ShopComponent::AddExp(double value) {
    auto levels = Tables::Get<GameConfig::LevelValueCfg>();
    if (!levels) return;
    const int level = State().Level;
    // At the last level there is no next row, and further experience is ignored.
    if (!levels->Get(level + 1)) return;
    auto row = levels->Get(level);
    const double need = row ? row->exp() : 0;
    const double total = State().Exp + value;
    if (total < need) {
        State().Exp = total;
        return;
    }
    State().Level = level + 1;
    Track("Level", {{"Level", level + 1}});
    if (levels->Get(level + 2)) {
        State().Exp = total - need;
    } else {
        // On reaching the last level the experience is set to that row's full amount instead of
        // the remainder.
        State().Exp = levels->Get(level + 1)->exp();
    }
}

// Runs whenever a snack is placed from the queue or made by a merge. It extends the unlocked
// levels first, then updates the record of the snack's quality.
void ShopComponent::UpdateMaxLevelElement(const std::shared_ptr<Element>& e) {
    AddUnlockElement(e);
    if (e->quality() == QualityType::Advance) {
        if (e->Level() > SuperSnackLevelRecord) {
            SuperSnackLevelRecord = e->Level();
            Dispatch(GameEvent::OnSuperElementMaxLevelUpdate, {e->Level()});
        }
        return;
    }
    auto store = GetCom<StoreComponent>();
    // Counts every top-level normal snack, not just the first, which is why it stands before the
    // record check that returns early.
    if (e->Level() == maxNormalSnackLevel) {
        TopSnackCountRecord = TopSnackCountRecord + 1;
        if (store) store->UpdateUnlockSnack();
    }
    if (e->Level() <= SnackLevelRecord) return;
    SnackLevelRecord = e->Level();
    // The money is paid only for a new record, so once per level. The record starts at 1, so a
    // level 1 snack earns nothing here.
    if (auto row = e->Vo()) State().AddMoney(static_cast<double>(row->SanckReward()));
    if (store) store->UpdateUnlockSnack();
    Dispatch(GameEvent::OnElementMaxLevelUpdate, {e->Level()});
    auto unlock = GetCom<UnLockComponent>();
    if (unlock && unlock->IsUnlock(vocabulary::UnlockType::ShopLevelUp)) {
        Dispatch(LanterMes::ShopCanLevelUP);
    }
    Dispatch(LanterMes::SnackLevelUp, {Text(e->Level())});
}

std::optional<std::pair<std::shared_ptr<Element>, std::shared_ptr<Element>>>
ShopComponent::FindCanMergeElement() {
    // Place order first, so that the stable sort keeps equal levels in place order.
    auto snacks = GetTableElements();
    // Sorting brings equal levels side by side, so comparing neighbours is enough, and the lowest
    // level that can merge is found first.
    std::stable_sort(snacks.begin(), snacks.end(),
                     [](const auto& a, const auto& b) { return a->Level() < b->Level(); });
    for (size_t i = 0; i + 1 < snacks.size(); ++i) {
        // Messages are off because this only probes; otherwise each refused pair would notify the
        // player.
        if (IsCanMerge(snacks[i], snacks[i + 1], false)) {
            return std::make_pair(snacks[i], snacks[i + 1]);
        }
    }
    return std::nullopt;
}

void ShopComponent::AutoMerge() {
    auto pair = FindCanMergeElement();
    if (!pair) return;
    // The earlier of the two in place order is the target, so the result stays in that place.
    MergeElement(pair->second, pair->first, false);
    Track("AutoMerge", {{"Level", pair->first->Level()}});
}

// ---- Shelves ----------------------------------------------------------------------------------

void ShopComponent::AddShelfSlot() {
    for (const auto& shelf : shelfes) {
        for (const auto& slot : shelf->shelfSlots) {
            if (slot->isLock) {
                slot->isLock = false;
                return;
            }
        }
    }
    const int pos = GetAvailableShelfPos();
    if (pos < 0) return;
    auto shelf = Shelf::Make(pos);
    shelf->shelfSlots[0]->isLock = false;
    shelfes.Add(shelf);
    Track("RegionUnlock", {{"Type", "Shelf"}, {"Count", static_cast<int>(shelfes.Count())}});
}

// Returns the lowest unused position, so a gap is filled before the row grows, or -1 when all are
// taken.
int ShopComponent::GetAvailableShelfPos() const {
    for (int pos = 0; pos <= Shelf::kSuperShelfPos; ++pos) {
        if (!GetShelfByPos(pos)) return pos;
    }
    return -1;
}

std::shared_ptr<Shelf> ShopComponent::GetShelfByPos(int pos) const {
    return shelfes.Find([pos](const auto& shelf) { return shelf->pos == pos; });
}

std::shared_ptr<Shelf> ShopComponent::FindShelfbyShelfSlot(
    const std::shared_ptr<ShelfSlot>& slot) const {
    if (!slot) return nullptr;
    return shelfes.Find([&](const auto& shelf) { return shelf->shelfSlots.Contains(slot); });
}

std::shared_ptr<ShelfSlot> ShopComponent::FindShelfSlotByElement(
    const std::shared_ptr<Element>& e) const {
    if (!e) return nullptr;
    for (const auto& shelf : shelfes) {
        for (const auto& slot : shelf->shelfSlots) {
            if (slot->element.Value() == e) return slot;
        }
    }
    return nullptr;
}

std::shared_ptr<ShelfSlot> ShopComponent::FindEmptyShelfSlot(QualityType type) const {
    for (const auto& shelf : shelfes) {
        if (shelf->quality() != type) continue;
        for (const auto& slot : shelf->shelfSlots) {
            if (!slot->isLock && !slot->element.Value()) return slot;
        }
    }
    return nullptr;
}

// Puts a table snack on a shelf of its own quality. It keeps its table place; the shelf place
// becomes a second reference to the same snack.
void ShopComponent::DropElementToShelf(const std::shared_ptr<Element>& element,
                                       const std::shared_ptr<ShelfSlot>& place) {
    if (!element || !place) return;
    auto buffs = GetCom<BuffComponent>();
    // An advanced snack needs the AdvanceShelf buff. Without it only the event goes out, carrying
    // both arguments, and the shop is unchanged.
    if (element->quality() == QualityType::Advance &&
        !(buffs && buffs->HasBuff(BuffType::AdvanceShelf))) {
        Dispatch(GameEvent::NoSuperShelfBuff, {element, place});
        return;
    }
    auto shelf = FindShelfbyShelfSlot(place);
    if (!shelf || shelf->quality() != element->quality()) return;
    // Only a snack on the table can go on display.
    if (!FindTableSlotByElement(element)) return;
    // A snack moved from one shelf place to another is taken off first. That empties the old place
    // and sets the state to Idle, which the next check requires; boxed snacks fail that check.
    if (FindShelfSlotByElement(element)) TakeOffElement(element);
    if (place->isLock || place->element.Value() || element->state() != State::Idle) return;
    element->SetState(State::Selling);
    place->element = element;
    UpdateCustomSpeed();
    Dispatch(GameEvent::OnShelfSlotUpdate, {place});
    if (element->Level() <= 5) Track("PutOnShelf", {{"Level", element->Level()}});
}

void ShopComponent::PutElementOnShelf(const std::shared_ptr<Element>& element) {
    if (!element) return;
    if (auto place = FindEmptyShelfSlot(element->quality())) DropElementToShelf(element, place);
}

void ShopComponent::TakeOffElement(const std::shared_ptr<Element>& element) {
    if (!element) return;
    // The state changes first, so the recalculation below no longer counts this snack.
    element->SetState(State::Idle);
    if (auto place = FindShelfSlotByElement(element)) {
        place->element = nullptr;
        Dispatch(GameEvent::OnShelfSlotUpdate, {place});
        UpdateCustomSpeed();
    }
}

// ---- Customers and earnings -------------------------------------------------------------------

void ShopComponent::UpdateCustomSpeed() {
    speedFactor = 0;
    for (const auto& element : GetSellingElements()) {
        if (auto row = element->Vo()) speedFactor += row->GuestReflash();
    }
}

void ShopComponent::UpdateCustomTimeSpeed() {
    auto buffs = GetCom<BuffComponent>();
    buffFactor = buffs ? buffs->GetValueByType(BuffType::SpeedMultiplied) : 0;
    buffFactorKnown = true;
}

void ShopComponent::UpdateCustomer(float d) {
    // The factor is first read on a tick and not in Init; after that the registered events keep it
    // up to date.
    if (!buffFactorKnown) UpdateCustomTimeSpeed();
    // With nothing on display the timer pauses but keeps its value, so the wait continues from
    // there when a snack is put out.
    if (speedFactor <= 0) return;
    auto store = GetCom<StoreComponent>();
    auto info = store ? store->CurrentInfo() : nullptr;
    const float charm = info ? info->CharmRate() : 0;
    // Snack rates and the speed buff are added to a base of 1, then charm multiplies the result.
    // Rates of 0.5, a buff of 1 and a charm of 0.2 give 2.5 * 1.2 = 3 per second, so a threshold
    // of 12 is reached in 4 seconds.
    timer += (speedFactor + buffFactor + 1) * d * (charm + 1);
    if (timer >= Tables::Basic().DefaultCustomerSpeed()) {
        timer = 0;
        Dispatch(GameEvent::OnAddCustomer);
    }
}

// Pays for the goods a customer carries. Empty entries and snacks without a row are skipped and
// add nothing.
void ShopComponent::CheckOut(const Customer& customer) {
    auto buffs = GetCom<BuffComponent>();
    const double e = buffs ? buffs->GetValueByType(BuffType::EarningsMultiplied) : 0;
    double sum = 0;
    bool advance = false;
    for (const auto& snack : customer.goods) {
        auto row = snack ? snack->Vo() : nullptr;
        if (!row) continue;
        sum += row->sanckEarning();
        advance = advance || snack->quality() == QualityType::Advance;
    }
    // One advanced snack is enough for the draw, and it doubles the whole bill. Without one no
    // random number is drawn. Goods worth 50 with an earnings buff of 1 give 100, or 200 when
    // doubled.
    const int m =
        advance && engine::Runtime::Current().Rng().Value() >= 1 - kAdvanceDoubleChance ? 2 : 1;
    const double amount = sum * (e + 1) * m;
    // Written as a negation so that an amount that is not a number is refused along with zero and
    // negative ones.
    if (!(amount > 0)) return;
    DaliyEarning = DaliyEarning + amount;
    State().AddMoney(amount);
    Dispatch(vocabulary::GameStateEvent::OnEarnMoney, {amount, m == 2});
}

void ShopComponent::OnDayStart() { DaliyEarning = 0.0; }

// Estimates money per second as if every customer bought one of each listed snack. The doubling
// for advanced snacks is not included. Buffs and charm are read afresh, so the result does not
// depend on the cached factors.
double ShopComponent::GetEarningSpeed(const std::vector<std::shared_ptr<Element>>& snacks) {
    if (snacks.empty()) return 0;
    auto buffs = GetCom<BuffComponent>();
    const double e = buffs ? buffs->GetValueByType(BuffType::EarningsMultiplied) : 0;
    const double s = buffs ? buffs->GetValueByType(BuffType::SpeedMultiplied) : 0;
    auto store = GetCom<StoreComponent>();
    auto info = store ? store->CurrentInfo() : nullptr;
    const double charm = info ? info->CharmRate() : 0;
    double earning = 0, reflash = 0;
    for (const auto& snack : snacks) {
        if (auto row = snack->Vo()) {
            earning += row->sanckEarning();
            reflash += row->GuestReflash();
        }
    }
    const double perCustomer = earning * (e + 1);
    // This is the formula of UpdateCustomer solved for the seconds between customers. With a
    // threshold of 10, rates summing to 1 and no bonuses it is 10 / 2 = 5, so goods worth 30 earn
    // 6 per second.
    const double between =
        Tables::Basic().DefaultCustomerSpeed() / ((s + 1 + reflash) * (charm + 1));
    return between > 0 ? perCustomer / between : 0;
}

double ShopComponent::GetCurrentEarningPreSecond() { return GetEarningSpeed(GetSellingElements()); }

// Takes table snacks of any state, not just those on display, and keeps the highest levels up to
// the number of shelf places.
double ShopComponent::GetOffLineEarningSpeed() {
    size_t places = 0;
    for (const auto& shelf : shelfes) places += shelf->shelfSlots.Count();
    auto snacks = GetTableElements();
    std::stable_sort(snacks.begin(), snacks.end(),
                     [](const auto& a, const auto& b) { return a->Level() > b->Level(); });
    if (snacks.size() > places) snacks.resize(places);
    double v = GetEarningSpeed(snacks);
    if (State().Vip) v *= 1.2;
    // The offline rate scales the result last: 10 per second becomes 12 for a VIP, and 6 with a
    // rate of 0.5.
    return v * Tables::Basic().OfflineRevenue();
}

// Refers to the total inside StateModel, so a caller who needs a fixed value has to copy it.
const engine::BigInt& ShopComponent::TotleEarning() const { return State().TotleMoney.Value(); }

}  // namespace shop
