/*
 * Makes the canvas and graphics types known to a TypeRegistry under text names. RegisterUiTypes
 * first adds four enumerations, each as a table from name to value, and then the classes, each
 * under its own class name. It keeps no state; everything goes into the registry it is given.
 */
#include "engine/ui/UiTypes.h"

#include "engine/types/Fields.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& types) {
    // These tables are written out by hand, so a value added to one of the enumerations has no
    // name in the registry until it gets a row here.
    types.AddEnum<CanvasMode>("CanvasMode",
                              {{"Overlay", CanvasMode::Overlay}, {"World", CanvasMode::World}});
    types.AddEnum<ImageType>("ImageType", {{"Simple", ImageType::Simple},
                                           {"Sliced", ImageType::Sliced},
                                           {"Filled", ImageType::Filled}});
    types.AddEnum<FillMethod>("FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                             {"Vertical", FillMethod::Vertical},
                                             {"Radial90", FillMethod::Radial90},
                                             {"Radial180", FillMethod::Radial180},
                                             {"Radial360", FillMethod::Radial360}});
    types.AddEnum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                             {"UpperCenter", TextAnchor::UpperCenter},
                                             {"UpperRight", TextAnchor::UpperRight},
                                             {"MiddleLeft", TextAnchor::MiddleLeft},
                                             {"MiddleCenter", TextAnchor::MiddleCenter},
                                             {"MiddleRight", TextAnchor::MiddleRight},
                                             {"LowerLeft", TextAnchor::LowerLeft},
                                             {"LowerCenter", TextAnchor::LowerCenter},
                                             {"LowerRight", TextAnchor::LowerRight}});
    types.Add<Canvas>("Canvas");
    types.Add<CanvasGroup>("CanvasGroup");
    types.Add<Graphic>("Graphic");
    types.Add<Image>("Image");
    types.Add<RawImage>("RawImage");
    // TextAhead.cpp finds the labels in the template files by this same name, so a rename here has
    // to be made there too.
    types.Add<Text>("Text");
    types.Add<RectMask>("RectMask");
    types.Add<Mask>("Mask");
    // MeshEffect is also the base that GlyphAnimator names in its own Describe.
    types.Add<MeshEffect>("MeshEffect");
    types.Add<Shadow>("Shadow");
    types.Add<Outline>("Outline");
}

}  // namespace engine
