// The game's window manager, on the UI root of the game scene. It opens windows by type, loading
// each template once from "Prefabs/UI/<Type>/<Type>View" and keeping it (a closed window is only
// hidden; a template that cannot be made is reported once and not tried again); it stacks open
// windows over the main window, gives each its sorting order, moves the dimming mask under the top
// window, announces every change with a UIEvent and runs the actions that wait for the main window.
#pragma once

#include "ui/window/UIWindow.h"

#include "vocabulary/Events.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace ui {
class AlertView;
class UIController;
}  // namespace ui

namespace shop {
class RewardComponent;
class SigninComponent;
class StateModel;
}  // namespace shop

namespace ui {

class UIManager : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<UIManager>& type);

    // The run's manager, or nullptr.
    static UIManager* Instance();
    static WindowType CurrentWindowType();
    static UIWindow* CurrentWindow();

    engine::Ref<engine::SceneObject> mask;
    engine::Ref<AlertView> alertView;
    engine::Ref<engine::Canvas> UIRoot;
    engine::Ref<engine::SceneObject> GuideRoot;
    shop::SigninComponent* signinComponent = nullptr;
    shop::RewardComponent* rewardComponent = nullptr;
    std::shared_ptr<shop::StateModel> stateModel;

    UIWindow* ShowView(WindowType type, std::any view_data = {});
    void CloseView(UIWindow* window);
    void CloseView(WindowType windowType);
    void Back();
    UIWindow* FindWindowInStack(WindowType windowType) const;
    void AddActionOnBackMainUI(std::function<void()> action);
    static std::string GetUIPath(WindowType type);
    static std::string TypeName(WindowType type);

    const std::vector<engine::Ref<UIWindow>>& Stack() const { return stack; }
    // Every type that has been current in this run, in the order first seen.
    const std::vector<WindowType>& WindowsSeen() const { return seen_; }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void OnClickMask();
    // The keyboard's Escape or a phone's back key: what the window's close button would do, or a
    // tap on the dim around it when it has none. Nothing on the main screen, in a lesson or in the
    // link game.
    void OnBackKey();

private:
    void PushWindow(UIWindow* window);
    void SetCurrentWin(UIWindow* window, bool isInit);
    void SortWindowLayer();
    void FireAction();
    void CreateControllers();
    // The guide's overlay, when the guide is on and configured.
    void CreateGuide();
    bool SigninDue() const;

    std::vector<engine::Ref<UIWindow>> stack;
    std::vector<engine::Ref<UIWindow>> windows;
    std::deque<std::function<void()>> mainUIActions;
    std::vector<engine::Ref<UIController>> ctrls;
    std::vector<WindowType> seen_;
    // Types whose template could not be made: reported once, not tried again every frame.
    std::vector<WindowType> missing_;
};

// Opens its window from its own event listeners. The manager adds one of every subclass to
// itself at start-up.
class UIController : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<UIController>& type);
    UIWindow* ShowWindow(WindowType type, std::any arg = {});
};

}  // namespace ui
