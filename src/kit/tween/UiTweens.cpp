/*
 * Binds the kit's tweens to concrete values: transparency, colours, rectangle sizes, control
 * values, volume and the visible length of a text. A Begin call gets a tween on the object, takes
 * the present value as the start, sets the end and plays it; tweens placed in scene data skip that
 * path. On each update the base class evaluates the factor and passes the result to SetValue,
 * which writes nothing when the component is missing. The colour tweens look up their component in
 * OnStart, so they have nothing to write to before it runs.
 */
#include "kit/tween/UiTweens.h"

#include <algorithm>
#include <cmath>

namespace kit {
namespace {

// Reusing the tween means a second Begin on the same object redirects the first, instead of
// leaving two tweens writing the same value in turn.
template <class T>
T* ExistingOrNew(engine::SceneObject& go) {
    if (T* existing = go.GetComponent<T>()) return existing;
    return go.AddComponent<T>();
}

// Both ends share the type V, so a call must pass from and to as the same type.
template <class T, class V>
T* Start(T* tween, engine::SceneObject& go, V from, V to, float duration) {
    tween->SetTarget(&go);
    tween->duration = duration;
    tween->from = from;
    tween->to = to;
    // Play comes last because it invokes the onStart listeners at once, and they may read the
    // target, the duration or the end values.
    tween->Play();
    return tween;
}

// Characters, not bytes: a label may hold Chinese.
size_t CodePoints(const std::string& text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are left out, so one byte per character
    // is counted. A Latin letter followed by a three-byte character is four bytes and gives 2.
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string FirstCodePoints(const std::string& text, size_t count) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((text[i] & 0xC0) == 0x80) continue;
        // Cuts just before the lead byte of the next character, so a multi-byte character is never
        // split. For a one-byte and a three-byte character with count 1, the cut falls at byte 1.
        // Count 0 gives an empty string.
        if (seen == count) return text.substr(0, i);
        ++seen;
    }
    // Reached when the text has no more than count characters.
    return text;
}

}  // namespace

// Transparency.

void TweenAlpha::Describe(engine::Type<TweenAlpha>& type) {
    type.Base<TweenBase>();
    // Brings in From and To as well as the two events.
    DescribeEvents(type);
}

TweenAlpha* TweenAlpha::Begin(engine::SceneObject& go, float to, float duration) {
    auto* tween = ExistingOrNew<TweenAlpha>(go);
    // Bound before Current reads the image, so the start value comes from this object and not from
    // a component stored earlier.
    tween->SetTweenComponent(go.GetComponent<engine::Image>());
    // The end is held to the alpha range: a request for 1.5 fades to 1.
    return Start(tween, go, tween->Current(), std::clamp(to, 0.0f, 1.0f), duration);
}

void TweenAlpha::OnCreate() {
    // The base OnCreate stores the image it finds, so the image has to exist first.
    Require<engine::Image>();
    TweenFloatBase::OnCreate();
}

float TweenAlpha::Current() {
    engine::Image* image = TweenComponent();
    // Without an image the fade starts from 0.
    return image ? image->Alpha() : 0.0f;
}

void TweenAlpha::SetValue(float value) {
    if (engine::Image* image = TweenComponent()) image->SetAlpha(value);
}
void TweenAlpha::SetNowFrom() { from = Current(); }
void TweenAlpha::SetNowTo() { to = Current(); }

void TweenCanvasGroupAlpha::Describe(engine::Type<TweenCanvasGroupAlpha>& type) {
    type.Base<TweenBase>();
    DescribeEvents(type);
}

TweenCanvasGroupAlpha* TweenCanvasGroupAlpha::Begin(engine::SceneObject& go, float to,
                                                    float duration) {
    // Adds another tween on each call instead of reusing one, so every fade has its own settings
    // and listeners.
    auto* tween = go.AddComponent<TweenCanvasGroupAlpha>();
    tween->SetTweenComponent(go.GetComponent<engine::CanvasGroup>());
    return Start(tween, go, tween->Current(), std::clamp(to, 0.0f, 1.0f), duration);
}

