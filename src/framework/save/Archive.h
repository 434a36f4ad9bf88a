// How saved members become records of the binary object stream and back. A class names its saved
// members in Describe (type.Serialize("name", &T::member)); Archived<M> turns one member type into
// a stream value. Shared objects (std::shared_ptr) keep their identity: an object reached on two
// paths is written once and is one object again after a load, cycles included. Only classes
// registered with the run's type registry are made when reading.
#pragma once

#include "engine/core/BigInt.h"
#include "engine/core/Object.h"
#include "engine/serial/NrbfModel.h"
#include "engine/time/DateTime.h"
#include "engine/types/Type.h"
#include "engine/types/TypeRegistry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace framework {
class SerializableObject;

// The library name recorded for the game's classes; reading ignores it.
inline constexpr const char* kSaveLibrary = "SnackShop";

class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Builds the stream graph of one save. Every save hook runs and every member is read here, so the
// graph is a snapshot that may be encoded on another thread.
class SaveWriter {
public:
    explicit SaveWriter(const engine::TypeRegistry& types) : types_(types) {}

    // A described object (its class found from the object itself when it is an engine::Object).
    engine::nrbf::Value WriteObject(void* self, const engine::TypeInfo& type, const void* identity);
    template <class C>
    engine::nrbf::Value WriteShared(const std::shared_ptr<C>& object);
    template <class C>
    engine::nrbf::Value WriteRecord(C& value) {
        return WriteObject(engine::SelfOf(&value), types_.Get<C>(), nullptr);
    }
    engine::nrbf::ObjectPtr NewRecord(std::string className) {
        return graph_.NewObject(std::move(className), kSaveLibrary);
    }
    engine::nrbf::ArrayPtr Adopt(engine::nrbf::ArrayPtr array) { return graph_.Adopt(array); }
    engine::nrbf::Graph& Graph() { return graph_; }
    const engine::TypeRegistry& Types() const { return types_; }

private:
    const engine::TypeRegistry& types_;
    engine::nrbf::Graph graph_;
    std::unordered_map<const void*, engine::nrbf::ObjectPtr> seen_;
};

// Rebuilds objects from a stream graph. Throws SaveError for anything that does not fit.
class SaveReader {
public:
    explicit SaveReader(const engine::TypeRegistry& types) : types_(types) {}

    std::shared_ptr<engine::Object> ReadObject(const engine::nrbf::Value& value);
    std::shared_ptr<void> ReadValueObject(const engine::nrbf::Value& value,
                                          const engine::TypeInfo& expected);
    void ReadMembers(void* self, const engine::TypeInfo& type, const engine::nrbf::Object& record);
    // The saveable class of a recorded class name; nullptr for anything else.
    const engine::TypeInfo* BindToType(std::string_view typeName) const;
    // Every SerializableObject made, in restore order.
    std::vector<std::shared_ptr<SerializableObject>>& Restored() { return restored_; }
    const engine::TypeRegistry& Types() const { return types_; }

private:
    const engine::TypeRegistry& types_;
    std::unordered_map<const engine::nrbf::Object*, std::shared_ptr<engine::Object>> objects_;
    std::unordered_map<const engine::nrbf::Object*, std::shared_ptr<void>> values_;
    std::vector<std::shared_ptr<SerializableObject>> restored_;
};

// Whether a class has a Describe of its own (a saved record).
template <class C>
concept DescribedRecord = std::is_class_v<C> && requires(engine::Type<C>& type) {
    C::Describe(type);
};

}  // namespace framework

namespace engine {

// One member being written or read.
class Archive {
public:
    explicit Archive(framework::SaveWriter& writer) : writer_(&writer) {}
    explicit Archive(framework::SaveReader& reader) : reader_(&reader) {}

    bool Writing() const { return writer_ != nullptr; }
    framework::SaveWriter& Writer() { return *writer_; }
    framework::SaveReader& Reader() { return *reader_; }

    // Writing: what the member gave (null: nothing is written).
    nrbf::Value out;
    // Reading: the stored value of the entry.
    const nrbf::Value* in = nullptr;

private:
    framework::SaveWriter* writer_ = nullptr;
    framework::SaveReader* reader_ = nullptr;
};

namespace detail {
[[noreturn]] inline void SaveMismatch(const char* what) {
    throw framework::SaveError(std::string("saved value is not ") + what);
}

template <class N>
N NumberOf(const nrbf::Value& value) {
    N out{};
    bool ok = value.Visit([&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_arithmetic_v<V>) {
            out = static_cast<N>(v);
            return true;
        } else {
            return false;
        }
    });
    if (!ok) SaveMismatch("a number");
    return out;
}
}  // namespace detail

