// A fading line behind a moving object: the object's world position is recorded each frame once
// it has moved minVertexDistance, and each point lives `time` seconds of scaled time. Width and
// colour run from the head (the object) to the tail.
#pragma once

#include "engine/fx/FxValues.h"
#include "engine/render/CustomRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

template <class T>
class Type;

class TrailRenderer : public CustomRenderer {
public:
    static void Describe(Type<TrailRenderer>& type);

    float Time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    float MinVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float distance) { minVertexDistance_ = distance; }
    float StartWidth() const { return widthStart_; }
    void SetStartWidth(float width) { widthStart_ = width; }
    float EndWidth() const { return widthEnd_; }
    void SetEndWidth(float width) { widthEnd_ = width; }
    const Gradient& ColorGradient() const { return color_; }
    void SetColorGradient(Gradient gradient) { color_ = std::move(gradient); }
    // While off, no points are added; the trail already drawn still fades.
    bool Emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }
    // Forgets every point (a pooled effect that jumps to a new place).
    void Clear() { points_.clear(); }
    // Recorded points, oldest first, without the head.
    size_t PointCount() const { return points_.size(); }

    void Draw(DrawList& list, uint32_t sequence) const override;

    void OnEnable() override;
    void OnLateFrame() override;

private:
    struct Point {
        glm::vec2 position;
        double born;
    };
    static constexpr size_t MaxPoints = 256;

    float time_ = 0.5f;
    float minVertexDistance_ = 5.0f;
    float widthStart_ = 10.0f;
    float widthEnd_ = 0.0f;
    Gradient color_;
    bool emitting_ = true;
    SpriteRef sprite_;
    engine::Material material_ = engine::Material::Normal;
    std::vector<Point> points_;
    double now_ = 0.0;
    mutable std::vector<glm::vec2> line_;  // head first, for drawing
};

}  // namespace engine
