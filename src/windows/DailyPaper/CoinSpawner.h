// Coins thrown by taps: each tap on the spawner throws a volley of coins from where the finger
// landed; each coin hops, falls a little and then flies to its target. The owner hears when a
// volley starts, when its first coin arrives and when its last one does.
#pragma once

#include "framework/behaviour/GameBehaviour.h"

#include "engine/input/Handlers.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <map>

namespace windows {

class CoinMovement : public engine::Component {
public:
    static void Describe(engine::Type<CoinMovement>& type);

    engine::Ref<engine::SceneObject> target;
    float start_foce = 10.0f;
    float speed = 1.0f;
    float randomX = 1.0f;
    float min_life_time = 0.5f;
    float max_life_time = 0.6f;
    float duration = 1.0f;
    float delay = 0.5f;
    engine::EaseType ease = engine::EaseType::EaseInQuad;
    std::function<void(CoinMovement&)> onDestory;
    int Index = 0;
    int ID = 0;

    void OnEnable() override;
    void OnFrame() override;

private:
    void FlyHome();

    glm::vec3 dir{0.0f};
    float timer = 0;
    float life_time = 0;
    bool canMove = false;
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
    std::function<void(int)> OnSpawnStart;
    std::function<void(int)> OnFirstCoinDestory;
    std::function<void(int)> OnLastCoinDestory;

    void OnEnable() override;
    void OnPointerClick(engine::PointerEvent& event) override;

private:
    engine::Routine Throw(int id, glm::vec3 from);
    void OnCoinArrived(CoinMovement& coin);
};

}  // namespace windows
