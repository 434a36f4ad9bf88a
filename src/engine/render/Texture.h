// A picture the renderer can draw: premultiplied RGBA8 pixels kept on the CPU, uploaded to the
// GPU by the renderer when first drawn and again after Apply. A picture read from a file and never
// painted lets its CPU pixels go once uploaded and reads the file again when they are asked for.
// One made with FromFile is not read at all until its pixels are first asked for, or until the
// run's TextureDecoder has read it on its worker.
// Textures are shared: sprites, raw images and glyph atlases hold a std::shared_ptr<const Texture>;
// whoever paints one holds it mutable.
#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class PendingPixels;

enum class TextureFilter { Linear, Nearest };

class Texture {
public:
    Texture(int width, int height, std::string name = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Reads a PNG (straight alpha) and premultiplies it; nullptr, with the reason logged, when
    // the file cannot be read.
    static std::shared_ptr<Texture> LoadPng(const std::filesystem::path& file);
    // A PNG of a size known beforehand (an atlas page), read when its pixels are first needed.
    // A file that turns out unreadable or of another size gives clear pixels, logged.
    static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file, int width,
                                             int height);
    // A PNG or JPEG held in memory (a download); nullptr, with the reason logged, when it is not
    // a picture.
    static std::shared_ptr<Texture> Decode(std::span<const uint8_t> bytes, std::string name);
    // From straight RGBA8 bytes, top row first.
    static std::shared_ptr<Texture> FromStraightRgba(int width, int height, const uint8_t* pixels,
                                                     std::string name = {});

    // Unique for the run; the renderer keys its GPU copies by it.
    uint64_t Id() const { return id_; }
    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    TextureFilter Filter() const { return filter_; }
    void SetFilter(TextureFilter filter);

    // Pixel access in straight colour; (0, 0) is the bottom-left pixel, as in world space.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // Premultiplied bytes R, G, B, A, top row first; changes show after Apply.
    const std::vector<uint8_t>& Pixels() const {
        Restore();
        return pixels_;
    }
    // Painting keeps the pixels on the CPU from then on.
    std::vector<uint8_t>& MutablePixels() {
        Restore();
        source_.clear();
        return pixels_;
    }
    // A point (UV) where the picture is plain white for at least a pixel around, when it has one
    // (atlas pages and the glyph page keep a small white block). Plain-colour quads draw from
    // it, so that they join the draw calls of the page's sprites.
    const std::optional<std::pair<float, float>>& WhiteSpot() const { return whiteSpot_; }
    void SetWhiteSpot(float u, float v) { whiteSpot_ = std::pair{u, v}; }

    // Makes pixel changes visible to the renderer (the next draw uploads them).
    void Apply() {
        ++version_;
        dirtyTop_ = 0;
        dirtyBottom_ = height_;
        appliedBottom_ = height_;
    }
    // The same for changes to count rows from top (top row first) alone: the next draw uploads
    // only the rows changed since the last upload (a glyph page that gains a few glyphs).
    void ApplyRows(int top, int count);
    uint32_t Version() const { return version_; }
    // For a texture drawn from only where rows have been applied (the glyph page, which fills
    // from the top and never samples past its glyphs): its first upload takes those rows alone,
    // not the whole picture, which for the glyph page was 16 MB before the first frame.
    void SetDrawnOnlyWhereApplied(bool only) { drawnOnlyWhereApplied_ = only; }

    // The GPU texture of a picture may hold other pictures below its own rows, so that what
    // draws from both draws in one call: the glyph page below the UI's atlas page. A guest keeps
    // its own pixels, UVs and uploads; the renderer maps its UVs onto its rows of the host (all
    // but for the grey material, which it draws from a copy of its own). Call before either is
    // first drawn; a guest shares one host, no narrower than itself, and later calls do nothing.
    void ShareGpu(const std::shared_ptr<Texture>& host);
    static constexpr int kGpuEdgeRows = 2;  // copies of a guest's top row above it
    const Texture* GpuHost() const { return gpuHost_.get(); }
    int GpuTop() const { return gpuTop_; }  // the guest's first row in the host's GPU texture
    // Rows of the GPU texture: the picture's and its guests'.
    int GpuHeight() const { return height_ + guestRows_; }

    // Draws another texture over this one (premultiplied "over"), its bottom-left corner at x, y.
    void Blend(const Texture& top, int x, int y);
    // Writes a PNG with straight alpha. False, with the reason logged, on failure.
    bool SavePng(const std::filesystem::path& file) const;
    // Straight RGBA8 bytes, top row first (for PNG writing and pixel checks).
    std::vector<uint8_t> StraightRgba() const;
    // Turns premultiplied RGBA8 bytes into their grey picture (Material::Grey): the luminance of
    // premultiplied colour, which stays premultiplied. Safe from any thread.
    static void ToGrey(std::vector<uint8_t>& pixels);

private:
    friend class Renderer;
    friend class TextureDecoder;

    // A PNG's premultiplied pixels, when it can be read and has the given size. Safe from any
    // thread.
    static std::optional<std::vector<uint8_t>> ReadPremultiplied(const std::filesystem::path& file,
                                                                 int width, int height);

    // Reads the pixels again from the source file after the renderer let them go.
    void Restore() const;
    // Lets the CPU pixels go when the file can give them back (the renderer, after uploading).
    void ReleasePixels() const;
    // The pixels for the GPU to hold while they go up: given away when the file can give them
    // back (no copy of a page's megabytes), else a copy.
    std::shared_ptr<const std::vector<uint8_t>> PixelsToUpload() const;

    uint64_t id_;
    std::string name_;
    int width_;
    int height_;
    TextureFilter filter_ = TextureFilter::Linear;
    uint32_t version_ = 1;
    std::optional<std::pair<float, float>> whiteSpot_;
    std::shared_ptr<const Texture> gpuHost_;
    int gpuTop_ = 0;
    int guestRows_ = 0;
    // Rows changed since the renderer last uploaded, top row first; the renderer empties it.
    mutable int dirtyTop_ = 0;
    mutable int dirtyBottom_ = 0;
    bool drawnOnlyWhereApplied_ = false;
    int appliedBottom_ = 0;  // rows from the top that hold what was ever applied
    mutable std::vector<uint8_t> pixels_;
    std::filesystem::path source_;  // the file the pixels came from, while never painted
    // The decoder's result for a texture handed to it and not yet read.
    mutable std::shared_ptr<PendingPixels> pending_;
    // The decoder's grey picture of a page that is drawn grey, until the renderer has it.
    mutable std::shared_ptr<PendingPixels> greyPending_;
    // The renderer's GPU copy; freed with the texture.
    mutable std::shared_ptr<void> gpu_;
};

}  // namespace engine
