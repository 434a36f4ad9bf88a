/*
 * Reads, writes and calls members of described objects by name, passing values as std::any. The
 * public calls find the object's TypeInfo through the current Runtime, and FindMember then walks
 * from that class up its bases. Box and Unbox translate between a member's raw memory, interpreted
 * by its ValueKind, and std::any. Fields are accessed in place, while properties go through a
 * temporary handed to their getter or setter.
 */
#include "foundation/reflect/ObjectExtension.h"

#include "engine/Runtime.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace foundation::ObjectExtension {

using engine::ValueKind;

namespace detail {

// Strings are turned away before NumberFrom is asked, so text never counts as a number here.
std::optional<double> NumberOf(const std::any& obj) {
    double out = 0;
    if (obj.type() == typeid(std::string)) return std::nullopt;
    if (engine::detail::NumberFrom(obj, out)) return out;
    if (obj.type() == typeid(int8_t)) return std::any_cast<int8_t>(obj);
    if (obj.type() == typeid(uint16_t)) return std::any_cast<uint16_t>(obj);
    return std::nullopt;
}

std::optional<std::string> TextOf(const std::any& obj) {
    if (const auto* text = std::any_cast<std::string>(&obj)) return *text;
    if (const auto* text = std::any_cast<const char*>(&obj)) return std::string(*text);
    // The order of the tests matters: a bool becomes a word and not a digit, and floating values
    // are formatted before the whole-number conversion below could see them.
    if (const auto* b = std::any_cast<bool>(&obj)) return *b ? "True" : "False";
    if (obj.type() == typeid(float)) return fmt::format("{}", std::any_cast<float>(obj));
    if (obj.type() == typeid(double)) return fmt::format("{}", std::any_cast<double>(obj));
    int64_t whole = 0;
    if (engine::detail::NumberFrom(obj, whole)) return std::to_string(whole);
    return std::nullopt;
}

std::optional<int64_t> ParseWhole(std::string_view text) {
    auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    // from_chars accepts a minus but neither a plus nor blanks, so these are stripped first: " +42
    // " gives 42.
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Numbers outside int64_t fail through error, and leftover characters through end: "4.2" stops
    // at the point and gives nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> ParseReal(std::string_view text) {
    // strtod needs a terminating zero, which a string_view does not promise.
    std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    // The whole text must be used up. strtod skips leading blanks but not trailing ones, so " 1.5"
    // parses and "1.5 " does not. Empty text needs its own test, as end would equal the end of the
    // copy.
    if (copy.empty() || end != copy.c_str() + copy.size()) return std::nullopt;
    return value;
}

}  // namespace detail

namespace {

// A value of a plain kind as std::any; empty for the kinds that are not plain.
std::any Box(const engine::ValueType& type, const void* value) {
    // value must point at an object of exactly the type that kind stands for, since the casts are
    // unchecked.
    switch (type.kind) {
        case ValueKind::Bool:
            return *static_cast<const bool*>(value);
        case ValueKind::Int8:
            return *static_cast<const int8_t*>(value);
        case ValueKind::UInt8:
            return *static_cast<const uint8_t*>(value);
        case ValueKind::Int16:
            return *static_cast<const int16_t*>(value);
        case ValueKind::UInt16:
            return *static_cast<const uint16_t*>(value);
        case ValueKind::Int32:
            return *static_cast<const int32_t*>(value);
        case ValueKind::UInt32:
            return *static_cast<const uint32_t*>(value);
        case ValueKind::Int64:
            return *static_cast<const int64_t*>(value);
        case ValueKind::UInt64:
            return *static_cast<const uint64_t*>(value);
        case ValueKind::Float:
            return *static_cast<const float*>(value);
        case ValueKind::Double:
            return *static_cast<const double*>(value);
        case ValueKind::String:
            return *static_cast<const std::string*>(value);
        case ValueKind::Enum:
            // An enum leaves as the number from toNumber, not as its own C++ type; Unbox takes it
            // back through int64_t.
            return type.toNumber(value);
        default:
            return {};
    }
}

// CastType converts value to the member's type, so the any need not hold that type already.
template <class T>
void Put(void* target, const std::any& value) {
    *static_cast<T*>(target) = CastType<T>(value);
}

// False when the member's kind cannot take a boxed value.
bool Unbox(const engine::ValueType& type, const std::any& value, void* target) {
    // The comma expressions store first and then yield true; for other kinds target is left
    // untouched.
    switch (type.kind) {
        case ValueKind::Bool:
            return Put<bool>(target, value), true;
        case ValueKind::Int8:
            return Put<int8_t>(target, value), true;
        case ValueKind::UInt8:
            return Put<uint8_t>(target, value), true;
        case ValueKind::Int16:
            return Put<int16_t>(target, value), true;
        case ValueKind::UInt16:
            return Put<uint16_t>(target, value), true;
        case ValueKind::Int32:
            return Put<int32_t>(target, value), true;
        case ValueKind::UInt32:
            return Put<uint32_t>(target, value), true;
        case ValueKind::Int64:
            return Put<int64_t>(target, value), true;
        case ValueKind::UInt64:
            return Put<uint64_t>(target, value), true;
        case ValueKind::Float:
            return Put<float>(target, value), true;
        case ValueKind::Double:
            return Put<double>(target, value), true;
        case ValueKind::String:
            return Put<std::string>(target, value), true;
        case ValueKind::Enum:
            type.fromNumber(target, CastType<int64_t>(value));
            return true;
        default:
            return false;
    }
}

// An object whose class has no description ends in an exception, unlike an unknown member name,
// which the getters answer with an empty any.
const engine::TypeInfo& TypeOf(engine::Object& obj) {
    const engine::TypeInfo* type = engine::Runtime::Current().Types().TypeOf(obj);
    if (!type) throw std::invalid_argument("the object's class is not described");
    return *type;
}

}  // namespace

