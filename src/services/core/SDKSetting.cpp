/*
 * Ties the attribute names of the settings files to the members they fill. ReadSetting refuses a
 * file with an attribute not described here, so a new member needs its line. An attribute left out
 * keeps the member's initial value, such as true for DebugLog.
 */
#include "services/core/SDKSetting.h"

#include "engine/types/Fields.h"

namespace services {

void SDKSetting::Describe(engine::Type<SDKSetting>& type) {
    type.Base<SettingAsset>();
    type.Field("DebugMode", &SDKSetting::DebugMode, engine::Optional);
    type.Field("DebugLog", &SDKSetting::DebugLog, engine::Optional);
    type.Field("PackageName", &SDKSetting::PackageName, engine::Optional);
    type.Field("StoreAppID", &SDKSetting::StoreAppID, engine::Optional);
}

void ShareSetting::Describe(engine::Type<ShareSetting>& type) {
    type.Base<SettingAsset>();
    type.Field("ShareUrl", &ShareSetting::ShareUrl, engine::Optional);
    type.Field("ShareTitle", &ShareSetting::ShareTitle, engine::Optional);
    type.Field("ShareDesc", &ShareSetting::ShareDesc, engine::Optional);
}

}  // namespace services