template <class M>
struct Archived<M, std::enable_if_t<std::is_arithmetic_v<M>>> {
    static nrbf::Value Write(framework::SaveWriter&, const M& m) {
        if constexpr (std::is_same_v<M, bool> || std::is_floating_point_v<M>) {
            return nrbf::Value(m);
        } else if constexpr (std::is_signed_v<M>) {
            if constexpr (sizeof(M) == 1) return nrbf::Value(static_cast<std::int8_t>(m));
            if constexpr (sizeof(M) == 2) return nrbf::Value(static_cast<std::int16_t>(m));
            if constexpr (sizeof(M) == 4) return nrbf::Value(static_cast<std::int32_t>(m));
            if constexpr (sizeof(M) == 8) return nrbf::Value(static_cast<std::int64_t>(m));
        } else {
            if constexpr (sizeof(M) == 1) return nrbf::Value(static_cast<std::uint8_t>(m));
            if constexpr (sizeof(M) == 2) return nrbf::Value(static_cast<std::uint16_t>(m));
            if constexpr (sizeof(M) == 4) return nrbf::Value(static_cast<std::uint32_t>(m));
            if constexpr (sizeof(M) == 8) return nrbf::Value(static_cast<std::uint64_t>(m));
        }
    }
    static void Read(framework::SaveReader&, const nrbf::Value& value, M& m) {
        m = detail::NumberOf<M>(value);
    }
    static void Io(Archive& a, M& m) {
        if (a.Writing()) {
            a.out = Write(a.Writer(), m);
        } else {
            Read(a.Reader(), *a.in, m);
        }
    }
};

template <class M>
struct Archived<M, std::enable_if_t<std::is_enum_v<M>>> {
    static nrbf::Value Write(framework::SaveWriter&, const M& m) {
        return nrbf::Value(static_cast<std::int32_t>(m));
    }
    static void Read(framework::SaveReader&, const nrbf::Value& value, M& m) {
        m = static_cast<M>(detail::NumberOf<std::int64_t>(value));
    }
    static void Io(Archive& a, M& m) {
        if (a.Writing()) {
            a.out = Write(a.Writer(), m);
        } else {
            Read(a.Reader(), *a.in, m);
        }
    }
};

// The shared part of Io for every specialisation below.
template <class M>
struct ArchivedIo {
    static void Io(Archive& a, M& m) {
        if (a.Writing()) {
            a.out = Archived<M>::Write(a.Writer(), m);
        } else {
            Archived<M>::Read(a.Reader(), *a.in, m);
        }
    }
};

template <>
struct Archived<std::string> : ArchivedIo<std::string> {
    static nrbf::Value Write(framework::SaveWriter&, const std::string& m) { return m; }
    static void Read(framework::SaveReader&, const nrbf::Value& value, std::string& m) {
        if (value.IsNull()) {
            m.clear();
        } else if (const std::string* text = value.AsString()) {
            m = *text;
        } else {
            detail::SaveMismatch("a text");
        }
    }
};

template <>
struct Archived<BigInt> : ArchivedIo<BigInt> {
    static nrbf::Value Write(framework::SaveWriter& writer, const BigInt& m);
    static void Read(framework::SaveReader& reader, const nrbf::Value& value, BigInt& m);
};

template <>
struct Archived<DateTime> : ArchivedIo<DateTime> {
    static nrbf::Value Write(framework::SaveWriter&, const DateTime& m) {
        return nrbf::DateTime::FromTicks(m.Ticks(), nrbf::DateTimeKind::Local);
    }
    static void Read(framework::SaveReader&, const nrbf::Value& value, DateTime& m) {
        const auto* stored = value.Get<nrbf::DateTime>();
        if (!stored) detail::SaveMismatch("a date");
        m = DateTime(stored->Ticks());
    }
};

template <>
struct Archived<TimeSpan> : ArchivedIo<TimeSpan> {
    static nrbf::Value Write(framework::SaveWriter&, const TimeSpan& m) {
        return nrbf::TimeSpan{m.Ticks()};
    }
    static void Read(framework::SaveReader&, const nrbf::Value& value, TimeSpan& m) {
        const auto* stored = value.Get<nrbf::TimeSpan>();
        if (!stored) detail::SaveMismatch("a duration");
        m = TimeSpan(stored->ticks);
    }
};

// Lists are stored as list records: "_items", "_size" and "_version".
template <class X>
struct Archived<std::vector<X>> : ArchivedIo<std::vector<X>> {
    static nrbf::Value Write(framework::SaveWriter& writer, const std::vector<X>& m) {
        auto record = writer.NewRecord("System.Collections.Generic.List`1");
        std::vector<nrbf::Value> items;
        items.reserve(m.size());
        for (const auto& item : m) {
            X copy = item;
            items.push_back(Archived<X>::Write(writer, copy));
        }
        record->Add("_items", writer.Adopt(nrbf::Array::Objects(std::move(items))));
        record->Add("_size", static_cast<std::int32_t>(m.size()));
        record->Add("_version", std::int32_t{0});
        return record;
    }
    static void Read(framework::SaveReader& reader, const nrbf::Value& value, std::vector<X>& m) {
        auto record = value.AsObject();
        if (!record) detail::SaveMismatch("a list");
        const nrbf::Value* items = record->Find("_items");
        const nrbf::Value* size = record->Find("_size");
        auto array = items ? items->AsArray() : nullptr;
        if (!array || !size) detail::SaveMismatch("a list");
        auto count = detail::NumberOf<std::int64_t>(*size);
        if (count < 0 || count > static_cast<std::int64_t>(array->Elements().size())) {
            detail::SaveMismatch("a list of that size");
        }
        m.clear();
        m.reserve(static_cast<size_t>(count));
        for (std::int64_t i = 0; i < count; ++i) {
            X item{};
            Archived<X>::Read(reader, array->Elements()[static_cast<size_t>(i)], item);
            m.push_back(std::move(item));
        }
    }
};

