/*
 * Turns an object graph into a binary stream in memory by walking it with a queue instead of
 * recursion. The first mention of an object or array gives it an id and queues it, the slot that
 * mentions it gets just a reference, and its own record follows when its turn comes. Strings are
 * written in place the first time and referenced after that. Ids for nodes, strings and libraries
 * come from one counter, and a library must be declared before the record that uses it begins. A
 * graph that cannot be expressed throws WriteError, which Write turns into a Failure.
 */
#include "engine/serial/NrbfWriter.h"

#include "engine/serial/NrbfRecords.h"

#include <fmt/format.h>
#include <utf8.h>

#include <bit>
#include <cstring>
#include <deque>
#include <iterator>
#include <limits>
#include <set>
#include <stdexcept>
#include <unordered_map>

namespace engine::nrbf {

namespace {

using detail::Record;

// A fault in the graph being written, as opposed to a mistake in the writer itself, which throws
// std::logic_error and is not caught by Write.
struct WriteError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Good for one Run: the id tables and the counter are not reset, and the output is moved out at
// the end.
class StreamWriter {
public:
    std::vector<std::uint8_t> Run(const Value& root) {
        Put(Record::SerializationHeader);
        Int32(1);   // the root is always the first record
        Int32(-1);  // header id: unused by readers
        Int32(1);
        Int32(0);
        if (const std::string* text = root.AsString()) {
            StringRecord(*text);
        } else if (root.AsObject() || root.AsArray()) {
            // Queues the root and, as the first call to NewId, gives it id 1, the root id already
            // in the header. A string root gets 1 the same way.
            IdOf(root);
            // Writing a node may queue more nodes. Each enters the queue once, so cycles end, and
            // a long chain of objects does not deepen the call stack.
            while (!pending_.empty()) {
                Value next = std::move(pending_.front());
                pending_.pop_front();
                if (ObjectPtr object = next.AsObject()) {
                    WriteObject(*object);
                } else {
                    WriteArray(*next.AsArray());
                }
            }
        } else {
            throw WriteError("the root must be an object, an array or a string");
        }
        Put(Record::MessageEnd);
        return std::move(out_);
    }

private:
    void Put(Record record) { Byte(static_cast<std::uint8_t>(record)); }
    void Byte(std::uint8_t byte) { out_.push_back(byte); }
    template <class T>
    void Little(T value) {
        std::uint8_t bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        // The format is little-endian; so is every machine the game runs on.
        static_assert(std::endian::native == std::endian::little);
        out_.insert(out_.end(), bytes, bytes + sizeof(T));
    }
    void Int32(std::int32_t value) { Little(value); }

