/*
 * Converts C++ values to JSON and back by walking ValueType descriptions at run time. On the way
 * out WriteValue recurses through wrappers, lists, maps and class members and feeds a JsonWriter;
 * on the way in ReadValue pulls tokens from a JsonReader and recurses in the same shape, handing
 * scalars to AssignRead. Both directions look up registered custom functions, but only after the
 * direct cases have been tried. The custom tables, the member caches and one reusable writer live
 * in MapperState, each group under its own mutex.
 */
#include "foundation/json/JsonMapper.h"

#include "engine/Runtime.h"
#include "engine/time/DateTime.h"
#include "foundation/json/JsonException.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace foundation::json::JsonMapper {

using engine::MemberInfo;
using engine::TypeInfo;
using engine::ValueKind;
using engine::ValueType;

namespace {

// The standard library has no hash for a pair. The factor 31 makes the order count, so importing A
// to B and B to A normally land on different hashes.
struct PairHash {
    size_t operator()(const std::pair<std::type_index, std::type_index>& p) const {
        return p.first.hash_code() * 31 + p.second.hash_code();
    }
};
using ImporterTable =
    std::unordered_map<std::pair<std::type_index, std::type_index>, ImporterFunc, PairHash>;

// The mapper's tables and caches belong to the run, like every class-wide table: the member
// lists point into the run's type descriptions.
struct MapperState {
    // Guards both custom tables. Callers copy the function out under the lock and run it after
    // release, so a custom function may itself register others or call back into the mapper.
    std::mutex customLock;
    std::unordered_map<std::type_index, ExporterFunc> customExporters;
    ImporterTable customImporters;

    // The two caches are filled on first use and hand out references to their entries. That works
    // because an unordered_map keeps its elements in place when it rehashes; erasing an entry
    // would break references still in use.
    std::mutex typePropertiesLock;
    std::unordered_map<const TypeInfo*, std::vector<const MemberInfo*>> typeProperties;
    std::mutex objectMetadataLock;
    std::unordered_map<const TypeInfo*, std::map<std::string, const MemberInfo*, std::less<>>>
        objectMetadata;

    // Held for a whole export to text, since the writer is shared. A custom exporter must
    // therefore write to the writer it is given and not call the overload of ToJson that returns
    // text, which would lock this mutex again.
    std::mutex staticWriterLock;
    JsonWriter staticWriter;
};

MapperState& State() { return engine::Runtime::Current().Service<MapperState>(); }

const engine::TypeRegistry& Registry() { return engine::Runtime::Current().Types(); }

// Prefers the description of the object's actual class, so a derived object seen through its base
// type exports the derived members. It falls back to the declared type when there is no value, the
// type isn't an object or the actual class isn't registered.
const TypeInfo* ClassOf(const ValueType& type, const void* value) {
    if (type.asObject && value) {
        if (const TypeInfo* info = Registry().TypeOf(*type.asObject(value))) return info;
    }
    return Registry().Find(type.id);
}

// Used for messages: registered classes and enums show their registered name, everything else the
// name carried by the ValueType.
std::string TypeName(const ValueType& type) {
    if (type.kind == ValueKind::Class || type.kind == ValueKind::Enum) {
        if (const TypeInfo* info = Registry().Find(type.id)) return info->name;
        if (const engine::EnumInfo* info = Registry().FindEnum(type.id)) return info->name;
    }
    return type.name;
}

// Own members first, then each base's; the list and map are built once per class.
std::vector<const MemberInfo*> MembersOf(const TypeInfo& info) {
    // Properties and fields are gathered apart, so every property precedes every field. A class
    // with property P and field a, whose base has property Q and field b, gives P, Q, a, b.
    std::vector<const MemberInfo*> properties, fields;
    for (const TypeInfo* t = &info; t; t = t->base) {
        for (const MemberInfo& m : t->members) {
            if (m.ignored) continue;
            (m.isField ? fields : properties).push_back(&m);
        }
    }
    properties.insert(properties.end(), fields.begin(), fields.end());
    return properties;
}

// The lock is released while the list is built, so two threads may build it at once. emplace keeps
// the entry that got in first and drops the other, and both callers receive the same stored list.
const std::vector<const MemberInfo*>& ExportMembers(const TypeInfo& info) {
    MapperState& state = State();
    {
        std::lock_guard lock(state.typePropertiesLock);
        auto it = state.typeProperties.find(&info);
        if (it != state.typeProperties.end()) return it->second;
    }
    auto members = MembersOf(info);
    std::lock_guard lock(state.typePropertiesLock);
    return state.typeProperties.emplace(&info, std::move(members)).first->second;
}

const std::map<std::string, const MemberInfo*, std::less<>>& ImportMembers(const TypeInfo& info) {
    MapperState& state = State();
    {
        std::lock_guard lock(state.objectMetadataLock);
        auto it = state.objectMetadata.find(&info);
        if (it != state.objectMetadata.end()) return it->second;
    }
    std::map<std::string, const MemberInfo*, std::less<>> byName;
    // emplace ignores a name that is already present, so the first member in MembersOf order wins:
    // a class's own property hides its base's property of the same name, and a property takes
    // precedence over a field.
    for (const MemberInfo* m : MembersOf(info)) byName.emplace(m->name, m);
    std::lock_guard lock(state.objectMetadataLock);
    return state.objectMetadata.emplace(&info, std::move(byName)).first->second;
}

// Dates travel as month/day/year and a 24-hour time, whatever the locale.
std::string DateText(const engine::DateTime& date) {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", date.Month(), date.Day(), date.Year(),
                       date.Hour(), date.Minute(), date.Second());
}

