// Customers on the shop floor. Each time the shop's customer timer fires, the door opens and a
// customer walks in from the door with a look, a basket and a speed drawn from the guest table,
// walks the fixed path past the six shelf places collecting every snack on display, pays at the
// checkout and walks out, back to the pool.
#pragma once

#include "framework/behaviour/GameBehaviour.h"

#include "shop/components/BuffComponent.h"
#include "shop/components/ShopComponent.h"
#include "vocabulary/Enums.h"

#include "engine/tween/TweenRunner.h"
#include "engine/types/Fields.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {

class ActorFactory;

// The look of one kind of customer: its body, basket and the mark of a filled basket.
class ActorModel : public engine::Component {
public:
    static void Describe(engine::Type<ActorModel>& type);
    engine::Ref<engine::SceneObject> body;
    engine::Ref<engine::Image> blasket;
    engine::Ref<engine::Image> stateSprite;
    engine::Ref<engine::SceneObject> TopPos;
};

class Actor : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<Actor>& type);

    // Written by the guide: 0 stands every customer still, 1 walks as usual.
    static float GlobalSpeed();
    static void SetGlobalSpeed(float speed);

    std::shared_ptr<shop::Customer> customer;
    ActorFactory* factory = nullptr;
    engine::Ref<ActorModel> model;
    engine::Ref<engine::SceneObject> actorRoot;
    engine::Ref<engine::SceneObject> topRoot;
    engine::Ref<engine::SceneObject> speedEffect;
    engine::Ref<engine::SceneObject> heartEffect;
    std::vector<std::function<void()>> onCheckOut;
    std::function<void()> onDespawn;

    shop::ShopComponent* shop = nullptr;
    shop::BuffComponent* buffComponent = nullptr;

    bool ListenEventOnlyActive() const override { return true; }
    virtual void SetData(std::shared_ptr<shop::Customer> value, ActorFactory* owner);
    virtual void OnPointChanged(int index);
    virtual void CheckOut();
    virtual void DestoryActor();
    void OnDespawn() override;
    void OnFrame() override;

    engine::TweenHandle MoveToIndex(int index, float speed);
    void Move(glm::vec3 delta);
    void TakeGoodsFromShelf(int pos);
    void UpdateBlasket();
    void UpdateEffect();

protected:
    engine::TweenHandle walk_;
    engine::Sequence step_;
    bool checkedOut_ = false;

private:
    void StartSteps();
};

class CustomerActor : public Actor {
public:
    static void Describe(engine::Type<CustomerActor>& type) { type.Base<Actor>(); }
    void SetData(std::shared_ptr<shop::Customer> value, ActorFactory* owner) override;
};

// The link game's customer: walks slowly toward the checkout over the whole game with a bubble
// showing the snack it waits for, so that reaching the checkout first loses the game. While the
// guide's link-game lesson shows it waits at the door. A result mark rides over it as it walks out.
class GameCustomer : public Actor {
public:
    // Its steps play at half speed: it is in no hurry.
    static constexpr float kStepSpeed = 0.5f;

    static void Describe(engine::Type<GameCustomer>& type);

    engine::Ref<engine::Image> sr_snack;
    engine::Ref<engine::SceneObject> gameWin;
    engine::Ref<engine::SceneObject> gameLose;
    int snack_Leval = 0;
    glm::vec3 endPos{0.0f};

    void SetData(std::shared_ptr<shop::Customer> value, ActorFactory* owner) override;
    void SetTargetSnack(int lv);
    // Walks to the checkout in the game's duration of engine time, whatever the game's time scale.
    void MoveToEndLine();
    void OnGuideEnd(vocabulary::GuideStep guideStep);
    void SetResult(bool isWin);
    // Walks on to the end of the path at its own speed and leaves.
    void MoveOut();
    // Where the won snack flies to.
    glm::vec3 BasketPosition() const;
    bool IsWalking() const { return walking_; }

    void OnFrame() override;
    void OnDespawn() override;

private:
    engine::SceneObject* Bubble() const;
    bool walking_ = false;
    bool leaving_ = false;
};

class ActorFactory : public framework::GameBehaviour {
public:
    static constexpr int kCheckoutWaypoint = 7;
    static void Describe(engine::Type<ActorFactory>& type);
    static ActorFactory* Instance();

    std::vector<engine::Ref<engine::SceneObject>> posTrans;
    engine::Ref<engine::SceneObject> spwnPos;
    engine::Ref<engine::SceneObject> actorParent;
    // Design pixels for one unit of the guest table's speeds.
    float unitPixels = 100.0f;
    std::vector<engine::Ref<Actor>> actors;
    const std::vector<int> posID{-1, 0, 1, 2, -1, 3, 4, 5, -1};
    double maxRate = 0;

    void OnCreate() override;
    void OnDestroy() override;
    CustomerActor* AddActor();
    // The link game's customer, waiting for a snack of level lv; it is not one of actors.
    GameCustomer* AddGameCustomer(int lv);
    std::shared_ptr<shop::Customer> CreatCustomer();
    void InitCustomer(shop::Customer& customer);
    std::shared_ptr<GameConfig::GuestVaule> GetRandomGuest();
    const std::vector<engine::Ref<Actor>>& Actors() const { return actors; }
    glm::vec3 Waypoint(int index) const;
    engine::SceneObject& ActorRoot() { return actorParent ? *actorParent : Object(); }
};

// The shop door: opens for each arriving customer and closes closeTime seconds after the last.
class DoorAnimator : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<DoorAnimator>& type);
    float closeTime = 1.0f;
    engine::Ref<engine::SceneObject> door;
    engine::Ref<engine::SceneObject> open;
    bool ListenEventOnlyActive() const override { return true; }
    void AddActor();

private:
    engine::RoutineHandle close_;
};

// Draws its children in order of their feet: lower on the screen is drawn later.
class FootOrder : public engine::Component {
public:
    static void Describe(engine::Type<FootOrder>& type);
    void OnLateFrame() override;

private:
    std::vector<engine::SceneObject*> order_;  // the children being sorted, kept for its room
};

}  // namespace ui
