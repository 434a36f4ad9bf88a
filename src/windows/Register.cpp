#include "windows/Register.h"

#include "windows/FreeUpgrade/FreeUpgradeViews.h"
#include "windows/Lottery/LotteryView.h"
#include "windows/ShopLevelUp/ShopLevelUpViews.h"
#include "windows/Store/StoreViews.h"
#include "windows/Technology/TechnologyViews.h"

#include "engine/types/TypeRegistry.h"

namespace windows {

void RegisterTypes(engine::TypeRegistry& types) {
    RegisterStoreTypes(types);
    RegisterTechnologyTypes(types);
    RegisterShopLevelUpTypes(types);
    RegisterLotteryTypes(types);
    RegisterFreeUpgradeTypes(types);
}

}  // namespace windows
