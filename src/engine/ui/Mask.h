// Clips everything below an object to its rectangle: scroll views, the reward stage's rays.
// Clips are axis-aligned in world space; a rotated mask clips to its bounding box.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

template <class T>
class Type;

class RectMask : public Component {
public:
    RectMask() { SetDrawRole(engine::DrawRole::RectMask); }
    static void Describe(Type<RectMask>& type);
    // The clip in world space.
    Rect WorldClip() const;
};

// A mask that may also hide its own graphic (showMaskGraphic false).
class Mask : public RectMask {
public:
    Mask() { SetDrawRole(engine::DrawRole::Mask); }
    static void Describe(Type<Mask>& type);
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) {
        showMaskGraphic_ = show;
        MarkDrawChanged();
    }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
