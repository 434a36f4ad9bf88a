/*
 * Turns taps on the spawner into volleys of coins and reports their progress through three
 * callbacks. OnPointerClick numbers the volley, and the Throw routine spawns its coins one at a
 * time, handing each the volley's number and an onDestory callback. A coin moves itself in OnFrame
 * until its life time is over, then tweens to the target and calls back. OnCoinArrived counts the
 * arrivals per volley in dic, so several volleys can be in the air at once.
 */
#include "windows/DailyPaper/CoinSpawner.h"

#include "engine/types/Fields.h"

#include "engine/Runtime.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace windows {
namespace {
constexpr float kGravity = 9.8f;
}

void CoinMovement::Describe(engine::Type<CoinMovement>& type) {
    type.Field("target", &CoinMovement::target, engine::Optional);
    type.Field("start_foce", &CoinMovement::start_foce, engine::Optional);
    type.Field("speed", &CoinMovement::speed, engine::Optional);
    type.Field("randomX", &CoinMovement::randomX, engine::Optional);
    type.Field("min_life_time", &CoinMovement::min_life_time, engine::Optional);
    type.Field("max_life_time", &CoinMovement::max_life_time, engine::Optional);
    type.Field("duration", &CoinMovement::duration, engine::Optional);
    type.Field("delay", &CoinMovement::delay, engine::Optional);
    type.Field("ease", &CoinMovement::ease, engine::Optional);
}

void CoinMovement::OnEnable() {
    engine::Random& random = engine::Runtime::Current().Rng();
    dir = {random.Range(-randomX, randomX), start_foce, 0.0f};
    canMove = true;
    timer = 0;
    life_time = random.Range(min_life_time, max_life_time);
}

void CoinMovement::OnFrame() {
    const float dt = Object().OwnerScene().Clock().DeltaTime();
    if (canMove) {
        // speed scales gravity and step alike, so it plays the same arc faster; life_time is not
        // scaled, so a faster coin gets further along it. With the defaults the coin is still
        // rising when it turns for home: after 0.5 seconds dir.y is about 10 - 9.8 * 0.5 = 5.1.
        dir.y += dt * -kGravity * speed;
        engine::Transform& pose = Object().Transform();
        pose.SetPosition(pose.Position() + dir * dt * speed);
        if (timer >= life_time) FlyHome();
    }
    timer += dt;
}

void CoinMovement::FlyHome() {
    // Keeps OnFrame from starting another flight on the next frame.
    canMove = false;
    // The destination is read once, so a target that moves later is not followed. Without a target
    // the coin stays where it is and still reports its arrival.
    const glm::vec3 home =
        target ? target->Transform().Position() : Object().Transform().Position();
    engine::Ref<CoinMovement> self(this);
    engine::Tweens::Move(Object().Transform(), home, duration)
        .SetDelay(delay)
        .SetEase(ease)
        .OnComplete([self] {
            if (!self) return;
            // Moved out and cleared before the call, so it runs at most once. The coin is
            // destroyed afterwards because the callback still reads its ID.
            auto arrived = std::move(self->onDestory);
            self->onDestory = nullptr;
            if (arrived) arrived(*self);
            engine::Runtime::Current().World().Destroy(self->Object());
        });
}

void CoinSpawner::Describe(engine::Type<CoinSpawner>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("coin", &CoinSpawner::coin);
    type.Field("coin_root", &CoinSpawner::coin_root);
    type.Field("target", &CoinSpawner::target);
    type.Field("count", &CoinSpawner::count, engine::Optional);
    type.Field("speed", &CoinSpawner::speed, engine::Optional);
    type.Field("SpawnTimes", &CoinSpawner::SpawnTimes, engine::Optional);
}

// Each activation starts a fresh allowance of SpawnTimes volleys, numbered from 1.
void CoinSpawner::OnEnable() {
    GameBehaviour::OnEnable();
    spawnID = 0;
    dic.clear();
}

void CoinSpawner::OnPointerClick(engine::PointerEvent& event) {
    if (spawnID >= SpawnTimes) return;
    ++spawnID;
    dic[spawnID] = 0;
    if (OnSpawnStart) OnSpawnStart(spawnID);
    const glm::vec2 at = event.pressHit ? event.pressHit.position : event.currentHit.position;
    StartRoutine(Throw(spawnID, {at.x, at.y, 0.0f}));
}

engine::Routine CoinSpawner::Throw(int id, glm::vec3 from) {
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* made = Spawn(coin.TryGet(), coin_root.TryGet());
        if (!made) co_return;
        auto* movement = made->GetComponent<CoinMovement>();
        if (!movement) movement = made->AddComponent<CoinMovement>();
        movement->Index = i;
        movement->ID = id;
        movement->target = target;
        movement->onDestory = [this](CoinMovement& arrived) { OnCoinArrived(arrived); };
        made->Transform().SetPosition(from);
        made->SetActive(true);
        // speed is the pause between two coins here: with the defaults the tenth coin leaves nine
        // waits of 0.1 after the first.
        co_await engine::Wait(speed);
    }
}

void CoinSpawner::OnCoinArrived(CoinMovement& arrived) {
    const int arrivedCount = ++dic[arrived.ID];
    if (arrivedCount == 1 && OnFirstCoinDestory) OnFirstCoinDestory(arrived.ID);
    // With a count of 1 the same coin is both first and last. The volley numbered SpawnTimes is
    // the final one, and the spawner goes inactive only after its listener has run.
    if (arrivedCount == count) {
        if (OnLastCoinDestory) OnLastCoinDestory(arrived.ID);
        if (arrived.ID == SpawnTimes) Object().SetActive(false);
    }
}

}  // namespace windows
