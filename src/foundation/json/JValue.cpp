/*
 * Implements the leaves of the token tree: how booleans, numbers and texts convert, compare, hash
 * and hand themselves to a JsonWriter. The numeric accessors declared in the header funnel into
 * AsInt and AsLong here, which rely on one shared conversion. Equality is strict about the leaf
 * class, and each hash is built to agree with it, so Equals and GetHashCode must change together.
 */
#include "foundation/json/JToken.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/json/NumberText.h"

#include <bit>
#include <cmath>
#include <limits>

namespace foundation::json {

namespace {

// Fractions are cut toward zero; values beyond the target saturate and NaN reads as 0, so a
// conversion is defined for every number.
template <class To, class From>
To Convert(From value) {
    if constexpr (std::is_floating_point_v<From>) {
        if (std::isnan(value)) return 0;
        constexpr auto low = static_cast<From>(std::numeric_limits<To>::min());
        // The int32 maximum 2147483647 has no exact float and becomes 2147483648, one past the
        // range. Testing with >= therefore catches that value before the cast below, which would
        // be undefined for it.
        constexpr auto high = static_cast<From>(std::numeric_limits<To>::max());
        if (value <= low) return std::numeric_limits<To>::min();
        if (value >= high) return std::numeric_limits<To>::max();
        return static_cast<To>(value);
    } else {
        // An int64 of 4294967297 (2^32 + 1) comes out as int32 1, whereas a double of that size
        // saturates to 2147483647.
        return static_cast<To>(value);  // wraps, as a narrowing integer cast does
    }
}

// XORs the upper half into the lower, so both halves affect the hash: 5 gives 5, and -1 gives 0
// because its halves are equal.
std::int32_t FoldBits(std::uint64_t bits) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^
                                     static_cast<std::uint32_t>(bits >> 32));
}

}  // namespace

std::shared_ptr<JValue> JValue::Create(bool value) { return std::make_shared<JBool>(value); }
std::shared_ptr<JValue> JValue::Create(std::int32_t value) { return std::make_shared<JInt>(value); }
std::shared_ptr<JValue> JValue::Create(std::int64_t value) {
    return std::make_shared<JLong>(value);
}
std::shared_ptr<JValue> JValue::Create(float value) { return std::make_shared<JFloat>(value); }
std::shared_ptr<JValue> JValue::Create(double value) { return std::make_shared<JDouble>(value); }
// Pass text as a std::string_view: a bare const char* would prefer the built-in conversion to bool
// and produce a JBool.
std::shared_ptr<JValue> JValue::Create(std::string_view value) {
    return std::make_shared<JString>(std::string(value));
}

void JBool::Write(JsonWriter& writer) const { writer.Write(value); }

bool JBool::Equals(const JToken& other) const {
    auto* leaf = dynamic_cast<const JBool*>(&other);
    return leaf != nullptr && leaf->value == value;
}

template <class T>
std::int32_t JNumber<T>::AsInt() const {
    return Convert<std::int32_t>(value);
}

template <class T>
std::int64_t JNumber<T>::AsLong() const {
    return Convert<std::int64_t>(value);
}

template <class T>
std::string JNumber<T>::ToString() const {
    if constexpr (std::is_floating_point_v<T>) {
        return NumberText::General(value);
    } else {
        return std::to_string(value);
    }
}

template <class T>
void JNumber<T>::Write(JsonWriter& writer) const {
    writer.Write(value);
}

template <class T>
bool JNumber<T>::Equals(const JToken& other) const {
    // Each leaf class compares only with its own class: JInt 1 and JLong 1 differ.
    if (typeid(*this) != typeid(other)) return false;
    T theirs = static_cast<const JNumber<T>&>(other).value;
    if constexpr (std::is_floating_point_v<T>) {
        // NaN != NaN in C++, so without this a NaN leaf would not even equal itself.
        if (std::isnan(value) && std::isnan(theirs)) return true;
    }
    return value == theirs;
}

// The member templates are defined in this source file, so another number type needs its own
// instantiation here, after the definitions, to link.
template class JNumber<std::int32_t>;
template class JNumber<std::int64_t>;
template class JNumber<float>;
template class JNumber<double>;

std::int32_t JLong::GetHashCode() const { return FoldBits(static_cast<std::uint64_t>(Number())); }

std::int32_t JFloat::GetHashCode() const {
    float value = Number();
    if (value == 0) return 0;  // both zeros are equal, so they hash alike
    // Equals treats all NaNs as equal, so their differing bit patterns are reduced to one before
    // hashing.
    if (std::isnan(value)) value = std::numeric_limits<float>::quiet_NaN();
    return static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(value));
}

std::int32_t JDouble::GetHashCode() const {
    double value = Number();
    if (value == 0) return 0;
    if (std::isnan(value)) value = std::numeric_limits<double>::quiet_NaN();
    return FoldBits(std::bit_cast<std::uint64_t>(value));
}

// Only the Opt... family reads text as another type; GetBool and GetInt on a JString still give
// nothing.
bool JString::OptBool(bool def) const { return NumberText::ReadBool(value).value_or(def); }
std::int32_t JString::OptInt(std::int32_t def) const {
    return NumberText::ReadInt(value).value_or(def);
}
std::int64_t JString::OptLong(std::int64_t def) const {
    return NumberText::ReadLong(value).value_or(def);
}
float JString::OptFloat(float def) const { return NumberText::ReadFloat(value).value_or(def); }
double JString::OptDouble(double def) const { return NumberText::ReadDouble(value).value_or(def); }

void JString::Write(JsonWriter& writer) const { writer.Write(std::string_view(value)); }

bool JString::Equals(const JToken& other) const {
    auto* leaf = dynamic_cast<const JString*>(&other);
    return leaf != nullptr && leaf->value == value;
}

std::int32_t JString::GetHashCode() const {
    // Keeps the low 32 bits of a library-defined hash, so the result should not be stored or
    // compared across builds.
    return static_cast<std::int32_t>(std::hash<std::string>()(value));
}

void JNull::Write(JsonWriter& writer) const { writer.Write(nullptr); }
// Writes the same null as JNull, although the two tokens compare unequal.
void JNone::Write(JsonWriter& writer) const { writer.Write(nullptr); }

}  // namespace foundation::json
