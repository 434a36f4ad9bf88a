// A wide line through points: the link game's path between two matched snacks. Positions are in
// world space, or in the object's own space when worldSpace is off; width runs from the start
// width to the end width and colour along a gradient.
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

class LineRenderer : public CustomRenderer {
public:
    static void Describe(Type<LineRenderer>& type);

    size_t PositionCount() const { return positions_.size(); }
    void SetPositionCount(size_t count) { positions_.resize(count); }
    glm::vec3 Position(size_t index) const { return positions_.at(index); }
    void SetPosition(size_t index, glm::vec3 position) { positions_.at(index) = position; }
    const std::vector<glm::vec3>& Positions() const { return positions_; }
    void SetPositions(std::vector<glm::vec3> positions) { positions_ = std::move(positions); }

    float StartWidth() const { return widthStart_; }
    void SetStartWidth(float width) { widthStart_ = width; }
    float EndWidth() const { return widthEnd_; }
    void SetEndWidth(float width) { widthEnd_ = width; }
    const Gradient& ColorGradient() const { return color_; }
    void SetColorGradient(Gradient gradient) { color_ = std::move(gradient); }
    int CornerVertices() const { return cornerVertices_; }
    void SetCornerVertices(int count) { cornerVertices_ = count; }
    int CapVertices() const { return capVertices_; }
    void SetCapVertices(int count) { capVertices_ = count; }
    bool WorldSpace() const { return worldSpace_; }
    void SetWorldSpace(bool world) { worldSpace_ = world; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    void Draw(DrawList& list, uint32_t sequence) const override;

private:
    std::vector<glm::vec3> positions_;
    float widthStart_ = 10.0f;
    float widthEnd_ = 10.0f;
    Gradient color_;
    int cornerVertices_ = 0;
    int capVertices_ = 0;
    bool worldSpace_ = true;
    bool loop_ = false;
    SpriteRef sprite_;
    engine::Material material_ = engine::Material::Normal;
    mutable std::vector<glm::vec2> points_;  // the world points of the last draw
};

}  // namespace engine
