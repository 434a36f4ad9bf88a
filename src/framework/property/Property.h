// Observable values for the model. Property<T> holds one value and reports each change;
// CollectionProperty<T> holds a list without duplicates and reports additions, removals and
// clearing. Both are saved with their owner ("Value", "datas"); filters and subscribers are not.
#pragma once

#include "framework/property/Event.h"
#include "framework/save/Archive.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <fmt/format.h>

namespace framework {

namespace detail {
// Lets SameValue pick the shared pointer rule at compile time.
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

// The name of an enumeration value when its enumeration is described, else its number.
std::string EnumText(std::type_index type, int64_t value);

// T's own equality; two NaNs are equal, and a stored null differs from every new value.
template <class T>
bool SameValue(const T& stored, const T& incoming) {
    // Pointers are compared by address, not by content. Setting null over null counts as a change
    // and raises the events.
    if constexpr (IsShared<T>::value) {
        return stored && stored == incoming;
    } else if constexpr (std::is_floating_point_v<T>) {
        // Without the NaN case, storing NaN again would report a change each time, since NaN never
        // equals itself.
        return stored == incoming || (std::isnan(stored) && std::isnan(incoming));
    } else {
        return stored == incoming;
    }
}
}  // namespace detail

// Reads pass through Getter and writes through Setter, when these are set. The public _value
// bypasses both and raises nothing, which is what loading relies on.
template <class T>
class Property {
public:
    Property() = default;
    // Starts with the value as given: no Setter runs and no event is raised.
    explicit Property(T value) { _value = std::move(value); }

    const T& Value() const {
        if (Getter) {
            // The filtered value needs storage that outlives the call, because a reference is
            // returned. The next read overwrites it, so a caller that wants to keep the value must
            // copy it.
            getterResult_ = Getter(_value);
            return getterResult_;
        }
        return _value;
    }
    void SetValue(T v) {
        // The Getter's result is stored, not just compared, so even a call that returns at the
        // next line can alter _value.
        if (Getter) _value = Getter(_value);
        // The comparison sees the incoming value before Setter. With a Setter that caps at 10 and
        // 10 stored, SetValue(12) passes this test, stores 10 and raises both events with 10.
        if (detail::SameValue(_value, v)) return;
        T old = _value;
        if (Setter) v = Setter(v);
        _value = std::move(v);
        // Both events come after the store, so a handler that reads the property sees the new
        // value. If a handler here sets the property again, OnChange below passes on the newer
        // value, as it is handed _value by reference.
        OnValueChange(old, _value);
        OnChange(_value);
    }
    Property& operator=(T v) {
        SetValue(std::move(v));
        return *this;
    }
    operator const T&() const { return Value(); }  // NOLINT: reads as its value

    // The value as text: digits, "True" or "False", an enumeration value's name.
    std::string ToString() const {
        const T& v = Value();
        // The bool case must precede the arithmetic one, because bool is arithmetic too and would
        // not print as "True" or "False".
        if constexpr (std::is_same_v<T, bool>) {
            return v ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<T>) {
            return fmt::format("{}", v);
        } else if constexpr (std::is_enum_v<T>) {
            return detail::EnumText(typeid(T), static_cast<int64_t>(v));
        } else if constexpr (requires { v.ToString(); }) {
            return v.ToString();
        } else {
            // A type with no text form gives an empty string rather than a compile error.
            return {};
        }
    }

    std::function<T(const T&)> Setter;
    std::function<T(const T&)> Getter;
    Event<const T&, const T&> OnValueChange;
    Event<const T&> OnChange;