// Reads what DateText writes, such as "03/07/2024 09:05:00" for 7 March, or a date alone, which
// leaves the time at midnight. The count of converted fields decides: 3 is a date and 6 a date
// with time. A time without seconds gives 5 and a character after the seconds gives 7, and both
// are refused.
engine::DateTime ParseDate(const std::string& text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    int read = std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d%c", &month, &day, &year, &hour, &minute,
                           &second, &tail);
    if (read != 3 && read != 6) {
        throw std::invalid_argument("String '" + text +
                                    "' was not recognized as a valid DateTime.");
    }
    return engine::DateTime(year, month, day, hour, minute, second);
}

// ---- export ----------------------------------------------------------------------------------

template <class N>
N As(const void* value) {
    // Does no check of its own: the caller must have matched the kind or type id to N first.
    return *static_cast<const N*>(value);
}

// JSON member names are text, so each supported key is turned into a string. ReadKey reverses this
// for strings, integers and named enum values.
void WriteKey(const ValueType& key, const void* value, JsonWriter& writer) {
    switch (key.kind) {
        case ValueKind::String:
            writer.WritePropertyName(As<std::string>(value));
            return;
        case ValueKind::Bool:
            writer.WritePropertyName(As<bool>(value) ? "True" : "False");
            return;
        case ValueKind::Int8:
            // to_string takes an int8_t as an int, so -5 becomes "-5" and not a single character.
            writer.WritePropertyName(std::to_string(As<int8_t>(value)));
            return;
        case ValueKind::UInt8:
            writer.WritePropertyName(std::to_string(As<uint8_t>(value)));
            return;
        case ValueKind::Int16:
            writer.WritePropertyName(std::to_string(As<int16_t>(value)));
            return;
        case ValueKind::UInt16:
            writer.WritePropertyName(std::to_string(As<uint16_t>(value)));
            return;
        case ValueKind::Int32:
            writer.WritePropertyName(std::to_string(As<int32_t>(value)));
            return;
        case ValueKind::UInt32:
            writer.WritePropertyName(std::to_string(As<uint32_t>(value)));
            return;
        case ValueKind::Int64:
            writer.WritePropertyName(std::to_string(As<int64_t>(value)));
            return;
        case ValueKind::UInt64:
            writer.WritePropertyName(std::to_string(As<uint64_t>(value)));
            return;
        case ValueKind::Enum: {
            // An enum key is written by name, unlike an enum value, which WriteValue writes as a
            // number. A value without a name, or an enum that isn't registered, falls back to the
            // number.
            int64_t number = key.toNumber(value);
            const engine::EnumInfo* info = Registry().FindEnum(key.id);
            std::string_view name = info ? info->NameOf(number) : std::string_view{};
            writer.WritePropertyName(name.empty() ? std::to_string(number) : std::string(name));
            return;
        }
        default:
            throw JsonException("Type " + key.name + " can't be a member name");
    }
}

