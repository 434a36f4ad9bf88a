// Makes the letters of a label move on their own: a wave running along the line, a nervous
// shake, or a bounce. Each glyph moves as one piece (its outline with it), in unscaled time.
#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

enum class GlyphMotion { Wave, Shake, Bounce };

class GlyphAnimator : public MeshEffect {
public:
    static void Describe(Type<GlyphAnimator>& type);

    void ModifyMesh(Mesh& mesh) override;
    void OnFrame() override { Touch(); }

    GlyphMotion motion = GlyphMotion::Wave;
    float amplitude = 8.0f;    // design pixels
    float speed = 6.0f;        // radians per second
    float glyphDelay = 0.35f;  // radians of phase from one glyph to the next
};

}  // namespace engine
