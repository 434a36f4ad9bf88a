// The small records of the shop floor: a snack (Element), a place on the merge table (TableSlot),
// a shelf with its two places (Shelf, ShelfSlot) and a walking customer (Customer). One Element
// object sits in exactly one table place while it exists and, while it sells, in one shelf place
// too; the save keeps that identity.
#pragma once

#include "framework/config/Rows.h"
#include "framework/property/Property.h"
#include "framework/save/SerializableObject.h"
#include "vocabulary/Enums.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace shop {

class Element : public framework::SerializableObject {
public:
    enum class State { Selling = 0, Idle = 1, Boxing = 2 };
    enum class SourceType { Normal = 0, Buy = 1, Reward = 2 };

    static void Describe(engine::Type<Element>& type);
    // A snack of a level in a state (its timer set as for that state).
    static std::shared_ptr<Element> Make(int level, State state, SourceType source);

    int Level() const { return level; }
    void SetLevel(int value);
    State state() const { return _state; }
    // A new state sets the timer: the row's GuestReflash while selling, the box opening time while
    // boxed, 0 when idle. Setting the state it has changes nothing.
    void SetState(State value);
    double Timer() const { return timer; }
    void SetTimer(double value) { timer = value; }
    SourceType sourceType() const { return source; }
    void SetSourceType(SourceType value) { source = value; }

    // The snack's row; nullptr when the level has none.
    std::shared_ptr<GameConfig::ElemtValue> Vo() const;
    vocabulary::QualityType quality() const;

    void OnDeSerialized() override;

    framework::Property<int> levelTrigger;
    framework::Property<State> stateTrigger;

private:
    int level = 0;
    State _state = State::Selling;
    double timer = 0;
    SourceType source = SourceType::Normal;
    mutable std::shared_ptr<GameConfig::ElemtValue> vo;
};

class TableSlot : public framework::SerializableObject {
public:
    static void Describe(engine::Type<TableSlot>& type);

    int pos = 0;
    framework::Property<std::shared_ptr<Element>> element;
};

class ShelfSlot : public framework::SerializableObject {
public:
    static void Describe(engine::Type<ShelfSlot>& type);

    framework::Property<std::shared_ptr<Element>> element;
    framework::Property<bool> isLock{true};
};

class Shelf : public framework::SerializableObject {
public:
    static constexpr int kSuperShelfPos = 5;

    static void Describe(engine::Type<Shelf>& type);
    // A new shelf with two new, locked places.
    static std::shared_ptr<Shelf> Make(int pos);

    // The super shelf shows only advance snacks, the others only normal ones.
    vocabulary::QualityType quality() const {
        return pos == kSuperShelfPos ? vocabulary::QualityType::Advance
                                     : vocabulary::QualityType::Normal;
    }

    int pos = 0;
    framework::CollectionProperty<std::shared_ptr<ShelfSlot>> shelfSlots;
};

// The data of one walking customer; it lives with its walker and is never saved.
class Customer : public framework::SerializableObject {
public:
    static void Describe(engine::Type<Customer>& type);

    std::shared_ptr<GameConfig::GuestVaule> Vo() const;
    glm::vec3 Pos() const { return {x, y, z}; }
    void SetPos(glm::vec3 p) {
        x = p.x;
        y = p.y;
        z = p.z;
    }

    float moveSpeed = 1;
    // Each collected snack counts once, in the order collected.
    std::vector<std::shared_ptr<Element>> goods;
    void Collect(const std::shared_ptr<Element>& element);
    float x = 0, y = 0, z = 0;
    int nextIndex = 0;
    int actorId = 1;
    int blasketId = 0;
    float animSpeed = 1;

private:
    mutable std::shared_ptr<GameConfig::GuestVaule> vo;
};

}  // namespace shop
