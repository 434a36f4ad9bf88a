// Sends the player out of the game: to the app store page of a package, to the game's page on
// the social network (in its app when installed, else the browser), and to any address from a UI
// element. Store pages go through an Android view intent; every address reaches the system's
// handler as one value.
#pragma once

#include "framework/core/Singleton.h"

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"
#include "engine/types/Type.h"

#include <string>

namespace services {

class PlatformManager : public framework::Singleton<PlatformManager> {
public:
    static constexpr const char* SocialAppPackage = "com.facebook.katana";
    static constexpr const char* SocialPageId = "104729048295618";
    static constexpr const char* SocialPageUrl = "https://www.facebook.com/snackshopgame";

    void openAPPinMarket(const std::string& appid);
    // This application's own store page.
    void OpenAppMarket();
    void OpenFacebook();
    // Whether a package of exactly that name is installed.
    bool JudgeHaveApp(const std::string& pageName);
};

// Opens its address when tapped.
class OpenUrlBtn : public engine::Component, public engine::PointerClickHandler {
public:
    static void Describe(engine::Type<OpenUrlBtn>& type);
    void OnPointerClick(engine::PointerEvent& event) override;

    std::string url;
};

// The app-review entry point; its request does nothing.
class StoreReviewMgr : public engine::Component {
public:
    static void Describe(engine::Type<StoreReviewMgr>& type);
    // The live one, made (on an object of its own, kept across loads) when there is none.
    static StoreReviewMgr& Instance();
    void GoToCommnet() {}
};

}  // namespace services
