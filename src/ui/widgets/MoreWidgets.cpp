/*
 * Small widgets that pass on a value or a motion in one of three ways. The slider pieces react to
 * change signals, the fitter, typewriter and follower work frame by frame, and the arrow hands its
 * motion to a looping tween sequence. The typewriter and the follower have to be armed first, by
 * StartWriting and MoveToTarget; after that their frame method advances the state and ends the run
 * by itself.
 */
#include "ui/widgets/MoreWidgets.h"

#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

#include <glm/geometric.hpp>

namespace ui {
namespace {

// The byte length of the first n code points of UTF-8 text.
size_t PrefixBytes(const std::string& text, int n) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so each pass takes one lead byte and
    // whatever continues it. For "éa" and n = 1 the result is 2.
    size_t at = 0;
    for (int i = 0; i < n && at < text.size(); ++i) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return at;
}

int CodePoints(const std::string& text) {
    int n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

double Now(const engine::Component& c) { return c.Object().OwnerScene().Clock().Now(); }

}  // namespace

void SliderController::Describe(engine::Type<SliderController>& type) {
    type.Field("onValueChanged", &SliderController::onValueChanged, engine::Optional);
    type.Method("SetValue", &SliderController::SetValue);
}

void SliderController::SetValue(float value) {
    // Stored before the signal, so a listener that reads Value() gets the new number. An equal
    // value is signalled again.
    value_ = value;
    onValueChanged.Invoke(value);
}

void SliderItem::Describe(engine::Type<SliderItem>& type) {
    type.Field("slider", &SliderItem::slider, engine::Optional);
}

void SliderItem::OnCreate() {
    engine::Slider* source = slider.TryGet();
    auto* image = Object().GetComponent<engine::Image>();
    if (!source || !image) return;
    // The listener below hears only later changes, so the current value is copied once here.
    image->SetFillAmount(source->Value());
    engine::Ref<engine::Image> ref(image);
    // The listener stays with the slider, so it holds a Ref and tests it before each write.
    source->onValueChanged.AddListener([ref](float value) {
        if (ref) ref->SetFillAmount(value);
    });
}

void SetRectTransform::SetIndex(engine::SceneObject& target, float x, float y) {
    target.Transform().SetAnchoredPosition({x, y});
}

void UILayoutFitter::Describe(engine::Type<UILayoutFitter>& type) {
    type.Field("target", &UILayoutFitter::target);
    type.Field("offset", &UILayoutFitter::offset, engine::Optional);
}

void UILayoutFitter::OnLateFrame() {
    if (!target) return;
    const glm::vec2 size = Transform().Size() + offset;
    if (target->Transform().SizeDelta() != size) target->Transform().SetSizeDelta(size);
}

void TypewritingEffect::Describe(engine::Type<TypewritingEffect>& type) {
    type.Field("m_TimeSpace", &TypewritingEffect::m_TimeSpace, engine::Optional);
    type.Field("beginOnStart", &TypewritingEffect::beginOnStart, engine::Optional);
    type.Method("StartWriting", &TypewritingEffect::StartWriting);
    type.Method("StopWriting", &TypewritingEffect::StopWriting);
}

void TypewritingEffect::OnEnable() {
    if (beginOnStart) StartWriting();
}

void TypewritingEffect::StartWriting() {
    auto* label = Object().GetComponent<engine::Text>();
    if (!label) return;
    // The label must hold the complete text by now, because Redraw cuts it to zero characters a
    // moment later.
    full_ = label->GetText();
    last_ = Now(*this);
    m_Num = 0;
    isShowing = true;
    Redraw();
}

void TypewritingEffect::OnFrame() {
    // At most one character appears per frame, however long the frame took, since last_ is set to
    // the current time and not advanced by the interval.
    if (!isShowing || Now(*this) - last_ <= m_TimeSpace) return;
    last_ = Now(*this);
    const int length = CodePoints(full_);
    if (m_Num < length) {
        ++m_Num;
    } else {
        // The run ends one interval after the last character: three letters take three steps, and
        // a fourth clears isShowing.
        m_Num = length;
        isShowing = false;
    }
    Redraw();
}

void TypewritingEffect::StopWriting() {
    m_Num = CodePoints(full_);
    isShowing = false;
    Redraw();
}

void TypewritingEffect::Redraw() {
    if (auto* label = Object().GetComponent<engine::Text>()) {
        // m_Num counts code points while substr counts bytes; the conversion keeps a multi-byte
        // character from being split.
        label->SetText(full_.substr(0, PrefixBytes(full_, m_Num)));
    }
}

void FollowTarget::Describe(engine::Type<FollowTarget>& type) {
    type.Field("curve", &FollowTarget::curve, engine::Optional);
    type.Field("onFinish", &FollowTarget::onFinish, engine::Optional);
}

void FollowTarget::MoveToTarget(engine::SceneObject* to, float seconds) {
    target_ = to;
    startTime_ = Now(*this);
    // time_ is a divisor in OnFrame, so zero or negative durations become one second.
    time_ = seconds > 0 ? seconds : 1;
}

void FollowTarget::OnFrame() {
    if (!target_) return;
    const float a = curve.Evaluate(static_cast<float>((Now(*this) - startTime_) / time_));
    const glm::vec3 at = Transform().Position();
    // The blend starts from the present position, not from where the move began, so steps
    // compound: two frames at a = 0.5 cover 75% of the way to a still target.
    Transform().SetPosition(at + (target_->Transform().Position() - at) * a);
    if (a >= 0.95f) {
        // Cleared before the signal, so a listener may call MoveToTarget again and its new target
        // survives.
        target_ = {};
        onFinish.Invoke();
    }
}

void ArrowAnimator::Describe(engine::Type<ArrowAnimator>& type) {
    type.Field("arrow", &ArrowAnimator::arrow);
    type.Field("start", &ArrowAnimator::start);
    type.Field("end", &ArrowAnimator::end);
    type.Method("Play", &ArrowAnimator::Play);
}

void ArrowAnimator::Play() {
    arrow->Object().SetActive(true);
    // Built on the first Play and reused while it stays active; the length is measured only when
    // it is built.
    if (!sequence_.IsActive()) {
        engine::Transform& a = arrow->Transform();
        const float length =
            glm::length(glm::vec2(end->Transform().Position() - start->Transform().Position()));
        sequence_ = engine::Tweens::MakeSequence();
        // One round lasts 0.8 s: the callback shrinks the arrow to zero width at the start point,
        // it grows for 0.6 s, then holds for 0.2 s.
        sequence_
            .AppendCallback([this] {
                arrow->Transform().SetSizeDelta({0, arrow->Transform().SizeDelta().y});
                arrow->Transform().SetPosition(start->Transform().Position());
            })
            .Append(engine::Tweens::Size(a, {length, a.SizeDelta().y}, 0.6f))
            .AppendInterval(0.2f);
        sequence_.SetLoops(-1).SetAutoKill(false).SetOwner(Object());
    }
    sequence_.Restart();
}

}  // namespace ui
