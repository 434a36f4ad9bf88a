// Records sent to the native SDK as JSON.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace services {

class SDKInfo {
public:
    virtual ~SDKInfo() = default;
    virtual std::string ToJson() const = 0;
    std::string ToString() const { return ToJson(); }
};

// The player's profile.
class SDKPlayerInfo : public SDKInfo {
public:
    std::string UserID;
    std::string UserName;
    int32_t UserLevel = 0;
    int32_t VipLevel = 0;
    int32_t Coin = 0;
    int32_t Diamond = 0;
    std::string PartyName;
    std::string ServerID;
    std::string ServerName;
    int64_t UserCreateTime = 0;
    int64_t LastLoginTime = 0;  // seconds since the epoch

    // The eleven fields in the order above, nothing else.
    std::string ToJson() const override;
    // A profile from the live SDK component; nullptr when it cannot be built.
    static std::shared_ptr<SDKPlayerInfo> Get();
};

}  // namespace services
