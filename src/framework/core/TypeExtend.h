// Questions about the game's own classes and enumerations, answered from the described types:
// which classes derive from a class (the module manager makes every module this way, the tables
// read their rows into a row class's subclass), and which class or enumeration bears a name (an
// event chosen in scene data names its enumeration).
#pragma once

#include "engine/Runtime.h"
#include "engine/types/TypeRegistry.h"

#include <string_view>
#include <vector>

namespace framework::TypeExtend {

// Every described class other than basetype that derives from it at any depth, in the order the
// classes were described.
std::vector<const engine::TypeInfo*> GetSubTypes(const engine::TypeInfo& basetype);
template <class T>
std::vector<const engine::TypeInfo*> GetSubTypes() {
    return GetSubTypes(engine::Runtime::Current().Types().Get<T>());
}

// The described class of that name, or nullptr.
const engine::TypeInfo* GetTypeByName(std::string_view name);
// The described enumeration of that name, or nullptr.
const engine::EnumInfo* GetEnumTypeByName(std::string_view name);

}  // namespace framework::TypeExtend
