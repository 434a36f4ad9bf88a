/*
 * Registers the saved fields of the floor records and looks up config rows on demand. An Element
 * holds its level and state twice, as plain fields that are saved and as trigger properties; the
 * setters write both, and OnDeSerialized copies the loaded fields into the triggers. SetState also
 * sets the timer, so Make goes through it.
 */
#include "shop/model/Element.h"

#include "framework/save/Archive.h"

#include "shop/Tables.h"

#include <algorithm>

namespace shop {

void Element::Describe(engine::Type<Element>& type) {
    type.Base<framework::SerializableObject>();
    type.Serialize("Level", &Element::level);
    type.Serialize("state", &Element::_state);
    type.Serialize("Timer", &Element::timer);
    type.Serialize("SourceType", &Element::source);
}

std::shared_ptr<Element> Element::Make(int level, State state, SourceType source) {
    auto made = std::make_shared<Element>();
    // Has to come before SetState, because the Selling timer is read from the row of the current
    // level.
    made->SetLevel(level);
    made->source = source;
    // A new record starts Selling; any other state goes through SetState so its timer is set.
    made->_state = state == State::Selling ? State::Idle : State::Selling;
    // SetState returns early on an unchanged state, which is why _state was first given a
    // different one; otherwise a new Selling snack would keep timer 0.
    made->SetState(state);
    return made;
}

void Element::SetLevel(int value) {
    // The timer is left alone: a snack that changes level while selling keeps its remaining time.
    level = value;
    levelTrigger.SetValue(value);
}

void Element::SetState(State value) {
    if (value == _state) return;
    _state = value;
    // The trigger is set before the timer, so a listener that runs inside SetValue still reads the
    // old timer.
    stateTrigger.SetValue(value);
    switch (value) {
        case State::Selling: {
            auto row = Vo();
            timer = row ? row->GuestReflash() : 0;
            break;
        }
        case State::Boxing:
            timer = Tables::Basic().BoxOpenTime();
            break;
        case State::Idle:
            timer = 0;
            break;
    }
}

std::shared_ptr<GameConfig::ElemtValue> Element::Vo() const {
    // The cached row is used only while its id equals the level, so SetLevel need not clear it. A
    // missing row is looked up again on each call.
    if (vo && vo->id() == level) return vo;
    vo = Tables::Row<GameConfig::ElemtValueCfg>(level);
    return vo;
}

vocabulary::QualityType Element::quality() const {
    auto row = Vo();
    return static_cast<vocabulary::QualityType>(row ? row->QualityType() : 0);
}

void Element::OnDeSerialized() {
    // Assigns the stored values directly instead of calling SetValue, so loading is not handled as
    // a change.
    levelTrigger._value = level;
    stateTrigger._value = _state;
}

void TableSlot::Describe(engine::Type<TableSlot>& type) {
    type.Base<framework::SerializableObject>();
    type.Serialize("pos", &TableSlot::pos);
    type.Serialize("element", &TableSlot::element);
}

void ShelfSlot::Describe(engine::Type<ShelfSlot>& type) {
    type.Base<framework::SerializableObject>();
    type.Serialize("element", &ShelfSlot::element);
    type.Serialize("isLock", &ShelfSlot::isLock);
}

void Shelf::Describe(engine::Type<Shelf>& type) {
    type.Base<framework::SerializableObject>();
    type.Serialize("pos", &Shelf::pos);
    type.Serialize("shelfSlots", &Shelf::shelfSlots);
}

std::shared_ptr<Shelf> Shelf::Make(int pos) {
    auto shelf = std::make_shared<Shelf>();
    shelf->pos = pos;
    // ShopProblems reports a shelf with any other number of places, so the two must change
    // together.
    for (int i = 0; i < 2; ++i) {
        auto slot = std::make_shared<ShelfSlot>();
        shelf->shelfSlots.Add(slot);
    }
    return shelf;
}

void Customer::Describe(engine::Type<Customer>& type) {
    type.Base<framework::SerializableObject>();
    type.Serialize("posX", &Customer::x);
    type.Serialize("posY", &Customer::y);
    type.Serialize("posZ", &Customer::z);
    type.Serialize("posIndex", &Customer::nextIndex);
    type.Serialize("actorId", &Customer::actorId);
    type.Serialize("blasketId", &Customer::blasketId);
}

std::shared_ptr<GameConfig::GuestVaule> Customer::Vo() const {
    if (vo && vo->id() == actorId) return vo;
    vo = Tables::Row<GameConfig::GuestVauleCfg>(actorId);
    return vo;
}

void Customer::Collect(const std::shared_ptr<Element>& element) {
    // Compares objects, not levels: two snacks of level 3 both count, the same snack offered twice
    // counts once.
    if (!element || std::find(goods.begin(), goods.end(), element) != goods.end()) return;
    goods.push_back(element);
}

}  // namespace shop
