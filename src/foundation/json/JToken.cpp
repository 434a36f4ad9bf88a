/*
 * Turns JSON text into a tree of tokens and supplies the base behaviour that token kinds share.
 * Parse moves a reader to the first token, and ParseToken then calls itself for each nested value,
 * filling objects and arrays as it goes. The base accessors throw a mismatch naming the operation,
 * so a token kind supports just what it overrides. The exception texts are also put together here.
 */
#include "foundation/json/JToken.h"

#include "foundation/json/JsonWriter.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <array>
#include <cstdlib>

namespace foundation::json {

// The names are looked up by the enum's number, so their order must follow JType. A value past the
// table gives "Unknown".
std::string_view JTypeName(JType type) {
    static constexpr std::array<std::string_view, 7> names = {"None",   "Null",   "Bool", "Number",
                                                              "String", "Object", "Array"};
    auto index = static_cast<std::size_t>(type);
    return index < names.size() ? names[index] : "Unknown";
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc buffer, hence std::free as the deleter; it also copes with
    // the null of a failed call, after which the raw name is returned.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

JInvalidTypeException::JInvalidTypeException(const JToken& token, std::string_view operation)
    : JsonException(fmt::format("Try to do {}() on {} token! (name=\"{}\")", operation,
                                JTypeName(token.Type()), token.Name().value_or(""))) {}

JInvalidTypeException JInvalidTypeException::CannotCast(std::string_view valueType,
                                                        std::string_view targetType) {
    return JInvalidTypeException(fmt::format("Can not cast from {} to {}!", valueType, targetType));
}

JInvalidTypeException::JInvalidTypeException(const std::string& message) : JsonException(message) {}

JIndexOutOfRangeException::JIndexOutOfRangeException(const JArray& array, int index)
    : JsonException(fmt::format("Index {} out of array range! (count={},name=\"{}\")", index,
                                array.Count(), array.Name().value_or(""))) {}

JIndexOutOfRangeException::JIndexOutOfRangeException(const std::string& message)
    : JsonException(message) {}

// ParseToken expects the reader to stand on the first token of a value already, so one Read has to
// come before it.
JTokenPtr JToken::Parse(std::string_view text) {
    JsonReader reader(text);
    reader.Read();
    return ParseToken(reader);
}

JTokenPtr JToken::OptParse(std::string_view text, JTokenPtr def) {
    try {
        return Parse(text);
    } catch (const std::exception&) {
        return def;
    }
}

// The reader limits the nesting, which bounds this recursion.
JTokenPtr JToken::ParseToken(JsonReader& reader) {
    const JsonValue& value = reader.Value();
    switch (reader.Token()) {
        // On return the reader stands on the last token of the value, so the next Read in a
        // caller's loop moves to what follows. For {"a":[1]}, the inner call stops on the array's
        // end and the outer loop then reads the object's end.
        case JsonToken::ObjectStart: {
            auto object = std::make_shared<JObject>();
            while (reader.Read() && reader.Token() != JsonToken::ObjectEnd) {
                if (reader.Token() != JsonToken::PropertyName) continue;
                // The key is copied out before the next Read moves the reader on to the member's
                // value.
                std::string key = std::get<std::string>(reader.Value());
                if (!reader.Read()) break;
                JTokenPtr child = ParseToken(reader);
                if (!child) break;
                // With a repeated key the last value wins but stays in the first one's place:
                // {"a":1,"b":2,"a":3} gives a=3, then b=2.
                object->Set(key, std::move(child));
            }
            return object;
        }
        case JsonToken::ArrayStart: {
            auto array = std::make_shared<JArray>();
            while (reader.Read() && reader.Token() != JsonToken::ArrayEnd) {
                JTokenPtr child = ParseToken(reader);
                if (!child) break;
                array->Add(std::move(child));
            }
            return array;
        }
        case JsonToken::Int:
            return std::make_shared<JInt>(std::get<std::int32_t>(value));
        case JsonToken::Long:
            // The model has no unsigned leaf: integers above the signed range are held like
            // every other integer too long for 64 bits, as a double.
            if (auto* positive = std::get_if<std::uint64_t>(&value)) {
                // A double has 53 bits of precision, so large values are rounded:
                // 18446744073709551615 becomes 18446744073709551616.
                return std::make_shared<JDouble>(static_cast<double>(*positive));
            }
            return std::make_shared<JLong>(std::get<std::int64_t>(value));
        case JsonToken::Float:
            return std::make_shared<JFloat>(std::get<float>(value));
        case JsonToken::Double:
            return std::make_shared<JDouble>(std::get<double>(value));
        case JsonToken::String:
            return std::make_shared<JString>(std::get<std::string>(value));
        case JsonToken::Boolean:
            return std::make_shared<JBool>(std::get<bool>(value));
        case JsonToken::Null:
            return std::make_shared<JNull>();
        default:
            // Tokens that do not begin a value, such as an end marker or a property name, give
            // null, which the loops above take as the signal to stop.
            return nullptr;
    }
}

bool JToken::IsValue() const { return dynamic_cast<const JValue*>(this) != nullptr; }

// These are the fallbacks for kinds that do not override the call; the text passed on is the
// operation named in the exception.
JsonValue JToken::AsValue() const { throw Mismatch("AsValue"); }
bool JToken::AsBool() const { throw Mismatch("AsBool"); }
std::int32_t JToken::AsInt() const { throw Mismatch("AsInt"); }
std::int64_t JToken::AsLong() const { throw Mismatch("AsLong"); }
float JToken::AsFloat() const { throw Mismatch("AsFloat"); }
double JToken::AsDouble() const { throw Mismatch("AsDouble"); }
std::string JToken::AsString() const { throw Mismatch("AsString"); }
std::shared_ptr<JCollection> JToken::AsCollection() const { throw Mismatch("AsCollection"); }
std::shared_ptr<JArray> JToken::AsArray() const { throw Mismatch("AsArray"); }
std::shared_ptr<JObject> JToken::AsObject() const { throw Mismatch("AsObject"); }

// Each call makes its own empty array as the default, so what one caller adds to it does not show
// up for another.
std::shared_ptr<JCollection> JToken::OptCollection() const {
    return OptCollection(std::make_shared<JArray>());
}
std::shared_ptr<JArray> JToken::OptArray() const { return OptArray(std::make_shared<JArray>()); }
std::shared_ptr<JObject> JToken::OptObject() const {
    return OptObject(std::make_shared<JObject>());
}

JTokenPtr JToken::operator[](int) const { throw Mismatch("Get[int]"); }
void JToken::Set(int, JTokenPtr) { throw Mismatch("Set[int]"); }
JTokenPtr JToken::operator[](std::string_view) const { throw Mismatch("Get[string]"); }
void JToken::Set(std::string_view, JTokenPtr) { throw Mismatch("Set[string]"); }
// Unlike the indexers, a path lookup on a token that is no collection does not throw. The JNone
// carries the whole path, whereas JCollection::Get names it after the single segment that failed.
JTokenPtr JToken::Get(std::string_view path) const {
    return std::make_shared<JNone>(std::string(path));
}
int JToken::Count() const { throw Mismatch("Count"); }

std::string JToken::ToFormatString() const {
    JsonWriter writer;
    writer.SetPrettyPrint(true);
    Write(writer);
    return writer.ToString();
}

// Hashes the address, cut to 32 bits, so it follows the identity of the token and not its content.
std::int32_t JToken::GetHashCode() const {
    return static_cast<std::int32_t>(std::hash<const void*>()(this));
}

// Two null pointers are equal, and a null pointer differs from every token, a JNull included. Only
// when both are present does the token's own Equals decide.
bool JToken::Equals(const JTokenPtr& a, const JTokenPtr& b) {
    if (!a || !b) return !a && !b;
    return a->Equals(*b);
}

}  // namespace foundation::json
