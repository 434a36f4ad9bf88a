// The small companions of windows: identities the guide and scripts find objects by, the close
// button, the shared top bar, the shared confirmation box, buttons that open a window, and the
// grey look of closed tabs.
#pragma once

#include "ui/window/UIWindow.h"

#include "framework/identity/IdentityManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace shop {
class BuffComponent;
class RewardComponent;
class StateModel;
class UnLockComponent;
}  // namespace shop

namespace ui {

using framework::Identity;

}  // namespace ui

namespace engine {
// Authored as "type/value/localID", or as "localID" alone for a global identity.
template <>
struct FieldCodec<framework::Identity> {
    static bool Parse(framework::Identity& value, std::string_view text, FieldContext& context);
    static void Copy(framework::Identity& to, const framework::Identity& from, CloneMap&) {
        to = from;
    }
};
}  // namespace engine

namespace ui {

// Registers its object under its identity from its first frame until it is destroyed.
class ViewIdentity : public engine::Component {
public:
    static void Describe(engine::Type<ViewIdentity>& type);

    framework::Identity Identity;

    void OnStart() override;
    void OnDestroy() override;
    // Registers obj under key with the identity manager now.
    static void Register(engine::SceneObject& obj, const std::string& key);
};

// Closes the window it sits in, or the current one when it sits in none.
class UICloseBtn : public engine::Component, public engine::PointerClickHandler {
public:
    static void Describe(engine::Type<UICloseBtn>& type);
    void OnPointerClick(engine::PointerEvent& event) override;
};

// The bar drawn over windows that want it, with the back button that closes the current window.
class TopBarView : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<TopBarView>& type);

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::SceneObject> root;
    engine::Ref<engine::Button> closeBtn;

    void OnCreate() override;
    bool UpdateState(UIWindow* window);
    void Back();
};

// The shared confirmation box: a message with Yes, and No when a No action is given.
class AlertView : public View {
public:
    static void Describe(engine::Type<AlertView>& type);

    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Button> yes_btn;
    engine::Ref<engine::Button> no_btn;
    std::function<void()> _yes;
    std::function<void()> _no;

    void OnCreate() override;
    void Show(std::string text, std::function<void()> yes, std::function<void()> no = {});
    void OnClick(bool value);
};

// A button that opens a window, and a tab page of it when arg names one. Unlock rules of the
// shop's windows are checked by IsViewUnLock.
class WindowOpenBtn : public View {
public:
    static void Describe(engine::Type<WindowOpenBtn>& type);

    WindowType type = WindowType::None;
    std::string arg;
    shop::BuffComponent* buffComponent = nullptr;
    shop::UnLockComponent* lockComponent = nullptr;
    shop::RewardComponent* rewardComponent = nullptr;

    void OnCreate() override;
    bool IsViewUnLock(WindowType windowType, const std::string& childName);
    void Open();
};

// Opens a window, and sends it "SetChildPanel" with a page name; nothing while the player has VIP.
class OpenUIComponten : public framework::GameBehaviour, public engine::PointerClickHandler {
public:
    static void Describe(engine::Type<OpenUIComponten>& type);
    WindowType type = WindowType::None;
    std::string child;
    std::shared_ptr<shop::StateModel> stateModel;
    void OnPointerClick(engine::PointerEvent& event) override;
};

// Paints an image grey (a closed tab) or as it was.
class GreySpriteToggle : public engine::Component {
public:
    static void Describe(engine::Type<GreySpriteToggle>& type);

    engine::Ref<engine::Image> image;

    void OnCreate() override;
    bool Value() const { return value_; }
    void SetValue(bool grey);
    static void SetValue(engine::SceneObject& obj, bool grey);

private:
    bool value_ = false;
    engine::Material normal_ = engine::Material::Normal;
    bool remembered_ = false;
};

}  // namespace ui
