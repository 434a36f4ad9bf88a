// What a member's C++ type is, as far as a converter needs to know it without templates: a
// number, a text, an enumeration, a list, a map, an optional or shared value, or a described class.
// One immutable description exists per C++ type, made from the type alone; member entries of a
// class description (Field, Serialize, Property) point at it. Kinds that hold other values point
// at their descriptions in turn, so a converter can walk any value from its address.
#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

enum class ValueKind {
    Opaque,  // nothing a converter can read or write
    Bool,
    Int8,
    UInt8,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Float,
    Double,
    Char,
    String,
    Enum,
    List,
    Map,
    Optional,  // std::optional: may hold nothing
    Shared,    // std::shared_ptr: may hold nothing
    Class,     // a class whose members its TypeInfo lists
};

struct ValueType {
    ValueKind kind = ValueKind::Opaque;
    std::type_index id = typeid(void);
    std::string name;
    // A new default value; null when the type cannot be made.
    std::function<std::shared_ptr<void>()> create;
    // Sets a value back to its default; null when it cannot be assigned.
    void (*clear)(void* value) = nullptr;

    // Enum: the number of a value and the value of a number.
    int64_t (*toNumber)(const void* value) = nullptr;
    void (*fromNumber)(void* value, int64_t number) = nullptr;
    const ValueType* underlying = nullptr;

    // List: elements in order; push moves the element at item to the end.
    const ValueType* element = nullptr;
    std::function<void(const void* list, const std::function<void(const void*)>& visit)> forEach;
    std::function<void(void* list, void* item)> push;
    // Map: key and value types; pairs in the map's order; false when the key is there already.
    const ValueType* key = nullptr;
    std::function<void(const void* map,
                       const std::function<void(const void* key, const void* value)>& visit)>
        forEachPair;
    std::function<bool(void* map, const void* key, const void* value)> insert;

    // Optional and Shared: the held value or nullptr; a new default value held and returned;
    // nothing held.
    const void* (*target)(const void* value) = nullptr;
    void* (*emplace)(void* value) = nullptr;
    void (*reset)(void* value) = nullptr;

    // Class: the pointer that the class's description works with (SelfOf), and for classes
    // derived from Object the object, so that its registered class can be found.
    void* (*self)(void* value) = nullptr;
    const Object* (*asObject)(const void* value) = nullptr;

    // A converting constructor from one of the plain kinds (Bool, Int32, Int64, UInt64, Float,
    // Double, String), the nearest thing to an implicit conversion operator.
    bool (*convertFrom)(ValueKind from, const void* source, void* value) = nullptr;
};

template <class M>
const ValueType& ValueTypeOf();

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class X, class A>
struct IsVector<std::vector<X, A>> : std::true_type {
    using Element = X;
};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {
    using Key = K;
    using Value = V;
};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {
    using Key = K;
    using Value = V;
};
template <class T>
struct IsOptional : std::false_type {};
template <class X>
struct IsOptional<std::optional<X>> : std::true_type {
    using Element = X;
};
template <class T>
struct IsShared : std::false_type {};
template <class X>
struct IsShared<std::shared_ptr<X>> : std::true_type {
    using Element = X;
};

template <class M>
constexpr ValueKind ScalarKind() {
    if constexpr (std::is_same_v<M, bool>)
        return ValueKind::Bool;
    else if constexpr (std::is_same_v<M, char> || std::is_same_v<M, char16_t>)
        return ValueKind::Char;
    else if constexpr (std::is_integral_v<M> && std::is_signed_v<M> && sizeof(M) == 1)
        return ValueKind::Int8;
    else if constexpr (std::is_integral_v<M> && sizeof(M) == 1)
        return ValueKind::UInt8;
    else if constexpr (std::is_integral_v<M> && std::is_signed_v<M> && sizeof(M) == 2)
        return ValueKind::Int16;
    else if constexpr (std::is_integral_v<M> && sizeof(M) == 2)
        return ValueKind::UInt16;
    else if constexpr (std::is_integral_v<M> && std::is_signed_v<M> && sizeof(M) == 4)
        return ValueKind::Int32;
    else if constexpr (std::is_integral_v<M> && sizeof(M) == 4)
        return ValueKind::UInt32;
    else if constexpr (std::is_integral_v<M> && std::is_signed_v<M> && sizeof(M) == 8)
        return ValueKind::Int64;
    else if constexpr (std::is_integral_v<M> && sizeof(M) == 8)
        return ValueKind::UInt64;
    else if constexpr (std::is_same_v<M, float>)
        return ValueKind::Float;
    else if constexpr (std::is_same_v<M, double>)
        return ValueKind::Double;
    else if constexpr (std::is_same_v<M, std::string>)
        return ValueKind::String;
    else
        return ValueKind::Opaque;
}

const char* ScalarName(ValueKind kind);

template <class M, class R>
bool ConvertOne(const void* source, void* value) {
    if constexpr (std::is_class_v<M> && !std::is_same_v<M, std::string> &&
                  std::is_convertible_v<const R&, M> && std::is_move_assignable_v<M>) {
        *static_cast<M*>(value) = M(*static_cast<const R*>(source));
        return true;
    } else {
        (void)source;
        (void)value;
        return false;
    }
}

