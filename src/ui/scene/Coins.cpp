/*
 * Moves coins in two separate ways. In the first, a click becomes a numbered throw: a routine on
 * the scene clones the coins one after another, and each clone flies under gravity, tweens to its
 * target and reports back before it is destroyed. The spawner counts those reports per throw in
 * dic and turns them into its first-coin and last-coin signals. In the second, authored coins are
 * put back at their recorded places, popped up and sent to one target, with no spawner involved.
 */
#include "ui/scene/Coins.h"

#include "engine/input/PointerEvent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"

namespace ui {
namespace {
constexpr float kGravity = -9.8f;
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

// Resets the whole flight, so a coin that is enabled again flies afresh. With the default fields
// it sets off at up to 1 sideways and 10 upward, and flies freely for 0.5 to 0.6 seconds.
void CoinMovement::OnEnable() {
    auto& rng = engine::Runtime::Current().Rng();
    dir_ = {rng.Range(-randomX, randomX), start_foce, 0};
    canMove_ = true;
    timer_ = 0;
    life_time_ = rng.Range(min_life_time, max_life_time);
}

void CoinMovement::OnFrame() {
    const float dt = Object().OwnerScene().Clock().DeltaTime();
    timer_ += dt;
    if (!canMove_) return;
    // speed scales both the pull and the step, so it acts like a faster clock: at 2 the coin
    // follows the same arc in half the time. life_time_ is measured in unscaled time, so a faster
    // coin gets further along its arc before it turns to the target.
    dir_.y += dt * kGravity * speed;
    Transform().SetPosition(Transform().Position() + dir_ * dt * speed);
    if (timer_ < life_time_) return;
    // Ends free flight, so the tween below is started only once per flight. The coin hangs still
    // for delay seconds before the tween moves it.
    canMove_ = false;
    // The target's position is read once, here; a target that moves later is not followed. Without
    // a target the coin tweens to its own place, which still completes and so still reports and
    // destroys it.
    const glm::vec3 to = target ? target->Transform().Position() : Transform().Position();
    engine::Ref<CoinMovement> self(this);
    engine::Tweens::Move(Transform(), to, duration)
        .SetDelay(delay)
        .SetEase(ease)
        .OnComplete([self] {
            if (!self) return;
            // The callback is moved out before it runs, so it can fire only once. The coin is
            // destroyed after it, because the callback receives the coin and reads its ID.
            auto done = std::move(self->onDestory);
            self->onDestory = nullptr;
            if (done) done(*self);
            self->Object().OwnerScene().Destroy(self->Object());
        });
}

void CoinSpawner::Describe(engine::Type<CoinSpawner>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("coin", &CoinSpawner::coin);
    type.Field("coin_root", &CoinSpawner::coin_root, engine::Optional);
    type.Field("target", &CoinSpawner::target, engine::Optional);
    type.Field("count", &CoinSpawner::count, engine::Optional);
    type.Field("speed", &CoinSpawner::speed, engine::Optional);
    type.Field("SpawnTimes", &CoinSpawner::SpawnTimes, engine::Optional);
    type.Field("OnSpawnStart", &CoinSpawner::OnSpawnStart, engine::Optional);
    type.Field("OnFirstCoinDestory", &CoinSpawner::OnFirstCoinDestory, engine::Optional);
    type.Field("OnLastCoinDestory", &CoinSpawner::OnLastCoinDestory, engine::Optional);
}

// Each enabling allows SpawnTimes new throws, numbered from 1 again, with the arrival counts
// emptied.
void CoinSpawner::OnEnable() {
    GameBehaviour::OnEnable();
    spawnID = 0;
    dic.clear();
}

// Coins start where the finger landed on the spawner, in world space.
void CoinSpawner::OnPointerClick(engine::PointerEvent& event) {
    const glm::vec2 at = event.pressHit     ? event.pressHit.position
                         : event.currentHit ? event.currentHit.position
                                            : event.position;
    Throw(glm::vec3(at, 0.0f));
}

void CoinSpawner::Throw(glm::vec3 at) {
    if (spawnID >= SpawnTimes) return;
    ++spawnID;
    dic[spawnID] = 0;
    OnSpawnStart.Invoke(spawnID);
    // Coins fly on when the spawner hides, so their routine runs on the scene.
    Object().OwnerScene().Routines().Start(ThrowCoins(spawnID, at), nullptr);
}

// Here speed is the wait between two coins, not a velocity: with count 10 and speed 0.1 the coins
// appear at 0, 0.1 and so on up to 0.9 seconds. The spawner may be gone after any wait, so self is
// tested before each coin.
engine::Routine CoinSpawner::ThrowCoins(int id, glm::vec3 at) {
    engine::Ref<CoinSpawner> self(this);
    for (int i = 0; i < count; ++i) {
        if (!self) co_return;
        engine::SceneObject* parent = coin_root ? coin_root.TryGet() : &Object();
        engine::SceneObject* made = engine::Runtime::Current().Loader().Clone(*coin, parent);
        if (auto* moved = made ? made->GetComponent<CoinMovement>() : nullptr) {
            // The throw's ID, the callback and the position are all set before the coin is
            // activated. A coin keeps its own authored target when the spawner has none.
            moved->Index = i;
            moved->ID = id;
            if (target) moved->target = target;
            moved->onDestory = [self](CoinMovement& coinMoved) {
                if (self) self->Arrived(coinMoved);
            };
            made->Transform().SetPosition(at);
            made->SetActive(true);
        }
        co_await engine::Wait(speed);
    }
}

// Counts one landed coin for its throw. Throws can overlap, so the count is kept by ID. With a
// count of 1 the same coin raises both signals.
void CoinSpawner::Arrived(CoinMovement& moved) {
    const int arrived = ++dic[moved.ID];
    if (arrived == 1) OnFirstCoinDestory.Invoke(moved.ID);
    if (arrived == count) {
        OnLastCoinDestory.Invoke(moved.ID);
        // Only the throw that used up the last allowed number hides the spawner: with SpawnTimes
        // 10, that is when throw 10 has all its coins home.
        if (moved.ID == SpawnTimes) Object().SetActive(false);
    }
}

void CollectCoinsAnimtor::Describe(engine::Type<CollectCoinsAnimtor>& type) {
    type.Field("root", &CollectCoinsAnimtor::root);
    type.Field("target", &CollectCoinsAnimtor::target);
    type.Field("born_time", &CollectCoinsAnimtor::born_time, engine::Optional);
    type.Field("collect_time", &CollectCoinsAnimtor::collect_time, engine::Optional);
    type.Field("delay", &CollectCoinsAnimtor::delay, engine::Optional);
}

// The authored places are recorded once, before any animation moves the coins, since each run
// leaves them at the target.
void CollectCoinsAnimtor::OnCreate() {
    for (engine::SceneObject* child : root->Children()) {
        items_.push_back(child);
        startPos_.push_back(child->Transform().Position());
    }
}

void CollectCoinsAnimtor::OnEnable() {
    const glm::vec3 to = target->Transform().Position();
    for (size_t i = 0; i < items_.size(); ++i) {
        engine::Transform& coin = items_[i]->Transform();
        // Tweens left from an earlier run would pull the coin away from the start position and
        // scale set next.
        engine::Tweens::Kill(&coin);
        coin.SetPosition(startPos_[i]);
        coin.SetLocalScale(glm::vec3(0.0f));
        const float wait = delay * static_cast<float>(i);
        engine::Tweens::Scale(coin, glm::vec3(1.0f), born_time)
            .SetDelay(wait)
            .SetEase(engine::EaseType::EaseOutBack);
        // Coins start delay apart, so by default coin 3 grows from 0.15 to 0.45 seconds and
        // travels until 0.95. The last coin's arrival hides the whole object; the earlier ones
        // just shrink to nothing on landing.
        const bool last = i + 1 == items_.size();
        engine::Ref<CollectCoinsAnimtor> self(this);
        engine::Tweens::Move(coin, to, collect_time)
            .SetDelay(born_time + wait)
            .SetEase(engine::EaseType::EaseOutQuad)
            .OnComplete([self, last, &coin] {
                if (!self) return;
                if (last) {
                    self->Object().SetActive(false);
                } else {
                    coin.SetLocalScale(glm::vec3(0.0f));
                }
            });
    }
}

}  // namespace ui
