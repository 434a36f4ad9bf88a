/*
 * Keeps the layer names in a vector whose index is the layer's value; names are only appended, so
 * values already handed out stay valid.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace engine {

int SortingLayers::Add(std::string name) {
    if (auto existing = Find(name)) return *existing;
    names_.push_back(std::move(name));
    return static_cast<int>(names_.size() - 1);
}

std::optional<int> SortingLayers::Find(std::string_view name) const {
    auto it = std::find(names_.begin(), names_.end(), name);
    if (it == names_.end()) return std::nullopt;
    return static_cast<int>(it - names_.begin());
}

// The view points into names_, so a later Add may invalidate it.
std::string_view SortingLayers::NameOf(int value) const {
    if (value < 0 || value >= static_cast<int>(names_.size())) return {};
    return names_[static_cast<size_t>(value)];
}

}  // namespace engine
