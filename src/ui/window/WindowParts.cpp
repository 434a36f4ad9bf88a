/*
 * Holds the small parts around windows: openers, closers, the top bar, the alert box, identities
 * for finding objects and the grey look of closed tabs. The openers go through UIManager::ShowView
 * and then pick a tab page; the closers end in a window's Close or in the manager's Back. The top
 * bar follows the manager's OnCurrentUIChange event and places itself just above the window the
 * event names.
 */
#include "ui/window/WindowParts.h"

#include "ui/window/UIManager.h"

#include "shop/components/BuffComponent.h"
#include "shop/components/RewardComponent.h"
#include "shop/components/UnLockComponent.h"
#include "shop/model/StateModel.h"

#include "kit/ui/UIHelpers.h"

#include "framework/config/TextConfig.h"
#include "vocabulary/Events.h"

#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace engine {
bool FieldCodec<framework::Identity>::Parse(framework::Identity& value, std::string_view text,
                                            FieldContext& context) {
    // One part, as in closeBtn, is a local ID alone and sets the flag; three, as in
    // WindowType/Signin/closeBtn, give type, value and local ID. Another count is reported and
    // leaves value unchanged.
    const auto parts = detail::SplitFields(text, '/');
    if (parts.size() == 1) {
        value = framework::Identity{true, "", "", std::string(detail::Trim(parts[0]))};
        return true;
    }
    if (parts.size() != 3) {
        context.Fail("an identity is 'type/value/localID' or 'localID'");
        return false;
    }
    value = framework::Identity{false, std::string(detail::Trim(parts[0])),
                                std::string(detail::Trim(parts[1])),
                                std::string(detail::Trim(parts[2]))};
    return true;
}
}  // namespace engine

