// All described classes and enumerations of one run. Each folder of the game has one function
// that adds its types here, in order; nothing registers itself from a static initialiser.
#pragma once

#include "engine/scene/Component.h"
#include "engine/types/Type.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

// Each entry is owned once, by a vector, and two indexes point at it, one by C++ type and one by
// name. Nothing here removes an entry, so a pointer from a lookup lasts as long as the registry.
class TypeRegistry {
public:
    // Adds T under name and runs T::Describe when T has one. Adding a class twice is an error.
    template <class T>
    TypeInfo& Add(std::string name);

    // Has to run before a class that listens for keys of E is described, since Listen and
    // ListenAll throw for an unknown enumeration. The values may come in any order.
    template <class E>
    const EnumInfo& AddEnum(std::string name,
                            std::initializer_list<std::pair<const char*, E>> values,
                            bool eventTag = false);

    template <class T>
    const TypeInfo* Find() const {
        auto it = byId_.find(typeid(T));
        return it == byId_.end() ? nullptr : it->second;
    }
    // For types that must be there: throws where Find would return null. Type::Base relies on this
    // to refuse an unregistered base.
    template <class T>
    const TypeInfo& Get() const {
        if (const TypeInfo* info = Find<T>()) return *info;
        throw std::logic_error(std::string("type not registered: ") + typeid(T).name());
    }
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index id) const;
    // The registered class of an object: its own, or the nearest described base of its class.
    const TypeInfo* TypeOf(const Object& object) const;

    template <class E>
    const EnumInfo* FindEnum() const {
        auto it = enumsById_.find(typeid(E));
        return it == enumsById_.end() ? nullptr : it->second;
    }
    const EnumInfo* FindEnum(std::string_view name) const;
    const EnumInfo* FindEnum(std::type_index id) const;

    // Every class, in the order added.
    const std::vector<std::unique_ptr<TypeInfo>>& Types() const { return types_; }
    // Every class other than base that derives from it, in the order added.
    std::vector<const TypeInfo*> SubTypesOf(const TypeInfo& base) const;

private:
    TypeInfo& Insert(std::string name, std::type_index id);

    // Holding unique_ptr keeps the entries in place when the vector grows; the raw pointers in the
    // indexes and in TypeInfo::base depend on that.
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::type_index, TypeInfo*> byId_;
    // The transparent comparison lets a string_view be looked up without building a std::string.
    std::map<std::string, TypeInfo*, std::less<>> byName_;
    std::vector<std::unique_ptr<EnumInfo>> enums_;
    std::unordered_map<std::type_index, EnumInfo*> enumsById_;
    std::map<std::string, EnumInfo*, std::less<>> enumsByName_;
};

namespace detail {
// A class without a suitable Describe can still be registered; Add then skips the description
// step.
template <class T>
concept Describable = requires(Type<T>& type) {
    T::Describe(type);
};
}  // namespace detail

// The entry is already indexed when Describe runs, so a description can look up its own class.
// Bases and enumerations that it names must have been added earlier.
template <class T>
TypeInfo& TypeRegistry::Add(std::string name) {
    TypeInfo& info = Insert(std::move(name), typeid(T));
    info.isObject = std::is_base_of_v<Object, T>;
    info.isComponent = std::is_base_of_v<Component, T>;
    if constexpr (std::is_base_of_v<Component, T>) info.hooks = HooksOf<T>();
    // Abstract classes and those without a default constructor get no factory: they can be found
    // and described, but not made from their entry.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        if constexpr (std::is_base_of_v<Object, T>) {
            info.create = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
            info.createShared = [] { return std::shared_ptr<Object>(std::make_shared<T>()); };
        } else {
            // The shared_ptr<void> keeps the deleter of the T it was made from, so the value is
            // destroyed properly although its type is erased.
            info.createValue = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
        }
    }
    if constexpr (detail::Describable<T>) {
        Type<T> type(*this, info);
        T::Describe(type);
    }
    return info;
}

template <class E>
const EnumInfo& TypeRegistry::AddEnum(std::string name,
                                      std::initializer_list<std::pair<const char*, E>> values,
                                      bool eventTag) {
    if (enumsById_.count(typeid(E)) || enumsByName_.count(name)) {
        throw std::logic_error("enumeration registered twice: " + name);
    }
    auto info = std::make_unique<EnumInfo>();
    info->name = name;
    info->id = typeid(E);
    info->eventTag = eventTag;
    for (auto& [valueName, value] : values) {
        // Listen casts its key the same way, so the number in an event key matches the one stored
        // here.
        info->values.emplace_back(valueName, static_cast<int64_t>(value));
    }
    // Stable, so names that share a value keep their listing order. A=1, B=0, C=1 becomes B, A, C,
    // and NameOf(1) gives A.
    std::stable_sort(info->values.begin(), info->values.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    EnumInfo& raw = *info;
    enumsById_[typeid(E)] = &raw;
    enumsByName_[name] = &raw;
    enums_.push_back(std::move(info));
    return raw;
}

template <class T>
template <class B>
Type<T>& Type<T>::Base() {
    static_assert(std::is_base_of_v<B, T>);
    // Get throws if B has not been added, so base classes are registered before derived ones.
    // There is a single base link; a second call would replace the first.
    info_.base = &registry_.template Get<B>();
    return *this;
}

// Records a handler for one key, made of the enumeration's entry and the number of the value. The
// method is wrapped by MakeInvoker, so the list can hold handlers of differing signatures.
template <class T>
template <class E, class M>
requires std::is_enum_v<E> Type<T>
&Type<T>::Listen(E key, M method, int priority) {
    const EnumInfo* type = registry_.template FindEnum<E>();
    if (!type) throw std::logic_error("listening to an unregistered enumeration");
    info_.listens.push_back(ListenInfo{EventKey{type, static_cast<int64_t>(key), {}}, nullptr,
                                       priority, "", detail::MakeInvoker<T>(method)});
    return *this;
}

// Records a handler for every key of E. The event key stays default and the enumeration goes in
// the next member, which Listen leaves null, so the two sorts of entry can be told apart.
template <class T>
template <class E, class M>
Type<T>& Type<T>::ListenAll(M method, int priority) {
    const EnumInfo* type = registry_.template FindEnum<E>();
    if (!type) throw std::logic_error("listening to an unregistered enumeration");
    info_.listens.push_back(
        ListenInfo{EventKey{}, type, priority, "", detail::MakeInvoker<T>(method)});
    return *this;
}

}  // namespace engine
