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
    if (!render || width <= 0 || height <= 0) {
        engine::Log::Error("nothing can render the camera into a picture");
        return nullptr;
    }
    std::shared_ptr<engine::Texture> target = render(camera, width, height);
    if (!target) return nullptr;
    std::shared_ptr<engine::Texture> picture =
        Cut(*target, static_cast<int>(rect.x), static_cast<int>(rect.y), width, height);
    if (!path.empty() && WritePng(*picture, path)) {
        engine::Log::Info("保存截屏到: {}", path);
    }
    return picture;
}

bool SaveTexture(const engine::Texture& picture, const std::string& path, const std::string& name) {
    if (path.empty()) return false;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (!WritePng(picture, std::filesystem::path(path) / name)) return false;
    engine::Log::Info("保存texture: {}", path);
    return true;
}

engine::Task<bool> SaveTextureInBackground(const engine::Texture& picture, const std::string& path,
                                           const std::string& name) {
    auto copy =
        std::make_shared<engine::Texture>(picture.Width(), picture.Height(), picture.Name());
    copy->MutablePixels() = picture.Pixels();
    return engine::RunOnWorker(engine::Runtime::Current().MainQueue(),
                               [copy, path, name] { return SaveTexture(*copy, path, name); });
}

void TextureCombin(engine::Texture& src, const engine::Texture& tex, int x, int y) {
    const int iBegin = std::max(0, x), jBegin = std::max(0, -y);
    for (int i = iBegin; i < src.Width() && i - x < tex.Width(); ++i) {
        for (int j = jBegin; y + j < src.Height() && j < tex.Height(); ++j) {
            const engine::Color s = src.GetPixel(i, y + j);
            const engine::Color t = tex.GetPixel(i - x, j);
            const float a = t.a;
            src.SetPixel(i, y + j,
                         engine::Color{t.r * a + s.r * (1 - a), t.g * a + s.g * (1 - a),
                                       t.b * a + s.b * (1 - a), 1});
        }
    }
    src.Apply();
}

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
