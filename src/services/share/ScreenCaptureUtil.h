// Pictures for sharing: a camera rendered into a picture, one picture stamped onto another, and
// pictures written as PNG. A picture that cannot be written is logged and reported as not saved,
// so that nothing shares a file that is not there.
#pragma once

#include "engine/render/Texture.h"
#include "engine/time/Routine.h"
#include "engine/time/Task.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Camera;
}

namespace services::ScreenCaptureUtil {

struct CaptureRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// The camera's view over rect (its size truncated to whole pixels), as a new opaque picture;
// written to path as PNG when path is not empty. nullptr when nothing can render.
std::shared_ptr<engine::Texture> CaptureCamera(const engine::Camera& camera, CaptureRect rect,
                                               const std::string& path);
// Writes the picture as PNG to name inside folder path, making the folder. Nothing for an empty
// path. False, logged, when it cannot be written.
bool SaveTexture(const engine::Texture& picture, const std::string& path, const std::string& name);
// The same on a worker thread, from a copy of the picture taken now, so that encoding the PNG
// does not hold up a frame; the task says whether it was written.
engine::Task<bool> SaveTextureInBackground(const engine::Texture& picture, const std::string& path,
                                           const std::string& name);
// Blends tex over src with tex's lower-left corner at (x, y) of src; what falls outside src,
// on any side, is cut off. The result is opaque.
void TextureCombin(engine::Texture& src, const engine::Texture& tex, int x, int y);
// The whole screen into a picture, written to path, then callBack(picture).
engine::Routine CutScreenImage(std::string path,
                               std::function<void(std::shared_ptr<engine::Texture>)> callBack);

}  // namespace services::ScreenCaptureUtil
