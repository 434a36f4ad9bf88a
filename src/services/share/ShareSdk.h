// The social sharing SDK as the game sees it: whether a platform's app is on the device, sharing
// a content to it (answered later, by request id, on the main thread), and the three handlers
// that receive its answers.
#pragma once

#include "foundation/json/JToken.h"

#include <functional>
#include <memory>
#include <string>

namespace services {

class ShareSdk {
public:
    enum class ResponseState { Begin = 0, Success = 1, Fail = 2, Cancel = 3, BeginUPLoad = 4 };
    static constexpr int FacebookPlatform = 10;
    static constexpr int ImageContent = 2;

    struct ShareContent {
        std::string text;
        std::string imagePath;
        std::string title;
        int contentType = ImageContent;
    };
    using Result = std::shared_ptr<foundation::json::JObject>;
    using Handler =
        std::function<void(int reqID, ResponseState state, int platform, const Result& result)>;

    virtual ~ShareSdk() = default;
    virtual void SetHandlers(Handler share, Handler authorize, Handler userInfo) = 0;
    virtual bool IsClientValid(int platform) = 0;
    // The request id of the answer to come.
    virtual int Share(int platform, const ShareContent& content) = 0;
};

std::string_view NameOf(ShareSdk::ResponseState state);

}  // namespace services
