/*
 * Copies, blends and saves pictures for sharing. The rendering itself comes from functions held by
 * Backends, which may be unset and are tested before use. Every PNG goes through WritePng, which
 * logs a failure, so callers only need to act on its result. Code that changes pixels finishes
 * with Apply on the picture it changed.
 */
#include "services/share/ScreenCaptureUtil.h"

#include "services/core/Backends.h"

#include "engine/Runtime.h"
#include "engine/core/DesignSize.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <system_error>

namespace services::ScreenCaptureUtil {

namespace {

// An opaque copy of part of a picture, its (0, 0) at (x, y) of the source.
std::shared_ptr<engine::Texture> Cut(const engine::Texture& source, int x, int y, int width,
                                     int height) {
    auto picture = std::make_shared<engine::Texture>(width, height, "Capture");
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            const int sx = x + i, sy = y + j;
            engine::Color c{0, 0, 0, 1};
            // A pixel outside the source keeps the opaque black set above, so the copy has the
            // requested size even where the source does not reach.
            if (sx >= 0 && sy >= 0 && sx < source.Width() && sy < source.Height()) {
                c = source.GetPixel(sx, sy);
            }
            c.a = 1;
            picture->SetPixel(i, j, c);
        }
    }
    picture->Apply();
    return picture;
}

bool WritePng(const engine::Texture& picture, const std::filesystem::path& file) {
    if (picture.SavePng(file)) return true;
    engine::Log::Error("the picture {} could not be written", file.string());
    return false;
}

}  // namespace

std::shared_ptr<engine::Texture> CaptureCamera(const engine::Camera& camera, CaptureRect rect,
                                               const std::string& path) {
    const auto& render = Backends::Current().RenderCamera();
    const int width = static_cast<int>(rect.width);
    const int height = static_cast<int>(rect.height);
    // The size is tested after truncation, so a width of 0.9 counts as 0 and is refused.
    if (!render || width <= 0 || height <= 0) {
        engine::Log::Error("nothing can render the camera into a picture");
        return nullptr;
    }
    std::shared_ptr<engine::Texture> target = render(camera, width, height);
    if (!target) return nullptr;
    std::shared_ptr<engine::Texture> picture =
        Cut(*target, static_cast<int>(rect.x), static_cast<int>(rect.y), width, height);
    // A failed write costs only the file: the picture is still returned, so a non-null result does
    // not prove that path was written.
    if (!path.empty() && WritePng(*picture, path)) {
        engine::Log::Info("保存截屏到: {}", path);
    }
    return picture;
}

bool SaveTexture(const engine::Texture& picture, const std::string& path, const std::string& name) {
    if (path.empty()) return false;
    std::error_code error;
    // The error_code overload reports a file system failure without throwing. Its value is not
    // examined because a folder that could not be made shows up as a failed write on the next
    // line.
    std::filesystem::create_directories(path, error);
    if (!WritePng(picture, std::filesystem::path(path) / name)) return false;
    engine::Log::Info("保存texture: {}", path);
    return true;
}

engine::Task<bool> SaveTextureInBackground(const engine::Texture& picture, const std::string& path,
                                           const std::string& name) {
    // The main thread copies the pixels once; the picture written is made of them on the worker.
    std::vector<uint8_t> pixels = picture.Pixels();
    // The job owns its pixels, size, title and both strings by value, because the caller's picture
    // and arguments may change or be gone before the worker runs. The lambda is mutable so that
    // the pixels can be moved into the copy rather than copied a second time.
    return engine::RunOnWorker(
        engine::Runtime::Current().MainQueue(),
        [pixels = std::move(pixels), width = picture.Width(), height = picture.Height(),
         title = picture.Name(), path, name]() mutable {
            engine::Texture copy(width, height, title);
            copy.MutablePixels() = std::move(pixels);
            return SaveTexture(copy, path, name);
        });
}

void TextureCombin(engine::Texture& src, const engine::Texture& tex, int x, int y) {
    // On the stored bytes (premultiplied, top row first; y counts from the bottom): the stamp
    // over the picture's colour, opaque. A photo's worth of pixels through colour conversions
    // cost the frame that opens the share window about a millisecond.
    const int iBegin = std::max(0, x), jBegin = std::max(0, -y);
    const int iEnd = std::min(src.Width(), x + tex.Width());
    const int jEnd = std::min(src.Height() - y, tex.Height());
    if (iBegin >= iEnd || jBegin >= jEnd) {
        src.Apply();
        return;
    }
    const std::vector<uint8_t>& stamp = tex.Pixels();
    std::vector<uint8_t>& to = src.MutablePixels();
    for (int j = jBegin; j < jEnd; ++j) {
        // Rows are stored from the top but counted here from the bottom, hence the flip: in a
        // picture 100 high, row 0 starts at stored row 99. Each pixel takes 4 bytes.
        uint8_t* row = &to[static_cast<size_t>(src.Height() - 1 - (y + j)) * src.Width() * 4];
        const uint8_t* from = &stamp[static_cast<size_t>(tex.Height() - 1 - j) * tex.Width() * 4];
        for (int i = iBegin; i < iEnd; ++i) {
            uint8_t* s = row + static_cast<size_t>(i) * 4;
            const uint8_t* t = from + static_cast<size_t>(i - x) * 4;
            // The share of the picture that shows through, out of 255. The stamp's colour is
            // already multiplied by its alpha, so it is added below without further weighting.
            const int keep = 255 - t[3];
            for (int c = 0; c < 3; ++c) {
                // The picture's straight colour: what shows through the stamp's clear parts.
                const int under = s[3] == 0 ? 0 : s[3] == 255 ? s[c] : s[c] * 255 / s[3];
                // Adding 127 before dividing by 255 rounds to the nearest value. With under = 200,
                // a stamp byte of 64 and stamp alpha 128, keep is 127, the picture contributes 100
                // and the result is 164. The clamp keeps a sum above 255 from wrapping round in
                // the byte.
                s[c] = static_cast<uint8_t>(std::min(255, t[c] + (under * keep + 127) / 255));
            }
            // Set after the three colours, since each of them still divides by the old alpha.
            s[3] = 255;
        }
    }
    src.Apply();
}

// The path and callback are taken by value because they must outlive the two waits. The screen is
// rendered before the first wait, so the picture shows the moment the routine starts running, not
// the end of the frame. Writing the PNG is put off to the next frame, and callBack runs only once
// the file has been written.
engine::Routine CutScreenImage(std::string path,
                               std::function<void(std::shared_ptr<engine::Texture>)> callBack) {
    const auto& render = Backends::Current().RenderScreen();
    std::shared_ptr<engine::Texture> picture = render ? render() : nullptr;
    co_await engine::EndOfFrame();
    if (!picture) {
        engine::Log::Error("nothing can read the screen into a picture");
        co_return;
    }
    picture->Apply();
    co_await engine::NextFrame();
    if (WritePng(*picture, path) && callBack) callBack(picture);
}

}  // namespace services::ScreenCaptureUtil
