// Hands a saved picture to the sharing SDK for the social network, keeps the caller's callback
// under the request id the SDK returns and passes on the answer that ends that request (success,
// failure or cancel); the progress reports before it reach only the log and the event bus.
#pragma once

#include "services/share/ShareSdk.h"

#include "engine/scene/Component.h"
#include "engine/types/Type.h"

#include <functional>
#include <map>

namespace services {

class ShareSDKManager : public engine::Component {
public:
    enum class Evnet { OnShareResponse = 0, OnAuthResponse = 1, OnUserInfoResponse = 2 };
    using Callback = std::function<void(ShareSdk::ResponseState)>;

    static void Describe(engine::Type<ShareSDKManager>& type);
    // The latest created live one, or nullptr.
    static ShareSDKManager* Instance();

    bool IsClientValid(int platform);
    // Shares the picture file at imagePath. With no app to share to, the toast
    // "Facebook is not installed!" shows and callBack never runs.
    void ShareImage(const std::string& title, const std::string& conent,
                    const std::string& imagePath, Callback callBack);

    void ShareResultHandler(int reqID, ShareSdk::ResponseState state, int platform,
                            const ShareSdk::Result& result);
    void AuthResultHandler(int reqID, ShareSdk::ResponseState state, int platform,
                           const ShareSdk::Result& result);
    void GetUserInfoResultHandler(int reqID, ShareSdk::ResponseState state, int platform,
                                  const ShareSdk::Result& result);

    void OnCreate() override;

private:
    std::map<int, Callback> callBackDic;
};

}  // namespace services
