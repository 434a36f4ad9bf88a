// Things that move without game logic: frame-by-frame sprite animation, the touch feedback of the
// shop floor, and a follower of a path of points.
#pragma once

#include "framework/behaviour/GameBehaviour.h"

#include "engine/render/Sprite.h"
#include "engine/types/Fields.h"
#include "engine/ui/widgets/Signal.h"

#include <functional>
#include <vector>

namespace ui {

// Shows its sprites one after another over animTime, on an image or else a sprite renderer.
class ImageAnimtion : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<ImageAnimtion>& type);

    std::vector<engine::SpriteRef> sprites;
    engine::Signal<> endEvent;
    float animTime = 1.0f;
    bool isAutoPlay = false;
    bool isLoop = false;
    bool randomStart = false;
    int index = 0;
    bool isPlay = false;
    double timer = 0;

    void OnEnable() override;
    void OnFrame() override;
    void Play();
    void Stop();

private:
    void Step();
};

// A ring where the pointer presses and a trail that follows a held pointer.
class InputEffectController : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<InputEffectController>& type);
    void OnFrame() override;

private:
    glm::vec3 start_{0.0f};
    glm::vec3 current_{0.0f};
    engine::Ref<engine::SceneObject> drag_;
};

// Walks its object from point to point at Speed units a second.
class LinePointMoveCtr : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<LinePointMoveCtr>& type);

    float Speed = 1.0f;
    float ignoreDistance = 0.1f;
    int cur_index = 0;
    int loop = 0;  // 0 once, -1 for ever, n more passes
    std::function<glm::vec3(glm::vec3)> OnMove;
    std::function<void(int)> OnNextPoint;
    std::function<void()> OnFinished;
    int loopCount = 0;
    bool isMove = false;

    void Move(std::vector<glm::vec3> points, int index);
    void Move(std::vector<engine::Ref<engine::SceneObject>> objects, int index);
    bool IsFinish() const { return cur_index >= PointCount(); }
    void SetNearestIndex();
    int PointCount() const;

    void OnFrame() override;

private:
    glm::vec3 Point(int i) const;
    void Apply(glm::vec3 step);
    void NextPoint();

    std::vector<glm::vec3> points_;
    std::vector<engine::Ref<engine::SceneObject>> objects_;
};

}  // namespace ui
