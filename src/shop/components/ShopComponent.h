// The heart of the shop: the merge table, the shelves, the queue of snacks waiting for a table
// place, the records of the best snacks made, merging and experience, and the customer timer with
// the checkout. Its tick runs the free box, the queue, box opening and customers, in that order.
#pragma once

#include "shop/model/Element.h"

#include "framework/model/Entity.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace shop {

class StateModel;

// The table holds each snack in play, and a shelf place only points to one that also has a table
// place. A snack on display therefore still takes up table space, and removing it means clearing
// both.
class ShopComponent : public framework::EntityComponent {
public:
    // AddTableSlot enforces this for grants and gifts alike, so positions go up to 14.
    static constexpr int kMaxTableSlots = 15;
    // CheckOut compares a random value with 1 minus this, here 0.8, so a larger number makes
    // doubling more frequent.
    static constexpr float kAdvanceDoubleChance = 0.2f;

    static void Describe(engine::Type<ShopComponent>& type);

    void Init(framework::Entity* parent) override;
    void Update(float deltaTime) override;

    // Table.
    void AddTableSlot();
    std::shared_ptr<TableSlot> FindEmptyTableSlot() const;
    std::shared_ptr<Element> AddElementToQueue(std::shared_ptr<Element> element);
    void AddElementOnTable(const std::shared_ptr<Element>& element,
                           const std::shared_ptr<TableSlot>& slot);
    void ClickTableElement(const std::shared_ptr<Element>& element);
    void DropElementToTableSlot(const std::shared_ptr<Element>& element,
                                const std::shared_ptr<TableSlot>& tableSlot);
    void DeleteElement(const std::shared_ptr<Element>& element);

    std::shared_ptr<TableSlot> GetTableSolt(int pos) const { return GetTableSlotByPos(pos); }
    std::shared_ptr<TableSlot> GetTableSlotByPos(int pos) const;
    std::shared_ptr<TableSlot> FindTableSlotByElement(const std::shared_ptr<Element>& e) const;
    std::vector<std::shared_ptr<Element>> GetTableElements() const;
    std::vector<std::shared_ptr<Element>> GetSellingElements() const;
    // Compares levels only, so snacks of both qualities and in any state are counted.
    int GetElementCountByLevel(int level) const;
    void AddUnlockElement(const std::shared_ptr<Element>& element);
    bool IsUnlock(int id) const;
    std::vector<int> GetUnlockElements() const;

    // Merging, experience and records.
    bool IsCanMerge(const std::shared_ptr<Element>& e1, const std::shared_ptr<Element>& e2,
                    bool isShowMsg);
    void MergeElement(const std::shared_ptr<Element>& dragItem,
                      const std::shared_ptr<Element>& targetItem, bool isShowMsg);
    void AddExp(double value);
    void UpdateMaxLevelElement(const std::shared_ptr<Element>& element);
    // Reads the limits that Init collects from the snack table, so it is meaningful only after
    // Init.
    bool IsMaxLevel(const std::shared_ptr<Element>& element) const;
    void RemoveEle(const std::shared_ptr<Element>& element);
    std::optional<std::pair<std::shared_ptr<Element>, std::shared_ptr<Element>>>
    FindCanMergeElement();
    void AutoMerge();

    // Shelves.
    void AddShelfSlot();
    int GetAvailableShelfPos() const;
    std::shared_ptr<Shelf> GetShelfByPos(int pos) const;
    std::shared_ptr<Shelf> FindShelfbyShelfSlot(const std::shared_ptr<ShelfSlot>& slot) const;
    std::shared_ptr<ShelfSlot> FindShelfSlotByElement(const std::shared_ptr<Element>& e) const;
    // Skips locked places and shelves of the other quality; null means there is no room.
    std::shared_ptr<ShelfSlot> FindEmptyShelfSlot(vocabulary::QualityType type) const;
    void DropElementToShelf(const std::shared_ptr<Element>& element,
                            const std::shared_ptr<ShelfSlot>& shelfSlot);
    void PutElementOnShelf(const std::shared_ptr<Element>& element);
    void TakeOffElement(const std::shared_ptr<Element>& element);

    // Customers and earnings.
    void UpdateCustomer(float d);
    // Does not touch the table or the shelves: snacks that are sold stay on display and go on
    // earning.
    void CheckOut(const Customer& customer);
    void OnDayStart();
    void UpdateCustomSpeed();
    void UpdateCustomTimeSpeed();
    double GetEarningSpeed(const std::vector<std::shared_ptr<Element>>& snacks);
    double GetCurrentEarningPreSecond();
    double GetOffLineEarningSpeed();

    const engine::BigInt& TotleEarning() const;
    float BoxTimer() const { return boxTimer; }

    // Highest normal level reached so far. It never falls when snacks are merged or deleted, and
    // it also selects the row that sets the level of free boxes.
    framework::Property<int> SnackLevelRecord{1};
    // Kept apart from the normal record, because the two qualities have separate level scales and
    // limits.
    framework::Property<int> SuperSnackLevelRecord{1};
    framework::Property<int> TopSnackCountRecord{0};
    // Each place's pos matches its index, because places are appended with the current count as
    // position.
    framework::CollectionProperty<std::shared_ptr<TableSlot>> tableSlots;
    // Stored in the order of creation, with the super shelf possibly first, so look a shelf up by
    // its pos and not by its index.
    framework::CollectionProperty<std::shared_ptr<Shelf>> shelfes;
    // First in, first out.
    std::vector<std::shared_ptr<Element>> queue;
    framework::Property<int> EnergyCount{0};
    // Grows with each checkout and returns to zero when OnDayStart runs. Other income, such as the
    // money for a new record, is not included.
    framework::Property<double> DaliyEarning{0};
    // Every snack level that has ever been on the table, ascending.
    std::vector<int> unLockElements;

private:
    void InitSlot();
    void UpdateBoxReward(float d);
    void UpdateTableSlot();
    void UpdatElement(float d);
    StateModel& State() const;

    // Seconds until the next free box; zero or below means one is due and waiting for a table
    // place.
    float boxTimer = 0;
    std::shared_ptr<StateModel> stateModel;
    int maxNormalSnackLevel = 0;
    int maxSuperSnackLevel = 0;
    // Progress towards the next customer in weighted seconds, so it runs faster than real time
    // when there are bonuses.
    float timer = 0;
    // Sum of the rates of all snacks on display; zero stops new customers altogether, whatever the
    // buffs are.
    float speedFactor = 0;
    float buffFactor = 0;
    // Tells a buff value of zero that was read from one that has not been read yet.
    bool buffFactorKnown = false;
};

}  // namespace shop
