/*
 * Turns a player's profile into JSON and builds such a profile from the live SDK component. Get
 * fills in the identity, channel and login time, and ToJson writes whatever the record holds at
 * that moment, so fields nobody set go out as 0 or an empty string.
 */
#include "services/sdk/SDKInfo.h"

#include "services/sdk/SDKBase.h"

#include "foundation/json/JToken.h"
#include "framework/core/TimeManager.h"

#include "engine/core/Log.h"

namespace services {

std::string SDKPlayerInfo::ToJson() const {
    auto json = std::make_shared<foundation::json::JObject>();
    json->Add("UserID", UserID);
    json->Add("UserName", UserName);
    json->Add("UserLevel", UserLevel);
    json->Add("VipLevel", VipLevel);
    json->Add("Coin", Coin);
    json->Add("Diamond", Diamond);
    json->Add("PartyName", PartyName);
    json->Add("ServerID", ServerID);
    json->Add("ServerName", ServerName);
    json->Add("UserCreateTime", UserCreateTime);
    json->Add("LastLoginTime", LastLoginTime);
    return json->ToString();
}

// A std::exception thrown by any call here is logged and becomes nullptr, so callers must test the
// result before using it.
std::shared_ptr<SDKPlayerInfo> SDKPlayerInfo::Get() {
    try {
        SDKBase& sdk = SDKManager::Instance();
        auto info = std::make_shared<SDKPlayerInfo>();
        info->UserID = sdk.UserID();
        info->UserLevel = 1;
        info->ServerID = std::to_string(sdk.GetChannelID());
        info->ServerName = sdk.GetChannelName();
        info->LastLoginTime = framework::TimeUtil::NowTimeStamp();
        return info;
    } catch (const std::exception& error) {
        engine::Log::Error("the player's profile for the SDK: {}", error.what());
        return nullptr;
    }
}

}  // namespace services
