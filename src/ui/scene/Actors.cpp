/*
 * Walks shop customers along the factory's waypoints, from their creation to their return to the
 * pool. The factory makes a customer and an actor and joins them in SetData, which spawns the
 * look; MoveToIndex then drives the walk, and each point reached updates nextIndex and may collect
 * goods or check out. Actors are reused, so SetData and OnDespawn between them must reset whatever
 * belongs to one customer. The walk speed scale and the current factory are shared through one run
 * service. Separate components open the door on arrivals and keep siblings ordered by height.
 */
#include "ui/scene/Actors.h"

#include "ui/audio/AudioManager.h"
#include "ui/config/Configs.h"

#include "framework/config/Config.h"
#include "framework/config/Rows.h"

#include "vocabulary/Events.h"
#include "vocabulary/ScreenState.h"

#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

#include <fmt/format.h>

#include <algorithm>

namespace ui {
namespace {

struct Shared {
    float globalSpeed = 1.0f;
    engine::Ref<ActorFactory> factory;
};

Shared& SharedState() { return engine::Runtime::Current().Service<Shared>(); }

// kHop is in local units and kRock in degrees to either side. A rock takes kStepSeconds, and each
// half of a hop half of that, 0.15 s.
constexpr float kHop = 6.0f;
constexpr float kRock = 3.0f;
constexpr float kStepSeconds = 0.3f;

}  // namespace

void ActorModel::Describe(engine::Type<ActorModel>& type) {
    type.Field("body", &ActorModel::body);
    type.Field("blasket", &ActorModel::blasket, engine::Optional);
    type.Field("stateSprite", &ActorModel::stateSprite, engine::Optional);
    type.Field("TopPos", &ActorModel::TopPos, engine::Optional);
}

float Actor::GlobalSpeed() { return SharedState().globalSpeed; }
void Actor::SetGlobalSpeed(float speed) { SharedState().globalSpeed = speed; }

void Actor::Describe(engine::Type<Actor>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("actorRoot", &Actor::actorRoot);
    type.Field("topRoot", &Actor::topRoot, engine::Optional);
    type.Field("speedEffect", &Actor::speedEffect, engine::Optional);
    type.Field("heartEffect", &Actor::heartEffect, engine::Optional);
    type.Inject(&Actor::shop);
    type.Inject(&Actor::buffComponent);
    type.ListenAll<vocabulary::BuffEvent>(&Actor::UpdateEffect);
}

// The customer must not be null, as its position is read at once. The owner must stay set while
// the actor walks, for waypoints and shelf ids come from it.
void Actor::SetData(std::shared_ptr<shop::Customer> value, ActorFactory* owner) {
    customer = std::move(value);
    factory = owner;
    checkedOut_ = false;
    Transform().SetPosition(customer->Pos());
    // Looks are drawn facing left, so the mirrored scale makes a new customer face right until
    // Move turns it.
    Transform().SetLocalScale({-1, 1, 1});

    engine::SceneObject* look =
        Spawn(fmt::format("Prefabs/Scene/Actors/{}", customer->actorId), actorRoot.TryGet());
    model = look ? look->GetComponent<ActorModel>() : nullptr;
    if (ActorModel* m = model.TryGet()) {
        look->Transform().SetLocalPosition(glm::vec3(0.0f));
        look->SetActive(true);
        if (auto sprites = SpriteConfig::Instance(); sprites && m->blasket) {
            SpriteTarget(m->blasket.TryGet()).Set(sprites->GetBlasketSprite(customer->blasketId));
        }
        if (m->TopPos && topRoot)
            topRoot->Transform().SetPosition(m->TopPos->Transform().Position());
        UpdateBlasket();
        // The floor keeps the two divisions below finite. At speed 2 the look waits 0.15 s and
        // fades in over 0.25 s.
        const float speed = std::max(customer->moveSpeed, 0.01f);
        std::vector<engine::Image*> images;
        look->GetComponentsInChildren(images, true);
        for (engine::Image* image : images) {
            // The state sprite stays out of the fade; UpdateBlasket alone switches it on and off.
            if (m->stateSprite.TryGet() == image) continue;
            engine::Ref<engine::Image> ref(image);
            image->SetAlpha(0.0f);
            engine::Tweens::To<float>([ref] { return ref ? ref->Alpha() : 1.0f; },
                                      [ref](const float& a) {
                                          if (ref) ref->SetAlpha(a);
                                      },
                                      1.0f, 0.5f / speed)
                .SetDelay(0.3f / speed)
                .SetOwner(*image);
        }
        StartSteps();
    }
    // The buff listener hears only later changes, so buffs that are already running must be
    // applied here.
    UpdateEffect();
}

// Needs a model with a body; callers check the model first. The body starts at -kRock, the angle
// at which the sequence also ends, so the endless loop repeats without a jump.
void Actor::StartSteps() {
    engine::Transform& body = model->body->Transform();
    body.SetLocalPosition(glm::vec3(0.0f));
    body.SetLocalRotation(glm::quat(glm::vec3(0.0f, 0.0f, glm::radians(-kRock))));
    // One step: a hop up and down while the body rocks to the other side.
    step_ = engine::Tweens::MakeSequence();
    step_.Append(engine::Tweens::LocalMoveY(body, kHop, kStepSeconds / 2))
        .Join(engine::Tweens::Rotate(body, {0, 0, kRock}, kStepSeconds))
        .Append(engine::Tweens::LocalMoveY(body, 0, kStepSeconds / 2))
        .Append(engine::Tweens::LocalMoveY(body, kHop, kStepSeconds / 2))
        .Join(engine::Tweens::Rotate(body, {0, 0, -kRock}, kStepSeconds))
        .Append(engine::Tweens::LocalMoveY(body, 0, kStepSeconds / 2));
    step_.SetLoops(-1).SetOwner(Object());
}

void Actor::OnFrame() {
    // The guide stands customers still while its talk shows.
    const float scale = GlobalSpeed();
    // Set every frame, so a change of the global speed reaches tweens that are already running as
    // well as ones just made.
    walk_.SetTimeScale(scale);  // a handle to an ended tween does nothing
    step_.SetTimeScale(scale);
}

// Walks from the customer's nextIndex up to and including index. The speed argument is a duration
// in seconds unless the caller adds SetSpeedBased to the returned handle, which is also where
// callers attach what happens on arrival.
engine::TweenHandle Actor::MoveToIndex(int index, float speed) {
    std::vector<glm::vec3> points;
    const int startIndex = customer->nextIndex;
    for (int i = startIndex; i <= index; ++i) points.push_back(factory->Waypoint(i));
    // An earlier walk has to end first, or two paths would move the same actor.
    engine::Tweens::KillOwnedBy(Object());
    if (model && step_.IsActive()) StartSteps();
    engine::Ref<Actor> self(this);
    walk_ = engine::Tweens::Path(
                [self] { return self ? self->Transform().Position() : glm::vec3(0.0f); },
                [self](const glm::vec3& point) {
                    // Going through Move rather than setting the position keeps the customer's
                    // stored position and the facing in step with the path.
                    if (self) self->Move(point - self->Transform().Position());
                },
                points, speed, engine::PathType::Linear, 10)
                .SetEase(engine::EaseType::Linear)
                .SetOwner(Object())
                .OnWaypoint([self, startIndex](int k) {
                    // Path point 0 is the start, so k counts from 1 for the first waypoint. With
                    // startIndex 2, k = 1 reports waypoint 2 and k = 3 reports waypoint 4.
                    if (self && k > 0) self->OnPointChanged(startIndex + k - 1);
                });
    if (model) StartSteps();
    return walk_;
}

void Actor::Move(glm::vec3 delta) {
    glm::vec3 at = Transform().Position() + delta;
    // The depth comes from the customer's speed and replaces the waypoint's own z: speed 50 gives
    // -0.5.
    at.z = -customer->moveSpeed / 100.0f;
    Transform().SetPosition(at);
    customer->SetPos(at);
    // The looks are drawn facing left; walking any other way shows them mirrored. A customer
    // held still (the walk's steps are then empty) keeps the way it faces.
    if (delta.x == 0 && delta.y == 0) return;
    Transform().SetLocalScale(delta.x < 0 ? glm::vec3(1, 1, 1) : glm::vec3(-1, 1, 1));
}

// nextIndex moves on even for a point without an entry in posID, so a later MoveToIndex carries on
// from the following point. A negative id means that no shelf is there.
void Actor::OnPointChanged(int index) {
    customer->nextIndex = index + 1;
    const auto& ids = factory->posID;
    if (index < 0 || index >= static_cast<int>(ids.size())) return;
    if (ids[index] >= 0) TakeGoodsFromShelf(ids[index]);
    // Checkout falls on the last but one entry: with 8 ids, at index 6. Goods are taken first, so
    // a shelf at that same point still counts.
    if (index + 2 == static_cast<int>(ids.size())) CheckOut();
}

void Actor::TakeGoodsFromShelf(int pos) {
    auto shelf = shop ? shop->GetShelfByPos(pos) : nullptr;
    if (!shelf) return;
    // The super shelf serves customers only while the AdvanceShelf buff runs; without a buff
    // component it counts as not running.
    if (pos == shop::Shelf::kSuperShelfPos &&
        !(buffComponent && buffComponent->HasBuff(vocabulary::BuffType::AdvanceShelf))) {
        return;
    }
    const size_t before = customer->goods.size();
    for (const auto& slot : shelf->shelfSlots) {
        if (slot->isLock.Value()) continue;
        if (auto element = slot->element.Value()) customer->Collect(element);
    }
    if (customer->goods.size() != before) UpdateBlasket();
}

void Actor::CheckOut() {
    if (checkedOut_) return;
    // Set before the shop and the actions run, so a call made from one of them can't check the
    // same customer out twice.
    checkedOut_ = true;
    if (shop) shop->CheckOut(*customer);
    for (auto& action : onCheckOut) {
        if (action) action();
    }
}

// Leaves the factory's list before the despawn, because OnDespawn clears the factory pointer.
// Actors from AddGameCustomer were never listed, so nothing is erased for them.
void Actor::DestoryActor() {
    if (factory) {
        std::erase_if(factory->actors, [this](const auto& a) { return a.TryGet() == this; });
    }
    DeSpawn(&Object());
}

// Undoes SetData for the next use. The look was spawned separately and so is returned separately.
void Actor::OnDespawn() {
    GameBehaviour::OnDespawn();
    engine::Tweens::KillOwnedBy(Object());
    walk_ = {};
    step_ = {};
    onCheckOut.clear();
    factory = nullptr;
    customer = nullptr;
    if (model) DeSpawn(&model->Object());
    model = {};
    // Moved out and cleared before the call, so the callback runs once, sees an actor already
    // reset and may set a new onDespawn.
    if (auto once = std::move(onDespawn)) {
        onDespawn = nullptr;
        once();
    }
}

void Actor::UpdateBlasket() {
    ActorModel* m = model.TryGet();
    if (!m || !m->stateSprite) return;
    m->stateSprite->SetEnabled(customer && !customer->goods.empty());
}

// Works both effects out afresh from the current buffs, so it suits any buff event as well as the
// direct call in SetData. Without a buff component both go off.
void Actor::UpdateEffect() {
    const bool speed =
        buffComponent && buffComponent->HasBuff(vocabulary::BuffType::SpeedMultiplied);
    if (speedEffect) speedEffect->SetActive(speed);
    if (heartEffect) heartEffect->SetActive(buffComponent && buffComponent->GetBuff(4) != nullptr);
}

void CustomerActor::SetData(std::shared_ptr<shop::Customer> value, ActorFactory* owner) {
    Actor::SetData(std::move(value), owner);
    const int last = static_cast<int>(owner->posTrans.size()) - 1;
    if (customer->nextIndex < static_cast<int>(owner->posTrans.size())) {
        engine::Ref<Actor> self(this);
        // The speed is distance per second: moveSpeed 2 with unitPixels 100 covers 200 units a
        // second.
        MoveToIndex(last, customer->moveSpeed * owner->unitPixels)
            .SetSpeedBased()
            .OnComplete([self] {
                if (self) self->DestoryActor();
            });
    } else {
        // A customer already past the last waypoint has nowhere to walk. The short delay lets
        // SetData and AddActor finish with the actor before it is returned.
        DoAction([this] { DestoryActor(); }, 0.1f);
    }
}

void GameCustomer::Describe(engine::Type<GameCustomer>& type) {
    type.Base<Actor>();
    type.Field("sr_snack", &GameCustomer::sr_snack);
    type.Field("gameWin", &GameCustomer::gameWin, engine::Optional);
    type.Field("gameLose", &GameCustomer::gameLose, engine::Optional);
    type.Listen(vocabulary::GuideEvent::OnGuideEnd, &GameCustomer::OnGuideEnd);
}

// Restores the bubble and hides the result marks that SetResult may have changed in an earlier
// use. While a guide is showing the customer stands still, and OnGuideEnd starts the walk.
void GameCustomer::SetData(std::shared_ptr<shop::Customer> value, ActorFactory* owner) {
    walking_ = false;
    leaving_ = false;
    Actor::SetData(std::move(value), owner);
    endPos = owner->Waypoint(static_cast<int>(owner->posTrans.size()) - 1);
    if (gameWin) gameWin->SetActive(false);
    if (gameLose) gameLose->SetActive(false);
    if (engine::SceneObject* bubble = Bubble()) bubble->SetActive(true);
    if (!vocabulary::ScreenState::Current().guiding) MoveToEndLine();
}

void GameCustomer::SetTargetSnack(int lv) {
    snack_Leval = lv;
    if (auto sprites = SpriteConfig::Instance(); sprites && sr_snack) {
        sprites->SetElementSprite(lv, sr_snack.TryGet(), {});
    }
}

void GameCustomer::MoveToEndLine() {
    // Each guide end calls this, so walking_ keeps a second one from starting the walk again.
    if (walking_ || leaving_ || !factory) return;
    walking_ = true;
    auto basic = GameConfig::BasicConfic();
    const float duration = basic ? basic->LinkGameDuration() : 30.0f;
    engine::Ref<GameCustomer> self(this);
    // Without SetSpeedBased the whole way takes the configured time whatever its length, 30 s if
    // there is no config. Arriving before any result sends the customer out with no mark shown.
    MoveToIndex(ActorFactory::kCheckoutWaypoint, duration).OnComplete([self] {
        if (self) self->MoveOut();
    });
}

void GameCustomer::OnGuideEnd(vocabulary::GuideStep) {
    // Waits out whichever lesson held it at the door (the link game's own, in practice).
    if (!vocabulary::ScreenState::Current().guiding) MoveToEndLine();
}

void GameCustomer::SetResult(bool isWin) {
    if (gameWin) gameWin->SetActive(isWin);
    if (gameLose) gameLose->SetActive(!isWin);
    if (engine::SceneObject* mark = isWin ? gameWin.TryGet() : gameLose.TryGet()) {
        // The punch belongs to the mark and not to the actor, so MoveOut, which ends the actor's
        // own tweens, leaves it running.
        engine::Tweens::PunchScale(mark->Transform(), glm::vec3(0.4f, 0.4f, 0.0f), 0.5f, 4)
            .SetOwner(*mark);
    }
    if (engine::SceneObject* bubble = Bubble()) bubble->SetActive(false);
    MoveOut();
}

void GameCustomer::MoveOut() {
    // Both SetResult and the end of the timed walk come here, and the first one wins. A missing
    // factory or customer means that the actor has been despawned.
    if (leaving_ || !factory || !customer) return;
    leaving_ = true;
    engine::Ref<GameCustomer> self(this);
    const int last = static_cast<int>(factory->posTrans.size()) - 1;
    if (customer->nextIndex > last) {
        DoAction([this] { DestoryActor(); }, 0.1f);
        return;
    }
    // The floor on the speed lets a customer with speed 0 still reach the exit and be returned.
    MoveToIndex(last, std::max(customer->moveSpeed, 0.01f) * factory->unitPixels)
        .SetSpeedBased()
        .OnComplete([self] {
            if (self) self->DestoryActor();
        });
}

glm::vec3 GameCustomer::BasketPosition() const {
    ActorModel* m = model.TryGet();
    if (m && m->blasket) return m->blasket->Object().Transform().Position();
    return Transform().Position();
}

void GameCustomer::OnFrame() {
    Actor::OnFrame();
    // Must follow the base call, which has just set the plain global speed on the same sequence.
    if (step_.IsActive()) step_.SetTimeScale(GlobalSpeed() * kStepSpeed);
}

void GameCustomer::OnDespawn() {
    walking_ = false;
    leaving_ = false;
    Actor::OnDespawn();
}

engine::SceneObject* GameCustomer::Bubble() const {
    return sr_snack ? sr_snack->Object().Parent() : nullptr;
}

// Unlike AddActor, this leaves the actor out of the actors list, so the caller must keep the
// pointer. Returns nullptr when the prefab or its component is missing.
GameCustomer* ActorFactory::AddGameCustomer(int lv) {
    engine::SceneObject* made = Spawn("Prefabs/Scene/Actors/GameCustomer", &ActorRoot());
    auto* actor = made ? made->GetComponent<GameCustomer>() : nullptr;
    if (!actor) return nullptr;
    made->SetActive(true);
    actor->SetData(CreatCustomer(), this);
    actor->SetTargetSnack(lv);
    return actor;
}

void ActorFactory::Describe(engine::Type<ActorFactory>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("posTrans", &ActorFactory::posTrans);
    type.Field("spwnPos", &ActorFactory::spwnPos);
    type.Field("actorParent", &ActorFactory::actorParent, engine::Optional);
    type.Field("unitPixels", &ActorFactory::unitPixels, engine::Optional);
    type.Listen(vocabulary::GameEvent::OnAddCustomer, &ActorFactory::AddActor);
}

// Gives nullptr both before the shared state exists and after the factory is gone.
ActorFactory* ActorFactory::Instance() {
    auto* shared = engine::Runtime::Current().FindService<Shared>();
    return shared ? shared->factory.TryGet() : nullptr;
}

void ActorFactory::OnCreate() {
    GameBehaviour::OnCreate();
    SharedState().factory = this;
    // The sum of all guest rates, which GetRandomGuest uses as the upper end of its draw; both
    // must count the same rows.
    maxRate = 0;
    if (auto guests = GetConfig<GameConfig::GuestVauleCfg>()) {
        for (const auto& row : guests->Rows()) maxRate += row->RefreshPro();
    }
}

void ActorFactory::OnDestroy() {
    // Clears the entry only if it is still this factory, so one created before this was destroyed
    // stays registered.
    if (SharedState().factory.TryGet() == this) SharedState().factory = {};
    GameBehaviour::OnDestroy();
}

// A bad index or an unset point gives the factory's own position, so a path can still be built.
// This includes -1, the last index of an empty list.
glm::vec3 ActorFactory::Waypoint(int index) const {
    if (index < 0 || index >= static_cast<int>(posTrans.size()) || !posTrans[index]) {
        return Transform().Position();
    }
    return posTrans[index]->Transform().Position();
}

CustomerActor* ActorFactory::AddActor() {
    auto customer = CreatCustomer();
    engine::SceneObject* made = Spawn("Prefabs/Scene/Actors/Customer", &ActorRoot());
    auto* actor = made ? made->GetComponent<CustomerActor>() : nullptr;
    if (!actor) return nullptr;
    made->SetActive(true);
    // Listed before SetData, so the actor can already be found and erased by whatever SetData
    // starts.
    actors.emplace_back(actor);
    actor->SetData(customer, this);
    return actor;
}

std::shared_ptr<shop::Customer> ActorFactory::CreatCustomer() {
    auto customer = std::make_shared<shop::Customer>();
    InitCustomer(*customer);
    return customer;
}

// With no baskets configured the id is 0. If no guest is drawn, actorId and moveSpeed keep the
// values that Customer starts with.
void ActorFactory::InitCustomer(shop::Customer& customer) {
    customer.SetPos(spwnPos ? spwnPos->Transform().Position() : Transform().Position());
    auto& rng = engine::Runtime::Current().Rng();
    auto sprites = SpriteConfig::Instance();
    const int baskets = sprites ? static_cast<int>(sprites->blaskets.size()) : 0;
    customer.blasketId = baskets > 0 ? rng.Range(0, baskets) : 0;
    if (auto guest = GetRandomGuest()) {
        customer.actorId = guest->id();
        customer.moveSpeed = rng.Range(guest->MinSpeed(), guest->MaxSpeed());
    }
}

std::shared_ptr<GameConfig::GuestVaule> ActorFactory::GetRandomGuest() {
    auto guests = GetConfig<GameConfig::GuestVauleCfg>();
    if (!guests) return nullptr;
    // A draw weighted by rate. With rates 50, 30 and 20, a draw of 65 passes the first row, leaves
    // 15 and picks the second. A row of rate 0 is never picked, and a draw that no row covers
    // gives nullptr.
    double r = engine::Runtime::Current().Rng().Range(0.0f, static_cast<float>(maxRate));
    for (const auto& row : guests->Rows()) {
        if (r < row->RefreshPro()) return row;
        r -= row->RefreshPro();
    }
    return nullptr;
}

void DoorAnimator::Describe(engine::Type<DoorAnimator>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("closeTime", &DoorAnimator::closeTime, engine::Optional);
    type.Field("door", &DoorAnimator::door);
    type.Field("open", &DoorAnimator::open);
    type.Listen(vocabulary::GameEvent::OnAddCustomer, &DoorAnimator::AddActor);
}

void DoorAnimator::AddActor() {
    // A pending close means that the door is still open, so a further arrival only restarts the
    // wait and the sound isn't repeated.
    if (close_) {
        StopRoutine(close_);
    } else {
        AudioManager::PlayClip(AudioManager::Clip::开门, 0.5f);
    }
    door->SetActive(false);
    open->SetActive(true);
    close_ = DoAction(
        [this] {
            // Emptied here so that the next arrival counts as a new opening and plays the sound.
            close_ = {};
            door->SetActive(true);
            open->SetActive(false);
        },
        closeTime);
}

void FootOrder::Describe(engine::Type<FootOrder>&) {}

// Keeps children in order of falling y, so those lower down come later: heights 5, 3, 4 become 5,
// 4, 3. The check first avoids touching the scene on frames where nobody has passed anyone.
void FootOrder::OnLateFrame() {
    const auto feet = [](const engine::SceneObject* o) { return o->Transform().Position().y; };
    const auto& live = Object().Children();
    if (std::is_sorted(live.begin(), live.end(),
                       [&](auto* a, auto* b) { return feet(a) > feet(b); })) {
        return;
    }
    // An insertion sort: stable like std::stable_sort, but without its scratch buffer, and the
    // order is nearly right already (someone stepped past a neighbour).
    order_.assign(live.begin(), live.end());
    for (size_t i = 1; i < order_.size(); ++i) {
        engine::SceneObject* moving = order_[i];
        size_t at = i;
        // The strict comparison leaves children of equal height in their present order, so they
        // don't swap from frame to frame.
        for (; at > 0 && feet(moving) > feet(order_[at - 1]); --at) order_[at] = order_[at - 1];
        order_[at] = moving;
    }
    // Works from the copy because each call reorders the live list. Going upwards, the places
    // before i are already final.
    for (size_t i = 0; i < order_.size(); ++i) order_[i]->Transform().SetSiblingIndex(i);
}

}  // namespace ui