    // The stored value, as saved and restored (no filter, no event).
    T _value{};

private:
    mutable T getterResult_{};
};

// Add keeps the entries unique by T's ==, through a linear search. The vector is public, and
// writing to it directly skips both that check and the events.
template <class T>
class CollectionProperty {
public:
    const T& operator[](size_t index) const {
        if (index >= datas.size()) throw std::out_of_range("CollectionProperty index");
        return datas[index];
    }
    size_t Count() const { return datas.size(); }
    bool IsReadOnly() const { return false; }
    template <class F>
    T Find(F&& match) const {
        for (const auto& item : datas) {
            if (match(item)) return item;
        }
        // No match gives a default T, which for numbers looks the same as a found 0; use Contains
        // where that matters.
        return T{};
    }
    bool Contains(const T& item) const {
        return std::find(datas.begin(), datas.end(), item) != datas.end();
    }
    void Add(const T& item) {
        // A duplicate is dropped without an event.
        if (Contains(item)) return;
        datas.push_back(item);
        OnAddItem(item);
    }
    bool Remove(const T& item) {
        auto it = std::find(datas.begin(), datas.end(), item);
        if (it == datas.end()) return false;
        // Copied before the erase, because item may refer to the very element being removed, and
        // the handlers still need its value.
        T removed = *it;
        datas.erase(it);
        OnRemoveItem(removed);
        return true;
    }
    void Clear() {
        datas.clear();
        // Raised for an already empty list as well; OnRemoveItem is not raised for the cleared
        // items.
        OnClear();
    }
    auto begin() const { return datas.begin(); }
    auto end() const { return datas.end(); }

    Event<const T&> OnAddItem;
    Event<const T&> OnRemoveItem;
    Event<> OnClear;

    std::vector<T> datas;
};

// A light observable value that is not saved. The untyped form raises only when asked.
class EventProperty {
public:
    EventProperty() = default;
    explicit EventProperty(std::any value) : value_(std::move(value)) {}
    virtual ~EventProperty() = default;
    const std::any& Value() const { return value_; }
    void ValueChange() { OnValueChange(value_); }
    Event<const std::any&> OnValueChange;

protected:
    std::any value_;
};

// Value, ValueChange and OnValueChange hide the untyped members of the same names. SetValue raises
// the typed event only, so subscribers of the base's event are not called by it.
template <class T>
class EventPropertyOf : public EventProperty {
public:
    explicit EventPropertyOf(T value = T{}) : EventProperty(value) {}
    T Value() const { return value_.has_value() ? std::any_cast<T>(value_) : T{}; }
    void SetValue(T value) {
        if (value_.has_value() && detail::SameValue(std::any_cast<T>(value_), value)) return;
        value_ = value;
        ValueChange();
    }
    // Handlers receive a reference to a temporary copy that ends with this call, so they must not
    // keep it.
    void ValueChange() { OnValueChange(Value()); }
    Event<const T&> OnValueChange;
};

}  // namespace framework

namespace engine {

template <class T>
struct Archived<framework::Property<T>> : ArchivedIo<framework::Property<T>> {
    static nrbf::Value Write(framework::SaveWriter& writer, const framework::Property<T>& m) {
        auto record = writer.NewRecord("Property`1");
        nrbf::Value value = Archived<T>::Write(writer, m._value);
        // A null value is left out of the record; Read then finds no "Value" and leaves the target
        // as it was.
        if (!value.IsNull()) record->Add("Value", std::move(value));
        return record;
    }
    static void Read(framework::SaveReader& reader, const nrbf::Value& value,
                     framework::Property<T>& m) {
        auto record = value.AsObject();
        if (!record) detail::SaveMismatch("a property");
        if (const nrbf::Value* stored = record->Find("Value")) {
            // Goes straight into _value, so loading runs no Setter and wakes no subscriber.
            Archived<T>::Read(reader, *stored, m._value);
        }
    }
};

template <class T>
struct Archived<framework::CollectionProperty<T>> : ArchivedIo<framework::CollectionProperty<T>> {
    static nrbf::Value Write(framework::SaveWriter& writer,
                             const framework::CollectionProperty<T>& m) {
        auto record = writer.NewRecord("CollectionProperty`1");
        record->Add("datas", Archived<std::vector<T>>::Write(writer, m.datas));
        return record;
    }
    static void Read(framework::SaveReader& reader, const nrbf::Value& value,
                     framework::CollectionProperty<T>& m) {
        auto record = value.AsObject();
        if (!record) detail::SaveMismatch("a collection");
        if (const nrbf::Value* stored = record->Find("datas")) {
            // Fills the vector directly: no OnAddItem is raised, and duplicates in the record are
            // not filtered out.
            Archived<std::vector<T>>::Read(reader, *stored, m.datas);
        }
    }
};

}  // namespace engine
