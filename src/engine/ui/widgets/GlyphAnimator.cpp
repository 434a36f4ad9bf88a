/*
 * Shifts the quads of a label's mesh by an offset computed from the clock. ModifyMesh makes two
 * passes: the first gives every distinct quad centre a slot number, the second turns the slot into
 * a phase and moves the four vertices together. Nothing is carried over between calls, so the
 * motion depends only on the time and the mesh passed in.
 */
#include "engine/ui/widgets/GlyphAnimator.h"

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/types/Fields.h"

#include <cmath>
#include <cstdint>
#include <map>

namespace engine {

void GlyphAnimator::Describe(Type<GlyphAnimator>& type) {
    type.Base<MeshEffect>();
    type.Field("motion", &GlyphAnimator::motion, Optional);
    type.Field("amplitude", &GlyphAnimator::amplitude, Optional);
    type.Field("speed", &GlyphAnimator::speed, Optional);
    type.Field("glyphDelay", &GlyphAnimator::glyphDelay, Optional);
}

void GlyphAnimator::ModifyMesh(Mesh& mesh) {
    const float t = static_cast<float>(Object().OwnerScene().Clock().UnscaledNow()) * speed;
    // Glyphs are quads; an outline and its fill share a centre, so they share a slot and move
    // together. Slots count from the left of each line.
    std::map<std::pair<int, int>, int> slots;
    // Centres are rounded to cells of 4 units, so small differences still give one key: x 41 and x
    // 40 both become 10. With y first in the key, the map sorts by line and then from left to
    // right.
    for (size_t q = 0; q + 4 <= mesh.vertices.size(); q += 4) {
        glm::vec2 centre(0.0f);
        for (size_t v = q; v < q + 4; ++v) centre += mesh.vertices[v].position * 0.25f;
        slots.emplace(std::pair{static_cast<int>(std::lround(centre.y / 4.0f)),
                                static_cast<int>(std::lround(centre.x / 4.0f))},
                      0);
    }
    int index = 0;
    for (auto& [key, slot] : slots) slot = index++;
    for (size_t q = 0; q + 4 <= mesh.vertices.size(); q += 4) {
        glm::vec2 centre(0.0f);
        for (size_t v = q; v < q + 4; ++v) centre += mesh.vertices[v].position * 0.25f;
        const int slot = slots[{static_cast<int>(std::lround(centre.y / 4.0f)),
                                static_cast<int>(std::lround(centre.x / 4.0f))}];
        const float phase = t + slot * glyphDelay;
        glm::vec2 offset(0.0f);
        switch (motion) {
            case GlyphMotion::Wave:
                offset.y = std::sin(phase) * amplitude;
                break;
            case GlyphMotion::Bounce:
                // The absolute value keeps the offset between 0 and the amplitude, so glyphs never
                // dip below their line.
                offset.y = std::abs(std::sin(phase)) * amplitude;
                break;
            // The step changes when t * 2 reaches a new whole number, so its rate follows speed:
            // the default 6 gives 12 a second.
            case GlyphMotion::Shake: {
                // A new random step about twelve times a second, different for every glyph.
                uint32_t h = static_cast<uint32_t>(slot) * 2654435761u ^
                             static_cast<uint32_t>(t * 2.0f) * 40503u;
                h ^= h >> 13;
                h *= 0x5bd1e995u;
                // Maps a byte from 0..255 to -1..1 and scales it by half the amplitude: with
                // amplitude 8, 255 gives 4 and 51 gives -2.4. The y offset uses the next byte, so
                // the axes differ.
                offset.x = ((h & 0xff) / 127.5f - 1.0f) * amplitude * 0.5f;
                offset.y = (((h >> 8) & 0xff) / 127.5f - 1.0f) * amplitude * 0.5f;
                break;
            }
        }
        for (size_t v = q; v < q + 4; ++v) mesh.vertices[v].position += offset;
    }
}

}  // namespace engine
