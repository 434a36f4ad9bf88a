/*
 * Parses a byte stream into a Graph in one forward pass, then ties up references. Run checks the
 * header and takes top-level records until the end marker; ReadObject and ReadArray create nodes
 * and hand their slots to Fill, which reads values and may recurse into ReadObject. Nodes with an
 * id go into nodes_, while a reference is noted in links_ and resolved once the records are read,
 * so it may point forwards or form a cycle. Sizes are checked against the remaining bytes or a
 * budget before memory is set aside for them. A failed check throws ReadError, which Read turns
 * into a Failure.
 */
#include "engine/serial/NrbfReader.h"

#include "engine/serial/NrbfRecords.h"

#include <fmt/format.h>
#include <utf8.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine::nrbf {

namespace {

using detail::Record;

// Stays inside this file: Read catches this type alone, so other exceptions, such as a failed
// allocation, pass through to the caller.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The member names and types of a class record, shared by the objects that repeat it.
struct Layout {
    std::string className;
    // Empty for a system class, which is how Object::IsSystemClass tells one.
    std::string libraryName;
    // names and types run in parallel: index i of both describes member i.
    std::vector<std::string> names;
    std::vector<MemberType> types;
};

// Serves for one Run, which moves the graph out. It keeps a view of the bytes and a reference to
// the limits, so both must outlive it.
class StreamReader {
public:
    // The budget is the smaller of the configured limit and a share of the input's size, so a
    // short stream can't ask for huge arrays.
    StreamReader(std::span<const std::uint8_t> bytes, const ReadLimits& limits)
        : data_(bytes),
          limits_(limits),
          elementBudget_(
              std::min(limits.maxElements, bytes.size() * ReadLimits::kElementsPerByte)) {}

    Graph Run() {
        Need(Byte() == static_cast<std::uint8_t>(Record::SerializationHeader), "not a stream");
        const std::int32_t rootId = Int32();
        // Read only to move past it; nothing uses the value.
        Int32();  // header id
        const std::int32_t major = Int32();
        const std::int32_t minor = Int32();
        Need(major == 1 && minor == 0, "unsupported format version");

        for (std::uint8_t tag = NextTag(); tag != static_cast<std::uint8_t>(Record::MessageEnd);
             tag = NextTag()) {
            switch (static_cast<Record>(tag)) {
                // Arrays are accepted only here. ReadValue has no case for them, so a member or
                // element reaches an array through a reference.
                case Record::BinaryArray:
                case Record::ArraySinglePrimitive:
                case Record::ArraySingleObject:
                case Record::ArraySingleString:
                    ReadArray(static_cast<Record>(tag));
                    break;
                // ReadValue would accept this record, but it carries no id, so nothing could refer
                // to it at the top level.
                case Record::MemberPrimitiveTyped:
                    Fail("a primitive outside an object");
                    break;
                default:
                    // The result can be dropped, because the strings and objects read here have
                    // been entered in nodes_ by Define.
                    ReadValue(tag, 0);
                    break;
            }
        }
        Need(pos_ == data_.size(), "trailing data after the end of the stream");

        // Runs after the last record so that targets defined later than their reference are found.
        // The slots are still valid, as member and element vectors are not resized after Fill
        // starts.
        for (const Link& link : links_) {
            auto it = nodes_.find(link.target);
            Need(link.target > 0 && it != nodes_.end(),
                 fmt::format("reference to the missing record {}", link.target));
            Store(*link.slot, it->second, link.kind);
        }
        auto root = nodes_.find(rootId);
        Need(root != nodes_.end(), "the root record is missing");
        graph_.SetRoot(root->second);
        // The explicit move is needed because graph_ is a member and Graph can't be copied. It
        // leaves graph_ without nodes, so destroying the reader unlinks nothing.
        return std::move(graph_);
    }

private:
    // A slot that waits for the record it refers to.
    struct Link {
        // Points into the members or elements of a node that graph_ keeps alive.
        Value* slot;
        std::int32_t target;
        // The slot's declared kind, kept so that Store can check the target once it is known.
        BinaryType kind;
    };

