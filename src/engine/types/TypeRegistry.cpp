/*
 * Answers lookups of classes, enumerations and their members by name or by C++ type, and holds the
 * one path by which a class entry enters the registry. IsA, FindField and FindMethod climb from a
 * class through its base pointers, so inherited entries show up only once the base has been
 * linked. A miss gives null, an empty view or an empty optional, while registering a class twice
 * throws.
 */
#include "engine/types/TypeRegistry.h"

#include <charconv>

namespace engine::detail {

const char* ScalarName(ValueKind kind) {
    switch (kind) {
        case ValueKind::Bool:
            return "bool";
        case ValueKind::Int8:
            return "int8";
        case ValueKind::UInt8:
            return "uint8";
        case ValueKind::Int16:
            return "int16";
        case ValueKind::UInt16:
            return "uint16";
        case ValueKind::Int32:
            return "int32";
        case ValueKind::UInt32:
            return "uint32";
        case ValueKind::Int64:
            return "int64";
        case ValueKind::UInt64:
            return "uint64";
        case ValueKind::Float:
            return "float";
        case ValueKind::Double:
            return "double";
        case ValueKind::Char:
            return "char";
        case ValueKind::String:
            return "string";
        // MakeValueType asks here only for scalar kinds; it puts together the names of lists, maps
        // and the rest itself.
        default:
            return "value";
    }
}

}  // namespace engine::detail

namespace engine {

// Names are tried before numbers. A number must use up the whole text, so "12" gives 12 while
// "12x" and an empty text that is no listed name give nullopt. A number need not belong to a
// listed value.
std::optional<int64_t> EnumInfo::Parse(std::string_view text) const {
    for (auto& [valueName, value] : values) {
        if (valueName == text) return value;
    }
    int64_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size()) return number;
    return std::nullopt;
}

// AddEnum keeps the values sorted with ties in listing order, so of two names for one value the
// first listed is returned. An unlisted value gives an empty view.
std::string_view EnumInfo::NameOf(int64_t value) const {
    for (auto& [valueName, v] : values) {
        if (v == value) return valueName;
    }
    return {};
}

// Compares entry addresses, not names. A type counts as its own kind, and a null other gives
// false.
bool TypeInfo::IsA(const TypeInfo* other) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        if (t == other) return true;
    }
    return false;
}

// The most derived class is searched first, so a field hides one of the same name in a base.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        for (const FieldInfo& f : t->fields) {
            if (f.name == field) return &f;
        }
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        for (const MethodInfo& m : t->methods) {
            if (m.name == method) return &m;
        }
    }
    return nullptr;
}

// Stays within this class, unlike the two lookups above, so changing the returned entry cannot
// alter a base.
MemberInfo* TypeInfo::OwnMember(std::string_view member) {
    for (MemberInfo& m : members) {
        if (m.name == member) return &m;
    }
    return nullptr;
}

TypeInfo& TypeRegistry::Insert(std::string name, std::type_index id) {
    // Both indexes are checked before anything is stored, so a refused registration leaves the
    // registry as it was.
    if (byId_.count(id) || byName_.count(name)) {
        throw std::logic_error("type registered twice: " + name);
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->id = id;
    TypeInfo& raw = *info;
    byId_[id] = &raw;
    // The entry took its own copy of the name above, because the string is moved into the map key
    // here.
    byName_[std::move(name)] = &raw;
    types_.push_back(std::move(info));
    return raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

// The entry an object carries comes first. The fallback by typeid matches one exact class and
// gives null if that is not registered.
const TypeInfo* TypeRegistry::TypeOf(const Object& object) const {
    if (object.ClassInfo()) return object.ClassInfo();
    return Find(typeid(object));
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index id) const {
    auto it = enumsById_.find(id);
    return it == enumsById_.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::string_view name) const {
    auto it = enumsByName_.find(name);
    return it == enumsByName_.end() ? nullptr : it->second;
}

// Includes indirect descendants: with C deriving from B and B from A, asking for A gives both B
// and C.
std::vector<const TypeInfo*> TypeRegistry::SubTypesOf(const TypeInfo& base) const {
    std::vector<const TypeInfo*> result;
    for (const auto& type : types_) {
        if (type.get() != &base && type->IsA(&base)) result.push_back(type.get());
    }
    return result;
}

}  // namespace engine
