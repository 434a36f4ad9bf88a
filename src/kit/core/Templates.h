// Templates loaded by resources path, kept as inactive objects for the run so that pools can clone
// them: nothing in a kept template is created or runs.
#pragma once

#include <string_view>

namespace engine {
class SceneObject;
}

namespace kit {

// The template at the path, built once; nullptr (and the loader's error) when there is none.
engine::SceneObject* TemplateAt(std::string_view path);

}  // namespace kit
