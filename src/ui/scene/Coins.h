// Coins for the screens that pay out: a spawner that throws a handful of coins from each tap, the
// coin that flies up, falls and then homes in on its target, and an animation that gathers
// authored coins into a counter.
#pragma once

#include "framework/behaviour/GameBehaviour.h"

#include "engine/input/Handlers.h"
#include "engine/tween/Ease.h"
#include "engine/types/Fields.h"
#include "engine/ui/widgets/Signal.h"

#include <functional>
#include <map>
#include <vector>

namespace ui {

class CoinMovement : public engine::Component {
public:
    static void Describe(engine::Type<CoinMovement>& type);
    engine::Ref<engine::SceneObject> target;
    float start_foce = 10;
    float speed = 1;
    float randomX = 1;
    float min_life_time = 0.5f;
    float max_life_time = 0.6f;
    float duration = 1;
    float delay = 0.5f;
    engine::EaseType ease = engine::EaseType::EaseInQuad;
    std::function<void(CoinMovement&)> onDestory;
    int Index = 0;
    int ID = 0;

    void OnEnable() override;
    void OnFrame() override;

private:
    glm::vec3 dir_{0.0f};
    float timer_ = 0;
    float life_time_ = 0;
    bool canMove_ = false;
};

class CoinSpawner : public framework::GameBehaviour, public engine::PointerClickHandler {
public:
    static void Describe(engine::Type<CoinSpawner>& type);
    engine::Ref<engine::SceneObject> coin;
    engine::Ref<engine::SceneObject> coin_root;
    engine::Ref<engine::SceneObject> target;
    int count = 10;
    float speed = 0.1f;
    int SpawnTimes = 10;
    int spawnID = 0;
    std::map<int, int> dic;
    engine::Signal<int> OnSpawnStart;
    engine::Signal<int> OnFirstCoinDestory;
    engine::Signal<int> OnLastCoinDestory;

    void OnEnable() override;
    void OnPointerClick(engine::PointerEvent& event) override;
    // A tap at a world point.
    void Throw(glm::vec3 at);

private:
    engine::Routine ThrowCoins(int id, glm::vec3 at);
    void Arrived(CoinMovement& moved);
};

class CollectCoinsAnimtor : public engine::Component {
public:
    static void Describe(engine::Type<CollectCoinsAnimtor>& type);
    engine::Ref<engine::SceneObject> root;
    engine::Ref<engine::SceneObject> target;
    float born_time = 0.3f;
    float collect_time = 0.5f;
    float delay = 0.05f;

    void OnCreate() override;
    void OnEnable() override;

private:
    std::vector<engine::SceneObject*> items_;
    std::vector<glm::vec3> startPos_;
};

}  // namespace ui
