// An orthographic view of the world. Size is half the visible height in design pixels (960 shows
// the whole 1920-high design). A camera draws the sprites and world canvases on the layers of
// its culling mask; overlay canvases are drawn over all cameras by the window only, so a camera
// rendered into a picture shows the shop without the windows.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace engine {

template <class T>
class Type;
class Scene;

class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    const Color& BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }
    // Bit n stands for object layer n.
    uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }
    bool Sees(int objectLayer) const {
        return objectLayer >= 0 && objectLayer < 32 && (cullingMask_ >> objectLayer) & 1u;
    }
    // Cameras draw in ascending depth.
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    bool ClearsBackground() const { return clear_; }
    // The fill of the bars beside or above the design area when the window's shape differs
    // from it; the first camera's is used.
    const Color& MarginColor() const { return marginColor_; }
    void SetMarginColor(const Color& color) { marginColor_ = color; }

    // A point on the screen (design pixels from the screen's centre, y up, as the pointer gives
    // it) in the world this camera looks at, and back.
    glm::vec2 ScreenToWorld(glm::vec2 screen) const;
    glm::vec2 WorldToScreen(glm::vec2 world) const;

    // The camera the shop floor is seen through: the enabled one tagged "MainCamera", else the
    // enabled one drawn first; nullptr when none is enabled.
    static Camera* Main(Scene& scene);

    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 960.0f;
    Color backgroundColor_ = Color::FromBytes(0xA4, 0xE3, 0xCC);
    uint32_t cullingMask_ = 0xffffffffu;
    float depth_ = 0.0f;
    bool clear_ = true;
    Color marginColor_ = Color{0, 0, 0, 1};
};

}  // namespace engine
