// The named sorting layers, back to front. A renderer stores a layer's position in this list;
// "Default" is position 0 and layers may be added behind or in front of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    SortingLayers() : names_{"Default"} {}
    // Appends a layer in front of all others; returns its value.
    int Add(std::string name);
    // The value of a layer by name (as authored), or std::nullopt.
    std::optional<int> Find(std::string_view name) const;
    std::string_view NameOf(int value) const;
    const std::vector<std::string>& Names() const { return names_; }

private:
    std::vector<std::string> names_;
};

}  // namespace engine
