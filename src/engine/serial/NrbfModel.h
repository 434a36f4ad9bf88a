// The object graph that the save is made of, in the terms of the binary object format it is stored
// in: classes with named, typed members, arrays, strings and primitive values. The save code maps
// the game's objects onto it and back; NrbfWriter and NrbfReader turn it into bytes and back.
// Objects and arrays are shared_ptrs, so an object reached on two paths is one object, and cycles
// stay cycles. A Graph owns the nodes of one save and unlinks them when it goes, which frees
// cycles.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine::nrbf {

// The numbers are the format's own and appear in the bytes.
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// How a member or an array declares what it holds.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// A decimal number kept as its text ("-12.50"): digits, an optional '-' and fraction.
struct Decimal {
    std::string text;
    friend bool operator==(const Decimal&, const Decimal&) = default;
};

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// 100 ns ticks since 0001-01-01 with the kind in the top two bits, as stored.
struct DateTime {
    std::uint64_t raw = 0;

    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind);
    std::int64_t Ticks() const { return static_cast<std::int64_t>(raw & kTicksMask); }
    DateTimeKind Kind() const { return static_cast<DateTimeKind>(raw >> 62); }
    friend bool operator==(const DateTime&, const DateTime&) = default;

    static constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
};

struct TimeSpan {
    std::int64_t ticks = 0;
    friend bool operator==(const TimeSpan&, const TimeSpan&) = default;
};

class Object;
class Array;
using ObjectPtr = std::shared_ptr<Object>;
using ArrayPtr = std::shared_ptr<Array>;

// One member value or array element. Char is a Unicode scalar value; strings are UTF-8.
class Value {
public:
    using Variant =
        std::variant<std::monostate, bool, std::uint8_t, std::int8_t, char32_t, std::int16_t,
                     std::uint16_t, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float,
                     double, Decimal, DateTime, TimeSpan, std::string, ObjectPtr, ArrayPtr>;

    Value() = default;
    Value(std::nullptr_t) {}  // NOLINT: each of these is the value it holds
    template <class T>
    requires(!std::is_same_v<std::decay_t<T>, Value> && !std::is_pointer_v<std::decay_t<T>> &&
             std::is_constructible_v<Variant, std::in_place_type_t<std::decay_t<T>>, T>)
        Value(T&& value)
        : data_(std::in_place_type<std::decay_t<T>>, std::forward<T>(value)) {}
    Value(const char* text) : data_(std::string(text)) {}       // NOLINT
    Value(std::string_view text) : data_(std::string(text)) {}  // NOLINT
    Value(std::shared_ptr<Object> object);  // NOLINT: a null pointer is a null value
    Value(std::shared_ptr<Array> array);    // NOLINT

    bool IsNull() const { return data_.index() == 0; }
    // The primitive type of a primitive value; strings, objects, arrays and null have none.
    std::optional<PrimitiveType> Primitive() const;

    template <class T>
    const T* Get() const {
        return std::get_if<T>(&data_);
    }
    const std::string* AsString() const { return Get<std::string>(); }
    ObjectPtr AsObject() const;
    ArrayPtr AsArray() const;

    // Calls visitor with the held alternative (std::monostate for null).
    template <class Visitor>
    decltype(auto) Visit(Visitor&& visitor) const {
        return std::visit(std::forward<Visitor>(visitor), data_);
    }
    const Variant& Data() const { return data_; }

    // Equal primitives and strings, or the same object or array (identity, not contents).
    friend bool operator==(const Value&, const Value&) = default;

private:
    Variant data_;
};

// The declared type of a member or of an array's elements.
struct MemberType {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive{};  // for Primitive and PrimitiveArray; 0 otherwise
    std::string className;      // for SystemClass and Class
    std::string libraryName;    // for Class

