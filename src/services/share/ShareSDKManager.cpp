/*
 * Connects the sharing SDK to the game. OnCreate makes this manager the current one and gives the
 * SDK three handlers; ShareImage starts a request and files its callback under the returned id,
 * and ShareResultHandler finds it again by that id. Share answers also go out on the event bus,
 * while authorization and user info answers end in the log.
 */
#include "services/share/ShareSDKManager.h"

#include "services/core/Backends.h"

#include "framework/events/EventManager.h"
#include "vocabulary/Events.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/types/Fields.h"

namespace services {

namespace {

// Kept as a service of the runtime. A later manager's OnCreate overwrites the reference, and the
// holder does not own the component.
struct Current {
    engine::Ref<ShareSDKManager> manager;
};

// An answer may come without a body; a null result reads as empty text here and as "{}" in Text,
// so the log lines need no test of their own.
std::string Member(const ShareSdk::Result& result, std::string_view key) {
    return result ? (*result)[key]->OptString() : std::string();
}
std::string Text(const ShareSdk::Result& result) { return result ? result->ToString() : "{}"; }

}  // namespace

// A value outside the enumerators falls through the switch and gives an empty name.
std::string_view NameOf(ShareSdk::ResponseState state) {
    switch (state) {
        case ShareSdk::ResponseState::Begin:
            return "Begin";
        case ShareSdk::ResponseState::Success:
            return "Success";
        case ShareSdk::ResponseState::Fail:
            return "Fail";
        case ShareSdk::ResponseState::Cancel:
            return "Cancel";
        case ShareSdk::ResponseState::BeginUPLoad:
            return "BeginUPLoad";
    }
    return "";
}

void ShareSDKManager::Describe(engine::Type<ShareSDKManager>&) {}

ShareSDKManager* ShareSDKManager::Instance() {
    auto* current = engine::Runtime::Current().FindService<Current>();
    // No holder exists until the first OnCreate, and a holder may outlast its manager, so both
    // cases are tested and callers must expect nullptr.
    return current ? current->manager.TryGet() : nullptr;
}

void ShareSDKManager::OnCreate() {
    engine::Runtime::Current().Service<Current>().manager = this;
    engine::Ref<ShareSDKManager> self(this);
    // Wraps a member function as an SDK handler. The SDK can keep the handler longer than the
    // component lives, so it captures a Ref and tests it on each call; an answer that arrives
    // after the manager has gone is dropped. A raw this would dangle there.
    auto bind = [self](auto method) {
        return [self, method](int reqID, ShareSdk::ResponseState state, int platform,
                              const ShareSdk::Result& result) {
            if (self) (self.Get()->*method)(reqID, state, platform, result);
        };
    };
    Backends::Current().Share().SetHandlers(bind(&ShareSDKManager::ShareResultHandler),
                                            bind(&ShareSDKManager::AuthResultHandler),
                                            bind(&ShareSDKManager::GetUserInfoResultHandler));
}

bool ShareSDKManager::IsClientValid(int platform) {
    return Backends::Current().Share().IsClientValid(platform);
}

void ShareSDKManager::ShareImage(const std::string& title, const std::string& conent,
                                 const std::string& imagePath, Callback callBack) {
    if (!IsClientValid(ShareSdk::FacebookPlatform)) {
        framework::EventManager::Instance().Dispatch(vocabulary::GameEvent::GameMessage,
                                                     {std::string("Facebook is not installed!")});
        return;
    }
    ShareSdk::ShareContent content{conent, imagePath, title, ShareSdk::ImageContent};
    const int reqID = Backends::Current().Share().Share(ShareSdk::FacebookPlatform, content);
    // The id is known only once Share returns, so the callback can be filed no earlier. This
    // relies on the SDK answering later: an answer delivered from inside Share would find no entry
    // and the callback would stay unused. An empty callback is not filed.
    if (callBack) callBackDic[reqID] = std::move(callBack);
}

void ShareSDKManager::ShareResultHandler(int reqID, ShareSdk::ResponseState state, int,
                                         const ShareSdk::Result& result) {
    // Begin and BeginUPLoad only say the share is under way: the request keeps its callback
    // until the answer that ends it, so a share that succeeds is always heard as one.
    const bool ends = state == ShareSdk::ResponseState::Success ||
                      state == ShareSdk::ResponseState::Fail ||
                      state == ShareSdk::ResponseState::Cancel;
    auto it = callBackDic.find(reqID);
    if (ends && it != callBackDic.end()) {
        // The callback is moved out and its entry erased before the call. The callback may start
        // another share, which changes the map, and a repeated final answer must not run it twice.
        // For request 7, Begin leaves the entry in place, Success removes it and calls back, and a
        // second Success finds nothing.
        Callback callback = std::move(it->second);
        callBackDic.erase(it);
        if (callback) callback(state);
    }
    switch (state) {
        case ShareSdk::ResponseState::Cancel:
            engine::Log::Info("share cancel !");
            break;
        case ShareSdk::ResponseState::Fail:
            engine::Log::Info("share fail! throwable stack = {}; error msg = {}",
                              Member(result, "stack"), Member(result, "msg"));
            break;
        case ShareSdk::ResponseState::Success:
            engine::Log::Info("share result :{}", Text(result));
            break;
        default:
            break;
    }
    // Sent for each report, progress included and whether or not a callback was filed, and after
    // the callback has run. Listeners get the request id and the state as a number: a success of
    // request 7 arrives as {7, 1}.
    framework::EventManager::Instance().Dispatch(Evnet::OnShareResponse,
                                                 {reqID, static_cast<int>(state)});
}

// Authorization has no filed callbacks, so the request id goes unused. Begin and BeginUPLoad match
// no branch and leave no trace.
void ShareSDKManager::AuthResultHandler(int, ShareSdk::ResponseState state, int,
                                        const ShareSdk::Result& result) {
    if (state == ShareSdk::ResponseState::Success) {
        engine::Log::Info("authorize success !");
    } else if (state == ShareSdk::ResponseState::Fail) {
        engine::Log::Info("authorize fail! throwable stack = {}; error msg = {}",
                          Member(result, "stack"), Member(result, "msg"));
    } else if (state == ShareSdk::ResponseState::Cancel) {
        engine::Log::Info("authorize cancel !");
    }
}

// Handled like an authorization answer, except that a success logs the whole body.
void ShareSDKManager::GetUserInfoResultHandler(int, ShareSdk::ResponseState state, int,
                                               const ShareSdk::Result& result) {
    if (state == ShareSdk::ResponseState::Success) {
        engine::Log::Info("get user info result :{}", Text(result));
    } else if (state == ShareSdk::ResponseState::Fail) {
        engine::Log::Info("get user info fail! throwable stack = {}; error msg = {}",
                          Member(result, "stack"), Member(result, "msg"));
    } else if (state == ShareSdk::ResponseState::Cancel) {
        engine::Log::Info("get user info cancel !");
    }
}

}  // namespace services