// Handles the scalars that WriteValue doesn't write directly. It runs after the custom exporters,
// so these types can be overridden, and returns false to let WriteValue go on to enums and
// classes.
bool WriteBase(const ValueType& type, const void* value, JsonWriter& writer) {
    switch (type.kind) {
        case ValueKind::Int8:
            writer.Write(static_cast<int32_t>(As<int8_t>(value)));
            return true;
        case ValueKind::UInt8:
            writer.Write(static_cast<int32_t>(As<uint8_t>(value)));
            return true;
        case ValueKind::Int16:
            writer.Write(static_cast<int32_t>(As<int16_t>(value)));
            return true;
        case ValueKind::UInt16:
            writer.Write(static_cast<int32_t>(As<uint16_t>(value)));
            return true;
        case ValueKind::UInt32:
            // Widened to 64 bits because the upper half of the range, such as 4294967295, doesn't
            // fit an int32_t.
            writer.Write(static_cast<uint64_t>(As<uint32_t>(value)));
            return true;
        case ValueKind::UInt64:
            writer.Write(As<uint64_t>(value));
            return true;
        case ValueKind::Char:
            // A plain char goes out as its one byte; the other character type is a UTF-16 unit and
            // must be encoded first.
            if (type.id == typeid(char)) {
                writer.Write(std::string_view(static_cast<const char*>(value), 1));
            } else {
                // Encodes the unit as one, two or three bytes of UTF-8. 0xE9 takes the middle
                // branch and gives C3 A9; 0x20AC takes the last one and gives E2 82 AC.
                char16_t unit = As<char16_t>(value);
                std::string text;
                if (unit < 0x80) {
                    text += static_cast<char>(unit);
                } else if (unit < 0x800) {
                    text += static_cast<char>(0xC0 | (unit >> 6));
                    text += static_cast<char>(0x80 | (unit & 0x3F));
                } else {
                    text += static_cast<char>(0xE0 | (unit >> 12));
                    text += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
                    text += static_cast<char>(0x80 | (unit & 0x3F));
                }
                writer.Write(std::string_view(text));
            }
            return true;
        default:
            break;
    }
    // A date is recognised by its type id, as no case above covers it.
    if (type.id == typeid(engine::DateTime)) {
        writer.Write(std::string_view(DateText(As<engine::DateTime>(value))));
        return true;
    }
    return false;
}

