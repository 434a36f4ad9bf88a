/*
 * Builds the shop room and drives it through the day cycle. Init checks a loaded save, makes a
 * world if there is none and lets it create its first room. Rooms and clock advance only while the
 * day is Runing; when the time is up it turns to Ending and waits there until NextDay sets Start,
 * and the following tick turns that back to Runing.
 */
#include "shop/model/GameModel.h"

#include "framework/save/Archive.h"

#include "shop/Tables.h"
#include "shop/components/AvatarComponent.h"
#include "shop/components/BuffComponent.h"
#include "shop/components/CompetitorComponent.h"
#include "shop/components/RewardComponent.h"
#include "shop/components/ShopComponent.h"
#include "shop/components/SigninComponent.h"
#include "shop/components/SkinPhotoComponent.h"
#include "shop/components/StoreComponent.h"
#include "shop/components/TechnologyComponent.h"
#include "shop/components/UnLockComponent.h"
#include "shop/model/Invariants.h"

#include "framework/core/GameSetting.h"
#include "framework/model/ModuleManager.h"

namespace shop {

void ShopRoom::InitComponents() {
    // ShopComponent leads the list; UnLockComponent asks for it in its own Init and takes no snack
    // record subscription when it finds none.
    AddComponent<ShopComponent>();
    AddComponent<AvatarComponent>();
    AddComponent<RewardComponent>();
    AddComponent<SigninComponent>();
    AddComponent<TechnologyComponent>();
    AddComponent<UnLockComponent>();
    AddComponent<BuffComponent>();
    AddComponent<StoreComponent>();
    AddComponent<CompetitorComponent>();
    AddComponent<SkinPhotoComponent>();
}

void World::Describe(engine::Type<World>& type) {
    type.Base<framework::SerializableObject>();
    type.Serialize("shops", &World::shops);
}

void World::Init() {
    if (shops.Count() == 0) shops.Add(std::make_shared<ShopRoom>());
    for (const auto& shop : shops) shop->Init();
}

void World::Update(float deltaTime) {
    for (const auto& shop : shops) shop->Update(deltaTime);
}

std::shared_ptr<ShopRoom> World::CurShop() const {
    // An index outside the list gives nullptr, so callers have to expect that even when a world
    // exists.
    if (currentShopIndex < 0 || static_cast<size_t>(currentShopIndex) >= shops.Count()) {
        return nullptr;
    }
    return shops[static_cast<size_t>(currentShopIndex)];
}

void GameModel::Describe(engine::Type<GameModel>& type) {
    type.Base<framework::Module>();
    // Time and dayState are not registered, so a loaded game begins its saved day at second 0 and
    // Runing.
    type.Serialize("Day", &GameModel::Day);
    type.Serialize("world", &GameModel::world);
}

void GameModel::Init() {
    Module::Init();
    // A save that decodes but cannot be a shop is refused here, before any view reads it.
    if (isLoadData) Invariants::CheckSaved(*this);
    if (!world) world = std::make_shared<World>();
    world->Init();
}

int GameModel::secondPreDay() const {
    return Day == 1 ? kFirstDaySeconds : Tables::Basic().SecondPreDay();
}

void GameModel::Update(float deltaTime) {
    Module::Update(deltaTime);
    // The argument goes only to the base class; rooms and clock advance by GameSetting's delta.
    const float d = framework::GameSetting::DeltaTime();
    switch (dayState) {
        case DayState::Runing:
            if (world) world->Update(d);
            Time += d;
            // On day 1 a Time of 119.5 plus a step of 1 gives 120.5, which reaches 120 and ends
            // the day; the extra 0.5 is dropped. The rooms have already run for this tick.
            if (Time >= static_cast<float>(secondPreDay())) {
                dayState = DayState::Ending;
                Dispatch(Event::OnDayEnd);
                Time = 0;
                // Raised after the dispatch, so a listener that runs inside it still reads the
                // number of the day that ended.
                Day = Day + 1;
            }
            break;
        case DayState::Start:
            // This tick only switches the state; rooms and clock move again from the next one.
            dayState = DayState::Runing;
            Dispatch(Event::OnDayStart);
            break;
        case DayState::Ending:
            break;
    }
}

bool GameModel::NextDay() {
    // A second call finds Start instead of Ending and returns false, so one ending starts one day.
    if (dayState != DayState::Ending) return false;
    dayState = DayState::Start;
    return true;
}

std::shared_ptr<ShopRoom> CurrentShop() {
    if (!framework::ModuleManager::Exists()) return nullptr;
    for (const auto& module : framework::ModuleManager::Instance().Modules()) {
        if (auto model = std::dynamic_pointer_cast<GameModel>(module)) {
            return model->world ? model->world->CurShop() : nullptr;
        }
    }
    return nullptr;
}

}  // namespace shop
