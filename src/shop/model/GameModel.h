// The shop's saved module: the world with its one shop room, and the game-day clock. Everything in
// the shop that depends on elapsed time runs from this module's tick, on the game's scaled time,
// and stands still while the time scale is 0 or the day is ending.
#pragma once

#include "framework/model/Entity.h"
#include "framework/model/Module.h"
#include "framework/property/Property.h"

#include <memory>

namespace shop {

// The shop room: an entity made of the shop's components, added in a fixed order.
class ShopRoom : public framework::Entity {
public:
    static void Describe(engine::Type<ShopRoom>& type) { type.Base<framework::Entity>(); }
    void InitComponents() override;
};

class World : public framework::SerializableObject {
public:
    static void Describe(engine::Type<World>& type);

    void Init();
    void Update(float deltaTime);
    std::shared_ptr<ShopRoom> CurShop() const;

    framework::CollectionProperty<std::shared_ptr<ShopRoom>> shops;
    int currentShopIndex = 0;
};

class GameModel : public framework::Module {
public:
    enum class DayState { Start = 0, Runing = 1, Ending = 2 };
    enum class Event { OnDayStart = 0, OnDayEnd = 1 };
    static constexpr int kFirstDaySeconds = 120;

    static void Describe(engine::Type<GameModel>& type);

    void Init() override;
    void Update(float deltaTime) override;
    // Starts the next day after the daily paper; false unless the day is ending.
    bool NextDay();

    int secondPreDay() const;
    float DayTimeRemaining() const { return static_cast<float>(secondPreDay()) - Time; }
    float DayPrecent() const { return DayTimeRemaining() / static_cast<float>(secondPreDay()); }

    framework::Property<int> Day{1};
    std::shared_ptr<World> world;
    float Time = 0;
    DayState dayState = DayState::Runing;
};

// The current shop room of the running game, or nullptr before the modules exist.
std::shared_ptr<ShopRoom> CurrentShop();

}  // namespace shop
