// The switches of the platform services: the debug folder for settings assets, the SDK log, and
// the game's identity in the app store.
#pragma once

#include "services/core/SettingBase.h"

#include <string>

namespace services {

class SDKSetting : public SettingBase<SDKSetting> {
public:
    static void Describe(engine::Type<SDKSetting>& type);

    bool DebugMode = false;
    bool DebugLog = true;
    std::string PackageName;
    std::string StoreAppID;

    std::string AppMarketUrl() const { return "market://details?id=" + PackageName; }
};

// The texts of a shared picture.
class ShareSetting : public SettingBase<ShareSetting> {
public:
    static void Describe(engine::Type<ShareSetting>& type);

    std::string ShareUrl;
    std::string ShareTitle;
    std::string ShareDesc;
};

}  // namespace services
