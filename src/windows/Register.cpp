#include "windows/Register.h"

#include "windows/Aibum/AibumView.h"
#include "windows/AutoMerge/AutoMergeView.h"
#include "windows/Boosts/BoostsView.h"
#include "windows/Charm/CharmView.h"
#include "windows/DIY_Shop/DIY_ShopView.h"
#include "windows/FreeUpgrade/FreeUpgradeViews.h"
#include "windows/Lottery/LotteryView.h"
#include "windows/Mark/MarkView.h"
#include "windows/Menu/MenuView.h"
#include "windows/Setting/SettingView.h"
#include "windows/Share/ShareView.h"
#include "windows/ShopLevelUp/ShopLevelUpViews.h"
#include "windows/SkinPhoto/SkinPhotoView.h"
#include "windows/Store/StoreViews.h"
#include "windows/SuperShelf/SuperShelfView.h"
#include "windows/Technology/TechnologyViews.h"

#include "engine/types/TypeRegistry.h"

namespace windows {

void RegisterTypes(engine::TypeRegistry& types) {
    RegisterStoreTypes(types);
    RegisterTechnologyTypes(types);
    RegisterShopLevelUpTypes(types);
    RegisterLotteryTypes(types);
    RegisterFreeUpgradeTypes(types);
    types.AddEnum<ShareEvent>("ShareEvent", {{"OnShare", ShareEvent::OnShare}});

    types.Add<MenuView>("MenuView");
    types.Add<TabContent>("TabContent");
    types.Add<BoostsItemView>("BoostsItemView");
    types.Add<BoostsView>("BoostsView");
    types.Add<AibumItemView>("AibumItemView");
    types.Add<AibumView>("AibumView");
    types.Add<SkinPhotoView>("SkinPhotoView");
    types.Add<DIY_ShopItemView>("DIY_ShopItemView");
    types.Add<AvatarTaskView>("AvatarTaskView");
    types.Add<DIY_ShopView>("DIY_ShopView");
    types.Add<CharmView>("CharmView");
    types.Add<AutoMergeView>("AutoMergeView");
    types.Add<SuperShelfView>("SuperShelfView");
    types.Add<SuperShelfViewCtrl>("SuperShelfViewCtrl");
    types.Add<SettingView>("SettingView");
    types.Add<SendMailBtn>("SendMailBtn");
    types.Add<FeedBackView>("FeedBackView");
    types.Add<SetLanguageBtn>("SetLanguageBtn");
    types.Add<LanguageView>("LanguageView");
    types.Add<LanguageCtrl>("LanguageCtrl");
    types.Add<MarkView>("MarkView");
    types.Add<MarkViewCtrl>("MarkViewCtrl");
    types.Add<ShareView>("ShareView");
}

}  // namespace windows