    // pos_ stands after whatever has been consumed, so the reported byte is usually just past the
    // faulty item. For a truncated read it is where that read began.
    [[noreturn]] void Fail(std::string_view problem) const {
        throw ReadError(fmt::format("{} at byte {}", problem, pos_));
    }
    void Need(bool condition, std::string_view problem) const {
        if (!condition) Fail(problem);
    }

    std::size_t Remaining() const { return data_.size() - pos_; }

    std::span<const std::uint8_t> Take(std::size_t size) {
        // Comparing with the remaining bytes avoids the overflow that pos_ + size could have. pos_
        // never passes the end, so Remaining can't wrap.
        Need(size <= Remaining(), "truncated stream");
        pos_ += size;
        return data_.subspan(pos_ - size, size);
    }

    std::uint8_t Byte() { return Take(1)[0]; }

    template <class T>
    T Little() {
        static_assert(std::endian::native == std::endian::little);
        T value;
        // Copied byte by byte because values in the stream need not be aligned for T.
        std::memcpy(&value, Take(sizeof(T)).data(), sizeof(T));
        return value;
    }
    std::int32_t Int32() { return Little<std::int32_t>(); }

    std::int32_t Count() {
        const std::int32_t count = Int32();
        // Callers turn the count into an unsigned size, where -1 would become enormous. Zero is
        // allowed.
        Need(count >= 0, "negative count");
        return count;
    }

    // The length counts bytes, not characters, and comes in groups of 7 bits, lowest first, with
    // the high bit marking that more follow. Bytes 0xAC 0x02 give 0x2C + (2 << 7) = 300.
    std::string Text() {
        std::uint32_t size = 0;
        // Starts with the continuation bit set so that the loop reads at least one byte. If the
        // bit is still set after the last permitted group, the length is refused.
        std::uint8_t byte = 0x80;
        for (int group = 0; group < detail::kMaxLengthBytes && (byte & 0x80); ++group) {
            byte = Byte();
            size |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * group);
        }
        Need(!(byte & 0x80) && size < (std::uint32_t{1} << 31), "bad string length");
        // Fails on a length beyond the input before any string is allocated.
        auto raw = Take(size);
        Need(utf8::is_valid(raw.begin(), raw.end()), "text is not valid UTF-8");
        return std::string(raw.begin(), raw.end());
    }

    PrimitiveType ReadPrimitiveType() {
        const std::uint8_t code = Byte();
        Need(detail::IsPrimitiveCode(code), fmt::format("bad primitive type {}", code));
        return static_cast<PrimitiveType>(code);
    }

