/*
 * Runs the settings window and the small components around it. The sound and music switches mirror
 * two values in the state model: they are loaded from it on enable and written back when the
 * player flips them. A language choice goes through Select, which switches the texts, stores the
 * choice, moves the mark and reports it; LanguageCtrl reads the stored choice back on creation.
 * The remaining parts open links through the platform's URL handler or send tracking events.
 */
#include "windows/Setting/SettingView.h"

#include "shop/Fronts.h"

#include "services/core/Backends.h"
#include "services/platform/UrlHandler.h"

#include "framework/config/TextConfig.h"
#include "framework/save/PreferenceStore.h"

#include "vocabulary/Events.h"

#include "engine/Runtime.h"
#include "engine/types/Fields.h"

#include <fmt/format.h>

namespace windows {

void SettingView::Describe(engine::Type<SettingView>& type) {
    type.Base<ui::View>();
    type.Field("sound", &SettingView::sound);
    type.Field("music", &SettingView::music);
    type.Field("version", &SettingView::version);
    // The two optional fields, feedback and contactPanel, are tested before use. The others are
    // used without a test and have to be assigned.
    type.Field("feedback", &SettingView::feedback, engine::Optional);
    type.Field("URL", &SettingView::URL);
    type.Field("contactPanel", &SettingView::contactPanel, engine::Optional);
    type.Inject(&SettingView::stateModel);
    type.Method("FeedBack", &SettingView::FeedBack);
    type.Method("ShowContact", &SettingView::ShowContact);
}

void SettingView::OnCreate() {
    View::OnCreate();
    // Listeners are attached on creation and not in OnEnable, which would add another copy each
    // time the view is enabled.
    sound->onValueChanged.AddListener([this](bool on) { SetSound(on); });
    music->onValueChanged.AddListener([this](bool on) { SetMusic(on); });
    if (feedback) feedback->onClick.AddListener([this] { FeedBack(); });
}

void SettingView::OnEnable() {
    View::OnEnable();
    framework::TextConfig::Instance().SetVersionText(version.TryGet());
    // The contact panel starts hidden on each enable, even if it was left open before.
    ShowContact(false);
    if (!stateModel) return;
    // Set without notifying, because this only copies the model into the switches; a notification
    // would call SetSound and write the value straight back.
    sound->SetIsOnWithoutNotify(stateModel->clipState.Value());
    music->SetIsOnWithoutNotify(stateModel->bgmState.Value());
}

void SettingView::SetSound(bool on) {
    if (stateModel) stateModel->clipState = on;
}

void SettingView::SetMusic(bool on) {
    if (stateModel) stateModel->bgmState = on;
}

void SettingView::ShowContact(bool shown) {
    if (contactPanel) contactPanel->SetActive(shown);
}

void SettingView::FeedBack() { services::Backends::Current().Urls().Open(URL); }

void SendMailBtn::Describe(engine::Type<SendMailBtn>& type) {
    type.Field("email", &SendMailBtn::email);
    type.Field("subject", &SendMailBtn::subject, engine::Optional);
    type.Field("body", &SendMailBtn::body, engine::Optional);
    type.Method("SendEmail", &SendMailBtn::SendEmail);
}

void SendMailBtn::OnPointerClick(engine::PointerEvent&) { SendEmail(); }

void SendMailBtn::SendEmail() {
    // Subject and body are escaped so that characters such as "&" or "?" in them cannot be taken
    // for parts of the link. A subject of "Hi there" becomes "subject=Hi%20there".
    services::Backends::Current().Urls().Open(fmt::format("mailto:{}?subject={}&body={}", email,
                                                          MyEscapeURL(subject), MyEscapeURL(body)));
}

std::string SendMailBtn::MyEscapeURL(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // Where char is signed, bytes above 127 are negative; the cast keeps them in 0 to 255, so
        // each formats as two hex digits.
        const auto byte = static_cast<unsigned char>(c);
        // Explicit ASCII ranges keep the result independent of the locale.
        const bool kept = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                          (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' ||
                          byte == '.' || byte == '*';
        if (kept) {
            escaped += c;
        } else if (byte == ' ') {
            escaped += "%20";
        } else {
            // Works on bytes, not characters: "é" is the two UTF-8 bytes C3 and A9 and becomes
            // "%C3%A9". The zero padding matters for small values, so a line feed gives "%0A".
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

void FeedBackView::Describe(engine::Type<FeedBackView>& type) {
    type.Base<framework::GameBehaviour>();
    type.Method("OnClickBtn", &FeedBackView::OnClickBtn);
}

void FeedBackView::OnEnable() {
    GameBehaviour::OnEnable();
    // Sent on every enable, so reopening the page counts again.
    shop::Track("UI_Interview", {{"Type", "ContactUs"}});
}

void FeedBackView::OnClickBtn(std::string type) { shop::Track("ContactUs", {{"Type", type}}); }

void SetLanguageBtn::Describe(engine::Type<SetLanguageBtn>& type) {
    type.Field("Language", &SetLanguageBtn::Language);
}

void LanguageView::Describe(engine::Type<LanguageView>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("select_img", &LanguageView::select_img);
    type.Field("root", &LanguageView::root);
}

void LanguageView::OnCreate() {
    GameBehaviour::OnCreate();
    // The list is built from the children of root that carry a SetLanguageBtn; other children are
    // skipped. A child without a Button can still hold the mark but cannot be clicked.
    for (engine::SceneObject* child : root->Children()) {
        auto* item = child->GetComponent<SetLanguageBtn>();
        if (!item) continue;
        items.push_back(item);
        if (auto* button = child->GetComponent<engine::Button>()) {
            // The language is copied into the listener, so the click uses the value read at
            // creation even if the item's field changes later.
            const std::string language = item->Language;
            button->onClick.AddListener([this, language] { Select(language); });
        }
    }
}

void LanguageView::OnEnable() {
    GameBehaviour::OnEnable();
    // The mark is placed again on each enable, in case the language was changed elsewhere in the
    // meantime.
    PlaceMark(engine::Runtime::Current().Texts().Language());
}

void LanguageView::PlaceMark(const std::string& language) {
    for (SetLanguageBtn* item : items) {
        if (item->Language != language) continue;
        // Moves the one mark object under the chosen item and then zeroes its local position so it
        // sits at that item's origin. If no item has the language, the mark stays where it was.
        select_img->Transform().SetParent(&item->Object().Transform(), false);
        select_img->Transform().SetLocalPosition(glm::vec3(0.0f));
        return;
    }
}

void LanguageView::Select(const std::string& language) {
    // A refused language stops here, so the mark stays put and nothing is tracked.
    if (!ApplyLanguage(language)) return;
    PlaceMark(language);
    shop::Track("FunctionBtn", {{"Type", "Language"}, {"Data", language}});
}

bool LanguageView::ApplyLanguage(const std::string& language) {
    if (!engine::Runtime::Current().Texts().SetLanguage(language)) return false;
    // Stored only after the switch succeeded, so a refused language does not replace the saved
    // one.
    framework::PreferenceStore::Current().SetString(kPreferenceKey, language);
    return true;
}

void LanguageCtrl::OnCreate() {
    UIController::OnCreate();
    const std::string chosen =
        framework::PreferenceStore::Current().GetString(LanguageView::kPreferenceKey, "");
    // Calls SetLanguage directly and not ApplyLanguage, since the value just came from the
    // preferences and need not be stored again. With no saved choice, the current language is left
    // alone.
    if (!chosen.empty()) engine::Runtime::Current().Texts().SetLanguage(chosen);
}

}  // namespace windows