template <class M>
bool ConvertFrom(ValueKind from, const void* source, void* value) {
    switch (from) {
        case ValueKind::Bool:
            return ConvertOne<M, bool>(source, value);
        case ValueKind::Int32:
            return ConvertOne<M, int32_t>(source, value);
        case ValueKind::Int64:
            return ConvertOne<M, int64_t>(source, value);
        case ValueKind::UInt64:
            return ConvertOne<M, uint64_t>(source, value);
        case ValueKind::Float:
            return ConvertOne<M, float>(source, value);
        case ValueKind::Double:
            return ConvertOne<M, double>(source, value);
        case ValueKind::String:
            return ConvertOne<M, std::string>(source, value);
        default:
            return false;
    }
}

template <class M>
ValueType MakeValueType() {
    ValueType t;
    t.id = typeid(M);
    if constexpr (std::is_default_constructible_v<M> && !std::is_abstract_v<M>) {
        t.create = [] { return std::shared_ptr<void>(std::make_shared<M>()); };
        if constexpr (std::is_move_assignable_v<M>) {
            t.clear = [](void* value) { *static_cast<M*>(value) = M{}; };
        }
    }
    constexpr ValueKind scalar = ScalarKind<M>();
    if constexpr (scalar != ValueKind::Opaque) {
        t.kind = scalar;
        t.name = ScalarName(scalar);
    } else if constexpr (std::is_enum_v<M>) {
        using U = std::underlying_type_t<M>;
        t.kind = ValueKind::Enum;
        t.name = "enum";
        t.underlying = &ValueTypeOf<U>();
        t.toNumber = [](const void* value) {
            return static_cast<int64_t>(*static_cast<const M*>(value));
        };
        t.fromNumber = [](void* value, int64_t number) {
            *static_cast<M*>(value) = static_cast<M>(static_cast<U>(number));
        };
    } else if constexpr (IsVector<M>::value) {
        using X = typename IsVector<M>::Element;
        t.kind = ValueKind::List;
        t.element = &ValueTypeOf<X>();
        t.name = "list of " + t.element->name;
        t.forEach = [](const void* list, const std::function<void(const void*)>& visit) {
            for (const auto& item : *static_cast<const M*>(list)) {
                const X copy = item;  // vector<bool> has no element addresses
                visit(&copy);
            }
        };
        if constexpr (std::is_move_constructible_v<X>) {
            t.push = [](void* list, void* item) {
                static_cast<M*>(list)->push_back(std::move(*static_cast<X*>(item)));
            };
        }
    } else if constexpr (IsMap<M>::value) {
        using K = typename IsMap<M>::Key;
        using V = typename IsMap<M>::Value;
        t.kind = ValueKind::Map;
        t.key = &ValueTypeOf<K>();
        t.element = &ValueTypeOf<V>();
        t.name = "map of " + t.key->name + " to " + t.element->name;
        t.forEachPair = [](const void* map,
                           const std::function<void(const void*, const void*)>& visit) {
            for (const auto& [k, v] : *static_cast<const M*>(map)) visit(&k, &v);
        };
        if constexpr (std::is_copy_constructible_v<K> && std::is_move_constructible_v<V>) {
            t.insert = [](void* map, const void* k, const void* v) {
                return static_cast<M*>(map)
                    ->emplace(*static_cast<const K*>(k),
                              std::move(*static_cast<V*>(const_cast<void*>(v))))
                    .second;
            };
        }
    } else if constexpr (IsOptional<M>::value || IsShared<M>::value) {
        using X = std::remove_const_t<
            typename std::conditional_t<IsOptional<M>::value, IsOptional<M>, IsShared<M>>::Element>;
        t.kind = IsOptional<M>::value ? ValueKind::Optional : ValueKind::Shared;
        t.element = &ValueTypeOf<X>();
        t.name = (IsOptional<M>::value ? "optional " : "shared ") + t.element->name;
        t.target = [](const void* value) -> const void* {
            const M& held = *static_cast<const M*>(value);
            if constexpr (IsOptional<M>::value) {
                return held ? &*held : nullptr;
            } else {
                return held.get();
            }
        };
        t.reset = [](void* value) { static_cast<M*>(value)->reset(); };
        if constexpr (std::is_default_constructible_v<X> && !std::is_abstract_v<X>) {
            t.emplace = [](void* value) -> void* {
                M& held = *static_cast<M*>(value);
                if constexpr (IsOptional<M>::value) {
                    return &held.emplace();
                } else {
                    auto made = std::make_shared<X>();
                    X* raw = made.get();
                    held = std::move(made);
                    return raw;
                }
            };
        }
    } else if constexpr (std::is_class_v<M>) {
        t.kind = ValueKind::Class;
        t.name = "class";
        t.self = [](void* value) -> void* {
            if constexpr (std::is_base_of_v<Object, M>) {
                return static_cast<void*>(static_cast<Object*>(static_cast<M*>(value)));
            } else {
                return value;
            }
        };
        if constexpr (std::is_base_of_v<Object, M>) {
            t.asObject = [](const void* value) -> const Object* {
                return static_cast<const Object*>(static_cast<const M*>(value));
            };
        }
        t.convertFrom = &ConvertFrom<M>;
    } else {
        t.name = "opaque";
    }
    return t;
}

}  // namespace detail

template <class M>
const ValueType& ValueTypeOf() {
    static const ValueType type = detail::MakeValueType<std::remove_cv_t<M>>();
    return type;
}

}  // namespace engine
