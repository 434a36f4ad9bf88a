/*
 * Turns PNG files, surfaces and raw bytes into premultiplied pixels, then lends, drops, rereads
 * and paints them. Pixels from pictures come in through ReadPng or FromSurface, which both end in
 * PremultiplyPixels. From then on source_ and pixels_ carry the state: an empty pixels_ beside a
 * set source_ means that Restore must fetch the pixels, from the decoder's pending_ result or from
 * the file. Methods that read or paint existing pixels therefore call Restore first, and painting
 * clears source_ only after that, so that the file never replaces painted pixels.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/core/SurfaceLock.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>

namespace engine {

namespace {

std::atomic<uint64_t> nextTextureId{1};

uint8_t Premultiply(uint8_t value, uint8_t alpha) {
    // Adding 127 rounds to nearest instead of down: 200 at alpha 128 gives (25600 + 127) / 255 =
    // 100. The result never exceeds alpha, which Blend relies on.
    return static_cast<uint8_t>((value * alpha + 127) / 255);
}

// Straight RGBA8 to premultiplied, count pixels. Most pixels of a baked page are clear or
// opaque, which need no arithmetic.
void PremultiplyPixels(const uint8_t* in, uint8_t* out, size_t count) {
    for (size_t i = 0; i < count; ++i, in += 4, out += 4) {
        const uint8_t a = in[3];
        if (a == 255) {
            // In place (out == in) an opaque pixel is already right, and memcpy must not be given
            // overlapping ranges.
            if (out != in) std::memcpy(out, in, 4);
        } else if (a == 0) {
            // The colour under a clear pixel is dropped too: premultiplied colour may not exceed
            // its alpha.
            std::memset(out, 0, 4);
        } else {
            out[0] = Premultiply(in[0], a);
            out[1] = Premultiply(in[1], a);
            out[2] = Premultiply(in[2], a);
            out[3] = a;
        }
    }
}

// A PNG file read by libpng straight into its premultiplied pixels, top row first, each row
// premultiplied as soon as it is read. Going through an SDL surface instead cost a second
// buffer of the page's size and a copy, a third of the time of reading an atlas page, on the
// way to the first frames. Safe from any thread. False, with the reason in error, when the file
// is not a PNG or cannot be read.
struct PngRead {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    std::string error;
    bool notPng = false;  // the file is something else (SDL's loaders may know it)
};

// libpng requires that an error handler does not return. The message goes into PngRead::error
// first, then the jump lands at the setjmp in ReadPng.
void OnPngError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

// Given so that libpng does not print its warnings to stderr, as it does by default.
void OnPngWarning(png_structp, png_const_charp) {}

bool ReadPng(const std::filesystem::path& file, PngRead& read) {
    std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) {
        read.error = std::strerror(errno);
        return false;
    }
    png_byte signature[8];
    // A file shorter than eight bytes, even an empty one, also counts as not a PNG, which sends
    // LoadPng on to SDL's loaders.
    if (std::fread(signature, 1, sizeof signature, in.get()) != sizeof signature ||
        png_sig_cmp(signature, 0, sizeof signature) != 0) {
        read.error = "not a PNG file";
        read.notPng = true;
        return false;
    }
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &read.error, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        read.error = "out of memory";
        return false;
    }
    // An error jumps back here past every destructor, so what owns memory is made before it.
    std::vector<png_bytep> rows;
    // setjmp returns 0 on the first pass and non-zero when OnPngError jumps back; error then
    // already holds the reason. The file is closed by its owner on return.
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, in.get());
    // The signature check has consumed the first eight bytes; without this libpng would look for
    // the signature again after them and fail.
    png_set_sig_bytes(png, sizeof signature);
    png_read_info(png, info);
    // Whatever the file holds, 8-bit RGBA comes out.
    const png_byte colour = png_get_color_type(png, info);
    // Expands palettes to RGB, grey of fewer than 8 bits to 8, and tRNS transparency to an alpha
    // channel.
    png_set_expand(png);
    png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_gray_to_rgb(png);
    }
    // An opaque alpha is added only where neither the colour type nor a tRNS chunk gives one. It
    // goes after the colour, at byte 3, where PremultiplyPixels looks for it.
    if (!(colour & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    }
    const int passes = png_set_interlace_handling(png);
    // Has to follow every transformation set above: from here on libpng reports the converted row
    // layout, which the check of rowBytes needs.
    png_read_update_info(png, info);
    read.width = static_cast<int>(png_get_image_width(png, info));
    read.height = static_cast<int>(png_get_image_height(png, info));
    const size_t rowBytes = static_cast<size_t>(read.width) * 4;
    // Rows are written at steps of rowBytes, so a longer one would run into the next row, or past
    // the buffer at the last. png_error leaves through the setjmp above.
    if (png_get_rowbytes(png, info) != rowBytes) png_error(png, "unexpected row layout");
    read.pixels.resize(rowBytes * read.height);
    uint8_t* const first = read.pixels.data();
    // One pass means each row is final once read. An interlaced file visits the rows several times
    // and builds on what earlier passes left, so premultiplying has to wait until the whole image
    // is in.
    if (passes == 1) {
        for (int y = 0; y < read.height; ++y) {
            uint8_t* row = first + rowBytes * y;
            png_read_row(png, row, nullptr);
            PremultiplyPixels(row, row, static_cast<size_t>(read.width));
        }
    } else {
        rows.resize(read.height);
        for (int y = 0; y < read.height; ++y) rows[y] = first + rowBytes * y;
        png_read_image(png, rows.data());
        PremultiplyPixels(first, first, static_cast<size_t>(read.width) * read.height);
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// Rounds to nearest and clamps: 0.5 gives 128, and 1.7 gives 255.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

// A side is at least 1, so a new texture never has empty pixels_, which would read as pixels let
// go. The buffer is sized from the clamped members, which are declared, and so initialised, before
// it.
Texture::Texture(int width, int height, std::string name)
    : id_(nextTextureId++),
      name_(std::move(name)),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0) {}

std::shared_ptr<Texture> Texture::FromStraightRgba(int width, int height, const uint8_t* pixels,
                                                   std::string name) {
    // pixels must hold width * height * 4 bytes without padding between rows.
    auto texture = std::make_shared<Texture>(width, height, std::move(name));
    PremultiplyPixels(pixels, texture->pixels_.data(), static_cast<size_t>(width) * height);
    return texture;
}

namespace {

// Takes the surface; nullptr, logged under name, when it cannot be read.
std::shared_ptr<Texture> FromSurface(SDL_Surface* loaded, const std::string& name) {
    if (!loaded) {
        Log::Error("cannot read picture {}: {}", name, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = loaded;
    // RGBA32 names the byte order R, G, B, A in memory on any machine. The loaded surface is freed
    // whether or not the conversion works, so only rgba is left to free.
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    if (!rgba) {
        Log::Error("cannot convert picture {}: {}", name, SDL_GetError());
        return nullptr;
    }
    // Row by row from the surface, whose rows may be padded, straight into the texture.
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, name);
    for (int y = 0; y < rgba->h; ++y) {
        PremultiplyPixels(
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
            texture->MutablePixels().data() + static_cast<size_t>(y) * rgba->w * 4,
            static_cast<size_t>(rgba->w));
    }
    SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace

std::shared_ptr<Texture> Texture::LoadPng(const std::filesystem::path& file) {
    std::shared_ptr<Texture> texture;
    if (PngRead read; ReadPng(file, read)) {
        // Made as 1x1 and then given the real size and buffer, which spares zero-filling a full
        // page only to replace it.
        texture = std::make_shared<Texture>(0, 0);
        texture->width_ = read.width;
        texture->height_ = read.height;
        texture->pixels_ = std::move(read.pixels);
    } else if (read.notPng) {
        // Not a PNG after all (a JPEG under another name): SDL's loaders know more formats.
        [[maybe_unused]] const auto lock = LockSurfaces();
        texture = FromSurface(IMG_Load(file.c_str()), file.string());
    } else {
        Log::Error("cannot read picture {}: {}", file.string(), read.error);
    }
    if (texture) {
        // The name is the bare stem whichever reader was used: ui/page.png becomes "page". The
        // full path that FromSurface was given serves its log lines.
        texture->name_ = file.stem().string();
        texture->source_ = file;
    }
    return texture;
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file, int width,
                                           int height) {
    auto texture = std::make_shared<Texture>(0, 0, file.stem().string());
    texture->width_ = std::max(width, 1);
    texture->height_ = std::max(height, 1);
    // Drops the constructor's single pixel; only with pixels_ empty does Restore go to the file.
    std::vector<uint8_t>().swap(texture->pixels_);
    texture->source_ = file;
    return texture;
}

std::optional<std::vector<uint8_t>> Texture::ReadPremultiplied(const std::filesystem::path& file,
                                                               int width, int height) {
    PngRead read;
    if (!ReadPng(file, read)) {
        Log::Error("cannot read picture {}: {}", file.string(), read.error);
        return std::nullopt;
    }
    // Pixels are addressed by the size promised to FromFile, so a file of another size is refused
    // rather than read with the wrong row length.
    if (read.width != width || read.height != height) {
        Log::Error("{} is {}x{}, not {}x{}", file.string(), read.width, read.height, width, height);
        return std::nullopt;
    }
    // A member of a local is not moved on return by itself; without std::move the whole page would
    // be copied.
    return std::move(read.pixels);
}

void Texture::Restore() const {
    if (!pixels_.empty() || source_.empty()) return;
    std::optional<std::vector<uint8_t>> read;
    if (pending_) {
        // Take may wait for a decode under way. The result serves once, so pending_ is dropped and
        // later restores go straight to the file.
        read = pending_->Take();
        pending_.reset();
    }
    // Reached with no decoder involved, when the worker had not started on this picture, or when
    // it could not read it.
    if (!read) read = ReadPremultiplied(source_, width_, height_);
    if (read) {
        pixels_ = std::move(*read);
    } else {
        // A full-size clear buffer keeps the indexing in GetPixel and Blend within range, and
        // stops the file being tried again at each access.
        pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
        Log::Error("cannot read {}", source_.string());
    }
}

void Texture::ToGrey(std::vector<uint8_t>& pixels) {
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        // The weights add up to 256, so the shift divides by their sum: white gives (255 * 256 +
        // 128) >> 8 = 255. As a weighted mean, y stays within alpha when the channels do.
        const auto y = static_cast<uint8_t>(
            (pixels[i] * 77 + pixels[i + 1] * 150 + pixels[i + 2] * 29 + 128) >> 8);
        pixels[i] = pixels[i + 1] = pixels[i + 2] = y;
    }
}

void Texture::ReleasePixels() const {
    if (source_.empty()) return;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<uint8_t>().swap(pixels_);
}

std::shared_ptr<const std::vector<uint8_t>> Texture::PixelsToUpload() const {
    Restore();
    if (source_.empty()) return std::make_shared<const std::vector<uint8_t>>(pixels_);
    auto given = std::make_shared<const std::vector<uint8_t>>(std::move(pixels_));
    // A moved-from vector has no promised content, and Restore needs it to be empty to know that
    // the pixels are gone.
    pixels_ = {};
    return given;
}

std::shared_ptr<Texture> Texture::Decode(std::span<const uint8_t> bytes, std::string name) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    [[maybe_unused]] const auto lock = LockSurfaces();
    // The 1 makes SDL_image close source. The bytes are not copied, but decoding is over before
    // this returns. Empty input gives a null source, which FromSurface logs as a failure.
    return FromSurface(source ? IMG_Load_RW(source, 1) : nullptr, name);
}

void Texture::ApplyRows(int top, int count) {
    ++version_;
    top = std::clamp(top, 0, height_);
    const int bottom = std::clamp(top + count, top, height_);
    appliedBottom_ = std::max(appliedBottom_, bottom);
    // Top at or past bottom means nothing is waiting. Otherwise one range covers both changes:
    // rows 10 to 20 and then 40 to 50 leave 10 to 50 to upload.
    if (dirtyTop_ >= dirtyBottom_) {
        dirtyTop_ = top;
        dirtyBottom_ = bottom;
    } else {
        dirtyTop_ = std::min(dirtyTop_, top);
        dirtyBottom_ = std::max(dirtyBottom_, bottom);
    }
}

void Texture::ShareGpu(const std::shared_ptr<Texture>& host) {
    if (!host || host.get() == this || gpuHost_ || width_ > host->width_) return;
    // A few copies of the guest's top row above it, so that filtering at its top edge sees what
    // it would at the edge of a texture of its own rather than the rows above.
    gpuTop_ = host->GpuHeight() + kGpuEdgeRows;
    host->guestRows_ += kGpuEdgeRows + height_;
    gpuHost_ = host;
}

void Texture::SetFilter(TextureFilter filter) {
    filter_ = filter;
    ++version_;
}

Color Texture::GetPixel(int x, int y) const {
    Restore();

    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // Rows are stored top first while y counts from the bottom: with height 4, y = 0 is row 3.
    // Coordinates outside were clamped to the edge pixel.
    const uint8_t* p = &pixels_[(static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4];
    if (p[3] == 0) return Color::Clear();
    const float a = p[3] / 255.0f;
    return {p[0] / 255.0f / a, p[1] / 255.0f / a, p[2] / 255.0f / a, a};
}

void Texture::SetPixel(int x, int y, Color color) {
    Restore();
    // Only after Restore, which needs the path to bring back the pixels around the painted one.
    source_.clear();

    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4];
    const float a = std::clamp(color.a, 0.0f, 1.0f);
    p[0] = ToByte(color.r * a);
    p[1] = ToByte(color.g * a);
    p[2] = ToByte(color.b * a);
    p[3] = ToByte(a);
}

void Texture::Blend(const Texture& top, int x, int y) {
    Restore();
    top.Restore();
    source_.clear();

    for (int ty = 0; ty < top.height_; ++ty) {
        const int dy = y + ty;
        if (dy < 0 || dy >= height_) continue;
        for (int tx = 0; tx < top.width_; ++tx) {
            const int dx = x + tx;
            if (dx < 0 || dx >= width_) continue;
            const uint8_t* s =
                &top.pixels_[(static_cast<size_t>(top.height_ - 1 - ty) * top.width_ + tx) * 4];
            uint8_t* d = &pixels_[(static_cast<size_t>(height_ - 1 - dy) * width_ + dx) * 4];
            // Premultiplied "over", alpha included. Source 100 at alpha 128 over 200 keeps 127
            // parts: 100 + (200 * 127 + 127) / 255 = 200. The sum fits a byte because source
            // colour stays within its alpha.
            const int keep = 255 - s[3];
            for (int c = 0; c < 4; ++c)
                d[c] = static_cast<uint8_t>(s[c] + (d[c] * keep + 127) / 255);
        }
    }
}

std::vector<uint8_t> Texture::StraightRgba() const {
    Restore();

    std::vector<uint8_t> out(pixels_.size());
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        const uint8_t a = pixels_[i + 3];
        for (int c = 0; c < 3; ++c) {
            // Undoes the premultiplying as far as bytes allow: 200 at alpha 128 was stored as 100
            // and comes back as 199. The min covers colour above its alpha, and alpha 0 must not
            // be divided by.
            out[i + c] =
                a == 0 ? 0
                       : static_cast<uint8_t>(std::min(255, (pixels_[i + c] * 255 + a / 2) / a));
        }
        out[i + 3] = a;
    }
    return out;
}

bool Texture::SavePng(const std::filesystem::path& file) const {
    std::vector<uint8_t> straight = StraightRgba();
    [[maybe_unused]] const auto lock = LockSurfaces();
    // The surface borrows the bytes of straight, which must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width_, height_, 32,
                                                              width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("cannot write picture {}: {}", file.string(), SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
    if (!ok) Log::Error("cannot write picture {}: {}", file.string(), IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<const Texture> texture, std::string name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    // Read before texture is moved from below. Asking for the size does not touch the pixels, so a
    // FromFile texture stays unread.
    sprite->size = texture ? glm::vec2(texture->Width(), texture->Height()) : glm::vec2(0.0f);
    sprite->texture = std::move(texture);
    return sprite;
}

}  // namespace engine