void TweenCanvasGroupAlpha::OnCreate() {
    // Same order as in TweenAlpha: the group must exist before the base looks for it.
    Require<engine::CanvasGroup>();
    TweenFloatBase::OnCreate();
}

float TweenCanvasGroupAlpha::Current() {
    engine::CanvasGroup* group = TweenComponent();
    return group ? group->Alpha() : 0.0f;
}

void TweenCanvasGroupAlpha::SetValue(float value) {
    if (engine::CanvasGroup* group = TweenComponent()) group->SetAlpha(value);
}
void TweenCanvasGroupAlpha::SetNowFrom() { from = Current(); }
void TweenCanvasGroupAlpha::SetNowTo() { to = Current(); }

// Colours.

void TweenColor::Describe(engine::Type<TweenColor>& type) {
    type.Base<TweenBase>();
    DescribeEvents(type);
}

void TweenColor::OnStart() {
    TweenMixBase::OnStart();
    engine::SceneObject& own = Object();
    // The first match wins, in the order image, raw image, text. The search is on the tween's own
    // object, so SetTarget doesn't change what is coloured.
    engine::Graphic* found = own.GetComponent<engine::Image>();
    if (!found) found = own.GetComponent<engine::RawImage>();
    if (!found) found = own.GetComponent<engine::Text>();
    targetComponent_ = found;
}

engine::Color TweenColor::Current() const {
    const engine::Graphic* graphic = targetComponent_.TryGet();
    // Before OnStart, or with no graphic, the answer is transparent black.
    return graphic ? graphic->Color() : engine::Color::Clear();
}

void TweenColor::SetValue(engine::Color value) {
    if (engine::Graphic* graphic = targetComponent_.TryGet()) graphic->SetColor(value);
}

void TweenColor::Reset() {
    TweenMixBase::Reset();
    // The base reset leaves both ends transparent black; white keeps a tween with untouched ends
    // visible.
    from = to = engine::Color::White();
}

void TweenColorBlock::Describe(engine::Type<TweenColorBlock>& type) {
    type.Base<TweenBase>();
    DescribeEvents(type);
    type.Field("ColorBlockType", &TweenColorBlock::colorBlockType, engine::Optional);
}

void TweenColorBlock::OnStart() {
    TweenMixBase::OnStart();
    targetComponent_ = Object().GetComponent<engine::Selectable>();
}

engine::Color TweenColorBlock::Current() const {
    const engine::Selectable* control = targetComponent_.TryGet();
    if (!control) return engine::Color::Clear();
    const engine::ColorBlock colors = control->Colors();
    switch (colorBlockType) {
        case ColorBlockType::DisabledColor:
            return colors.disabled;
        case ColorBlockType::HighlightedColor:
            return colors.highlighted;
        case ColorBlockType::PressedColor:
            return colors.pressed;
        // The normal colour and any number outside the list both read as normal.
        default:
            return colors.normal;
    }
}

void TweenColorBlock::SetValue(engine::Color value) {
    engine::Selectable* control = targetComponent_.TryGet();
    if (!control) return;
    // The block is read whole, one colour is replaced and the block is written back, so the other
    // states keep their colours. A type outside the list changes nothing.
    engine::ColorBlock colors = control->Colors();
    switch (colorBlockType) {
        case ColorBlockType::NormalColor:
            colors.normal = value;
            break;
        case ColorBlockType::DisabledColor:
            colors.disabled = value;
            break;
        case ColorBlockType::HighlightedColor:
            colors.highlighted = value;
            break;
        case ColorBlockType::PressedColor:
            colors.pressed = value;
            break;
    }
    control->SetColors(colors);
}

void TweenQueueColor::Describe(engine::Type<TweenQueueColor>& type) {
    type.Base<TweenBase>();
    DescribeQueue(type);
}

