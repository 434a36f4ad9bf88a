/*
 * Builds, queries and takes apart the graph of values, objects and arrays. MemberType::For picks a
 * declared type from the alternative a Value holds, and Object::Add stores the two side by side.
 * Graph keeps a shared_ptr to each node that comes through NewObject or Adopt. Nodes may point at
 * each other in cycles, which reference counts alone never free, so Unlink cuts those edges on
 * destruction and before a move assignment.
 */
#include "engine/serial/NrbfModel.h"

namespace engine::nrbf {

namespace {

// Matches exact types, so the caller strips const and references first. Null, strings, objects and
// arrays give nullopt.
template <class T>
constexpr std::optional<PrimitiveType> PrimitiveOf() {
    if constexpr (std::is_same_v<T, bool>) return PrimitiveType::Boolean;
    if constexpr (std::is_same_v<T, std::uint8_t>) return PrimitiveType::Byte;
    if constexpr (std::is_same_v<T, std::int8_t>) return PrimitiveType::SByte;
    if constexpr (std::is_same_v<T, char32_t>) return PrimitiveType::Char;
    if constexpr (std::is_same_v<T, std::int16_t>) return PrimitiveType::Int16;
    if constexpr (std::is_same_v<T, std::uint16_t>) return PrimitiveType::UInt16;
    if constexpr (std::is_same_v<T, std::int32_t>) return PrimitiveType::Int32;
    if constexpr (std::is_same_v<T, std::uint32_t>) return PrimitiveType::UInt32;
    if constexpr (std::is_same_v<T, std::int64_t>) return PrimitiveType::Int64;
    if constexpr (std::is_same_v<T, std::uint64_t>) return PrimitiveType::UInt64;
    if constexpr (std::is_same_v<T, float>) return PrimitiveType::Single;
    if constexpr (std::is_same_v<T, double>) return PrimitiveType::Double;
    if constexpr (std::is_same_v<T, Decimal>) return PrimitiveType::Decimal;
    if constexpr (std::is_same_v<T, DateTime>) return PrimitiveType::DateTime;
    if constexpr (std::is_same_v<T, TimeSpan>) return PrimitiveType::TimeSpan;
    return std::nullopt;
}

}  // namespace

// Ticks must lie in 0 to 2^62 - 1 to read back unchanged, as the mask clears the two bits the kind
// takes. Utc (1) with 5 ticks gives 0x4000000000000005.
DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    return {(static_cast<std::uint64_t>(ticks) & kTicksMask) |
            (static_cast<std::uint64_t>(kind) << 62)};
}

// A null pointer leaves data_ at monostate, so IsNull holds.
Value::Value(std::shared_ptr<Object> object) {
    if (object) data_ = std::move(object);
}

Value::Value(std::shared_ptr<Array> array) {
    if (array) data_ = std::move(array);
}

std::optional<PrimitiveType> Value::Primitive() const {
    return std::visit([](const auto& held) { return PrimitiveOf<std::decay_t<decltype(held)>>(); },
                      data_);
}

ObjectPtr Value::AsObject() const {
    const ObjectPtr* object = Get<ObjectPtr>();
    return object ? *object : nullptr;
}

ArrayPtr Value::AsArray() const {
    const ArrayPtr* array = Get<ArrayPtr>();
    return array ? *array : nullptr;
}

// Null matches no test and ends as Object. A Single array of Int32 without lower bounds becomes
// PrimitiveArray of Int32; the same elements in a Jagged array become Object.
MemberType MemberType::For(const Value& value) {
    if (auto primitive = value.Primitive()) return Primitive(*primitive);
    if (value.AsString()) return String();
    if (ObjectPtr object = value.AsObject()) {
        if (object->IsSystemClass()) return SystemClass(object->ClassName());
        return Class(object->ClassName(), object->LibraryName());
    }
    if (ArrayPtr array = value.AsArray()) {
        const bool compact = array->Shape() == ArrayShape::Single && array->LowerBounds().empty();
        if (compact && array->ElementType().kind == BinaryType::Object) return ObjectArray();
        if (compact && array->ElementType().kind == BinaryType::String) return StringArray();
        if (compact && array->ElementType().kind == BinaryType::Primitive) {
            return PrimitiveArray(array->ElementType().primitive);
        }
    }
    return Object();
}

