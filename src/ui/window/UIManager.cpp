/*
 * Keeps one loaded instance per window type and a stack of the open ones, with the main window at
 * the bottom. A request enters at ShowView, which finds or loads the window; PushWindow settles
 * its place in the stack, and SetCurrentWin shows it, orders the layers and announces the change.
 * CloseView takes the reverse path and makes the new top of the stack current. The current window
 * is recorded in a runtime service, so the static queries need no manager at hand. OnFrame drains
 * the work that waits for the main screen.
 */
#include "ui/window/UIManager.h"

#include "ui/config/GuideConfig.h"
#include "ui/window/WindowParts.h"

#include "shop/Fronts.h"
#include "shop/components/RewardComponent.h"
#include "shop/components/SigninComponent.h"
#include "shop/model/StateModel.h"

#include "services/desktop/AdvertCard.h"

#include "framework/core/GameSetting.h"
#include "framework/queue/TaskQueueManager.h"

#include "vocabulary/ScreenState.h"

#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneLoader.h"
#include "engine/types/TypeRegistry.h"

#include <fmt/format.h>

#include <algorithm>

namespace ui {
namespace {

// The record behind the static queries of UIManager. OnCreate enters the manager, SetCurrentWin
// the window and its type, and OnDestroy clears it.
struct Current {
    engine::Ref<UIManager> manager;
    WindowType type = WindowType::None;
    engine::Ref<UIWindow> window;
};

Current& State() { return engine::Runtime::Current().Service<Current>(); }

// Neighbouring windows lie 100 apart, which leaves room between them for nested canvases, the top
// bar at +1 and the mask at -10. With a base of 0 the second window sits at 200 and its mask at
// 190, above the first window at 100.
constexpr int kOrderStep = 100;
constexpr int kMaskBelow = 10;

}  // namespace

void UIManager::Describe(engine::Type<UIManager>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("mask", &UIManager::mask, engine::Optional);
    type.Field("alertView", &UIManager::alertView, engine::Optional);
    type.Field("UIRoot", &UIManager::UIRoot);
    type.Field("GuideRoot", &UIManager::GuideRoot, engine::Optional);
    type.Inject(&UIManager::signinComponent);
    type.Inject(&UIManager::rewardComponent);
    type.Inject(&UIManager::stateModel);
    type.Method("Back", &UIManager::Back);
    type.Method("OnClickMask", &UIManager::OnClickMask);
}

UIManager* UIManager::Instance() {
    auto* current = engine::Runtime::Current().FindService<Current>();
    return current ? current->manager.TryGet() : nullptr;
}

WindowType UIManager::CurrentWindowType() {
    auto* current = engine::Runtime::Current().FindService<Current>();
    return current ? current->type : WindowType::None;
}

UIWindow* UIManager::CurrentWindow() {
    auto* current = engine::Runtime::Current().FindService<Current>();
    return current ? current->window.TryGet() : nullptr;
}

std::string UIManager::TypeName(WindowType type) {
    const auto* names = engine::Runtime::Current().Types().FindEnum<WindowType>();
    return names ? std::string(names->NameOf(static_cast<int64_t>(type))) : std::string();
}

std::string UIManager::GetUIPath(WindowType type) {
    const std::string name = TypeName(type);
    return fmt::format("Prefabs/UI/{0}/{1}View", name, name);
}

void UIManager::OnCreate() {
    GameBehaviour::OnCreate();
    // Set before the controllers are added, because a controller reaches the manager through
    // Instance() and would get null until then.
    State().manager = this;
    if (engine::SceneObject* dim = mask.TryGet()) {
        auto* button = dim->GetComponent<engine::Button>();
        if (!button) button = dim->AddComponent<engine::Button>();
        button->onClick.AddListener([this] { OnClickMask(); });
        dim->SetActive(false);
    }
    CreateControllers();
}

void UIManager::CreateControllers() {
    engine::TypeRegistry& types = engine::Runtime::Current().Types();
    const engine::TypeInfo* base = types.Find<UIController>();
    if (!base) return;
    for (const engine::TypeInfo* sub : types.SubTypesOf(*base)) {
        if (!sub->create) continue;
        if (auto* ctrl = dynamic_cast<UIController*>(Object().AddComponent(*sub))) {
            ctrls.emplace_back(ctrl);
        }
    }
}

void UIManager::OnStart() {
    GameBehaviour::OnStart();
    // Main goes first to form the bottom of the stack. The offline reward is asked for last, so it
    // lies over the sign-in window when both are due.
    ShowView(WindowType::Main, {});
    if (SigninDue()) ShowView(WindowType::Signin, {});
    if (rewardComponent && rewardComponent->OffLineReward.Value() > 0) {
        ShowView(WindowType::OffLineReward, {});
    }
    CreateGuide();
}

void UIManager::CreateGuide() {
    if (!framework::GameSetting::openGuide() || !GuideRoot) return;
    auto config = GuideConfig::Load();
    if (!config || config->guideView.empty()) return;
    engine::Runtime::Current().Loader().Instantiate(config->guideView, GuideRoot.TryGet());
}

bool UIManager::SigninDue() const {
    constexpr int kSigninFromLevel = 2;
    // The level must exceed the constant: level 2 is not enough, level 3 is. A missing component
    // or model counts as not due.
    return signinComponent && signinComponent->NeedSignin() && stateModel &&
           stateModel->Level.Value() > kSigninFromLevel;
}

void UIManager::OnDestroy() {
    Current& current = State();
    // Cleared only while the record still names this manager, so a manager that registered later
    // keeps its own.
    if (current.manager.TryGet() == this) current = Current{};
    vocabulary::ScreenState::Current().currentWindow = WindowType::None;
    GameBehaviour::OnDestroy();
}

// Queued actions run first, since they may open a window and the checks after them must see that.
// The sign-in window can cover the main screen too, so idleness is asked for again before the task
// queue runs.
void UIManager::OnFrame() {
    FireAction();
    const auto& input = engine::Runtime::Current().Service<engine::Input>();
    if (input.WasKeyPressed("Escape") || input.WasKeyPressed("AC Back")) OnBackKey();
    // The sign-in window comes back whenever the main screen is uncovered while it is due.
    if (SigninDue() && CurrentWindowType() == WindowType::Main) ShowView(WindowType::Signin, {});
    if (vocabulary::ScreenState::Current().MainIsIdle()) {
        framework::TaskQueueManager::Instance().Execute();
    }
}

void UIManager::FireAction() {
    const auto& screen = vocabulary::ScreenState::Current();
    // Idleness is tested before each action, so one that opens a window leaves the rest queued
    // until the main screen is idle again. The entry leaves the queue before it runs, which lets
    // an action add further ones.
    while (!mainUIActions.empty() && screen.MainIsIdle()) {
        auto action = std::move(mainUIActions.front());
        mainUIActions.pop_front();
        if (action) action();
    }
}

void UIManager::AddActionOnBackMainUI(std::function<void()> action) {
    mainUIActions.push_back(std::move(action));
}

UIWindow* UIManager::ShowView(WindowType type, std::any view_data) {
    UIWindow* window = nullptr;
    for (const auto& loaded : windows) {
        if (loaded && loaded->Type == type) {
            window = loaded.TryGet();
            break;
        }
    }
    if (!window) {
        // OnFrame asks for the sign-in window again and again while it is due, so a failed type is
        // turned away before another load.
        if (std::find(missing_.begin(), missing_.end(), type) != missing_.end()) return nullptr;
        engine::SceneObject* parent = UIRoot ? &UIRoot->Object() : &Object();
        engine::SceneObject* made =
            engine::Runtime::Current().Loader().Instantiate(GetUIPath(type), parent);
        if (!made) {
            missing_.push_back(type);
            return nullptr;
        }
        window = made->GetComponent<UIWindow>();
        if (!window) {
            LogError(fmt::format("the template {} carries no window", GetUIPath(type)));
            engine::Runtime::Current().World().Destroy(*made);
            missing_.push_back(type);
            return nullptr;
        }
        // Stays hidden until SetCurrentWin activates it; by then its type, view data and place in
        // the stack are set.
        made->SetActive(false);
        window->Type = type;
        windows.emplace_back(window);
    }
    window->ViewData = std::move(view_data);

    // A window that is already current is just refreshed: no OnShow, no open event, no tracking.
    // The unlock window skips this shortcut; once closed it is absent from the stack, so
    // PushWindow treats it as new and OnShow runs again.
    if (window == CurrentWindow() && type != WindowType::UnLockElement) {
        window->RefreshView();
        return window;
    }
    // The unlock window is pushed anew so that each new best snack gets its show.
    if (type == WindowType::UnLockElement) CloseView(window);
    PushWindow(window);
    Dispatch(vocabulary::UIEvent::OnOpenUI, {window});
    shop::Track("UI_Interview", {{"Type", window->Object().Name()}});
    return window;
}

void UIManager::PushWindow(UIWindow* window) {
    const bool isMain = window->Type == WindowType::Main;
    // Main enters only an empty stack; asking for it with other windows open neither closes nor
    // reorders them.
    if (!stack.empty() && isMain) return;
    if (stack.empty() && !isMain) ShowView(WindowType::Main, {});
    auto at = std::find_if(stack.begin(), stack.end(),
                           [window](const auto& open) { return open.TryGet() == window; });
    // An open window moves to the top without a second OnShow: with Main, Menu, Store open,
    // showing Menu gives Main, Store, Menu. One not in the stack is added with isInit true.
    if (at != stack.end()) {
        stack.erase(at);
        stack.emplace_back(window);
        SetCurrentWin(window, false);
    } else {
        stack.emplace_back(window);
        SetCurrentWin(window, true);
    }
}

void UIManager::SetCurrentWin(UIWindow* window, bool isInit) {
    if (window == CurrentWindow()) return;
    Log("Open View :" + window->Object().Name());
    // The record changes before OnShow and RefreshView, so code in those hooks already finds this
    // window current.
    Current& current = State();
    current.type = window->Type;
    current.window = window;
    vocabulary::ScreenState::Current().currentWindow = window->Type;
    if (std::find(seen_.begin(), seen_.end(), window->Type) == seen_.end()) {
        seen_.push_back(window->Type);
    }

    engine::SceneObject& obj = window->Object();
    obj.Transform().SetAsLastSibling();
    obj.SetActive(true);
    window->IsShowing = true;
    if (isInit) {
        obj.Transform().SetLocalPosition(glm::vec3(0.0f));
        obj.Transform().SetLocalScale(glm::vec3(1.0f));
        window->OnShow();
    }
    // Runs on opening and also when the window above closes, so an override must bear being
    // repeated.
    window->RefreshView();
    // An OnShow or RefreshView that opened another window has sorted for that one already.
    if (CurrentWindowType() == window->Type) {
        SortWindowLayer();
        engine::SceneObject* dim = mask.TryGet();
        if (dim && window->mask && window->Type != WindowType::Main) {
            dim->SetActive(true);
            if (auto* dimCanvas = dim->GetComponent<engine::Canvas>()) {
                dimCanvas->SetSortingOrder(window->sortingOrder - kMaskBelow);
            }
        } else if (dim) {
            dim->SetActive(false);
        }
    }
    Dispatch(vocabulary::UIEvent::OnCurrentUIChange, {window});
    // Back on the main window every reward still waiting is given, so that what a window granted
    // (a buff, a skin) is in place before the actions queued for this moment run.
    if (window->Type == WindowType::Main && rewardComponent) rewardComponent->ConfirmAllRewards();
}

// The place in the stack gives the order: with a base of 0, index 0 gets 100 and index 1 gets 200.
// A dead entry is skipped but keeps its slot.
void UIManager::SortWindowLayer() {
    const int base = UIRoot ? UIRoot->SortingOrder() : 0;
    for (size_t i = 0; i < stack.size(); ++i) {
        UIWindow* window = stack[i].TryGet();
        if (!window) continue;
        const int order = base + kOrderStep * static_cast<int>(i + 1);
        // Spares windows that have not moved the walk over their children. The canvas is tested
        // too, because SortLayer is what adds a missing one.
        if (window->sortingOrder == order && window->WindowCanvas()) continue;
        window->sortingOrder = order;
        window->SortLayer();
    }
}

void UIManager::CloseView(UIWindow* window) {
    if (!window || window->Type == WindowType::Main) return;
    auto at = std::find_if(stack.begin(), stack.end(),
                           [window](const auto& open) { return open.TryGet() == window; });
    if (at == stack.end()) return;
    window->OnClose();
    stack.erase(at);
    window->Object().SetActive(false);
    window->IsShowing = false;
    Dispatch(vocabulary::UIEvent::OnCloseUI, {window});
    // Asked after the event, so a listener that opened another window is not overruled. The
    // uncovered window is refreshed without OnShow; closing one further down leaves the top as it
    // is.
    if (window == CurrentWindow() && !stack.empty()) SetCurrentWin(stack.back().TryGet(), false);
}

void UIManager::CloseView(WindowType windowType) { CloseView(FindWindowInStack(windowType)); }

void UIManager::Back() { CloseView(CurrentWindow()); }

UIWindow* UIManager::FindWindowInStack(WindowType windowType) const {
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (*it && (*it)->Type == windowType) return it->TryGet();
    }
    return nullptr;
}