namespace ui {

void ViewIdentity::Describe(engine::Type<ViewIdentity>& type) {
    type.Field("identity", &ViewIdentity::Identity, engine::Optional);
}

void ViewIdentity::Register(engine::SceneObject& obj, const std::string& key) {
    framework::IdentityManager::Instance().ReigsterIdentity(key, &obj);
}

// Waits for the start because UIWindow::OnCreate adds the component first and fills in Identity
// afterwards.
void ViewIdentity::OnStart() { Register(Object(), Identity.ID()); }

void ViewIdentity::OnDestroy() {
    // Tested first so that tearing down does not reach for a manager that is already gone.
    // Identity must still be the one registered at the start, since the key is built from it
    // again.
    if (framework::IdentityManager::Exists()) {
        framework::IdentityManager::Instance().DereigsterIdentity(Identity.ID());
    }
}

void UICloseBtn::Describe(engine::Type<UICloseBtn>&) {}

void UICloseBtn::OnPointerClick(engine::PointerEvent&) {
    // Begins at the button's own object and stops at the nearest window, so that window's virtual
    // Close applies even when another is on top. Outside a window the current one is closed.
    for (engine::SceneObject* o = &Object(); o; o = o->Parent()) {
        if (auto* window = o->GetComponent<UIWindow>()) {
            window->Close();
            return;
        }
    }
    if (UIManager* manager = UIManager::Instance()) manager->Back();
}

void TopBarView::Describe(engine::Type<TopBarView>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("canvas", &TopBarView::canvas, engine::Optional);
    type.Field("root", &TopBarView::root, engine::Optional);
    type.Field("closeBtn", &TopBarView::closeBtn, engine::Optional);
    type.Listen(vocabulary::UIEvent::OnCurrentUIChange, &TopBarView::UpdateState, 2147483647);
    type.Method("Back", &TopBarView::Back);
}

void TopBarView::OnCreate() {
    GameBehaviour::OnCreate();
    if (engine::SceneObject* bar = root.TryGet()) bar->SetActive(false);
    if (engine::Button* button = closeBtn.TryGet()) button->onClick.AddListener([this] { Back(); });
}

bool TopBarView::UpdateState(UIWindow* window) {
    engine::Canvas* own = canvas.TryGet();
    if (!own || !window) return false;
    engine::SceneObject* bar = root.TryGet();
    if (window->isShowTopBar) {
        if (bar) bar->SetActive(true);
        // The manager sorts the stack before it sends the event, so a window at 200 puts the bar
        // at 201, still below the mask at 290 of a window opened over it.
        if (engine::Canvas* windowCanvas = window->WindowCanvas()) {
            own->SetOverrideSorting(true);
            own->SetSortingOrder(windowCanvas->SortingOrder() + 1);
        }
        // The key CloseBtn is registered anew at each change, for the bar's button here and for
        // the window's own button when the bar is hidden.
        if (engine::Button* button = closeBtn.TryGet()) {
            ViewIdentity::Register(button->Object(), "CloseBtn");
        }
    } else {
        if (bar) bar->SetActive(false);
        if (engine::Button* button = window->close.TryGet()) {
            ViewIdentity::Register(button->Object(), "CloseBtn");
        }
    }
    return false;
}

void TopBarView::Back() {
    if (UIManager* manager = UIManager::Instance()) manager->Back();
}

void AlertView::Describe(engine::Type<AlertView>& type) {
    type.Base<View>();
    type.Field("text", &AlertView::_text);
    type.Field("yes_btn", &AlertView::yes_btn);
    type.Field("no_btn", &AlertView::no_btn);
    type.Method("OnClick", &AlertView::OnClick);
}

void AlertView::OnCreate() {
    View::OnCreate();
    yes_btn->onClick.AddListener([this] { OnClick(true); });
    no_btn->onClick.AddListener([this] { OnClick(false); });
}

void AlertView::Show(std::string text, std::function<void()> yes, std::function<void()> no) {
    _text->SetText(std::move(text));
    _yes = std::move(yes);
    _no = std::move(no);
    const bool asks = static_cast<bool>(_no);
    // Without an action for no the box is a plain notice: that button is hidden and yes moves from
    // x 140 to 0.
    yes_btn->Transform().SetLocalPosition({asks ? 140.0f : 0.0f, -140.0f, 0.0f});
    no_btn->Object().SetActive(asks);
    Object().SetActive(true);
}

void AlertView::OnClick(bool value) {
    // Taken first: the action may show the box again with new actions.
    auto action = value ? std::move(_yes) : std::move(_no);
    // Both are dropped, so the action not chosen is released as well. Hiding comes before the
    // action, or a box shown again from inside it would vanish.
    _yes = nullptr;
    _no = nullptr;
    Object().SetActive(false);
    if (action) action();
}

void WindowOpenBtn::Describe(engine::Type<WindowOpenBtn>& type) {
    type.Base<View>();
    type.Field("type", &WindowOpenBtn::type);
    type.Field("arg", &WindowOpenBtn::arg, engine::Optional);
    type.Inject(&WindowOpenBtn::buffComponent);
    type.Inject(&WindowOpenBtn::lockComponent);
    type.Inject(&WindowOpenBtn::rewardComponent);
    type.Method("Open", &WindowOpenBtn::Open);
}

void WindowOpenBtn::OnCreate() {
    View::OnCreate();
    // The store's entry opens the store itself.
    if (type == WindowType::Store) return;
    auto* button = Object().GetComponent<engine::Button>();
    if (!button) button = Object().AddComponent<engine::Button>();
    button->onClick.AddListener([this] { Open(); });
}

// Answers whether the window may open and, if not, tells the player through a GameMessage. A
// missing reward component refuses the offline reward, whereas a missing lock component counts as
// nothing locked.
bool WindowOpenBtn::IsViewUnLock(WindowType windowType, const std::string& childName) {
    using vocabulary::MessageType;
    using vocabulary::UnlockType;
    const auto refuse = [this](MessageType message) {
        Dispatch(vocabulary::GameEvent::GameMessage, {message});
        return false;
    };
    const auto locked = [this](UnlockType feature) {
        return lockComponent && !lockComponent->IsUnlock(feature);
    };
    // The toast names the feature and what opens it, so a player knows what to aim for.
    const auto refuseLocked = [this](UnlockType feature) {
        auto info = lockComponent ? lockComponent->GetInfo(feature) : nullptr;
        if (!info || !info->Vo) {
            Dispatch(vocabulary::GameEvent::GameMessage, {MessageType::NeedUnLock});
            return false;
        }
        const std::string name = framework::TextConfig::TranslationOr(info->Vo->NameKey(), "");
        // Without a translation the pattern falls back to {0}, so a value of 5 is shown as a bare
        // 5.
        const std::string condition = framework::TextConfig::TranslationOr(
            fmt::format("MainScreen/UnlockCondition{}", static_cast<int>(info->Condition())),
            "{0}");
        std::string when;
        // The pattern is translated text known only at run time, so a bad placeholder in it throws
        // here; the raw text is then shown instead.
        try {
            when = fmt::format(fmt::runtime(condition), info->Value());
        } catch (const fmt::format_error&) {
            when = condition;
        }
        Dispatch(vocabulary::GameEvent::GameMessage, {MessageType::NeedUnLock, name, when});
        return false;
    };
    switch (windowType) {
        case WindowType::OffLineReward:
            if (rewardComponent && rewardComponent->OffLineReward.Value() != 0) return true;
            return refuse(MessageType::NoOffLineReward);
        case WindowType::Menu:
            // Only these two pages of the menu can be locked; with another child name or none the
            // menu opens freely.
            if ((childName == "LotteryView" && locked(UnlockType::Lottery)) ||
                (childName == "BoostsView" && locked(UnlockType::TimeMachine))) {
                return refuseLocked(childName == "LotteryView" ? UnlockType::Lottery
                                                               : UnlockType::TimeMachine);
            }
            return true;
        case WindowType::ShopLevelUp:
            return locked(UnlockType::ShopLevelUp) ? refuseLocked(UnlockType::ShopLevelUp) : true;
        default:
            return true;
    }
}

void WindowOpenBtn::Open() {
    if (!IsViewUnLock(type, arg)) return;
    if (type == WindowType::AutoMerge && buffComponent &&
        buffComponent->HasBuff(vocabulary::BuffType::AutoMerge)) {
        return;
    }
    UIManager* manager = UIManager::Instance();
    if (!manager) return;
    UIWindow* window = manager->ShowView(type, {});
    if (!window || arg.empty()) return;
    // The window is open by now; an unknown page name or a closed tab leaves its page as it was.
    if (auto* panel = dynamic_cast<UIPanel*>(window)) panel->SetChildPanel(arg);
}

void OpenUIComponten::Describe(engine::Type<OpenUIComponten>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("type", &OpenUIComponten::type);
    type.Field("child", &OpenUIComponten::child, engine::Optional);
    type.Inject(&OpenUIComponten::stateModel);
}

void OpenUIComponten::OnPointerClick(engine::PointerEvent&) {
    if (stateModel && stateModel->Vip.Value()) return;
    UIManager* manager = UIManager::Instance();
    UIWindow* window = manager ? manager->ShowView(type, {}) : nullptr;
    // Sent by name to the method UIPanel registers in Describe, the overload that takes a string,
    // so no cast to UIPanel is needed.
    if (window && !child.empty()) window->Object().SendMessage("SetChildPanel", {child});
}

void GreySpriteToggle::Describe(engine::Type<GreySpriteToggle>& type) {
    type.Field("image", &GreySpriteToggle::image, engine::Optional);
}

void GreySpriteToggle::OnCreate() {
    if (!image) image = Object().GetComponent<engine::Image>();
    // SetValue may have come first and already turned the image grey; the flag keeps the grey
    // material from being stored as the normal one.
    if (engine::Image* own = image.TryGet(); own && !remembered_) {
        normal_ = own->Material();
        remembered_ = true;
    }
}

void GreySpriteToggle::SetValue(bool grey) {
    value_ = grey;
    engine::Image* own = image.TryGet();
    if (!own) own = Object().GetComponent<engine::Image>();
    if (!own) return;
    if (!remembered_) {
        normal_ = own->Material();
        remembered_ = true;
    }
    kit::UIGrey::SetGreyMaterail(*own, grey, normal_);
}

void GreySpriteToggle::SetValue(engine::SceneObject& obj, bool grey) {
    // Objects without an image are left alone. The component stays on the object after its first
    // use, because it holds the normal material to return to.
    if (!obj.GetComponent<engine::Image>()) return;
    auto* toggle = obj.GetComponent<GreySpriteToggle>();
    if (!toggle) toggle = obj.AddComponent<GreySpriteToggle>();
    toggle->SetValue(grey);
}

}  // namespace ui
