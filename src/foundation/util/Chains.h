// Two small chains written as calls in a row, a switch over a value and the validation of an
// object, and the parse of an enumeration value by its exact name.
#pragma once

#include "engine/Runtime.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

// The name is spelled so.
template <class TCase, class TOther>
struct SwithCase {
    TCase Value{};
    std::function<void(TOther)> Action;
};

// Each matching case runs the action with its other, up to and including the first matching
// case that breaks; after it the chain is empty and later cases and the default do nothing.
namespace SwitchCaseExtension {

template <class TOther, class TCase>
std::optional<SwithCase<TCase, TOther>> Switch(TCase t, std::function<void(TOther)> action) {
    return SwithCase<TCase, TOther>{std::move(t), std::move(action)};
}
template <class TOther, class T, class Selector>
auto Switch(const T& t, Selector selector, std::function<void(TOther)> action)
    -> std::optional<SwithCase<std::invoke_result_t<Selector, const T&>, TOther>> {
    return SwithCase<std::invoke_result_t<Selector, const T&>, TOther>{selector(t),
                                                                       std::move(action)};
}

template <class TCase, class TOther, class Predicate>
requires std::is_invocable_r_v<bool, Predicate, const TCase&>
    std::optional<SwithCase<TCase, TOther>> Case(std::optional<SwithCase<TCase, TOther>> sc,
                                                 Predicate predict, TOther other,
                                                 bool bBreak = true) {
    if (!sc || !predict(sc->Value)) return sc;
    sc->Action(std::move(other));
    if (bBreak) return std::nullopt;
    return sc;
}
template <class TCase, class TOther>
std::optional<SwithCase<TCase, TOther>> Case(std::optional<SwithCase<TCase, TOther>> sc,
                                             const TCase& option, TOther other,
                                             bool bBreak = true) {
    return Case(
        std::move(sc), [&option](const TCase& value) { return value == option; }, std::move(other),
        bBreak);
}
template <class TCase, class TOther>
void Default(const std::optional<SwithCase<TCase, TOther>>& sc, TOther other) {
    if (sc) sc->Action(std::move(other));
}

}  // namespace SwitchCaseExtension

template <class T>
struct ValidateResult {
    T Entity{};
    std::vector<std::string> Errors;

    std::vector<std::string> ErrorsArray() const { return Errors; }
    std::vector<std::string>& ErrorsList() { return Errors; }
};

namespace ValidateExtension {

template <class T, class Predicate>
ValidateResult<T>& Validate(ValidateResult<T>& result, Predicate predicate,
                            std::string errorMessage) {
    if (!predicate(result.Entity)) result.Errors.push_back(std::move(errorMessage));
    return result;
}
template <class T, class Predicate>
ValidateResult<T> Validate(T target, Predicate predicate, std::string errorMessage) {
    ValidateResult<T> result{std::move(target), {}};
    Validate(result, predicate, std::move(errorMessage));
    return result;
}

}  // namespace ValidateExtension

namespace EnumExtension {

// True, with returnValue set, when valueToParse is exactly the name of one of T's described
// values (letter case counts; a number is not a name). returnValue is T{} otherwise. theEnum
// only selects the operation.
template <class T>
bool TryParse(T theEnum, std::string_view valueToParse, T& returnValue) {
    (void)theEnum;
    returnValue = T{};
    const engine::EnumInfo* info = engine::Runtime::Current().Types().template FindEnum<T>();
    if (!info) return false;
    for (const auto& [name, value] : info->values) {
        if (name == valueToParse) {
            returnValue = static_cast<T>(value);
            return true;
        }
    }
    return false;
}

}  // namespace EnumExtension
}  // namespace foundation