// Tries the layers from the outermost inwards and returns at the first that takes the key, so a
// press does not fall through to the window below.
void UIManager::OnBackKey() {
    // The lesson and the link game decide themselves when they end.
    const auto& screen = vocabulary::ScreenState::Current();
    if (screen.guiding || screen.linkGamePlaying) return;
    // A placeholder advert over everything is closed first, as its own close button would.
    services::AdvertCard* advert = nullptr;
    engine::Runtime::Current().World().ForEachObject([&advert](engine::SceneObject& object) {
        if (!advert && object.ActiveInHierarchy())
            advert = object.GetComponent<services::AdvertCard>();
    });
    if (advert) {
        advert->OnClickClose();
        return;
    }
    // An active alert box takes the key even when its no button is hidden, as AlertView::Show
    // leaves it when given no action for it; nothing happens then.
    if (AlertView* alert = alertView.TryGet(); alert && alert->Object().ActiveInHierarchy()) {
        engine::Button* no = alert->no_btn.TryGet();
        if (no && no->Object().ActiveInHierarchy()) no->Press();
        return;
    }
    UIWindow* window = CurrentWindow();
    if (!window || window->Type == WindowType::Main) return;
    engine::Button* close = window->close.TryGet();
    // Pressing the button runs its listeners. The fallback by default obeys close_onclick_mask, so
    // a window with that off and no visible close button stays open.
    if (close && close->Object().ActiveInHierarchy()) {
        close->Press();
    } else {
        OnClickMask();
    }
}

void UIManager::OnClickMask() {
    if (UIWindow* window = CurrentWindow()) window->OnClickMask();
}

void UIController::Describe(engine::Type<UIController>& type) {
    type.Base<framework::GameBehaviour>();
}

UIWindow* UIController::ShowWindow(WindowType type, std::any arg) {
    UIManager* manager = UIManager::Instance();
    return manager ? manager->ShowView(type, std::move(arg)) : nullptr;
}

}  // namespace ui
