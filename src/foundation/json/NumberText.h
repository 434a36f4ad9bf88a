// Numbers to text and back in the invariant culture: a dot for the decimal point, no grouping,
// whatever locale the process runs in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace foundation::json::NumberText {

enum class Status { Ok, OutOfRange, Invalid };

template <class T>
struct Parsed {
    Status status = Status::Invalid;
    T value{};
};

// The whole text must be the number. A value too small for the type reads as zero of its sign;
// one too large is OutOfRange.
Parsed<float> ParseFloat(std::string_view text);
Parsed<double> ParseDouble(std::string_view text);

// Whole-text integer parsing; OutOfRange when the digits do not fit the type.
Parsed<std::int32_t> ParseInt(std::string_view text);
Parsed<std::int64_t> ParseLong(std::string_view text);
Parsed<std::uint64_t> ParseULong(std::string_view text);

// The forgiving forms used where a person's text is read: surrounding white space and a leading
// plus sign are allowed. Anything that does not read gives std::nullopt.
std::optional<std::int32_t> ReadInt(std::string_view text);
std::optional<std::int64_t> ReadLong(std::string_view text);
std::optional<float> ReadFloat(std::string_view text);
std::optional<double> ReadDouble(std::string_view text);
std::optional<bool> ReadBool(std::string_view text);

// The general format: the given number of significant digits, fixed-point while the decimal
// exponent lies in [-5, digits), otherwise "1.5E+20"; NaN and the infinities by name.
std::string General(double value, int digits);
inline std::string General(float value) { return General(static_cast<double>(value), 7); }
inline std::string General(double value) { return General(value, 15); }

}  // namespace foundation::json::NumberText