void Object::Add(std::string name, Value value) {
    // Worked out before value is moved from, while its content is still there to inspect.
    MemberType type = MemberType::For(value);
    members_.push_back({std::move(name), std::move(type), std::move(value)});
}

void Object::Add(std::string name, MemberType type, Value value) {
    members_.push_back({std::move(name), std::move(type), std::move(value)});
}

// Returns the first match. The pointer leads into members_, so adding or removing members can
// invalidate it.
const Value* Object::Find(std::string_view name) const {
    for (const Member& member : members_) {
        if (member.name == name) return &member.value;
    }
    return nullptr;
}

// lengths_ is declared before elements_, so the size is read before the vector is moved away.
Array::Array(MemberType elementType, std::vector<Value> elements)
    : shape_(ArrayShape::Single),
      lengths_{static_cast<std::int32_t>(elements.size())},
      elementType_(std::move(elementType)),
      elements_(std::move(elements)) {}

Array::Array(ArrayShape shape, std::vector<std::int32_t> lengths,
             std::vector<std::int32_t> lowerBounds, MemberType elementType,
             std::vector<Value> elements)
    : shape_(shape),
      lengths_(std::move(lengths)),
      lowerBounds_(std::move(lowerBounds)),
      elementType_(std::move(elementType)),
      elements_(std::move(elements)) {}

// Elements() lets callers resize the array, so other shapes are counted afresh. A rectangular
// shape can't be told from its count: 6 elements may be 2 by 3 or 3 by 2.
std::vector<std::int32_t> Array::Lengths() const {
    const bool rectangular =
        shape_ == ArrayShape::Rectangular || shape_ == ArrayShape::RectangularOffset;
    if (rectangular) return lengths_;
    return {static_cast<std::int32_t>(elements_.size())};
}

ArrayPtr Array::Objects(std::vector<Value> elements) {
    return std::make_shared<Array>(MemberType::Object(), std::move(elements));
}

ArrayPtr Array::Strings(std::vector<Value> elements) {
    return std::make_shared<Array>(MemberType::String(), std::move(elements));
}

ArrayPtr Array::Primitives(PrimitiveType type, std::vector<Value> elements) {
    return std::make_shared<Array>(MemberType::Primitive(type), std::move(elements));
}

Graph& Graph::operator=(Graph&& other) noexcept {
    if (this == &other) return *this;
    // Without this, cycles among the replaced nodes would stay alive.
    Unlink();
    root_ = std::move(other.root_);
    objects_ = std::move(other.objects_);
    arrays_ = std::move(other.arrays_);
    return *this;
}

Graph::~Graph() { Unlink(); }

ObjectPtr Graph::NewObject(std::string className, std::string libraryName) {
    return Adopt(std::make_shared<Object>(std::move(className), std::move(libraryName)));
}

// The pointer must not be null, since Unlink dereferences each entry.
ArrayPtr Graph::Adopt(ArrayPtr array) {
    arrays_.push_back(array);
    return array;
}

ObjectPtr Graph::Adopt(ObjectPtr object) {
    objects_.push_back(object);
    return object;
}

void Graph::Unlink() {
    // The lists still hold each adopted node while edges are cut, so clearing sets off no chain of
    // node destructors. Two objects that hold only each other go from count 2 to 1 here, and to 0
    // when objects_ is cleared.
    for (const ObjectPtr& object : objects_) object->Members().clear();
    for (const ArrayPtr& array : arrays_) array->Elements().clear();
    root_ = Value();
    objects_.clear();
    arrays_.clear();
}

}  // namespace engine::nrbf
