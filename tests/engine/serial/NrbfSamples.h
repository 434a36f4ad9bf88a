// Graphs that cover what a save holds (shared objects, cycles, lists, nested classes, null members,
// every primitive, each kind of array), and a canonical text of a graph that compares two graphs
// by contents and by sharing. The same text, without member types, is what tools/nrbf-check.sh
// compares with another reader's view of our streams.
#pragma once

#include "engine/serial/NrbfModel.h"

#include <string>
#include <vector>

namespace nrbf_samples {

struct Sample {
    std::string name;
    engine::nrbf::Graph graph;
};

std::vector<Sample> All();

// JSON: objects as {"$id", "$type", "members": [[name, value]...]}, arrays as {"$id", "items"},
// a node seen before as {"$ref": id}, ids counted in depth-first order; decimals as ["d", text],
// floats as ["f", bits of the double], chars as strings, dates and spans as their raw integers,
// rectangular arrays as nested lists. withTypes adds each member's and array's declared type.
std::string Canonical(const engine::nrbf::Value& root, bool withTypes);

}  // namespace nrbf_samples
