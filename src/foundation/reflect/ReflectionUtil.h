// Questions about described classes: their class-wide members, base chains, subclasses, names,
// declarations, and public properties read and written by name. The calling function and its
// caller come from the call stack.
#pragma once

#include "engine/Runtime.h"
#include "engine/types/TypeRegistry.h"
#include "foundation/reflect/ObjectExtension.h"

#include <any>
#include <optional>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace foundation::ReflectionUtil {

std::vector<const engine::MemberInfo*> GetAllStaticFields(const engine::TypeInfo& type);
// std::nullopt for a plain value type, which is no class of objects.
std::optional<std::vector<const engine::MethodInfo*>> GetStaticMethods(
    const engine::TypeInfo& type);
// Whether baseType is among type's bases (type itself is not).
bool IsSubClass(const engine::TypeInfo& type, const engine::TypeInfo& baseType);
// The run's classes derived from type, in the order registered.
std::vector<const engine::TypeInfo*> GetSubClasses(const engine::TypeInfo& type);
// The run's classes whose name contains text.
std::vector<const engine::TypeInfo*> GetClassesInNamespace(std::string_view text);

// The name of the function that calls this.
std::string GetCurrentMethod(std::source_location where = std::source_location::current());
// The name of the caller of the function that calls this, as the call stack knows it; empty
// when the stack has no name for it.
std::string GetFatherMethod();

// The first declaration of type A on the class or method itself (bases are not looked at).
template <class A>
const A* GetAttribute(const engine::TypeInfo& type) {
    for (const std::any& attribute : type.attributes) {
        if (const A* found = std::any_cast<A>(&attribute)) return found;
    }
    return nullptr;
}
template <class A>
const A* GetAttribute(const engine::MethodInfo& method) {
    for (const std::any& attribute : method.attributes) {
        if (const A* found = std::any_cast<A>(&attribute)) return found;
    }
    return nullptr;
}

// T's default for a missing target; the property must exist (std::invalid_argument otherwise).
template <class T>
T GetValue(engine::Object* target, std::string_view propertyName) {
    if (!target) return T{};
    const engine::TypeInfo* type = engine::Runtime::Current().Types().TypeOf(*target);
    if (!type || !ObjectExtension::FindMember(*type, propertyName, false)) {
        throw std::invalid_argument("no property " + std::string(propertyName));
    }
    return ObjectExtension::CastType<T>(ObjectExtension::GetProperty(*target, propertyName));
}
template <class T>
bool SetValue(engine::Object* target, std::string_view propertyName, const T& value) {
    if (!target) return false;
    const engine::TypeInfo* type = engine::Runtime::Current().Types().TypeOf(*target);
    if (!type || !ObjectExtension::SetMember(*type, static_cast<void*>(target), propertyName, false,
                                             std::any(value))) {
        throw std::invalid_argument("no property " + std::string(propertyName));
    }
    return true;
}

}  // namespace foundation::ReflectionUtil
