// The names of the object layers (0 to 31). Scene files name layers by these, and a layer mask
// helper turns names into bits and back.
#pragma once

#include <string_view>

namespace engine::Layers {

constexpr int Count = 32;

// The layer of that name, or -1 when no layer bears it.
int NameToLayer(std::string_view name);
// The name of a layer; empty for a layer without a name or out of range.
std::string_view LayerToName(int layer);

}  // namespace engine::Layers
