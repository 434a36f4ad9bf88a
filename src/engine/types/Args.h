// Loosely typed argument lists for events, named messages and authored calls. A listener's
// parameters are filled from the list by position: numbers convert between kinds, a missing or
// empty argument gives the parameter's default value.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

using Args = std::vector<std::any>;

namespace detail {

template <class N>
bool NumberFrom(const std::any& a, N& out) {
    const std::type_info& t = a.type();
#define SNACK_TRY_NUMBER(K)                        \
    if (t == typeid(K)) {                          \
        out = static_cast<N>(std::any_cast<K>(a)); \
        return true;                               \
    }
    SNACK_TRY_NUMBER(int)
    SNACK_TRY_NUMBER(int64_t)
    SNACK_TRY_NUMBER(double)
    SNACK_TRY_NUMBER(float)
    SNACK_TRY_NUMBER(bool)
    SNACK_TRY_NUMBER(uint32_t)
    SNACK_TRY_NUMBER(uint64_t)
    SNACK_TRY_NUMBER(int16_t)
    SNACK_TRY_NUMBER(uint8_t)
    SNACK_TRY_NUMBER(long long)
#undef SNACK_TRY_NUMBER
    return false;
}

}  // namespace detail

// Reads an argument as T. Returns T{} when the argument is empty or of an unrelated type.
template <class T>
T ArgAs(const std::any& a) {
    using V = std::remove_cvref_t<T>;
    if (!a.has_value()) return V{};
    if (const V* exact = std::any_cast<V>(&a)) return *exact;
    if constexpr (std::is_arithmetic_v<V>) {
        V out{};
        if (detail::NumberFrom(a, out)) return out;
    } else if constexpr (std::is_enum_v<V>) {
        std::underlying_type_t<V> out{};
        if (detail::NumberFrom(a, out)) return static_cast<V>(out);
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (const char* const* text = std::any_cast<const char*>(&a)) return std::string(*text);
    }
    return V{};
}

template <class T>
T ArgAt(const Args& args, size_t index) {
    return index < args.size() ? ArgAs<T>(args[index]) : std::remove_cvref_t<T>{};
}

// True when the argument holds exactly a T (no conversion).
template <class T>
bool ArgIs(const std::any& a) {
    return a.type() == typeid(T);
}

}  // namespace engine
