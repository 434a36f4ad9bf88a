// A value of an analytics event: it keeps its type (text, whole number, fraction, truth value,
// date) until a back end needs text. A null value is sent as empty text.
#pragma once

#include "engine/time/DateTime.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace services {

class AnalysisValue {
public:
    using Variant =
        std::variant<std::monostate, std::string, int32_t, int64_t, double, bool, engine::DateTime>;

    AnalysisValue() = default;
    AnalysisValue(std::nullptr_t) {}
    AnalysisValue(std::string text) : value_(std::move(text)) {}
    AnalysisValue(std::string_view text) : value_(std::string(text)) {}
    AnalysisValue(const char* text) : value_(text ? Variant(std::string(text)) : Variant()) {}
    AnalysisValue(bool value) : value_(value) {}
    AnalysisValue(engine::DateTime value) : value_(value) {}
    template <class N>
    requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>) AnalysisValue(N number) {
        if constexpr (std::is_floating_point_v<N>) {
            value_ = static_cast<double>(number);
        } else if constexpr (sizeof(N) <= 4 && std::is_signed_v<N>) {
            value_ = static_cast<int32_t>(number);
        } else {
            value_ = static_cast<int64_t>(number);
        }
    }

    const Variant& Value() const { return value_; }
    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsNumber() const;
    // The default text form: "5", "1.5", "True", "2027-01-04 09:00:00"; "" for null.
    std::string Text() const;
    bool operator==(const AnalysisValue&) const = default;

private:
    Variant value_;
};

// An event's parameters in the order given.
using AnalysisParams = std::vector<std::pair<std::string, AnalysisValue>>;

}  // namespace services
