// A forgiving conversion of loosely typed values, and members of described objects by name:
// fields, properties and methods as the engine's type descriptions list them. Values travel as
// std::any: numbers, bool, text (std::string) and enumerations (as int64_t) are boxed by value;
// an empty std::any is "null".
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/types/Args.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/widgets/Selectable.h"

#include <any>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace foundation {

namespace ObjectExtension {

namespace detail {
// A number held by the value, converted to double; std::nullopt for anything else.
std::optional<double> NumberOf(const std::any& obj);
// The value's text in the invariant form, for text and numbers.
std::optional<std::string> TextOf(const std::any& obj);
// A whole number in text: optional sign, decimal digits, white space around.
std::optional<int64_t> ParseWhole(std::string_view text);
std::optional<double> ParseReal(std::string_view text);
}  // namespace detail

// obj converted to T; T's default when it does not convert. Whole numbers take text of digits
// with an optional sign and white space around, or a number in range, a fraction rounded to
// the nearest (half to even). Colours and colour blocks convert only from themselves; anything
// else gives all zeroes.
template <class T>
T CastType(const std::any& obj) {
    if (obj.type() == typeid(T)) return std::any_cast<const T&>(obj);
    if constexpr (std::is_same_v<T, engine::Color>) {
        return engine::Color::Clear();
    } else if constexpr (std::is_same_v<T, engine::ColorBlock>) {
        const engine::Color zero = engine::Color::Clear();
        return engine::ColorBlock{zero, zero, zero, zero};
    } else if constexpr (std::is_same_v<T, bool>) {
        if (auto n = detail::NumberOf(obj)) return *n != 0;
        if (auto t = detail::TextOf(obj)) return *t == "True" || *t == "true";
        return false;
    } else if constexpr (std::is_integral_v<T>) {
        std::optional<double> number = detail::NumberOf(obj);
        if (!number && obj.type() == typeid(std::string)) {
            if (auto whole = detail::ParseWhole(std::any_cast<const std::string&>(obj))) {
                number = static_cast<double>(*whole);
            }
        }
        if (!number || !std::isfinite(*number)) return T{};
        const double rounded = std::nearbyint(*number);
        if (rounded < static_cast<double>(std::numeric_limits<T>::min()) ||
            rounded > static_cast<double>(std::numeric_limits<T>::max())) {
            return T{};
        }
        return static_cast<T>(rounded);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (auto n = detail::NumberOf(obj)) return static_cast<T>(*n);
        if (obj.type() == typeid(std::string)) {
            if (auto r = detail::ParseReal(std::any_cast<const std::string&>(obj))) {
                return static_cast<T>(*r);
            }
        }
        return T{};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return detail::TextOf(obj).value_or(std::string());
    } else {
        return T{};
    }
}

// Members of the object's runtime class and its bases, by exact name. A field is a Field,
// Serialize or Member entry; a property is a Property entry.
std::any GetField(engine::Object& obj, std::string_view fieldName);
void SetField(engine::Object& obj, std::string_view fieldName, const std::any& value);
std::any GetProperty(engine::Object& obj, std::string_view propertyName);
void SetProperty(engine::Object& obj, std::string_view propertyName, const std::any& value);
// The described method's result (empty for one without); empty when there is none; a class
// describing two methods of that name raises std::logic_error.
std::any InvokeMethod(engine::Object& obj, std::string_view methodName, const engine::Args& param);

// The member of that name on the class or its nearest base that has one; nullptr when none.
const engine::MemberInfo* FindMember(const engine::TypeInfo& type, std::string_view name,
                                     bool field);
// The untyped forms, for any described value given by its description and self pointer.
std::any GetMember(const engine::TypeInfo& type, void* self, std::string_view name, bool field);
// False when there is no such member.
bool SetMember(const engine::TypeInfo& type, void* self, std::string_view name, bool field,
               const std::any& value);

}  // namespace ObjectExtension

// A call that applies several actions to one object in turn.
namespace TExtension {
template <class T, class Actions>
T& Do(T& target, const Actions& actions) {
    for (const auto& action : actions) action(target);
    return target;
}
}  // namespace TExtension

}  // namespace foundation
