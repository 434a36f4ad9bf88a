// Text-level helpers over JSON: they work on the characters of a text without parsing it, so
// they are cheap and take text that is not quite JSON, but they expect the compact layout that
// the writer produces.
#pragma once

#include "foundation/json/JsonMapper.h"

#include <string>
#include <string_view>

namespace foundation::json::JsonUtil {

// Typed conversions through the object mapper; ToJson is compact.
template <class T>
T ToObject(std::string_view jsonString) {
    return JsonMapper::ToObject<T>(jsonString);
}
template <class T>
std::string ToJson(const T& obj) {
    return JsonMapper::ToJson(obj, false);
}

// Breaks a compact text into lines: each object member, and each string item of an array after
// the first, starts a new line indented by one TAB per open object; a closing brace stands on
// its own line. Nothing is added after colons; an array of numbers stays on one line.
std::string Format(std::string_view json);

// Removes line feeds, spaces, TABs and carriage returns between tokens; text inside strings
// stays as it is.
std::string MergeOneLine(std::string_view json);

}  // namespace foundation::json::JsonUtil
