/*
 * Tells the engine's type registry the shop's enums, data types, components and modules under
 * fixed text names, and points the view context at the current shop. C++ cannot list its own types
 * or enumerators at run time, so they are spelled out by hand. The two functions do not call each
 * other: one fills the registry it is given, the other sets framework-wide defaults.
 */
#include "shop/Register.h"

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
#include "shop/guide/GuideModel.h"
#include "shop/model/Element.h"
#include "shop/model/GameModel.h"
#include "shop/model/StateModel.h"

#include "framework/behaviour/ViewContext.h"

#include "engine/types/TypeRegistry.h"

namespace shop {

// The text names are separate from the C++ names: renaming a class or enumerator leaves its string
// as it was, and changing a string alters the name the registry knows it by. A new type needs its
// own line here to be registered.
void RegisterTypes(engine::TypeRegistry& types) {
    using DayEvent = GameModel::Event;
    types.AddEnum<DayEvent>(
        "GameModel.Event", {{"OnDayStart", DayEvent::OnDayStart}, {"OnDayEnd", DayEvent::OnDayEnd}},
        true);
    // Each enumerator is paired with its text by hand, so one added to the enum stays unnamed in
    // the registry until its pair is added as well. The texts match the enumerators letter for
    // letter, "Runing" included.
    types.AddEnum<GameModel::DayState>("GameModel.DayState",
                                       {{"Start", GameModel::DayState::Start},
                                        {"Runing", GameModel::DayState::Runing},
                                        {"Ending", GameModel::DayState::Ending}});
    types.AddEnum<Element::State>("Element.State", {{"Selling", Element::State::Selling},
                                                    {"Idle", Element::State::Idle},
                                                    {"Boxing", Element::State::Boxing}});
    types.AddEnum<Element::SourceType>("Element.SourceType",
                                       {{"Normal", Element::SourceType::Normal},
                                        {"Buy", Element::SourceType::Buy},
                                        {"Reward", Element::SourceType::Reward}});

    types.Add<Element>("Element");
    types.Add<TableSlot>("TableSlot");
    types.Add<ShelfSlot>("ShelfSlot");
    types.Add<Shelf>("Shelf");
    types.Add<Customer>("Customer");
    types.Add<BuffData>("BuffData");
    types.Add<Goods>("Goods");
    types.Add<ShopLevelData>("ShopLevelData");
    types.Add<RewardData>("RewardData");
    types.Add<BoxRewardData>("BoxRewardData");
    types.Add<AvatarData>("AvatarData");
    types.Add<SkinPhotoData>("SkinPhotoData");
    types.Add<UnLockData>("UnLockData");

    types.Add<ShopComponent>("ShopComponent");
    types.Add<AvatarComponent>("AvatarComponent");
    types.Add<RewardComponent>("RewardComponent");
    types.Add<SigninComponent>("SigninComponent");
    types.Add<TechnologyComponent>("TechnologyComponent");
    types.Add<UnLockComponent>("UnLockComponent");
    types.Add<BuffComponent>("BuffComponent");
    types.Add<StoreComponent>("StoreComponent");
    types.Add<CompetitorComponent>("CompetitorComponent");
    types.Add<SkinPhotoComponent>("SkinPhotoComponent");
    types.Add<ShopRoom>("ShopRoom");
    types.Add<World>("World");

    // The module manager makes missing modules in this order and ticks them in it.
    types.Add<GameModel>("GameModel");
    // Its place matters: it is made and ticked after GameModel and before StateModel, so moving
    // the line changes which module sees the others' work first in a tick.
    types.Add<GuideModel>("GuideModel");
    types.Add<StateModel>("StateModel");
}

// Both settings hold a function, not a shop. CurrentShop is asked again on each call, so a view
// context set up here follows a change of shop without being installed again; storing its result
// instead would tie views to the shop that was current at installation.
void InstallViewContext() {
    // The default is filed under the type ShopRoom, while the current entity below has no type
    // key; both give the same shop.
    framework::ViewContext::SetDefault(typeid(ShopRoom), [] { return CurrentShop(); });
    framework::ViewContext::SetCurrentEntity([] { return CurrentShop(); });
}

}  // namespace shop