namespace detail {

// A dictionary is stored as a record of two lists of one length, "keys" and "values", in the
// order of pairs.
template <class K, class V, class Pairs>
nrbf::Value WriteDictionary(framework::SaveWriter& writer, const Pairs& pairs) {
    auto record = writer.NewRecord("System.Collections.Generic.Dictionary`2");
    std::vector<K> keys;
    std::vector<V> values;
    for (const auto& [k, v] : pairs) {
        keys.push_back(k);
        values.push_back(v);
    }
    record->Add("keys", Archived<std::vector<K>>::Write(writer, keys));
    record->Add("values", Archived<std::vector<V>>::Write(writer, values));
    return record;
}

// The keys and the values of a stored dictionary, one for one.
template <class K, class V>
std::pair<std::vector<K>, std::vector<V>> ReadDictionary(framework::SaveReader& reader,
                                                         const nrbf::Value& value) {
    auto record = value.AsObject();
    const nrbf::Value* keys = record ? record->Find("keys") : nullptr;
    const nrbf::Value* values = record ? record->Find("values") : nullptr;
    if (!keys || !values) SaveMismatch("a map");
    std::pair<std::vector<K>, std::vector<V>> read;
    Archived<std::vector<K>>::Read(reader, *keys, read.first);
    Archived<std::vector<V>>::Read(reader, *values, read.second);
    if (read.first.size() != read.second.size()) SaveMismatch("a map");
    return read;
}

}  // namespace detail

// Maps are stored as dictionaries.
template <class K, class V>
struct Archived<std::map<K, V>> : ArchivedIo<std::map<K, V>> {
    static nrbf::Value Write(framework::SaveWriter& writer, const std::map<K, V>& m) {
        return detail::WriteDictionary<K, V>(writer, m);
    }
    static void Read(framework::SaveReader& reader, const nrbf::Value& value, std::map<K, V>& m) {
        auto [k, v] = detail::ReadDictionary<K, V>(reader, value);
        m.clear();
        for (size_t i = 0; i < k.size(); ++i) m.emplace(std::move(k[i]), std::move(v[i]));
    }
};

// A shared object: written once however often it is reached, and shared again after a load.
template <class C>
struct Archived<std::shared_ptr<C>> : ArchivedIo<std::shared_ptr<C>> {
    static nrbf::Value Write(framework::SaveWriter& writer, const std::shared_ptr<C>& m) {
        return writer.WriteShared(m);
    }
    static void Read(framework::SaveReader& reader, const nrbf::Value& value,
                     std::shared_ptr<C>& m) {
        if (value.IsNull()) {
            m.reset();
            return;
        }
        if constexpr (std::is_base_of_v<Object, C>) {
            auto object = reader.ReadObject(value);
            m = std::dynamic_pointer_cast<C>(object);
            if (object && !m) detail::SaveMismatch("an object of the member's class");
        } else {
            m = std::static_pointer_cast<C>(
                reader.ReadValueObject(value, reader.Types().template Get<C>()));
        }
    }
};

// A described record held by value (no identity of its own).
template <class C>
struct Archived<C, std::enable_if_t<framework::DescribedRecord<C> && !std::is_base_of_v<Object, C>>>
    : ArchivedIo<C> {
    static nrbf::Value Write(framework::SaveWriter& writer, const C& m) {
        return writer.WriteRecord(const_cast<C&>(m));
    }
    static void Read(framework::SaveReader& reader, const nrbf::Value& value, C& m) {
        auto record = value.AsObject();
        if (!record) detail::SaveMismatch("a record");
        reader.ReadMembers(SelfOf(&m), reader.Types().template Get<C>(), *record);
    }
};

}  // namespace engine

namespace framework {

template <class C>
engine::nrbf::Value SaveWriter::WriteShared(const std::shared_ptr<C>& object) {
    if (!object) return nullptr;
    if constexpr (std::is_base_of_v<engine::Object, C>) {
        const engine::TypeInfo* type = types_.TypeOf(*object);
        if (!type) throw SaveError(std::string("class not registered: ") + typeid(*object).name());
        return WriteObject(engine::SelfOf(static_cast<engine::Object*>(object.get())), *type,
                           object.get());
    } else {
        return WriteObject(engine::SelfOf(object.get()), types_.Get<C>(), object.get());
    }
}

}  // namespace framework
