// Rendered glyphs packed into one texture, so that every label draws from a single atlas page
// and whole screens of text batch together. A glyph is rendered once per face, size, outline
// width and style. When the page is full it is cleared and every label lays itself out again.
#pragma once

#include "engine/render/Sprite.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

enum GlyphStyle : uint8_t { GlyphPlain = 0, GlyphItalic = 1 };

struct Glyph {
    UvRect uv;
    glm::vec2 size{0.0f};    // bitmap size in pixels
    glm::vec2 offset{0.0f};  // bitmap's top-left corner from the pen on the baseline, y up
    float advance = 0.0f;
};

struct GlyphKey {
    uint32_t codepoint;
    uint16_t size;
    uint8_t outline;
    uint8_t style;
    uint8_t face;
    bool operator==(const GlyphKey&) const = default;
};

struct GlyphKeyHash {
    size_t operator()(const GlyphKey& k) const {
        return (static_cast<size_t>(k.codepoint) * 1000003u) ^ (k.size * 131u) ^
               (k.outline * 7919u) ^ (k.style * 31u) ^ (k.face * 17u);
    }
};

class GlyphAtlas {
public:
    explicit GlyphAtlas(int size = 2048);

    const Glyph* Find(const GlyphKey& key) const;
    // Copies an alpha bitmap (one byte a pixel, rows of pitch bytes) in as white premultiplied
    // pixels. nullptr when the page is full.
    const Glyph* Insert(const GlyphKey& key, const uint8_t* alpha, int width, int height, int pitch,
                        glm::vec2 offset, float advance);
    // Empties the page; Generation() changes so that labels know to lay out again.
    void Reset();
    uint32_t Generation() const { return generation_; }

    const std::shared_ptr<Texture>& Page() const { return page_; }
    // The UV of a fully white pixel, for underlines and solid quads.
    UvRect WhiteUv() const;

private:
    void Clear(bool wipe);

    std::shared_ptr<Texture> page_;
    std::unordered_map<GlyphKey, Glyph, GlyphKeyHash> glyphs_;
    int penX_ = 0;
    int penY_ = 0;
    int rowHeight_ = 0;
    uint32_t generation_ = 1;
};

}  // namespace engine
