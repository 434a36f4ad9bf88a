// Tweens of UI values: transparency, colour, a control's state colours, a rectangle's size, a
// scroll bar's or slider's value, a sound's volume and the visible part of a label. Each reads and
// writes its component's current value; Begin starts one on an object in a single call.
#pragma once

#include "kit/tween/TweenKinds.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/Slider.h"

#include <string>

namespace kit {

class TweenAlpha : public TweenFloatBase<engine::Image> {
public:
    static void Describe(engine::Type<TweenAlpha>& type);
    // Reuses a tween already on go; keeps its other settings.
    static TweenAlpha* Begin(engine::SceneObject& go, float to, float duration);

    void SetValue(float value) override;
    void SetNowFrom() override;
    void SetNowTo() override;
    void OnCreate() override;

private:
    float Current();
};

class TweenCanvasGroupAlpha : public TweenFloatBase<engine::CanvasGroup> {
public:
    static void Describe(engine::Type<TweenCanvasGroupAlpha>& type);
    // Always adds a new tween, so two calls leave two tweens on go.
    static TweenCanvasGroupAlpha* Begin(engine::SceneObject& go, float to, float duration);

    void SetValue(float value) override;
    void SetNowFrom() override;
    void SetNowTo() override;
    void OnCreate() override;

private:
    float Current();
};

// The colour of the image, raw image or label on its own object, the first found in that order.
class TweenColor : public TweenColorBase<engine::Graphic> {
public:
    static void Describe(engine::Type<TweenColor>& type);
    TweenColor() { from = to = engine::Color::White(); }

    void SetValue(engine::Color value) override;
    void SetNowFrom() override { from = Current(); }
    void SetNowTo() override { to = Current(); }
    void Reset() override;
    void OnStart() override;

private:
    engine::Color Current() const;
    engine::Ref<engine::Graphic> targetComponent_;
};

// The numbers are stored in scene data; keep them.
enum class ColorBlockType : int32_t {
    NormalColor = 0,
    DisabledColor = 1,
    HighlightedColor = 2,
    PressedColor = 3,
};

// One state colour of the control on its own object.
class TweenColorBlock : public TweenColorBase<engine::Selectable> {
public:
    static void Describe(engine::Type<TweenColorBlock>& type);

    ColorBlockType colorBlockType = ColorBlockType::NormalColor;

    void SetValue(engine::Color value) override;
    void SetNowFrom() override { from = Current(); }
    void SetNowTo() override { to = Current(); }
    void OnStart() override;

private:
    engine::Color Current() const;
    engine::Ref<engine::Selectable> targetComponent_;
};

// The height of the rectangle's size delta; the width stays.
class TweenHeight : public TweenFloatBase<engine::Transform> {
public:
    static void Describe(engine::Type<TweenHeight>& type);
    static TweenHeight* Begin(engine::SceneObject& go, float to, float duration);

    void SetValue(float value) override;
    void SetNowFrom() override { from = TweenComponent()->SizeDelta().y; }
    void SetNowTo() override { to = TweenComponent()->SizeDelta().y; }
};

// The width of the rectangle's size delta; the height stays.
class TweenWidth : public TweenFloatBase<engine::Transform> {
public:
    static void Describe(engine::Type<TweenWidth>& type);
    static TweenWidth* Begin(engine::SceneObject& go, float to, float duration);

    void SetValue(float value) override;
    void SetNowFrom() override { from = TweenComponent()->SizeDelta().x; }
    void SetNowTo() override { to = TweenComponent()->SizeDelta().x; }
};

class TweenScrollbar : public TweenFloatBase<engine::Scrollbar> {
public:
    static void Describe(engine::Type<TweenScrollbar>& type);
    static TweenScrollbar* Begin(engine::SceneObject& go, float to, float duration);

    void SetValue(float value) override;
    void SetNowFrom() override;
    void SetNowTo() override;
    void OnCreate() override;
};

class TweenSlider : public TweenFloatBase<engine::Slider> {
public:
    static void Describe(engine::Type<TweenSlider>& type);
    // Tweens to `to` kept within the slider's range.
    static TweenSlider* Begin(engine::SceneObject& go, float to, float duration);

    void SetValue(float value) override;
    void SetNowFrom() override;
    void SetNowTo() override;
    void OnCreate() override;
};

class TweenVolume : public TweenFloatBase<engine::AudioSource> {
public:
    static void Describe(engine::Type<TweenVolume>& type);
    static TweenVolume* Begin(engine::SceneObject& go, float to, float duration);

    void SetValue(float value) override;
    void SetNowFrom() override;
    void SetNowTo() override;
    void OnCreate() override;
};

// Types a label out: the label shows the first part of the text it held at the first write, in
// proportion to the value (0 nothing, 1 all of it).
class TweenText : public TweenFloatBase<engine::Text> {
public:
    static void Describe(engine::Type<TweenText>& type);

    void SetValue(float value) override;
    void OnCreate() override;

private:
    std::string orginText_;
    bool haveOrigin_ = false;
    size_t shownCount_ = static_cast<size_t>(-1);
};

// The rectangle's size delta.
class TweenSize : public TweenVector2Base<engine::Transform> {
public:
    static void Describe(engine::Type<TweenSize>& type);
    static TweenSize* Begin(engine::SceneObject& go, glm::vec2 to, float duration);

    void SetValue(glm::vec2 value) override { TweenComponent()->SetSizeDelta(value); }
    void SetNowFrom() override { from = TweenComponent()->SizeDelta(); }
    void SetNowTo() override { to = TweenComponent()->SizeDelta(); }
};

// Through a list of colours, on the image of its own object.
class TweenQueueColor : public TweenQueueColorBase<engine::Image> {
public:
    static void Describe(engine::Type<TweenQueueColor>& type);

    void SetValue(engine::Color value) override;
    void OnStart() override;

private:
    engine::Ref<engine::Graphic> targetComponent_;
};

}  // namespace kit
