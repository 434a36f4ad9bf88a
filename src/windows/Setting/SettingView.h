// The settings window and its parts: the sound and music switches, the version, the feedback
// page, the mail link, the contact panel and the language list. The chosen language is kept in
// the preferences and put back by LanguageCtrl when the game starts.
#pragma once

#include "shop/model/StateModel.h"

#include "ui/window/UIManager.h"

#include "engine/input/Handlers.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"

#include <string>
#include <vector>

namespace windows {

class SettingView : public ui::View {
public:
    static void Describe(engine::Type<SettingView>& type);

    engine::Ref<engine::Toggle> sound;
    engine::Ref<engine::Toggle> music;
    engine::Ref<engine::Text> version;
    engine::Ref<engine::Button> feedback;
    std::string URL;
    engine::Ref<engine::SceneObject> contactPanel;
    shop::StateModel* stateModel = nullptr;

    void OnCreate() override;
    void OnEnable() override;
    void SetSound(bool on);
    void SetMusic(bool on);
    void FeedBack();
    void ShowContact(bool shown);
};

class SendMailBtn : public engine::Component, public engine::PointerClickHandler {
public:
    static void Describe(engine::Type<SendMailBtn>& type);

    std::string email;
    std::string subject;
    std::string body;

    void OnPointerClick(engine::PointerEvent& event) override;
    void SendEmail();
    // Form-style escaping of UTF-8 text, with spaces as "%20" rather than "+".
    static std::string MyEscapeURL(std::string_view text);
};

class FeedBackView : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<FeedBackView>& type);
    void OnEnable() override;
    void OnClickBtn(std::string type);
};

// A button of the language list: it names one of the localisation's languages.
class SetLanguageBtn : public engine::Component {
public:
    static void Describe(engine::Type<SetLanguageBtn>& type);
    std::string Language;
};

class LanguageView : public framework::GameBehaviour {
public:
    static constexpr const char* kPreferenceKey = "Language";

    static void Describe(engine::Type<LanguageView>& type);

    engine::Ref<engine::SceneObject> select_img;
    engine::Ref<engine::SceneObject> root;
    std::vector<SetLanguageBtn*> items;

    void OnCreate() override;
    void OnEnable() override;
    void Select(const std::string& language);
    // Switches every label to the language and remembers it; false for one no table has.
    static bool ApplyLanguage(const std::string& language);

private:
    void PlaceMark(const std::string& language);
};

// Puts back the language the player chose, as the game scene starts.
class LanguageCtrl : public ui::UIController {
public:
    static void Describe(engine::Type<LanguageCtrl>& type) { type.Base<ui::UIController>(); }
    void OnCreate() override;
};

}  // namespace windows