void TweenQueueColor::OnStart() {
    // The base call supplies From and To as the segment's ends when fewer than two colours are
    // listed.
    TweenQueueBase::OnStart();
    targetComponent_ = Object().GetComponent<engine::Image>();
}

void TweenQueueColor::SetValue(engine::Color value) {
    if (engine::Graphic* graphic = targetComponent_.TryGet()) graphic->SetColor(value);
}

// Rectangles.

void TweenHeight::Describe(engine::Type<TweenHeight>& type) {
    type.Base<TweenBase>();
    DescribeEvents(type);
}

TweenHeight* TweenHeight::Begin(engine::SceneObject& go, float to, float duration) {
    auto* tween = ExistingOrNew<TweenHeight>(go);
    // Has to precede Start, since it zeroes the end values and restores the default duration. A
    // reused tween also loses its earlier ease, delay and play type here.
    tween->Reset();
    return Start(tween, go, go.Transform().SizeDelta().y, to, duration);
}

void TweenHeight::SetValue(float value) {
    // For a Transform tween the component is the target's own transform, looked up on every call,
    // so there is no null case as with the other components.
    engine::Transform& rect = *TweenComponent();
    // Only y changes: a size of 200 by 40 with value 60 becomes 200 by 60. A width tween can
    // therefore run on the same object.
    rect.SetSizeDelta({rect.SizeDelta().x, value});
}

void TweenWidth::Describe(engine::Type<TweenWidth>& type) {
    type.Base<TweenBase>();
    DescribeEvents(type);
}

TweenWidth* TweenWidth::Begin(engine::SceneObject& go, float to, float duration) {
    auto* tween = ExistingOrNew<TweenWidth>(go);
    // Same order as in TweenHeight: the reset would wipe the ends if it came after Start.
    tween->Reset();
    return Start(tween, go, go.Transform().SizeDelta().x, to, duration);
}

void TweenWidth::SetValue(float value) {
    engine::Transform& rect = *TweenComponent();
    // The height is read afresh on each write, which keeps whatever a height tween has just set.
    rect.SetSizeDelta({value, rect.SizeDelta().y});
}

void TweenSize::Describe(engine::Type<TweenSize>& type) {
    type.Base<TweenBase>();
    DescribeEvents(type);
}

TweenSize* TweenSize::Begin(engine::SceneObject& go, glm::vec2 to, float duration) {
    auto* tween = ExistingOrNew<TweenSize>(go);
    tween->Reset();
    // Width and height travel together under one factor. The end isn't clamped, so negative sizes
    // pass through.
    return Start(tween, go, go.Transform().SizeDelta(), to, duration);
}

// Controls and sound.

void TweenScrollbar::Describe(engine::Type<TweenScrollbar>& type) {
    type.Base<TweenBase>();
    DescribeEvents(type);
}

TweenScrollbar* TweenScrollbar::Begin(engine::SceneObject& go, float to, float duration) {
    auto* tween = ExistingOrNew<TweenScrollbar>(go);
    engine::Scrollbar* bar = go.GetComponent<engine::Scrollbar>();
    tween->SetTweenComponent(bar);
    // There is no Reset in this Begin, so a reused tween keeps its ease, delay and play type; only
    // the target, duration and ends are replaced.
    return Start(tween, go, bar ? bar->Value() : 0.0f, std::clamp(to, 0.0f, 1.0f), duration);
}

void TweenScrollbar::OnCreate() {
    Require<engine::Scrollbar>();
    TweenFloatBase::OnCreate();
}

void TweenScrollbar::SetValue(float value) {
    if (engine::Scrollbar* bar = TweenComponent()) bar->SetValue(value);
}
void TweenScrollbar::SetNowFrom() {
    // With no scrollbar From keeps its value, where TweenAlpha would store 0.
    if (engine::Scrollbar* bar = TweenComponent()) from = bar->Value();
}
void TweenScrollbar::SetNowTo() {
    if (engine::Scrollbar* bar = TweenComponent()) to = bar->Value();
}