// The order of the steps decides what a custom exporter can replace. Strings, floats, doubles,
// 32-bit and 64-bit signed integers, booleans, lists and maps are written before the custom table
// is looked at; the remaining types reach it first and their built-in form second.
void WriteValue(const ValueType& type, const void* value, JsonWriter& writer, int depth) {
    // Optional and shared values stand for what they hold; a missing one is null at any depth.
    if (type.kind == ValueKind::Optional || type.kind == ValueKind::Shared) {
        const void* held = type.target(value);
        if (!held) {
            writer.Write(nullptr);
            return;
        }
        // Passes the depth on unchanged, so a wrapper doesn't use up a level of nesting.
        WriteValue(*type.element, held, writer, depth);
        return;
    }
    // The outermost value has depth 0, and one at exactly MaxNestingDepth is still written. The
    // limit also ends the recursion when objects refer to each other in a circle.
    if (depth > MaxNestingDepth) {
        throw JsonException(
            fmt::format("Max allowed object depth reached while trying to export from type {}",
                        TypeName(type)));
    }
    switch (type.kind) {
        case ValueKind::String:
            writer.Write(std::string_view(As<std::string>(value)));
            return;
        case ValueKind::Float:
            writer.Write(As<float>(value));
            return;
        case ValueKind::Double:
            writer.Write(As<double>(value));
            return;
        case ValueKind::Int32:
            writer.Write(As<int32_t>(value));
            return;
        case ValueKind::Bool:
            writer.Write(As<bool>(value));
            return;
        case ValueKind::Int64:
            writer.Write(As<int64_t>(value));
            return;
        default:
            break;
    }
    const int inner = depth + 1;
    if (type.kind == ValueKind::List) {
        writer.WriteArrayStart();
        type.forEach(value,
                     [&](const void* item) { WriteValue(*type.element, item, writer, inner); });
        writer.WriteArrayEnd();
        return;
    }
    if (type.kind == ValueKind::Map) {
        writer.WriteObjectStart();
        type.forEachPair(value, [&](const void* key, const void* item) {
            WriteKey(*type.key, key, writer);
            WriteValue(*type.element, item, writer, inner);
        });
        writer.WriteObjectEnd();
        return;
    }
    // An empty function means that nothing is registered. The copy keeps the exporter alive even
    // if another thread clears the table while it runs.
    ExporterFunc custom;
    {
        MapperState& state = State();
        std::lock_guard lock(state.customLock);
        auto it = state.customExporters.find(type.id);
        if (it != state.customExporters.end()) custom = it->second;
    }
    if (custom) {
        custom(value, writer);
        return;
    }
    if (WriteBase(type, value, writer)) return;
    if (type.kind == ValueKind::Enum) {
        int64_t number = type.toNumber(value);
        // The width follows the enum's underlying type: the kinds named here go out as uint64_t,
        // the rest as int32_t. A negative 64-bit value is written as its unsigned bit pattern, so
        // -1 becomes 18446744073709551615.
        ValueKind underlying = type.underlying->kind;
        if (underlying == ValueKind::Int64 || underlying == ValueKind::UInt32 ||
            underlying == ValueKind::UInt64) {
            writer.Write(static_cast<uint64_t>(number));
        } else {
            writer.Write(static_cast<int32_t>(number));
        }
        return;
    }
    const TypeInfo* info = type.kind == ValueKind::Class ? ClassOf(type, value) : nullptr;
    if (!info) throw JsonException("The type " + TypeName(type) + " has no description to export");
    // self takes a mutable pointer, so const is dropped here to reach the member accessors.
    void* self = type.self(const_cast<void*>(value));
    writer.WriteObjectStart();
    // A field is written straight from its address. A property is first read through its getter
    // into a temporary, which must live until its value is written. A property without a getter is
    // left out.
    for (const MemberInfo* m : ExportMembers(*info)) {
        if (m->isField) {
            writer.WritePropertyName(m->name);
            WriteValue(*m->type, m->address(self), writer, inner);
        } else if (m->get) {
            writer.WritePropertyName(m->name);
            auto temp = m->type->create();
            m->get(self, temp.get());
            WriteValue(*m->type, temp.get(), writer, inner);
        }
    }
    writer.WriteObjectEnd();
}

// ---- import ----------------------------------------------------------------------------------

enum class Outcome { Value, Nothing, ArrayEnd };

// The numbers are positions in the JsonValue variant and must change with it: AssignRead compares
// the kind returned here with the target's kind before it copies without conversion. The empty
// alternative counts as Opaque.
ValueKind ReadKind(const JsonValue& value) {
    switch (value.index()) {
        case 1:
            return ValueKind::Bool;
        case 2:
            return ValueKind::Int32;
        case 3:
            return ValueKind::Int64;
        case 4:
            return ValueKind::UInt64;
        case 5:
            return ValueKind::Float;
        case 6:
            return ValueKind::Double;
        case 7:
            return ValueKind::String;
        default:
            return ValueKind::Opaque;
    }
}

// Gives the exact C++ type held, which is the first half of an importer's key. An importer
// registered for int32_t is therefore not found for a number read as int64_t.
std::type_index ReadTypeId(const JsonValue& value) {
    return std::visit([](const auto& v) -> std::type_index { return typeid(v); }, value);
}

// Points into the variant itself, so the address holds only until that value changes.
const void* ReadAddress(const JsonValue& value) {
    return std::visit([](const auto& v) -> const void* { return &v; }, value);
}

std::string ValueText(const JsonValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return "";
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else {
                return fmt::format("{}", v);
            }
        },
        value);
}

