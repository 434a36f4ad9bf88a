/*
 * Passes each question straight to the type registry of the current Runtime and keeps nothing
 * between calls, so the answers follow whichever Runtime is current.
 */
#include "framework/core/TypeExtend.h"

namespace framework::TypeExtend {

std::vector<const engine::TypeInfo*> GetSubTypes(const engine::TypeInfo& basetype) {
    return engine::Runtime::Current().Types().SubTypesOf(basetype);
}

const engine::TypeInfo* GetTypeByName(std::string_view name) {
    return engine::Runtime::Current().Types().Find(name);
}

const engine::EnumInfo* GetEnumTypeByName(std::string_view name) {
    return engine::Runtime::Current().Types().FindEnum(name);
}

}  // namespace framework::TypeExtend
