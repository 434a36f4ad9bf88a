/*
 * Gives an enumeration value's registered name, or its decimal number when there is no runtime, no
 * description of the type or no name.
 */
#include "framework/property/Property.h"

#include "engine/Runtime.h"

namespace framework::detail {

std::string EnumText(std::type_index type, int64_t value) {
    if (engine::Runtime::Exists()) {
        if (const engine::EnumInfo* info = engine::Runtime::Current().Types().FindEnum(type)) {
            std::string_view name = info->NameOf(value);
            if (!name.empty()) return std::string(name);
        }
    }
    return std::to_string(value);
}

}  // namespace framework::detail
