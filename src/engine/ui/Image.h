// A sprite on a canvas: stretched over the rectangle, nine-sliced, or filled part way (bars,
// timers and cooldown rings).
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// Fill origins by method. Horizontal: Left, Right. Vertical: Bottom, Top. Radial90: the corner
// BottomLeft, TopLeft, TopRight, BottomRight. Radial180: Bottom, Left, Top, Right. Radial360:
// Bottom, Right, Top, Left.
enum class FillOrigin { Origin0, Origin1, Origin2, Origin3 };

class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);

    const SpriteRef& GetSprite() const { return sprite_; }
    void SetSprite(SpriteRef sprite);
    ImageType GetType() const { return type_; }
    void SetType(ImageType type);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    int FillOriginIndex() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise);
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve);

    // Sizes the rectangle to the sprite's own size.
    void SetNativeSize();

    const Texture* MainTexture() const override;
    glm::vec2 PreferredSize() const override;

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    void BuildSimple(Mesh& mesh, Rect rect) const;
    void BuildSliced(Mesh& mesh, Rect rect) const;
    void BuildFilled(Mesh& mesh, Rect rect) const;
    Rect DrawRect() const;

    SpriteRef sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
};

// A whole texture (or part of one, by uvRect) over the rectangle: screenshots, photos.
class RawImage : public Graphic {
public:
    static void Describe(Type<RawImage>& type);

    const TextureRef& GetTexture() const { return texture_; }
    void SetTexture(TextureRef texture);
    // x, y, width, height in 0..1 of the texture, from its bottom left.
    glm::vec4 UvRect() const { return uvRect_; }
    void SetUvRect(glm::vec4 rect);
    void SetNativeSize();

    const Texture* MainTexture() const override { return texture_.get(); }

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    TextureRef texture_;
    glm::vec4 uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
