// An independent copy of a whole saved object graph, made the way a save is: the graph is written
// into a binary object stream in memory and read back. Every class in the graph must be saveable
// (registered, with its saved members described); an object reached on two paths is one object in
// the copy too, and cycles stay cycles. The copies are marked as loaded, like any restored object;
// an after-load pass, if one is wanted, is the caller's.
#pragma once

#include "framework/save/Archive.h"

#include "engine/Runtime.h"
#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfWriter.h"

#include <memory>

namespace framework::TExtension {

// Throws SaveError, with the serialiser's reason, when the graph cannot be written or read back.
template <class T>
std::shared_ptr<T> DeepCopy(const std::shared_ptr<T>& target) {
    if (!target) return nullptr;
    const engine::TypeRegistry& types = engine::Runtime::Current().Types();
    SaveWriter writer(types);
    const engine::nrbf::Value root = engine::Archived<std::shared_ptr<T>>::Write(writer, target);
    auto bytes = engine::nrbf::Write(root);
    if (!bytes) throw SaveError(bytes.Error());
    auto graph = engine::nrbf::Read(*bytes);
    if (!graph) throw SaveError(graph.Error());
    SaveReader reader(types);
    std::shared_ptr<T> copy;
    engine::Archived<std::shared_ptr<T>>::Read(reader, graph->Root(), copy);
    return copy;
}

}  // namespace framework::TExtension
