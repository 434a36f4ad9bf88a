/*
 * Implements both SDK variants and the holder that creates the one in use. On the native path a
 * request goes out through the helper and returns without its outcome; the answer comes later as a
 * message to the matching On... method, where SDKResult picks the success or failure handler.
 * Those handlers update the login state and run the stored callbacks. The holder chains the start:
 * initialisation, update check, login, then the floating window and player profile.
 */
#include "services/sdk/SDKBase.h"

#include "services/core/Backends.h"
#include "services/core/SDKDebug.h"
#include "services/sdk/SDKResult.h"

#include "engine/Runtime.h"
#include "engine/types/Fields.h"

namespace services {

void SDKBase::Describe(engine::Type<SDKBase>& type) {
    // The Java side addresses these methods by name, so the strings must match its messages
    // exactly, including the capital L in "OnDownLoadProgress". The pointers are to virtual
    // methods, so an override in a derived class receives the message.
    type.Method("OnInit", &SDKBase::OnInit);
    type.Method("OnCheckUpdate", &SDKBase::OnCheckUpdate);
    type.Method("OnLogin", &SDKBase::OnLogin);
    type.Method("OnSwitchAccount", &SDKBase::OnSwitchAccount);
    type.Method("OnLogout", &SDKBase::OnLogout);
    type.Method("OnDownloadStart", &SDKBase::OnDownloadStart);
    type.Method("OnDownloadSuccess", &SDKBase::OnDownloadSuccess);
    type.Method("OnDownloadFail", &SDKBase::OnDownloadFail);
    type.Method("OnDownLoadProgress", &SDKBase::OnDownLoadProgress);
    type.Method("OnPushPlayerInfo", &SDKBase::OnPushPlayerInfo);
    type.Method("OnExitGame", &SDKBase::OnExitGame);
}

void SDKBase::Init(Callback onDone) {
    // Only stores the callback; OnInit runs it. A null one leaves the empty default in place, so
    // OnInited can be called without a check.
    if (onDone) OnInited = std::move(onDone);
}

void SDKBase::OnInit(std::string) {
    isInited_ = false;
    OnInited(false);
}

void SDKBase::Login(SDKLoginType type, const std::string& account, Callback onDone) {
    // Other login types do nothing here, and their callback is not run.
    if (type == SDKLoginType::Channel) Login(account, std::move(onDone));
}

void SDKBase::Logout() {
    isLogIn_ = false;
    userID_.clear();
}

void SDKBase::OnExitGame(std::string) { QuitApplication(); }

void SDKBase::QuitApplication() { Backends::Current().QuitApplication(); }

// ---- the native SDK ----

void SDKAndroidBase::Describe(engine::Type<SDKAndroidBase>& type) { type.Base<SDKBase>(); }

AndroidHelper& SDKAndroidBase::Helper() {
    // Built on first use, because constructing the helper already looks up the Java class. If that
    // throws, the pointer stays empty and the next request tries again.
    if (!_androidHelper) {
        _androidHelper =
            std::make_unique<AndroidHelper>(SDKGlobal::DefaultSDKPackageName, "getInstance");
    }
    return *_androidHelper;
}

void SDKAndroidBase::Init(Callback onDone) {
    // The callback is stored before the request goes out, so it is in place whenever the answer
    // comes.
    SDKBase::Init(std::move(onDone));
    SDKDebug::Log("init");
    Helper().Invoke("init");
}

void SDKAndroidBase::OnInit(std::string result) {
    SDKResult::OnResult(
        "OnInit", result,
        [this](const SDKResult&) {
            // Set before the callback runs, so code in it already sees IsInited() as true. A
            // failed initialisation ends the game instead of reporting false.
            isInited_ = true;
            OnInited(true);
        },
        [this](int32_t, const std::string&) { QuitApplication(); });
}

void SDKAndroidBase::CheckUpdate() {
    SDKDebug::Log("checkUpdate");
    Helper().Invoke("checkUpdate");
}

void SDKAndroidBase::OnCheckUpdate(std::string result) {
    SDKResult::OnResult("OnCheckUpdate", result, nullptr, nullptr);
}

void SDKAndroidBase::Login(SDKLoginType type, const std::string& account, Callback onDone) {
    // Channel login sends the account alone; the other types put their number first, so QQ sends
    // login(1, account).
    if (type == SDKLoginType::Channel) {
        Login(account, std::move(onDone));
        return;
    }
    Helper().Invoke("login", JavaArgs{static_cast<int>(type), account});
    if (onDone) OnLogined = std::move(onDone);
}

void SDKAndroidBase::Login(const std::string& account, Callback onDone) {
    SDKDebug::Log("Login " + account);
    Helper().Invoke("login", JavaArgs{account});
    if (onDone) OnLogined = std::move(onDone);
}

void SDKAndroidBase::OnLogin(std::string result) {
    SDKResult::OnResult(
        "OnLogin", result,
        [this](const SDKResult& answer) {
            const std::string playerID = answer.Get("playerID", "");
            // A successful answer without a playerID counts as a failed login, and the login state
            // stays as it was.
            if (playerID.empty()) {
                SDKDebug::Log("Login SDK Fail ! plsyrtID is null !");
                OnLogined(false);
                return;
            }
            isLogIn_ = true;
            userID_ = playerID;
            OnLogined(true);
        },
        [this](int32_t, const std::string&) { OnLogined(false); });
}

void SDKAndroidBase::SwitchAccount(const std::string& account) {
    SDKDebug::Log("SwitchAccount " + account);
    Helper().Invoke("login", JavaArgs{account});
}

void SDKAndroidBase::OnSwitchAccount(std::string result) {
    SDKResult::OnResult(
        "OnSwitchAccount", result,
        [this](const SDKResult&) {
            // Feeds a made-up success answer to OnLogout, which clears the login state without
            // sending a logout request to Java. The null callback in the following Login keeps the
            // earlier one, so it runs again for the new account.
            OnLogout(SDKResult::Success().ToString());
            Login("", nullptr);
        },
        nullptr);
}

void SDKAndroidBase::Logout() {
    SDKDebug::Log("Logout");
    // The login state is not touched here; IsLogIn() stays true until OnLogout receives a
    // successful answer.
    Helper().Invoke("logout");
}

void SDKAndroidBase::OnLogout(std::string result) {
    SDKResult::OnResult(
        "OnLogout", result,
        [this](const SDKResult&) {
            isLogIn_ = false;
            userID_.clear();
        },
        nullptr);
}

void SDKAndroidBase::ShowFloatWindow() {
    SDKDebug::Log("ShowFloatWindow ");
    Helper().Invoke("showFloatWindow");
}

void SDKAndroidBase::HideFloatWindow() {
    SDKDebug::Log("HideFloatWindow ");
    Helper().Invoke("hideFloatWindow");
}

void SDKAndroidBase::PushPlayerInfo(std::shared_ptr<SDKPlayerInfo> info) {
    SDKDebug::Log("PushPlayerInfo ");
    // Without a profile nothing is sent.
    if (info) Helper().Invoke("pushPlayerInfo", JavaArgs{info->ToJson()});
}

void SDKAndroidBase::OnPushPlayerInfo(std::string result) {
    SDKResult::OnResult("OnPushPlayerInfo", result, nullptr, nullptr);
}

void SDKAndroidBase::ExitGame() {
    SDKDebug::Log("Exit Game");
    Helper().Invoke("exitGame");
}

void SDKAndroidBase::OnExitGame(std::string result) {
    SDKResult::OnResult(
        "OnExitGame", result, [this](const SDKResult&) { QuitApplication(); }, nullptr);
}

bool SDKAndroidBase::IsSupport(const std::string& method) {
    return Helper().Invoke<bool>("isSupport", {method});
}

std::string SDKAndroidBase::GetDeviceID() {
    if (!userID_.empty()) return userID_;
    userID_ = Helper().Invoke<std::string>("getDeviceID");
    return userID_;
}

// Asks Java rather than returning userID_. The inherited GetLoginID uses this and GetChannelID, so
// channel 3 and user "abc" give "3_abc". A null Java answer is not read as empty text: JavaAs
// throws JavaError.
std::string SDKAndroidBase::GetUserID() { return Helper().Invoke<std::string>("getUserID"); }
int SDKAndroidBase::GetChannelID() { return Helper().Invoke<int>("getChannelID"); }
std::string SDKAndroidBase::GetChannelName() {
    return Helper().Invoke<std::string>("getChannelName");
}
int SDKAndroidBase::GetCityId() { return Helper().Invoke<int>("getCityId"); }
int SDKAndroidBase::GetProvinceId() { return Helper().Invoke<int>("getProvinceId"); }
int SDKAndroidBase::GetNetworkID() { return Helper().Invoke<int>("getNetworkID"); }
std::string SDKAndroidBase::GetVersionCode() {
    return Helper().Invoke<std::string>("getVersionCode");
}

// ---- the holder ----

namespace SDKManager {

namespace {
struct Holder {
    engine::Ref<SDKBase> instance;
};
}  // namespace

SDKBase& Instance() {
    auto& holder = engine::Runtime::Current().Service<Holder>();
    if (holder.instance) return *holder.instance;
    SDKDebug::Log("SDKManager Init");
    auto& world = engine::Runtime::Current().World();
    // The object's name is the address of the Java side's messages, so changing it would cut off
    // the answers.
    engine::SceneObject& object = world.CreateObject(SDKGlobal::ManagerObjectName);
    world.KeepAcrossLoads(object);
    SDKBase* sdk = object.AddComponent<SDKBase>();
    // Must come before Init: LoginCallBack calls Instance() again and has to find this component
    // rather than create a second one.
    holder.instance = sdk;
    SDKDebug::Log(std::string("Platform : Without SDK\t Channel \xEF\xBC\x9A") +
                  sdk->GetChannelName());
    // The result is ignored, so the update check and login follow a false one too. The captured
    // pointer is held by the component it points to.
    sdk->Init([sdk](bool) {
        sdk->CheckUpdate();
        if (!sdk->IsLogIn()) sdk->Login("", LoginCallBack);
    });
    return *sdk;
}

void LoginCallBack(bool result) {
    if (!result) return;
    SDKBase& sdk = Instance();
    sdk.ShowFloatWindow();
    sdk.PushPlayerInfo(SDKPlayerInfo::Get());
}

}  // namespace SDKManager

}  // namespace services
