// The bridge to the maker's native platform SDK: initialisation, update check, login, logout and
// account switch, the floating window, the player's profile, leaving the game, and queries of
// channel and device. Requests go to one Java singleton; its answers come back as JSON texts,
// sent as messages to the hidden scene object "SDKManager". SDKBase is the variant without a
// native SDK, which answers every query with its defaults; SDKAndroidBase speaks the protocol.
#pragma once

#include "services/java/AndroidHelper.h"
#include "services/sdk/SDKInfo.h"

#include "engine/scene/Component.h"
#include "engine/types/Type.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace services {

namespace SDKGlobal {
inline constexpr const char* DefaultSDKPackageName = "com.Oxa.SDK.SDKManager";
inline constexpr const char* ManagerObjectName = "SDKManager";
inline constexpr const char* TitleName = "Snack Shop";
}  // namespace SDKGlobal

enum class SDKLoginType { Channel = 0, QQ = 1, WeChat = 2 };

class SDKBase : public engine::Component {
public:
    using Callback = std::function<void(bool)>;

    static void Describe(engine::Type<SDKBase>& type);

    bool IsInited() const { return isInited_; }
    bool IsLogIn() const { return isLogIn_; }
    bool IsSwitchAccount() const { return isSwitchAccount_; }
    // Empty while nobody is logged in.
    const std::string& UserID() const { return userID_; }

    virtual void Init(Callback onDone);
    virtual void OnInit(std::string result);
    virtual void CheckUpdate() {}
    virtual void OnCheckUpdate(std::string result) { (void)result; }
    virtual void Login(SDKLoginType type, const std::string& account, Callback onDone);
    virtual void Login(const std::string& account, Callback onDone) { (void)account, (void)onDone; }
    virtual void OnLogin(std::string result) { (void)result; }
    virtual void SwitchAccount(const std::string& account) { (void)account; }
    virtual void OnSwitchAccount(std::string result) { (void)result; }
    virtual void Logout();
    virtual void OnLogout(std::string result) { (void)result; }
    virtual void OnDownloadStart(std::string result) { (void)result; }
    virtual void OnDownloadSuccess(std::string result) { (void)result; }
    virtual void OnDownloadFail(std::string result) { (void)result; }
    virtual void OnDownLoadProgress(std::string result) { (void)result; }
    virtual void ShowFloatWindow() {}
    virtual void HideFloatWindow() {}
    virtual void PushPlayerInfo(std::shared_ptr<SDKPlayerInfo> info) { (void)info; }
    virtual void OnPushPlayerInfo(std::string result) { (void)result; }
    virtual void ExitGame() { OnExitGame({}); }
    virtual void OnExitGame(std::string result);
    virtual bool IsSupport(const std::string& method) { return (void)method, false; }
    virtual std::string GetDeviceID() { return {}; }
    virtual std::string GetUserID() { return userID_; }
    virtual std::string GetLoginID() { return std::to_string(GetChannelID()) + "_" + GetUserID(); }
    virtual int GetChannelID() { return 0; }
    virtual std::string GetChannelName() { return "Default"; }
    virtual int GetCityId() { return 999999; }
    virtual int GetProvinceId() { return 999998; }
    virtual int GetNetworkID() { return 0; }
    virtual std::string GetVersionCode() { return "1.0.0"; }
    virtual std::string GetTitleName() { return SDKGlobal::TitleName; }
    virtual bool IsNetworkConnected() { return true; }
    virtual int GetChannelType() { return 1; }

protected:
    // Ends the game (after a failed start or the player's exit).
    void QuitApplication();

    bool isInited_ = false;
    bool isLogIn_ = false;
    bool isSwitchAccount_ = false;
    std::string userID_;
    Callback OnInited = [](bool) {};
    Callback OnLogined = [](bool) {};
};

class SDKAndroidBase : public SDKBase {
public:
    static void Describe(engine::Type<SDKAndroidBase>& type);

    void Init(Callback onDone) override;
    void OnInit(std::string result) override;
    void CheckUpdate() override;
    void OnCheckUpdate(std::string result) override;
    void Login(SDKLoginType type, const std::string& account, Callback onDone) override;
    void Login(const std::string& account, Callback onDone) override;
    void OnLogin(std::string result) override;
    void SwitchAccount(const std::string& account) override;
    void OnSwitchAccount(std::string result) override;
    void Logout() override;
    void OnLogout(std::string result) override;
    void OnDownloadStart(std::string) override {}
    void OnDownloadSuccess(std::string) override {}
    void OnDownloadFail(std::string) override {}
    void OnDownLoadProgress(std::string) override {}
    void ShowFloatWindow() override;
    void HideFloatWindow() override;
    void PushPlayerInfo(std::shared_ptr<SDKPlayerInfo> info) override;
    void OnPushPlayerInfo(std::string result) override;
    void ExitGame() override;
    void OnExitGame(std::string result) override;
    bool IsSupport(const std::string& method) override;
    std::string GetDeviceID() override;
    std::string GetUserID() override;
    int GetChannelID() override;
    std::string GetChannelName() override;
    int GetCityId() override;
    int GetProvinceId() override;
    int GetNetworkID() override;
    std::string GetVersionCode() override;

private:
    AndroidHelper& Helper();
    std::unique_ptr<AndroidHelper> _androidHelper;
};

class SDKEditorBase : public SDKBase {};
class SDKWindowsBase : public SDKBase {};
class SDKiOSBase : public SDKBase {};

namespace SDKManager {
// The run's SDK component, made on first use (with the plain SDKBase) under the hidden object
// "SDKManager", which outlives scene loads.
SDKBase& Instance();
void LoginCallBack(bool result);
}  // namespace SDKManager

}  // namespace services
