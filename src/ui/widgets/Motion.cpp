/*
 * Per-frame motion for sprites, pointer effects and objects on a path. The sprite player and the
 * path mover are armed by a call, Play or Move, and then advance from OnFrame until their last
 * sprite or point, where looping decides between another round and a stop. The pointer effects
 * need no arming and follow the input state directly. Sprite timing compares against the scene
 * clock's absolute time, while path movement scales with the frame's duration.
 */
#include "ui/widgets/Motion.h"

#include "ui/config/Configs.h"

#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

#include <glm/geometric.hpp>

namespace ui {
namespace {
double Now(const engine::Component& c) { return c.Object().OwnerScene().Clock().Now(); }
float Delta(const engine::Component& c) { return c.Object().OwnerScene().Clock().DeltaTime(); }
}  // namespace

void ImageAnimtion::Describe(engine::Type<ImageAnimtion>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("sprites", &ImageAnimtion::sprites);
    type.Field("endEvent", &ImageAnimtion::endEvent, engine::Optional);
    type.Field("animTime", &ImageAnimtion::animTime, engine::Optional);
    type.Field("isAutoPlay", &ImageAnimtion::isAutoPlay, engine::Optional);
    type.Field("isLoop", &ImageAnimtion::isLoop, engine::Optional);
    type.Field("randomStart", &ImageAnimtion::randomStart, engine::Optional);
    type.Method("Play", &ImageAnimtion::Play);
    type.Method("Stop", &ImageAnimtion::Stop);
}

void ImageAnimtion::OnEnable() {
    GameBehaviour::OnEnable();
    if (isAutoPlay) Play();
}

void ImageAnimtion::Play() {
    const int n = static_cast<int>(sprites.size());
    // With fewer than two sprites nothing starts and endEvent is not raised.
    if (n < 2) return;
    index = randomStart ? engine::Runtime::Current().Rng().Range(0, n) : 0;
    isPlay = true;
    timer = Now(*this);
    Step();
}

void ImageAnimtion::Step() {
    const int n = static_cast<int>(sprites.size());
    // timer is the moment the next sprite is due. Adding a share to it, not to the current time,
    // keeps late frames from stretching the animation: four sprites over 1 s are due 0.25 s apart.
    timer += animTime / static_cast<float>(n);
    SpriteTarget target(Object().GetComponent<engine::Image>());
    if (!target) target = SpriteTarget(Object().GetComponent<engine::SpriteRenderer>());
    target.Set(sprites[index]);
    // Reached right after the last sprite is set, so without looping endEvent fires as that sprite
    // appears, and the sprite stays. A random start shortens only the first round.
    if (++index < n) return;
    if (isLoop) {
        index = 0;
    } else {
        Stop();
    }
}

void ImageAnimtion::OnFrame() {
    if (isPlay && timer <= Now(*this)) Step();
}

void ImageAnimtion::Stop() {
    // State is reset before the event, so a listener can call Play again.
    index = 0;
    isPlay = false;
    endEvent.Invoke();
}

void InputEffectController::Describe(engine::Type<InputEffectController>& type) {
    type.Base<framework::GameBehaviour>();
}

void InputEffectController::OnFrame() {
    const auto& input = engine::Runtime::Current().Service<engine::Input>();
    const glm::vec3 at(input.PointerPosition(), 0.0f);
    auto config = EffectConfig::Instance();
    if (!config) return;
    if (input.WasPointerPressed()) {
        start_ = current_ = at;
        if (auto* ring = EffectConfig::PlayEffect(config->click, &Object())) {
            ring->Transform().SetPosition(at);
        }
    } else if (input.IsPointerHeld()) {
        current_ = at;
        // The drag effect waits until the pointer has left the press point; a still press shows
        // only the click effect.
        if (current_ != start_) {
            if (!drag_) drag_ = EffectConfig::PlayEffect(config->drag, &Object());
            if (drag_) drag_->Transform().SetPosition(current_);
        }
    }
    // Tested apart from the press branch, so a press and release in the same frame are both
    // handled.
    if (input.WasPointerReleased()) {
        current_ = at;
        if (drag_) EffectConfig::DeSpawn(drag_.TryGet());
        drag_ = {};
    }
}

void LinePointMoveCtr::Describe(engine::Type<LinePointMoveCtr>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("Speed", &LinePointMoveCtr::Speed, engine::Optional);
    type.Field("ignoreDistance", &LinePointMoveCtr::ignoreDistance, engine::Optional);
    type.Field("loop", &LinePointMoveCtr::loop, engine::Optional);
}

int LinePointMoveCtr::PointCount() const {
    // Each Move fills one list and clears the other, so an empty objects_ means fixed points are
    // in use.
    return static_cast<int>(objects_.empty() ? points_.size() : objects_.size());
}

glm::vec3 LinePointMoveCtr::Point(int i) const {
    if (objects_.empty()) return points_[i];
    const auto& object = objects_[i];
    // An object that is gone yields the mover's own position, so the distance is zero and the path
    // goes on to the next point.
    return object ? object->Transform().Position() : Transform().Position();
}

void LinePointMoveCtr::Move(std::vector<glm::vec3> points, int index) {
    points_ = std::move(points);
    objects_.clear();
    cur_index = index;
    isMove = true;
    loopCount = 0;
}

void LinePointMoveCtr::Move(std::vector<engine::Ref<engine::SceneObject>> objects, int index) {
    objects_ = std::move(objects);
    points_.clear();
    cur_index = index;
    isMove = true;
    loopCount = 0;
}

void LinePointMoveCtr::Apply(glm::vec3 step) {
    // OnMove may replace the step; what it returns is what gets applied.
    if (OnMove) step = OnMove(step);
    Transform().SetPosition(Transform().Position() + step);
}

void LinePointMoveCtr::NextPoint() {
    ++cur_index;
    if (cur_index < PointCount()) {
        if (OnNextPoint) OnNextPoint(cur_index);
        return;
    }
    // Runs at the end of each round, before the loop choice. With loop = 2 the path is walked
    // three times, with -1 endlessly, with 0 once.
    if (OnFinished) OnFinished();
    if (loop > 0 && loopCount < loop) {
        ++loopCount;
        cur_index = 0;
    } else if (loop == -1) {
        cur_index = 0;
    } else {
        isMove = false;
    }
}

void LinePointMoveCtr::OnFrame() {
    if (!isMove || cur_index >= PointCount()) return;
    const glm::vec3 delta = Point(cur_index) - Transform().Position();
    const float distance = glm::length(delta);
    const float step = Speed * Delta(*this);
    // A step longer than the way left lands on the point instead of passing it: at Speed 5 and
    // 0.02 s the step is 0.1, so 0.08 left is covered whole. One point at most is reached per
    // frame.
    if (distance <= ignoreDistance || distance < step) {
        Apply(delta);
        NextPoint();
    } else {
        Apply(delta / distance * step);
    }
}

void LinePointMoveCtr::SetNearestIndex() {
    float best = 0;
    for (int i = 0; i < PointCount(); ++i) {
        const float d = glm::length(Point(i) - Transform().Position());
        // The first point seeds best, and on a tie the later point wins. Without points cur_index
        // is left alone.
        if (i == 0 || d <= best) {
            best = d;
            cur_index = i;
        }
    }
}

}  // namespace ui
