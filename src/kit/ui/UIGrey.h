// Disabled-looking UI and invisible click areas. The grey material is one of the renderer's own,
// so it is always there; Init stays for the callers that prepare it before first use.
#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace kit {

class UIGrey {
public:
    static constexpr engine::Material GrayMat = engine::Material::Grey;

    static void Init() {}
    // GrayMat when grey, else originMaterial.
    static void SetGreyMaterail(engine::Graphic& image, bool grey, engine::Material originMaterial);
    static bool IsGrey(const engine::Graphic& image) { return image.Material() == GrayMat; }
};

// A graphic that draws nothing but still catches the pointer: an invisible click or block area.
class Empty4Raycast : public engine::Graphic {
public:
    static void Describe(engine::Type<Empty4Raycast>& type);

protected:
    void BuildMesh(engine::Mesh& mesh) override { mesh.Clear(); }
};

}  // namespace kit
