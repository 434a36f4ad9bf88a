// Converts program values to JSON text and back by walking their members as the engine's type
// descriptions list them (Field, Serialize and Property entries, less those marked JsonIgnore).
// Numbers, texts, lists, maps, optional and shared values convert by their C++ type; a class must
// be described. Tables of exporters and importers handle the types that need special treatment.
//
// A class exports its properties, then its fields, each in the order described; its own members
// come before those of its bases. Fractions are read as single precision, so a fraction in the
// text does not convert into a double member unless an importer is registered for it.
#pragma once

#include "engine/types/ValueType.h"
#include "foundation/json/JsonReader.h"
#include "foundation/json/JsonWriter.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace foundation::json {

// Writes one value, given by address, of the type it was registered for.
using ExporterFunc = std::function<void(const void* value, JsonWriter& writer)>;
template <class T>
using ExporterFuncOf = std::function<void(const T& value, JsonWriter& writer)>;
// Converts a value as read (the token's value) into the target at value.
using ImporterFunc = std::function<void(const JsonValue& read, void* value)>;
template <class TJson, class TValue>
using ImporterFuncOf = std::function<TValue(const TJson& read)>;

namespace JsonMapper {

// Values nested more than this below the top-level value do not export; this also stops a
// value that holds itself.
constexpr int MaxNestingDepth = 100;

// The untyped core, for values known by address and description.
std::string ToJson(const void* obj, const engine::ValueType& type, bool pretty);
void ToJson(const void* obj, const engine::ValueType& type, JsonWriter& writer);
void ToObject(JsonReader& reader, const engine::ValueType& type, void* value);
void RegisterExporter(std::type_index type, ExporterFunc exporter);
void RegisterImporter(std::type_index jsonType, std::type_index valueType, ImporterFunc importer);

// Compact or laid out with TABs. The top-level value must be an object or an array ("Can't add
// a value here" otherwise). Conversions through this shared writer run one at a time.
template <class T>
std::string ToJson(const T& obj, bool pretty = false) {
    if constexpr (engine::detail::IsShared<T>::value || std::is_pointer_v<T>) {
        if (!obj) throw std::invalid_argument("obj");
        return ToJson(&*obj, engine::ValueTypeOf<std::remove_cvref_t<decltype(*obj)>>(), pretty);
    } else {
        return ToJson(&obj, engine::ValueTypeOf<T>(), pretty);
    }
}
// Exports into the caller's writer, in whatever state the caller left it.
template <class T>
void ToJson(const T& obj, JsonWriter& writer) {
    ToJson(&obj, engine::ValueTypeOf<T>(), writer);
}

// Imports one value; a source with no value gives T's default.
template <class T>
T ToObject(JsonReader& reader) {
    T value{};
    ToObject(reader, engine::ValueTypeOf<T>(), &value);
    return value;
}
template <class T>
T ToObject(TextSource& source) {
    JsonReader reader(source);
    return ToObject<T>(reader);
}
template <class T>
T ToObject(std::string_view text) {
    JsonReader reader(text);
    return ToObject<T>(reader);
}

// A second registration for the same type replaces the first. Exporters are found by exact type
// and cannot take over numbers, texts, booleans, lists or maps.
template <class T>
void RegisterExporter(ExporterFuncOf<T> exporter) {
    RegisterExporter(typeid(T),
                     [exporter = std::move(exporter)](const void* value, JsonWriter& writer) {
                         exporter(*static_cast<const T*>(value), writer);
                     });
}
// TJson is the type a token's value is read as: bool, int32_t, int64_t, uint64_t, float, double
// or std::string.
template <class TJson, class TValue>
void RegisterImporter(ImporterFuncOf<TJson, TValue> importer) {
    RegisterImporter(typeid(TJson), typeid(TValue),
                     [importer = std::move(importer)](const JsonValue& read, void* value) {
                         *static_cast<TValue*>(value) = importer(std::get<TJson>(read));
                     });
}
// Empty the registered tables; the built-in conversions stay.
void UnregisterExporters();
void UnregisterImporters();

}  // namespace JsonMapper
}  // namespace foundation::json
