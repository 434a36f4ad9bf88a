// The kit's smaller developer tools: the frame-rate label in a corner of the screen, a forced
// engine time scale, the log fanned out by kind, a processor load, and a sample that keeps two
// kinds of objects coming and going through a kit pool.
#pragma once

#include "engine/core/Color.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Type.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kit {

enum class FPSLocType { LeftTop, LeftBotton, RightTop, RightBotton };

class ShowFPS : public engine::Component {
public:
    static void Describe(engine::Type<ShowFPS>& type);

    FPSLocType Location = FPSLocType::LeftTop;
    float TargetFrame = 60;
    float LowFrame = 25;
    int FontSize = 32;  // at a screen height of 1080
    engine::Color ColorNormal{0, 1, 0, 1};
    engine::Color ColorWarning{1, 0, 0, 1};

    void OnFrame() override;
    void OnGui() override;

    // One frame of real time.
    void Measure(float unscaledSeconds);
    // The label's rectangle on a screen of that size; an unknown location keeps the last one.
    engine::gui::Rect LabelRect(glm::vec2 screen);
    // The colour the label moves towards at the current rate.
    engine::Color TargetColor() const;
    float Fps() const { return _fps; }
    std::string Text() const;
    engine::Color TextColor() const { return color_; }

private:
    float _updateInterval = 0.2f;
    float _timer = 0;
    float _frames = 0;
    float _fps = 0;
    engine::gui::Rect _showRect;
    engine::Color color_ = engine::Color::White();
};

class TimeShift : public engine::Component {
public:
    static void Describe(engine::Type<TimeShift>& type);
    float Speed = 1;
    void OnFrame() override;
    void SetSpeed(float speed);
};

class LowPerformace : public engine::Component {
public:
    static void Describe(engine::Type<LowPerformace>& type);
    int32_t Count = 5000000;
    void OnFrame() override;
    int32_t Sum() const { return _sum; }

private:
    int32_t _sum = 0;
};

// The engine's log by kind, for tools that want only one kind. The run subscribes on first use
// and stays subscribed until it ends.
namespace LogReciver {
using Handler = std::function<void(const std::string& message, const std::string& stackTrace)>;
// Each returns an id for Remove.
int OnLog(Handler handler);
int OnLogError(Handler handler);
int OnLogWarning(Handler handler);
int OnLogException(Handler handler);
void Remove(int id);
}  // namespace LogReciver

class PoolTest : public engine::Component {
public:
    static void Describe(engine::Type<PoolTest>& type);
    engine::Ref<engine::SceneObject> Ball;
    engine::Ref<engine::SceneObject> Cube;

    void OnStart() override;
    void OnDestroy() override;
    // The 2 s tick: gives back the recorded instances r, r - 1, ..., 0.
    void GiveBack();
    size_t Recorded() const { return _list.size(); }

private:
    void SpawnAt(engine::SceneObject* prefab, glm::vec3 low, glm::vec3 high);
    std::vector<engine::Ref<engine::SceneObject>> _list;
    std::vector<int> timers_;
};

}  // namespace kit
