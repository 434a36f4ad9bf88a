// A window that the window manager stacks (UIWindow), and a window with tab pages (UIPanel). A
// window is loaded once and only hidden when closed; the manager hands it its type, its view data
// and its sorting order, and the window sorts its nested canvases and effects above that order.
#pragma once

#include "ui/window/UIBehaviour.h"

#include "vocabulary/Enums.h"

#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace ui {

using vocabulary::WindowType;

class UIWindow : public View {
public:
    static void Describe(engine::Type<UIWindow>& type);

    engine::Ref<engine::Button> close;
    bool mask = false;
    bool close_onclick_mask = true;
    bool isShowTopBar = true;

    WindowType Type = WindowType::None;
    int sortingOrder = 0;
    std::function<void()> onClose;
    bool IsShowing = false;
    std::any ViewData;

    void OnCreate() override;

    virtual void OnShow() {}
    virtual void OnClose();
    virtual void RefreshView() {}
    virtual void Close();
    virtual void OnClickMask();

    // Puts the window's canvas at sortingOrder and its nested canvases and effects above it.
    void SortLayer();
    engine::Canvas* WindowCanvas() const;
};

class UIPanel : public UIWindow {
public:
    static void Describe(engine::Type<UIPanel>& type);

    engine::Ref<engine::SceneObject> panelRoot;
    engine::Ref<engine::SceneObject> toggleRoot;
    std::vector<engine::Ref<engine::Toggle>> toggles;
    std::vector<engine::Ref<engine::SceneObject>> panels;
    int CurrentChildIndex = -1;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    virtual bool IsChildOpen(int index) const {
        (void)index;
        return true;
    }
    virtual void UpdateToogleState();
    // On the first run only: unless a tab is already selected, selects the first open one.
    virtual void SetDefaultChild();

    void SetChildPanel(int id);
    void SetChildPanel(std::string name);
    engine::SceneObject* GetPanel(std::string_view name) const;
    int GetIndexByName(std::string_view name) const;

private:
    void OnToggle(engine::Toggle& toggle, bool on);
    void TrackPage(int index) const;
};

// Keeps a nested canvas at its designed offset above the window that holds it.
class CanvasOrderComponent : public engine::Component {
public:
    static void Describe(engine::Type<CanvasOrderComponent>& type);
    int localOrder = 1;
    void SetOrder(int order);
};

}  // namespace ui