void TweenSlider::Describe(engine::Type<TweenSlider>& type) {
    type.Base<TweenBase>();
    DescribeEvents(type);
}

TweenSlider* TweenSlider::Begin(engine::SceneObject& go, float to, float duration) {
    auto* tween = ExistingOrNew<TweenSlider>(go);
    engine::Slider* slider = go.GetComponent<engine::Slider>();
    tween->SetTweenComponent(slider);
    // Without a slider there is no range to clamp to, so the end is taken as given.
    if (!slider) return Start(tween, go, 0.0f, to, duration);
    // Clamped to the slider's own range and not to 0 to 1: on a slider from 0 to 10, a request for
    // 15 ends at 10. The minimum must not exceed the maximum, as std::clamp requires.
    return Start(tween, go, slider->Value(), std::clamp(to, slider->MinValue(), slider->MaxValue()),
                 duration);
}

void TweenSlider::OnCreate() {
    Require<engine::Slider>();
    TweenFloatBase::OnCreate();
}

void TweenSlider::SetValue(float value) {
    if (engine::Slider* slider = TweenComponent()) slider->SetValue(value);
}
void TweenSlider::SetNowFrom() {
    if (engine::Slider* slider = TweenComponent()) from = slider->Value();
}
void TweenSlider::SetNowTo() {
    if (engine::Slider* slider = TweenComponent()) to = slider->Value();
}

void TweenVolume::Describe(engine::Type<TweenVolume>& type) {
    type.Base<TweenBase>();
    DescribeEvents(type);
}

TweenVolume* TweenVolume::Begin(engine::SceneObject& go, float to, float duration) {
    auto* tween = ExistingOrNew<TweenVolume>(go);
    engine::AudioSource* source = go.GetComponent<engine::AudioSource>();
    tween->SetTweenComponent(source);
    // The fade starts from the source's present volume, or from 0 without a source.
    return Start(tween, go, source ? source->Volume() : 0.0f, std::clamp(to, 0.0f, 1.0f), duration);
}

void TweenVolume::OnCreate() {
    Require<engine::AudioSource>();
    TweenFloatBase::OnCreate();
}

void TweenVolume::SetValue(float value) {
    if (engine::AudioSource* source = TweenComponent()) source->SetVolume(value);
}
void TweenVolume::SetNowFrom() {
    if (engine::AudioSource* source = TweenComponent()) from = source->Volume();
}
void TweenVolume::SetNowTo() {
    if (engine::AudioSource* source = TweenComponent()) to = source->Volume();
}

// Text.

void TweenText::Describe(engine::Type<TweenText>& type) {
    type.Base<TweenBase>();
    DescribeEvents(type);
}

void TweenText::OnCreate() {
    Require<engine::Text>();
    TweenFloatBase::OnCreate();
}

// The value is the share of the text that is shown, from 0 for none to 1 for all.
void TweenText::SetValue(float value) {
    engine::Text* label = TweenComponent();
    if (!label) return;
    if (!haveOrigin_) {
        // Taken before the first SetText, since afterwards the label holds only a cut piece. Later
        // updates cut from this copy, so text given to the label in the meantime is not picked up.
        orginText_ = label->GetText();
        haveOrigin_ = true;
    }
    const size_t length = CodePoints(orginText_);
    // Rounds down to whole characters: five characters at 0.5 give 2.5, and 2 are shown.
    const float shown = std::trunc(static_cast<float>(length) * value);
    // The sign is tested before the cast because converting a negative float to an unsigned type
    // is undefined. Values above 1 stop at the full length.
    const size_t count = shown <= 0.0f ? 0 : std::min(length, static_cast<size_t>(shown));
    if (count == shownCount_) return;  // a steady frame makes no new text
    shownCount_ = count;
    label->SetText(FirstCodePoints(orginText_, count));
}

}  // namespace kit
