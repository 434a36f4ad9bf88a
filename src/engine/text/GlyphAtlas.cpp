#include "engine/text/GlyphAtlas.h"

#include "engine/core/DrawEpoch.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
constexpr int kPadding = 2;
constexpr int kWhite = 4;  // a white block in the corner for solid quads
}  // namespace

GlyphAtlas::GlyphAtlas(int size) : page_(std::make_shared<Texture>(size, size, "glyphs")) {
    // Glyphs are drawn from their own rectangles alone, each with the padding beside it that
    // filtering reaches, so only the rows filled so far need to be on the GPU.
    page_->SetDrawnOnlyWhereApplied(true);
    Clear(false);  // a new texture is clear already: 16 MB less to write at start-up
}

void GlyphAtlas::Reset() { Clear(true); }

void GlyphAtlas::Clear(bool wipe) {
    glyphs_.clear();
    if (wipe) std::fill(page_->MutablePixels().begin(), page_->MutablePixels().end(), uint8_t{0});
    const int width = page_->Width();
    for (int y = 0; y < kWhite; ++y) {
        std::memset(&page_->MutablePixels()[static_cast<size_t>(y) * width * 4], 255, kWhite * 4);
    }
    page_->SetWhiteSpot(kWhite * 0.5f / page_->Width(), kWhite * 0.5f / page_->Height());
    penX_ = kWhite + kPadding;
    penY_ = 0;
    rowHeight_ = kWhite;
    ++generation_;
    // Every label laid out on the old page lays out again, wherever it is kept.
    EverythingDrawnChanged();
    if (wipe) {
        page_->Apply();
    } else {
        page_->ApplyRows(0, kWhite + kPadding);
    }
}

UvRect GlyphAtlas::WhiteUv() const {
    const float w = static_cast<float>(page_->Width());
    const float h = static_cast<float>(page_->Height());
    return {1.0f / w, 1.0f / h, (kWhite - 1.0f) / w, (kWhite - 1.0f) / h};
}

const Glyph* GlyphAtlas::Find(const GlyphKey& key) const {
    auto it = glyphs_.find(key);
    return it == glyphs_.end() ? nullptr : &it->second;
}

const Glyph* GlyphAtlas::Insert(const GlyphKey& key, const uint8_t* alpha, int width, int height,
                                int pitch, glm::vec2 offset, float advance) {
    const int size = page_->Width();
    if (penX_ + width + kPadding > size) {
        penX_ = 0;
        penY_ += rowHeight_ + kPadding;
        rowHeight_ = 0;
    }
    if (penY_ + height + kPadding > page_->Height() || width + kPadding > size) return nullptr;
    std::vector<uint8_t>& pixels = page_->MutablePixels();
    for (int y = 0; y < height; ++y) {
        uint8_t* row = &pixels[(static_cast<size_t>(penY_ + y) * size + penX_) * 4];
        const uint8_t* source = alpha + static_cast<size_t>(y) * pitch;
        for (int x = 0; x < width; ++x) std::memset(row + x * 4, source[x], 4);
    }
    Glyph glyph;
    const float w = static_cast<float>(size);
    const float h = static_cast<float>(page_->Height());
    glyph.uv = {penX_ / w, penY_ / h, (penX_ + width) / w, (penY_ + height) / h};
    glyph.size = {static_cast<float>(width), static_cast<float>(height)};
    glyph.offset = offset;
    glyph.advance = advance;
    penX_ += width + kPadding;
    rowHeight_ = std::max(rowHeight_, height);
    page_->ApplyRows(penY_, height + kPadding);
    return &glyphs_.emplace(key, glyph).first->second;
}

}  // namespace engine