template <class To, class From>
void Narrow(From from, void* value) {
    // A negative number can't go into an unsigned type. Testing this first also lets the mixed
    // comparison below cast to uint64_t without a negative turning into a huge positive.
    if (from < static_cast<From>(0) && !std::is_signed_v<To>) {
        throw std::overflow_error("Value was either too large or too small for the target.");
    }
    if constexpr (std::is_signed_v<From> && std::is_signed_v<To>) {
        if (from < std::numeric_limits<To>::min() || from > std::numeric_limits<To>::max()) {
            throw std::overflow_error("Value was either too large or too small for the target.");
        }
    } else {
        // At least one side is unsigned here, so both are compared as uint64_t: 300 for a uint8_t
        // exceeds 255 and throws.
        if (from > static_cast<From>(0) &&
            static_cast<uint64_t>(from) > static_cast<uint64_t>(std::numeric_limits<To>::max())) {
            throw std::overflow_error("Value was either too large or too small for the target.");
        }
    }
    *static_cast<To*>(value) = static_cast<To>(from);
}

// The fixed conversions: a 32-bit integer to any other number, a 64-bit one to a 32-bit
// unsigned, a text to a character or a date.
bool ReadBase(ValueKind read, const JsonValue& source, const ValueType& target, void* value) {
    // A false result means that no fixed conversion applies and AssignRead should try the next
    // way; a value that has a conversion but doesn't fit throws instead.
    if (read == ValueKind::Int32) {
        int32_t n = std::get<int32_t>(source);
        switch (target.kind) {
            case ValueKind::Int8:
                Narrow<int8_t>(n, value);
                return true;
            case ValueKind::UInt8:
                Narrow<uint8_t>(n, value);
                return true;
            case ValueKind::Int16:
                Narrow<int16_t>(n, value);
                return true;
            case ValueKind::UInt16:
                Narrow<uint16_t>(n, value);
                return true;
            case ValueKind::UInt32:
                Narrow<uint32_t>(n, value);
                return true;
            case ValueKind::Int64:
                *static_cast<int64_t*>(value) = n;
                return true;
            case ValueKind::UInt64:
                Narrow<uint64_t>(n, value);
                return true;
            // No range check is needed, but a float holds whole numbers exactly only up to
            // 16777216, so 16777217 is rounded to that.
            case ValueKind::Float:
                *static_cast<float*>(value) = static_cast<float>(n);
                return true;
            case ValueKind::Double:
                *static_cast<double*>(value) = n;
                return true;
            default:
                return false;
        }
    }
    // Covers numbers such as 3000000000, too large for an int32_t but within a uint32_t.
    if (read == ValueKind::Int64 && target.kind == ValueKind::UInt32) {
        Narrow<uint32_t>(std::get<int64_t>(source), value);
        return true;
    }
    if (read == ValueKind::String && target.kind == ValueKind::Char) {
        const std::string& text = std::get<std::string>(source);
        // For a char the length is counted in bytes, so a letter that takes two bytes in UTF-8 is
        // refused.
        if (target.id == typeid(char)) {
            if (text.size() != 1)
                throw std::invalid_argument("String must be exactly one character long.");
            *static_cast<char*>(value) = text[0];
            return true;
        }
        char16_t unit = 0;
        auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
        // The reverse of the encoding in WriteBase: the length must agree with the lead byte, and
        // C3 A9 gives back 0xE9. A four-byte character needs two UTF-16 units, so it is refused.
        if (text.size() == 1 && byte(0) < 0x80) {
            unit = byte(0);
        } else if (text.size() == 2 && (byte(0) & 0xE0) == 0xC0) {
            unit = static_cast<char16_t>(((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F));
        } else if (text.size() == 3 && (byte(0) & 0xF0) == 0xE0) {
            unit = static_cast<char16_t>(((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) |
                                         (byte(2) & 0x3F));
        } else {
            throw std::invalid_argument("String must be exactly one character long.");
        }
        *static_cast<char16_t*>(value) = unit;
        return true;
    }
    if (read == ValueKind::String && target.id == typeid(engine::DateTime)) {
        *static_cast<engine::DateTime*>(value) = ParseDate(std::get<std::string>(source));
        return true;
    }
    return false;
}

bool IsInteger(ValueKind kind) {
    return kind == ValueKind::Int32 || kind == ValueKind::Int64 || kind == ValueKind::UInt64;
}

int64_t IntegerOf(const JsonValue& value) {
    if (auto* i = std::get_if<int32_t>(&value)) return *i;
    if (auto* l = std::get_if<int64_t>(&value)) return *l;
    // The cast restores a negative enum value that was exported as unsigned: 18446744073709551615
    // becomes -1 again.
    return static_cast<int64_t>(std::get<uint64_t>(value));
}

// Stores one scalar, trying in turn a plain copy, a custom importer, the fixed conversions, an
// integer for an enum and the type's own convertFrom. The target is the type inside any wrapper;
// instType is the declared type and serves only the error message.
void AssignRead(ValueKind read, const JsonValue& source, const ValueType& instType,
                const ValueType& target, void* value) {
    // Equal kinds are copied at once, so a custom importer isn't consulted for them.
    if (target.kind == read) {
        std::visit(
            [value](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (!std::is_same_v<V, std::monostate>) *static_cast<V*>(value) = v;
            },
            source);
        return;
    }
    // Keyed by the inner type, so an importer for T also serves an optional or shared T.
    const std::pair<std::type_index, std::type_index> key{ReadTypeId(source), target.id};
    ImporterFunc custom;
    {
        MapperState& state = State();
        std::lock_guard lock(state.customLock);
        auto it = state.customImporters.find(key);
        if (it != state.customImporters.end()) custom = it->second;
    }
    if (custom) {
        custom(source, value);
        return;
    }
    if (ReadBase(read, source, target, value)) return;
    // The number isn't checked against the enum's named values. Text isn't handled here and goes
    // on to convertFrom.
    if (target.kind == ValueKind::Enum && IsInteger(read)) {
        target.fromNumber(value, IntegerOf(source));
        return;
    }
    if (target.convertFrom && target.convertFrom(read, ReadAddress(source), value)) return;
    throw JsonException(fmt::format("Can't assign value '{}' (type {}) to type {}",
                                    ValueText(source), engine::detail::ScalarName(read),
                                    TypeName(instType)));
}

// Decides whether a JSON null is accepted. Numbers, booleans, characters and enums refuse it
// unless they sit in an optional or shared wrapper.
bool Nullable(const ValueType& type) {
    switch (type.kind) {
        case ValueKind::String:
        case ValueKind::List:
        case ValueKind::Map:
        case ValueKind::Optional:
        case ValueKind::Shared:
        case ValueKind::Class:
        case ValueKind::Opaque:
            return true;
        default:
            return false;
    }
}

void SetNothing(const ValueType& type, void* value) {
    // reset is preferred where the type has one, clear is the substitute, and a type with neither
    // keeps its present value.
    if (type.reset) {
        type.reset(value);
    } else if (type.clear) {
        type.clear(value);
    }
}

// One scalar, or one array or object with everything inside it.
void SkipValue(JsonReader& reader) {
    // Counts the open brackets. For {"a":[1,2]} it goes 1, 2, 1, 0 and stops at the closing brace;
    // a scalar leaves it at 0, so one read is enough.
    int open = 0;
    do {
        if (!reader.Read()) return;
        JsonToken token = reader.Token();
        if (token == JsonToken::ArrayStart || token == JsonToken::ObjectStart) ++open;
        if (token == JsonToken::ArrayEnd || token == JsonToken::ObjectEnd) --open;
    } while (open > 0);
}

std::shared_ptr<void> Make(const ValueType& type) {
    if (!type.create) throw JsonException("Type " + TypeName(type) + " can't be made");
    return type.create();
}

void ReadKey(const ValueType& keyType, const std::string& name, void* key) {
    // The whole name must be a number: "12a" is refused because the parse stops early, and so are
    // "+5" and " 5", which from_chars doesn't accept. "300" for a uint8_t is an overflow and is
    // told apart first.
    auto parse = [&](auto& number) {
        auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
        if (error == std::errc::result_out_of_range) {
            throw std::overflow_error("Value was either too large or too small for the target.");
        }
        if (error != std::errc() || end != name.data() + name.size()) {
            throw std::invalid_argument("Input string was not in a correct format.");
        }
    };
    switch (keyType.kind) {
        case ValueKind::String:
            *static_cast<std::string*>(key) = name;
            return;
        case ValueKind::Int8:
            parse(*static_cast<int8_t*>(key));
            return;
        case ValueKind::UInt8:
            parse(*static_cast<uint8_t*>(key));
            return;
        case ValueKind::Int16:
            parse(*static_cast<int16_t*>(key));
            return;
        case ValueKind::UInt16:
            parse(*static_cast<uint16_t*>(key));
            return;
        case ValueKind::Int32:
            parse(*static_cast<int32_t*>(key));
            return;
        case ValueKind::UInt32:
            parse(*static_cast<uint32_t*>(key));
            return;
        case ValueKind::Int64:
            parse(*static_cast<int64_t*>(key));
            return;
        case ValueKind::UInt64:
            parse(*static_cast<uint64_t*>(key));
            return;
        case ValueKind::Enum: {
            // Names are compared exactly, including case. An unregistered enum has no values to
            // search, so every name is refused.
            const engine::EnumInfo* info = Registry().FindEnum(keyType.id);
            for (auto& [valueName, number] : info ? info->values : decltype(info->values){}) {
                if (valueName == name) {
                    keyType.fromNumber(key, number);
                    return;
                }
            }
            throw std::invalid_argument("Requested value '" + name + "' was not found.");
        }
        default:
            throw JsonException("Type " + keyType.name + " can't be a member name");
    }
}

// Reads one value and reports how it went. The reader moves forward only, so a list can't know
// whether another item follows until it tries; ArrayEnd tells it that the bracket came instead.
// Nothing stands for a null, the end of the input or a token that starts no value.
Outcome ReadValue(const ValueType& instType, JsonReader& reader, void* value) {
    if (!reader.Read()) return Outcome::Nothing;
    const JsonToken token = reader.Token();
    if (token == JsonToken::ArrayEnd) return Outcome::ArrayEnd;

    const bool wrapped = instType.kind == ValueKind::Optional || instType.kind == ValueKind::Shared;
    const ValueType& target = wrapped ? *instType.element : instType;
    // Making the held value is put off until a token calls for one, so a null leaves the wrapper
    // empty instead of filling it with a default.
    auto fill = [&]() -> void* {
        if (!wrapped) return value;
        if (!instType.emplace) throw JsonException("Type " + TypeName(instType) + " can't be made");
        return instType.emplace(value);
    };

    switch (token) {
        case JsonToken::Int:
        case JsonToken::Long:
        case JsonToken::Float:
        case JsonToken::Double:
        case JsonToken::String:
        case JsonToken::Boolean: {
            const JsonValue& read = reader.Value();
            AssignRead(ReadKind(read), read, instType, target, fill());
            return Outcome::Value;
        }
        case JsonToken::Null:
            // Tests the declared type and not the inner one: an optional int accepts null although
            // an int doesn't.
            if (!Nullable(instType)) {
                throw JsonException("Can't assign null to an Instance of type " +
                                    TypeName(instType));
            }
            SetNothing(instType, value);
            return Outcome::Nothing;
        case JsonToken::ArrayStart: {
            if (target.kind != ValueKind::List || !target.push) {
                throw JsonException("Type " + TypeName(instType) + " can't act as an array");
            }
            void* list = fill();
            // What the list held before is dropped, so the items read replace it and aren't
            // appended.
            if (target.clear) target.clear(list);
            while (true) {
                // The item is made before it is known to exist, so the last one is thrown away:
                // [1,2] makes three and pushes two.
                auto item = Make(*target.element);
                Outcome outcome = ReadValue(*target.element, reader, item.get());
                if (outcome == Outcome::ArrayEnd) break;
                target.push(list, item.get());
                // Nothing may also be a null item, after which the list goes on; EndOfInput tells
                // the two apart and keeps the loop from running forever.
                if (outcome == Outcome::Nothing && reader.EndOfInput()) break;
            }
            return Outcome::Value;
        }
        case JsonToken::ObjectStart: {
            void* object = fill();
            if (target.clear) target.clear(object);
            // Import fills the declared class, whereas export follows the actual one.
            const TypeInfo* info =
                target.kind == ValueKind::Class ? Registry().Find(target.id) : nullptr;
            if (target.kind == ValueKind::Class && !info) {
                throw JsonException("The type " + TypeName(target) +
                                    " has no description to import");
            }
            // Lets members be a reference in both cases; a map target finds no member here and
            // falls through to the insert branch.
            static const std::map<std::string, const MemberInfo*, std::less<>> none;
            const auto& members = info ? ImportMembers(*info) : none;
            void* self = info ? target.self(object) : nullptr;
            while (true) {
                if (!reader.Read() || reader.Token() == JsonToken::ObjectEnd) return Outcome::Value;
                // Copied because reading the member's value moves the reader on, while the key and
                // the messages below still need the name.
                const std::string name = std::get<std::string>(reader.Value());
                auto found = members.find(name);
                // A field is filled in place and a property through a temporary and its setter.
                // Without a setter the value is still read, because its tokens must be consumed
                // before the next name. Members absent from the JSON keep their present values.
                if (found != members.end()) {
                    const MemberInfo& m = *found->second;
                    if (m.isField) {
                        ReadValue(*m.type, reader, m.address(self));
                    } else {
                        auto temp = Make(*m.type);
                        ReadValue(*m.type, reader, temp.get());
                        if (m.set) m.set(self, temp.get());
                    }
                } else if (target.kind == ValueKind::Map && target.insert) {
                    auto key = Make(*target.key);
                    ReadKey(*target.key, name, key.get());
                    auto item = Make(*target.element);
                    ReadValue(*target.element, reader, item.get());
                    // insert returns false for a key that is already there, so a repeated name in
                    // a map is an error.
                    if (!target.insert(object, key.get(), item.get())) {
                        throw std::invalid_argument(
                            "An item with the same key has already been added. Key: " + name);
                    }
                } else if (reader.SkipNonMembers()) {
                    // The name has been read but its value hasn't; left in place, the value would
                    // be taken for the next member name.
                    SkipValue(reader);
                } else {
                    throw JsonException(fmt::format("The type {} doesn't have the property '{}'",
                                                    TypeName(instType), name));
                }
            }
        }
        default:
            return Outcome::Nothing;
    }
}

}  // namespace

std::string ToJson(const void* obj, const ValueType& type, bool pretty) {
    if (!obj) throw std::invalid_argument("obj");
    MapperState& state = State();
    std::lock_guard lock(state.staticWriterLock);
    // The writer is shared, so output left by an earlier call, even one that ended in an
    // exception, must be cleared, and the print style set anew each time.
    state.staticWriter.Reset();
    state.staticWriter.SetPrettyPrint(pretty);
    WriteValue(type, obj, state.staticWriter, 0);
    return state.staticWriter.ToString();
}

// Takes no lock, as the writer is the caller's. A custom exporter that calls this for an inner
// value starts again at depth 0, so the nesting limit then counts from that value.
void ToJson(const void* obj, const ValueType& type, JsonWriter& writer) {
    WriteValue(type, obj, writer, 0);
}

// The outcome is dropped, so an empty input raises no error here and leaves the value as it was.
void ToObject(JsonReader& reader, const ValueType& type, void* value) {
    ReadValue(type, reader, value);
}

// A later registration for the same type replaces the earlier one.
void RegisterExporter(std::type_index type, ExporterFunc exporter) {
    MapperState& state = State();
    std::lock_guard lock(state.customLock);
    state.customExporters[type] = std::move(exporter);
}

void RegisterImporter(std::type_index jsonType, std::type_index valueType, ImporterFunc importer) {
    MapperState& state = State();
    std::lock_guard lock(state.customLock);
    // The type as read comes first and the target second, the same order in which AssignRead
    // builds its key.
    state.customImporters[{jsonType, valueType}] = std::move(importer);
}

// An export that has already copied its function finishes with it; later lookups find the table
// empty.
void UnregisterExporters() {
    MapperState& state = State();
    std::lock_guard lock(state.customLock);
    state.customExporters.clear();
}

void UnregisterImporters() {
    MapperState& state = State();
    std::lock_guard lock(state.customLock);
    state.customImporters.clear();
}

}  // namespace foundation::json::JsonMapper