    // Writes the length in bytes, not characters, then the UTF-8 bytes. An empty text is a single
    // zero byte.
    void Text(std::string_view text) {
        if (!utf8::is_valid(text.begin(), text.end())) {
            throw WriteError(fmt::format("{}: text is not valid UTF-8", where_));
        }
        if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
            throw WriteError(fmt::format("{}: text is too long", where_));
        }
        // Seven bits go out at a time, lowest first, with the high bit set while more follow. A
        // length of 300 gives 0xAC, then 300 >> 7 = 2, so the bytes are AC 02.
        auto length = static_cast<std::uint32_t>(text.size());
        while (length >= 0x80) {
            Byte(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        Byte(static_cast<std::uint8_t>(length));
        out_.insert(out_.end(), text.begin(), text.end());
    }

    // The limit is tested before the increment so that the signed counter cannot overflow.
    std::int32_t NewId() {
        if (nextId_ == std::numeric_limits<std::int32_t>::max()) {
            throw WriteError("the graph has too many records");
        }
        return nextId_++;
    }

    // Writes a string once and refers to it afterwards.
    void StringRecord(const std::string& text) {
        // Matched by content, so equal strings held in different places share one record. The 0 is
        // a placeholder until the id is known.
        auto [it, added] = strings_.try_emplace(text, 0);
        if (!added) {
            Put(Record::MemberReference);
            Int32(it->second);
            return;
        }
        it->second = NewId();
        Put(Record::BinaryObjectString);
        Int32(it->second);
        Text(text);
    }

    // The id of an object or array, queueing it to be written when it is new.
    std::int32_t IdOf(const Value& node) {
        // Nodes are matched by address, so two objects with equal contents stay separate and a
        // shared one stays shared. The graph must not change while it is being written.
        const void* address = node.AsObject() ? static_cast<const void*>(node.AsObject().get())
                                              : static_cast<const void*>(node.AsArray().get());
        auto [it, added] = nodeIds_.try_emplace(address, 0);
        if (added) {
            it->second = NewId();
            pending_.push_back(node);
        }
        return it->second;
    }

    // The id may belong to a node whose record comes later in the stream, or to the node being
    // written now.
    void Reference(const Value& node) {
        const std::int32_t id = IdOf(node);
        Put(Record::MemberReference);
        Int32(id);
    }

    // Callers must have passed the name to DeclareLibrary first.
    std::int32_t LibraryId(const std::string& name) {
        auto it = libraries_.find(name);
        if (it == libraries_.end()) throw std::logic_error("library used before it was declared");
        return it->second;
    }

    // Writes a complete record, so it may be called only between records, never once another has
    // begun. An empty name means there is no library to declare.
    void DeclareLibrary(const std::string& name) {
        if (name.empty() || libraries_.contains(name)) return;
        const std::int32_t id = NewId();
        libraries_.emplace(name, id);
        Put(Record::BinaryLibrary);
        Int32(id);
        Text(name);
    }

    // Only the Class kind names a library. It is checked here, before the record starts, because
    // TypeInfo will need the id.
    void DeclareLibraries(const MemberType& type) {
        if (type.kind == BinaryType::Class) {
            if (type.libraryName.empty()) {
                throw WriteError(
                    fmt::format("{}: class type {} has no library", where_, type.className));
            }
            DeclareLibrary(type.libraryName);
        }
    }

    // Writes what the kind byte leaves open. Kinds such as String and Object need nothing more, so
    // they add no bytes.
    void TypeInfo(const MemberType& type) {
        switch (type.kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                Byte(static_cast<std::uint8_t>(type.primitive));
                break;
            case BinaryType::SystemClass:
                Text(type.className);
                break;
            case BinaryType::Class:
                Text(type.className);
                Int32(LibraryId(type.libraryName));
                break;
            default:
                break;
        }
    }

    // Two objects may share a layout only if class, library and every member's name and type
    // agree, in the same order. A ClassWithId record repeats none of these, so anything that
    // affects how values are read must be part of the key.
    static std::string LayoutKey(const Object& object) {
        std::string key = fmt::format("{}\n{}\n", object.ClassName(), object.LibraryName());
        for (const Member& m : object.Members()) {
            key += fmt::format("{}\n{}:{}:{}\n{}\n", m.name, static_cast<int>(m.type.kind),
                               static_cast<int>(m.type.primitive), m.type.className,
                               m.type.libraryName);
        }
        return key;
    }

    // The object must already have been through IdOf, otherwise the lookup throws.
    void WriteObject(const Object& object) {
        const std::int32_t id = nodeIds_.at(&object);
        std::set<std::string_view> names;
        for (const Member& member : object.Members()) {
            if (!names.insert(member.name).second) {
                throw WriteError(fmt::format("{}: the member {} appears twice", object.ClassName(),
                                             member.name));
            }
        }

        std::string key = LayoutKey(object);
        // A layout seen before is named by the id of the first object that had it. If object 1
        // wrote the layout in full and object 4 matches it, the record holds 4, then 1, then the
        // values.
        if (auto it = layouts_.find(key); it != layouts_.end()) {
            Put(Record::ClassWithId);
            Int32(id);
            Int32(it->second);
        } else {
            where_ = object.ClassName();
            // Libraries go out before the class record is opened, since their records would
            // otherwise land in the middle of it.
            DeclareLibrary(object.LibraryName());
            for (const Member& member : object.Members()) DeclareLibraries(member.type);
            layouts_.emplace(std::move(key), id);
            Put(object.IsSystemClass() ? Record::SystemClassWithMembersAndTypes
                                       : Record::ClassWithMembersAndTypes);
            Int32(id);
            Text(object.ClassName());
            Int32(static_cast<std::int32_t>(object.Members().size()));
            // Names, kinds and extra type details form three separate runs, not one group per
            // member. For an Int32 member a and a String member b that is a, b, then both kind
            // bytes, then one primitive code for a alone.
            for (const Member& member : object.Members()) Text(member.name);
            for (const Member& member : object.Members()) {
                Byte(static_cast<std::uint8_t>(member.type.kind));
            }
            for (const Member& member : object.Members()) TypeInfo(member.type);
            if (!object.IsSystemClass()) Int32(LibraryId(object.LibraryName()));
        }
        // Values follow in member order without names or a count, so the order must match the
        // layout just written or referred to.
        for (const Member& member : object.Members()) {
            where_ = fmt::format("{}.{}", object.ClassName(), member.name);
            Slot(member.type, member.value);
        }
    }

    // Keeps the array header consistent with its elements: lengths of 3 and 4, for instance, need
    // exactly 12 elements. Only the two rectangular shapes may have more than one dimension.
    void CheckShape(const Array& array) {
        const std::vector<std::int32_t> lengths = array.Lengths();
        const auto rank = static_cast<std::int32_t>(lengths.size());
        const bool multi = array.Shape() == ArrayShape::Rectangular ||
                           array.Shape() == ArrayShape::RectangularOffset;
        if (rank < 1 || rank > (multi ? detail::kMaxRank : 1)) {
            throw WriteError(
                fmt::format("{}: an array of rank {} cannot have that shape", where_, rank));
        }
        // Shapes numbered 3 and up carry one lower bound per dimension; the others must have none.
        const bool offset = static_cast<std::uint8_t>(array.Shape()) >= 3;
        if (array.LowerBounds().size() != (offset ? lengths.size() : 0)) {
            throw WriteError(
                fmt::format("{}: lower bounds do not match the array's shape", where_));
        }
        std::uint64_t count = 1;
        // Lengths and runs of nulls are written as signed 32-bit numbers, so the element count has
        // to fit one.
        if (array.Elements().size() > static_cast<std::size_t>(INT32_MAX)) {
            throw WriteError(fmt::format("{}: the array is too long", where_));
        }
        for (std::int32_t length : lengths) {
            if (length < 0) throw WriteError(fmt::format("{}: negative array length", where_));
            count *= static_cast<std::uint64_t>(length);
            if (count > array.Elements().size()) break;
        }
        if (count != array.Elements().size()) {
            throw WriteError(fmt::format("{}: the array's lengths do not match its {} elements",
                                         where_, array.Elements().size()));
        }
    }

    void WriteArray(const Array& array) {
        const std::int32_t id = nodeIds_.at(&array);
        where_ = fmt::format("array {}", id);
        CheckShape(array);
        const std::vector<std::int32_t> lengths = array.Lengths();
        const MemberType& type = array.ElementType();
        // One-dimensional arrays of these three kinds have shorter records that leave out shape
        // and rank. None of them involves a library, so this path declares none.
        const bool compact = array.Shape() == ArrayShape::Single &&
                             (type.kind == BinaryType::Object || type.kind == BinaryType::String ||
                              type.kind == BinaryType::Primitive);
        if (compact) {
            const Record record = type.kind == BinaryType::Object   ? Record::ArraySingleObject
                                  : type.kind == BinaryType::String ? Record::ArraySingleString
                                                                    : Record::ArraySinglePrimitive;
            Put(record);
            Int32(id);
            // CheckShape has made sure that a Single array has exactly one length.
            Int32(lengths[0]);
            if (record == Record::ArraySinglePrimitive) TypeInfo(type);
        } else {
            DeclareLibraries(type);
            Put(Record::BinaryArray);
            Int32(id);
            Byte(static_cast<std::uint8_t>(array.Shape()));
            Int32(static_cast<std::int32_t>(lengths.size()));
            for (std::int32_t length : lengths) Int32(length);
            // No count is written for the bounds: the shape says whether they are there and the
            // rank says how many.
            for (std::int32_t bound : array.LowerBounds()) Int32(bound);
            Byte(static_cast<std::uint8_t>(type.kind));
            TypeInfo(type);
        }

        const auto& elements = array.Elements();
        // Neighbouring nulls collapse into one record: a, null, null, null, b becomes a, a run of
        // 3, b. Primitive elements are bare values with no record number, so a null cannot stand
        // among them and Slot checks each one's type.
        for (std::size_t i = 0; i < elements.size();) {
            where_ = fmt::format("array {}[{}]", id, i);
            if (type.kind == BinaryType::Primitive || !elements[i].IsNull()) {
                Slot(type, elements[i++]);
                continue;
            }
            std::size_t nulls = 0;
            while (i < elements.size() && elements[i].IsNull()) ++nulls, ++i;
            Nulls(nulls);
        }
    }

    // The count is at least 1, because the caller starts a run on a null. A byte holds runs of 2
    // to 255; from 256 on the count takes four bytes.
    void Nulls(std::size_t count) {
        if (count == 1) {
            Put(Record::ObjectNull);
        } else if (count < 256) {
            Put(Record::ObjectNullMultiple256);
            Byte(static_cast<std::uint8_t>(count));
        } else {
            Put(Record::ObjectNullMultiple);
            Int32(static_cast<std::int32_t>(count));
        }
    }

    // One member value or array element, as its declared type asks.
    void Slot(const MemberType& type, const Value& value) {
        switch (type.kind) {
            case BinaryType::Primitive:
                // The bytes carry no type of their own, so a value of another type would be
                // misread and could shift everything after it.
                if (value.Primitive() != type.primitive) {
                    throw WriteError(
                        fmt::format("{}: the value is not of its primitive type", where_));
                }
                Primitive(value);
                return;
            case BinaryType::String:
                if (value.IsNull()) return Put(Record::ObjectNull);
                if (!value.AsString()) {
                    throw WriteError(
                        fmt::format("{}: a string member holds something else", where_));
                }
                return StringRecord(*value.AsString());
            case BinaryType::ObjectArray:
            case BinaryType::StringArray:
            case BinaryType::PrimitiveArray:
                if (value.IsNull()) return Put(Record::ObjectNull);
                // Compares the whole type, so an array of Double is refused where an array of
                // Int32 is declared.
                if (!value.AsArray() || MemberType::For(value) != type) {
                    throw WriteError(
                        fmt::format("{}: the value is not an array of the declared kind", where_));
                }
                return Reference(value);
            default:
                break;
        }
        // Object, SystemClass and Class slots arrive here. The record number tells the reader what
        // follows, so strings, references and single primitives can all be written.
        if (value.IsNull()) return Put(Record::ObjectNull);
        if (const std::string* text = value.AsString()) return StringRecord(*text);
        if (value.AsObject() || value.AsArray()) return Reference(value);
        // The slot's declared type does not say which primitive this is, so its code goes ahead of
        // the value.
        Put(Record::MemberPrimitiveTyped);
        Byte(static_cast<std::uint8_t>(*value.Primitive()));
        Primitive(value);
    }

    // Writes the value alone, without a record number or type code. The bool and char32_t branches
    // must stay ahead of the arithmetic one, which would accept both and write a character as four
    // raw bytes.
    void Primitive(const Value& value) {
        value.Visit([this](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, bool>) {
                Byte(held ? 1 : 0);
            } else if constexpr (std::is_same_v<T, char32_t>) {
                if (!detail::IsScalarValue(held)) {
                    throw WriteError(fmt::format("{}: not a Unicode character", where_));
                }
                // A character takes one to four UTF-8 bytes with no length before them: U+00E9
                // becomes C3 A9.
                std::string encoded;
                utf8::append(static_cast<std::uint32_t>(held), std::back_inserter(encoded));
                out_.insert(out_.end(), encoded.begin(), encoded.end());
            } else if constexpr (std::is_same_v<T, Decimal>) {
                // Decimals travel as text. "-12.50" passes, while "1." and ".5" fail because
                // digits are needed on both sides of the point.
                if (!detail::IsDecimalText(held.text)) {
                    throw WriteError(
                        fmt::format("{}: {} is not a decimal number", where_, held.text));
                }
                Text(held.text);
            } else if constexpr (std::is_same_v<T, DateTime>) {
                Little(held.raw);
            } else if constexpr (std::is_same_v<T, TimeSpan>) {
                Little(held.ticks);
            } else if constexpr (std::is_arithmetic_v<T>) {
                Little(held);
            }
        });
    }

    std::vector<std::uint8_t> out_;
    std::int32_t nextId_ = 1;
    // Nodes that have an id but no record yet, in the order they were first mentioned.
    std::deque<Value> pending_;
    std::unordered_map<const void*, std::int32_t> nodeIds_;
    std::unordered_map<std::string, std::int32_t> strings_;
    // From a LayoutKey to the id of the first object written with that layout.
    std::unordered_map<std::string, std::int32_t> layouts_;
    std::unordered_map<std::string, std::int32_t> libraries_;
    // The place being written, used only in error messages.
    std::string where_ = "root";
};

}  // namespace

// On failure the partial output is dropped with the temporary writer, so the caller gets a whole
// stream or a message.
Result<std::vector<std::uint8_t>> Write(const Value& root) {
    try {
        return StreamWriter().Run(root);
    } catch (const WriteError& error) {
        return Failure{error.what()};
    }
}

}  // namespace engine::nrbf
