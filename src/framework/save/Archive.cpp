/*
 * Turns described objects into a graph of named records and back, driven by the serial members
 * that each class lists. SaveWriter and SaveReader both remember what they have handled, so shared
 * objects stay shared and cycles end. Members are matched by name when reading, which lets a save
 * lack newer members or carry dropped ones. BigInt has its own form at the end, a record holding a
 * byte array.
 */
#include "framework/save/Archive.h"

#include "framework/model/ModuleManager.h"
#include "framework/save/SerializableObject.h"

#include "engine/core/Log.h"

namespace framework {
namespace {

ISaveHook* HookOf(void* self, const engine::TypeInfo& type) {
    // A void pointer carries no type, so anything that is not an engine object must be turned away
    // before the cast. An object without the hook gives null.
    if (!type.isObject) return nullptr;
    return dynamic_cast<ISaveHook*>(static_cast<engine::Object*>(self));
}

}  // namespace

engine::nrbf::Value SaveWriter::WriteObject(void* self, const engine::TypeInfo& type,
                                            const void* identity) {
    // With a null identity nothing is remembered, and each call writes a separate record.
    if (identity) {
        if (auto it = seen_.find(identity); it != seen_.end()) return it->second;
    }
    auto record = graph_.NewObject(type.name, kSaveLibrary);
    // Entered before the members are written, so a member that leads back here gets this record
    // instead of recursing without end.
    if (identity) seen_.emplace(identity, record);
    // The hook must run before the members are read, since it refills saved lists such as Entity's
    // coms.
    if (ISaveHook* hook = HookOf(self, type)) hook->OnSerialize();
    engine::Archive archive(*this);
    for (const engine::TypeInfo* level = &type; level; level = level->base) {
        for (const auto& member : level->serials) {
            // Deprecated members are still read from old saves but are not written again, so they
            // vanish with the next save.
            if (member.flags & engine::Deprecated) continue;
            // Reset for each member, so one that writes nothing cannot pass on an earlier value.
            archive.out = nullptr;
            member.io(self, archive);
            if (!archive.out.IsNull()) record->Add(member.name, std::move(archive.out));
        }
    }
    return record;
}

// Accepts a class only if it or a base lists serial members, or if it derives from
// SerializableObject or ModuleManager. Other registered classes give null, which ReadObject turns
// into an error, so a name in a save cannot create them.
const engine::TypeInfo* SaveReader::BindToType(std::string_view typeName) const {
    if (typeName.empty()) return nullptr;
    const engine::TypeInfo* type = types_.Find(typeName);
    if (!type) return nullptr;
    bool saved = false;
    for (const engine::TypeInfo* level = type; level && !saved; level = level->base) {
        saved = !level->serials.empty();
    }
    if (type->isObject) {
        saved = saved || type->IsA(types_.Find<SerializableObject>()) ||
                type->IsA(types_.Find<ModuleManager>());
    }
    return saved ? type : nullptr;
}

std::shared_ptr<engine::Object> SaveReader::ReadObject(const engine::nrbf::Value& value) {
    if (value.IsNull()) return nullptr;
    auto record = value.AsObject();
    if (!record) throw SaveError("saved value is not an object");
    if (auto it = objects_.find(record.get()); it != objects_.end()) return it->second;
    const engine::TypeInfo* type = BindToType(record->ClassName());
    if (!type || !type->isObject || !type->createShared) {
        throw SaveError("the save names a class the game does not save: " + record->ClassName());
    }
    std::shared_ptr<engine::Object> made = type->createShared();
    made->SetClassInfo(type);
    // Registered while still unfilled, so a back reference among the members resolves to this same
    // object.
    objects_.emplace(record.get(), made);
    auto* serializable = dynamic_cast<SerializableObject*>(made.get());
    // Set ahead of the members, so code that runs while they load can already see it.
    if (serializable) serializable->isLoadData = true;
    ReadMembers(engine::SelfOf(made.get()), *type, *record);
    if (serializable) {
        // Added after its members, so objects that ReadObject first completes meanwhile stand
        // earlier: for an entity with two components, both components and then the entity. The
        // pointer shares ownership with made.
        restored_.push_back(std::shared_ptr<SerializableObject>(made, serializable));
    }
    return made;
}

std::shared_ptr<void> SaveReader::ReadValueObject(const engine::nrbf::Value& value,
                                                  const engine::TypeInfo& expected) {
    if (value.IsNull()) return nullptr;
    auto record = value.AsObject();
    if (!record) throw SaveError("saved value is not an object");
    if (auto it = values_.find(record.get()); it != values_.end()) return it->second;
    // The name must match exactly: unlike ReadObject, this takes no derived class.
    if (record->ClassName() != expected.name || !expected.createValue) {
        throw SaveError("the save holds " + record->ClassName() + " where " + expected.name +
                        " belongs");
    }
    std::shared_ptr<void> made = expected.createValue();
    values_.emplace(record.get(), made);
    ReadMembers(made.get(), expected, *record);
    return made;
}

void SaveReader::ReadMembers(void* self, const engine::TypeInfo& type,
                             const engine::nrbf::Object& record) {
    engine::Archive archive(*this);
    // The record drives the loop: members it does not mention keep the values the constructor gave
    // them.
    for (const auto& entry : record.Members()) {
        const engine::SerialInfo* match = nullptr;
        // Searches from the exact class towards its bases, so a derived member wins over a base
        // member of the same name.
        for (const engine::TypeInfo* level = &type; level && !match; level = level->base) {
            for (const auto& member : level->serials) {
                if (member.name == entry.name) {
                    match = &member;
                    break;
                }
            }
        }
        // An entry that no class level lists is skipped, not treated as an error.
        if (!match) continue;
        if (match->flags & engine::Deprecated) {
            engine::Log::Info("读取旧数据 , {0}.{1} ", type.name, entry.name);
        }
        archive.in = &entry.value;
        match->io(self, archive);
    }
}

}  // namespace framework

namespace engine {

nrbf::Value Archived<BigInt>::Write(framework::SaveWriter& writer, const BigInt& m) {
    auto record = writer.NewRecord("System.Numerics.BigInteger");
    std::vector<nrbf::Value> bytes;
    for (std::uint8_t b : m.ToByteArray()) bytes.emplace_back(b);
    record->Add("_bytes",
                writer.Adopt(nrbf::Array::Primitives(nrbf::PrimitiveType::Byte, std::move(bytes))));
    return record;
}

void Archived<BigInt>::Read(framework::SaveReader&, const nrbf::Value& value, BigInt& m) {
    auto record = value.AsObject();
    // A value that is no object, a missing entry and an entry that is no array all end as a null
    // array, and so in the one mismatch below.
    const nrbf::Value* stored = record ? record->Find("_bytes") : nullptr;
    auto array = stored ? stored->AsArray() : nullptr;
    if (!array) detail::SaveMismatch("a big integer");
    std::vector<std::uint8_t> bytes;
    for (const auto& b : array->Elements()) bytes.push_back(detail::NumberOf<std::uint8_t>(b));
    m = BigInt::FromByteArray(bytes);
}

}  // namespace engine
