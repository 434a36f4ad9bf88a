// Registration of the canvas and graphics types, after RegisterRenderTypes.
#pragma once

namespace engine {

class TypeRegistry;

// Canvas, CanvasGroup, Graphic, Image, RawImage, Text, Mask, RectMask, Shadow, Outline and
// their enumerations.
void RegisterUiTypes(TypeRegistry& types);

}  // namespace engine