// The most derived class is searched first, so its member hides one of the same name in a base.
// The field flag keeps a field and a property of the same name apart.
const engine::MemberInfo* FindMember(const engine::TypeInfo& type, std::string_view name,
                                     bool field) {
    for (const engine::TypeInfo* t = &type; t; t = t->base) {
        for (const engine::MemberInfo& m : t->members) {
            if (m.name == name && m.isField == field) return &m;
        }
    }
    return nullptr;
}

std::any GetMember(const engine::TypeInfo& type, void* self, std::string_view name, bool field) {
    const engine::MemberInfo* m = FindMember(type, name, field);
    if (!m) return {};
    if (m->isField) return Box(*m->type, m->address(self));
    if (!m->get || !m->type->create) return {};
    // The getter writes into storage that create makes for the property's type; Box copies the
    // value out before that storage is released.
    auto value = m->type->create();
    m->get(self, value.get());
    return Box(*m->type, value.get());
}

bool SetMember(const engine::TypeInfo& type, void* self, std::string_view name, bool field,
               const std::any& value) {
    const engine::MemberInfo* m = FindMember(type, name, field);
    if (!m) return false;
    if (m->isField) return Unbox(*m->type, value, m->address(self));
    if (!m->set || !m->type->create) return false;
    // The value is converted into a temporary first, so the setter does not run when the kind
    // cannot be converted.
    auto converted = m->type->create();
    if (!Unbox(*m->type, value, converted.get())) return false;
    m->set(self, converted.get());
    return true;
}

std::any GetField(engine::Object& obj, std::string_view fieldName) {
    return GetMember(TypeOf(obj), &obj, fieldName, true);
}
// The result of SetMember is dropped: an unknown name or a kind that Unbox refuses changes nothing
// and is not reported. SetProperty behaves the same way.
void SetField(engine::Object& obj, std::string_view fieldName, const std::any& value) {
    SetMember(TypeOf(obj), &obj, fieldName, true, value);
}
std::any GetProperty(engine::Object& obj, std::string_view propertyName) {
    return GetMember(TypeOf(obj), &obj, propertyName, false);
}
void SetProperty(engine::Object& obj, std::string_view propertyName, const std::any& value) {
    SetMember(TypeOf(obj), &obj, propertyName, false, value);
}

// The nearest class that has the name wins and its bases are then not searched. Two methods of
// that name in one class throw, whatever their parameters, because param is not used to choose
// between them. An unknown name gives an empty any.
std::any InvokeMethod(engine::Object& obj, std::string_view methodName, const engine::Args& param) {
    for (const engine::TypeInfo* t = &TypeOf(obj); t; t = t->base) {
        const engine::MethodInfo* found = nullptr;
        for (const engine::MethodInfo& m : t->methods) {
            if (m.name != methodName) continue;
            if (found) throw std::logic_error("ambiguous method " + std::string(methodName));
            found = &m;
        }
        if (found) return found->invoke(&obj, param);
    }
    return {};
}

}  // namespace foundation::ObjectExtension