    static MemberType Primitive(PrimitiveType type) { return {BinaryType::Primitive, type}; }
    static MemberType String() { return {BinaryType::String}; }
    static MemberType Object() { return {BinaryType::Object}; }
    static MemberType SystemClass(std::string name) {
        return {BinaryType::SystemClass, {}, std::move(name)};
    }
    static MemberType Class(std::string name, std::string library) {
        return {BinaryType::Class, {}, std::move(name), std::move(library)};
    }
    static MemberType ObjectArray() { return {BinaryType::ObjectArray}; }
    static MemberType StringArray() { return {BinaryType::StringArray}; }
    static MemberType PrimitiveArray(PrimitiveType type) {
        return {BinaryType::PrimitiveArray, type};
    }
    // What a member holding this value is declared as when nobody says otherwise: its primitive
    // type, String, its class, or the kind of its array; Object for null and other arrays.
    static MemberType For(const Value& value);

    friend bool operator==(const MemberType&, const MemberType&) = default;
};

struct Member {
    std::string name;
    MemberType type;
    Value value;
};

// A class instance. An empty library name marks a class of the runtime's own library.
class Object {
public:
    Object(std::string className, std::string libraryName = {})
        : className_(std::move(className)), libraryName_(std::move(libraryName)) {}

    const std::string& ClassName() const { return className_; }
    const std::string& LibraryName() const { return libraryName_; }
    bool IsSystemClass() const { return libraryName_.empty(); }

    // Members keep the order they are added in; the writer refuses two of one name.
    void Add(std::string name, Value value);
    void Add(std::string name, MemberType type, Value value);
    const Value* Find(std::string_view name) const;
    const std::vector<Member>& Members() const { return members_; }
    std::vector<Member>& Members() { return members_; }

private:
    std::string className_;
    std::string libraryName_;
    std::vector<Member> members_;
};

// The numbers are the format's own.
enum class ArrayShape : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// An array of any rank; elements are stored in row-major order, and a rectangular array's lengths
// are given when it is made. A single-dimensional array from
// zero of objects, strings or one primitive type is written in the format's compact records.
class Array {
public:
    Array(MemberType elementType, std::vector<Value> elements);
    Array(ArrayShape shape, std::vector<std::int32_t> lengths,
          std::vector<std::int32_t> lowerBounds, MemberType elementType,
          std::vector<Value> elements);

    static ArrayPtr Objects(std::vector<Value> elements);
    static ArrayPtr Strings(std::vector<Value> elements);
    static ArrayPtr Primitives(PrimitiveType type, std::vector<Value> elements);

    ArrayShape Shape() const { return shape_; }
    // One length per dimension; a single-dimensional array's is its number of elements.
    std::vector<std::int32_t> Lengths() const;
    // Empty when every dimension starts at zero.
    const std::vector<std::int32_t>& LowerBounds() const { return lowerBounds_; }
    const MemberType& ElementType() const { return elementType_; }
    const std::vector<Value>& Elements() const { return elements_; }
    std::vector<Value>& Elements() { return elements_; }

private:
    ArrayShape shape_;
    std::vector<std::int32_t> lengths_;
    std::vector<std::int32_t> lowerBounds_;
    MemberType elementType_;
    std::vector<Value> elements_;
};

// Owns the nodes of one graph. Whatever made them (the reader, or save code through New) registers
// them here; on destruction every node's members and elements are cleared, so cycles are freed
// and long chains do not recurse. Nodes still held elsewhere then remain, empty.
class Graph {
public:
    Graph() = default;
    Graph(Graph&&) noexcept = default;
    Graph& operator=(Graph&& other) noexcept;
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;
    ~Graph();

    ObjectPtr NewObject(std::string className, std::string libraryName = {});
    ArrayPtr Adopt(ArrayPtr array);
    ObjectPtr Adopt(ObjectPtr object);

    const Value& Root() const { return root_; }
    void SetRoot(Value root) { root_ = std::move(root); }
    std::size_t NodeCount() const { return objects_.size() + arrays_.size(); }

private:
    void Unlink();

    Value root_;
    std::vector<ObjectPtr> objects_;
    std::vector<ArrayPtr> arrays_;
};

}  // namespace engine::nrbf
