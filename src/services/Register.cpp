/*
 * Hands the type registry the names under which the services' enums and classes are known, enums
 * first and classes after. It holds no state of its own: everything goes into the registry passed
 * in.
 */
#include "services/Register.h"

#include "services/ad/ADButton.h"
#include "services/ad/ADInterface.h"
#include "services/ad/ADSetting.h"
#include "services/analysis/FireBaseSDKManager.h"
#include "services/core/SDKSetting.h"
#include "services/desktop/AdvertCard.h"
#include "services/notify/LocalNotify.h"
#include "services/platform/PlatformManager.h"
#include "services/sdk/SDKBase.h"
#include "services/share/ShareSDKManager.h"

#include "engine/types/TypeRegistry.h"

namespace services {

void RegisterTypes(engine::TypeRegistry& types) {
    // The names repeat the enumerators' spelling, and a new enumerator has to be added here by
    // hand. AdButtonState subscribes to this whole enum through ListenAll.
    types.AddEnum<ADInterface::Event>(
        "ADInterface.Event",
        {{"OnRewardOpen", ADInterface::Event::OnRewardOpen},
         {"OnRewardClose", ADInterface::Event::OnRewardClose},
         {"OnRewardVideoLoad", ADInterface::Event::OnRewardVideoLoad}},
        true);
    types.AddEnum<ADButton::ADType>("ADButton.ADType",
                                    {{"RewardVideo", ADButton::ADType::RewardVideo},
                                     {"InterstitialVideo", ADButton::ADType::InterstitialVideo}});
    // These are the state names used in the authored button list of ADBtnStateComponent, as in
    // "Guide:GuideBtn"; renaming one here without changing the authored text would leave that text
    // naming an unknown state.
    types.AddEnum<ADBtnStateComponent::BtnState>("ADBtnStateComponent.BtnState",
                                                 {{"Guide", ADBtnStateComponent::BtnState::Guide},
                                                  {"Ready", ADBtnStateComponent::BtnState::Ready},
                                                  {"NoAD", ADBtnStateComponent::BtnState::NoAD}});
    // The registered string keeps the spelling Evnet, matching the C++ type, so a lookup by name
    // has to use the same spelling.
    types.AddEnum<ShareSDKManager::Evnet>(
        "ShareSDKManager.Evnet",
        {{"OnShareResponse", ShareSDKManager::Evnet::OnShareResponse},
         {"OnAuthResponse", ShareSDKManager::Evnet::OnAuthResponse},
         {"OnUserInfoResponse", ShareSDKManager::Evnet::OnUserInfoResponse}},
        true);

    types.Add<SettingAsset>("SettingAsset");
    types.Add<SDKSetting>("SDKSetting");
    types.Add<ShareSetting>("ShareSetting");
    // ADFlute::Init loads an asset of this type under the name "ADFlute".
    types.Add<ADSetting>("ADSetting");

    // The fields, methods and event listeners of the advert button classes are declared in their
    // own Describe functions; this list supplies only the type names.
    types.Add<ADInterface>("ADInterface");
    types.Add<ADButton>("ADButton");
    types.Add<AdButtonState>("AdButtonState");
    types.Add<ADBtnStateComponent>("ADBtnStateComponent");
    types.Add<AdvertCard>("AdvertCard");
    types.Add<FireBaseSDKManager>("FireBaseSDKManager");
    types.Add<SDKBase>("SDKBase");
    types.Add<SDKAndroidBase>("SDKAndroidBase");
    types.Add<LocalNotify>("LocalNotify");
    types.Add<OpenUrlBtn>("OpenUrlBtn");
    types.Add<StoreReviewMgr>("StoreReviewMgr");
    types.Add<ShareSDKManager>("ShareSDKManager");
}

}  // namespace services