    Value ReadPrimitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Boolean: {
                const std::uint8_t byte = Byte();
                Need(byte < 2, "bad boolean");
                return byte == 1;
            }
            case PrimitiveType::Char: {
                const std::uint8_t lead = Byte();
                // Each comparison that holds adds one byte: a lead of 0xE2 passes the first two,
                // so two more follow, and E2 82 AC decodes to U+20AC. A stray continuation byte
                // adds none and fails the validity check.
                const std::size_t extra = (lead >= 0xC0) + (lead >= 0xE0) + (lead >= 0xF0);
                std::string encoded(1, static_cast<char>(lead));
                auto rest = Take(extra);
                encoded.append(rest.begin(), rest.end());
                Need(utf8::is_valid(encoded.begin(), encoded.end()), "bad character");
                // The cast selects the char32_t alternative, which Value::Primitive reports as
                // Char.
                return static_cast<char32_t>(utf8::peek_next(encoded.begin(), encoded.end()));
            }
            case PrimitiveType::Decimal: {
                std::string text = Text();
                Need(detail::IsDecimalText(text), "bad decimal");
                return Decimal{std::move(text)};
            }
            case PrimitiveType::Byte:
                // Here and below the template argument decides which alternative the Value holds,
                // and so the primitive type it reports later.
                return Little<std::uint8_t>();
            case PrimitiveType::SByte:
                return Little<std::int8_t>();
            case PrimitiveType::Int16:
                return Little<std::int16_t>();
            case PrimitiveType::UInt16:
                return Little<std::uint16_t>();
            case PrimitiveType::Int32:
                return Little<std::int32_t>();
            case PrimitiveType::UInt32:
                return Little<std::uint32_t>();
            case PrimitiveType::Int64:
                return Little<std::int64_t>();
            case PrimitiveType::UInt64:
                return Little<std::uint64_t>();
            case PrimitiveType::Single:
                return Little<float>();
            case PrimitiveType::Double:
                return Little<double>();
            case PrimitiveType::DateTime:
                return DateTime{Little<std::uint64_t>()};
            case PrimitiveType::TimeSpan:
                return TimeSpan{Little<std::int64_t>()};
        }
        Fail("bad primitive type");
    }

    std::string LibraryName() {
        // The library must have been declared earlier in the stream, since names are looked up at
        // once and not linked afterwards.
        auto it = libraries_.find(Int32());
        Need(it != libraries_.end(), "undeclared library");
        return it->second;
    }

    // Takes the kind as an argument because class records list the kind bytes of all members
    // before the details read here.
    MemberType TypeInfo(std::uint8_t kind) {
        Need(kind <= static_cast<std::uint8_t>(BinaryType::PrimitiveArray),
             fmt::format("bad type tag {}", kind));
        MemberType type{static_cast<BinaryType>(kind)};
        switch (type.kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                type.primitive = ReadPrimitiveType();
                break;
            case BinaryType::SystemClass:
                type.className = Text();
                break;
            case BinaryType::Class:
                type.className = Text();
                type.libraryName = LibraryName();
                break;
            default:
                break;
        }
        return type;
    }

    // The next record's type, taking in the libraries declared before it.
    std::uint8_t NextTag() {
        // Library records may stand before any tagged record, including one that fills a member or
        // element, so tags are fetched through here.
        std::uint8_t tag = Byte();
        while (tag == static_cast<std::uint8_t>(Record::BinaryLibrary)) {
            const std::int32_t id = Int32();
            Need(id > 0 && !libraries_.contains(id), "bad library id");
            libraries_.emplace(id, Text());
            tag = Byte();
        }
        return tag;
    }

    void Define(std::int32_t id, Value node) {
        // Ids share one space across strings, objects and arrays. Zero and repeats are refused, so
        // a reference has at most one target.
        Need(id != 0 && !nodes_.contains(id), fmt::format("bad object id {}", id));
        nodes_.emplace(id, std::move(node));
    }

    Value ReadValue(std::uint8_t tag, int depth) {
        switch (static_cast<Record>(tag)) {
            case Record::BinaryObjectString: {
                const std::int32_t id = Int32();
                Value text = Text();
                // nodes_ keeps its own copy of the text, so each reference to the string later
                // receives an equal copy.
                Define(id, text);
                return text;
            }
            case Record::MemberPrimitiveTyped:
                return ReadPrimitive(ReadPrimitiveType());
            case Record::ClassWithId:
            case Record::SystemClassWithMembersAndTypes:
            case Record::ClassWithMembersAndTypes:
                return ReadObject(static_cast<Record>(tag), depth);
            case Record::SystemClassWithMembers:
            case Record::ClassWithMembers:
                Fail("class records without member types are not read");
            default:
                break;
        }
        Fail(fmt::format("unexpected record type {}", tag));
    }

    Value ReadObject(Record record, int depth) {
        // Bounds the recursion through Fill and ReadValue. Top-level objects have depth 0, so a
        // maxDepth of 2 admits an object and its direct child but not a grandchild.
        Need(depth < limits_.maxDepth, "records nested too deeply");
        const std::int32_t id = Int32();
        std::shared_ptr<const Layout> layout;
        // This record holds its own id and then the id of an earlier object whose layout it
        // repeats.
        if (record == Record::ClassWithId) {
            auto it = layouts_.find(Int32());
            Need(it != layouts_.end(), "unknown class metadata");
            layout = it->second;
        } else {
            auto fresh = std::make_shared<Layout>();
            fresh->className = Text();
            const std::int32_t count = Count();
            // Each member takes at least a name's length byte and a type byte.
            Need(static_cast<std::size_t>(count) <= Remaining() / 2, "too many members");
            fresh->names.reserve(count);
            std::unordered_set<std::string> seen;
            for (std::int32_t i = 0; i < count; ++i) {
                fresh->names.push_back(Text());
                Need(seen.insert(fresh->names.back()).second, "duplicate member name");
            }
            // The kinds stand together, followed by their details in member order. The span views
            // the input, so it stays valid while TypeInfo reads on.
            auto kinds = Take(count);
            fresh->types.reserve(count);
            for (std::uint8_t kind : kinds) fresh->types.push_back(TypeInfo(kind));
            // The library id follows the member types in the stream, so it can't be read any
            // earlier.
            if (record == Record::ClassWithMembersAndTypes) fresh->libraryName = LibraryName();
            layout = fresh;
            // Entered before the members are read, so a nested object of the same class can
            // already repeat this layout. A reused id is caught by Define below.
            layouts_.emplace(id, std::move(fresh));
        }

        ObjectPtr object = graph_.NewObject(layout->className, layout->libraryName);
        auto& members = object->Members();
        // Sized once, before Fill, because links_ keeps addresses of these values.
        members.resize(layout->names.size());
        for (std::size_t i = 0; i < members.size(); ++i) {
            members[i].name = layout->names[i];
            members[i].type = layout->types[i];
        }
        // Comes before Fill so that a nested record claiming the same id is refused. nodes_ shares
        // the object, so members filled later are seen through it.
        Define(id, object);
        Fill(
            members.size(), [&](std::size_t i) -> Value& { return members[i].value; },
            [&](std::size_t i) -> const MemberType& { return members[i].type; }, depth + 1);
        return object;
    }

    void ChargeElements(std::uint64_t count) {
        // The budget is shared by the arrays of the whole stream and never refilled, so many small
        // arrays are bounded as well as one large one.
        Need(count <= elementBudget_, "arrays too large for the stream");
        elementBudget_ -= count;
    }

    void ReadArray(Record record) {
        const std::int32_t id = Int32();
        ArrayShape shape = ArrayShape::Single;
        std::vector<std::int32_t> lengths;
        std::vector<std::int32_t> lowerBounds;
        MemberType type;
        if (record == Record::BinaryArray) {
            const std::uint8_t shapeCode = Byte();
            const std::int32_t rank = Count();
            // Codes 2 and 5 are the rectangular shapes; the others must have rank 1.
            const bool multi = shapeCode == 2 || shapeCode == 5;
            Need(shapeCode <= 5 && rank >= 1 && rank <= (multi ? detail::kMaxRank : 1),
                 "bad array shape");
            shape = static_cast<ArrayShape>(shapeCode);
            for (std::int32_t i = 0; i < rank; ++i) lengths.push_back(Count());
            // Codes 3 to 5 are the offset shapes, which carry one lower bound per dimension after
            // the lengths.
            if (shapeCode >= 3) {
                for (std::int32_t i = 0; i < rank; ++i) lowerBounds.push_back(Int32());
            }
            type = TypeInfo(Byte());
        } else {
            lengths.push_back(Count());
            type = record == Record::ArraySingleObject ? MemberType::Object()
                   : record == Record::ArraySingleString
                       ? MemberType::String()
                       : MemberType::Primitive(ReadPrimitiveType());
        }

        // An empty dimension still costs one, so that no shape is free.
        std::uint64_t charge = 1;
        std::uint64_t count = 1;
        for (std::int32_t length : lengths) {
            // Lengths 0 and 1000 give a charge of 1000 but a count of 0. The charge is tested
            // after each dimension, so an oversized product is stopped early, and count never
            // exceeds charge.
            charge *= std::max<std::uint64_t>(length, 1);
            count *= static_cast<std::uint64_t>(length);
            ChargeElements(0);
            Need(charge <= elementBudget_, "arrays too large for the stream");
        }
        ChargeElements(charge);
        if (type.kind == BinaryType::Primitive) {
            // Primitives take a minimum number of bytes each, so the count can be tested before
            // allocating. Other elements can't be tested this way, as one null run covers many
            // slots in a few bytes.
            Need(count <= Remaining() / detail::MinimumSize(type.primitive), "truncated stream");
        }

        auto array = std::make_shared<Array>(shape, std::move(lengths), std::move(lowerBounds),
                                             type, std::vector<Value>(count));
        graph_.Adopt(array);
        Define(id, array);
        auto& elements = array->Elements();
        // Depth restarts at 0 because arrays are read only from Run's loop, never from inside an
        // object.
        Fill(
            elements.size(), [&](std::size_t i) -> Value& { return elements[i]; },
            [&](std::size_t) -> const MemberType& { return type; }, 0);
    }

    // Reads a value into each slot; slots start as null.
    template <class SlotAt, class TypeAt>
    void Fill(std::size_t count, SlotAt slotAt, TypeAt typeAt, int depth) {
        // Slots still to be covered by the current null run. A run of 3 sets it to 2: this slot
        // stays null and the next two are skipped.
        std::int64_t nulls = 0;
        for (std::size_t i = 0; i < count; ++i) {
            Value& slot = slotAt(i);
            const MemberType& type = typeAt(i);
            if (type.kind == BinaryType::Primitive) {
                // Primitives are stored without a tag and can't be null, so a run must not reach
                // one.
                Need(nulls == 0, "a run of nulls covers a primitive");
                slot = ReadPrimitive(type.primitive);
                continue;
            }
            if (nulls > 0) {
                --nulls;
                continue;
            }
            const std::uint8_t tag = NextTag();
            switch (static_cast<Record>(tag)) {
                case Record::ObjectNull:
                    break;
                case Record::ObjectNullMultiple256:
                    // A count byte of 0 gives -1, which the check after the switch refuses.
                    nulls = Byte() - 1;
                    break;
                case Record::ObjectNullMultiple:
                    // Widened before subtracting, so the smallest 32-bit count can't overflow.
                    nulls = std::int64_t{Int32()} - 1;
                    break;
                case Record::MemberReference:
                    // Left for Run even when the target is already known, so references are
                    // resolved in one place.
                    links_.push_back({&slot, Int32(), type.kind});
                    break;
                default:
                    Store(slot, ReadValue(tag, depth), type.kind);
                    break;
            }
            Need(nulls >= 0, "bad null count");
        }
        Need(nulls == 0, "a run of nulls runs past its end");
    }

    // Checks the broad kind: a String slot needs a string and the three array kinds need an array.
    // Slots of other kinds take whatever value arrives.
    void Store(Value& slot, const Value& value, BinaryType kind) {
        const bool fits = [&] {
            switch (kind) {
                case BinaryType::String:
                    return value.AsString() != nullptr;
                case BinaryType::ObjectArray:
                case BinaryType::StringArray:
                case BinaryType::PrimitiveArray:
                    return value.AsArray() != nullptr;
                default:
                    return true;
            }
        }();
        Need(fits, "a value of the wrong kind for its member");
        slot = value;
    }

    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
    const ReadLimits& limits_;
    std::uint64_t elementBudget_;
    Graph graph_;  // owns every node from the start, so a failed read frees its cycles
    // Holds strings as well as objects and arrays, so each of these can be a reference's target or
    // the root.
    std::unordered_map<std::int32_t, Value> nodes_;
    // Keyed by the id of the object whose record spelled the layout out.
    std::unordered_map<std::int32_t, std::shared_ptr<const Layout>> layouts_;
    std::unordered_map<std::int32_t, std::string> libraries_;
    std::vector<Link> links_;
};

}  // namespace

Result<Graph> Read(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
    try {
        return StreamReader(bytes, limits).Run();
    } catch (const ReadError& error) {
        return Failure{error.what()};
    }
}

}  // namespace engine::nrbf
