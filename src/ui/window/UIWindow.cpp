/*
 * Lets a window close itself and place its drawing layers, and runs the tab pages of windows that
 * have them. Closing goes through UIManager, which calls OnClose back; the manager also calls
 * SortLayer, after setting sortingOrder. In a UIPanel the toggles drive the pages: taps and
 * SetChildPanel alike end in OnToggle, which shows or hides the page. CanvasOrderComponent keeps
 * the designed order of a nested canvas, so that sorting can be repeated.
 */
#include "ui/window/UIWindow.h"

#include "ui/audio/AudioManager.h"
#include "ui/config/EffectController.h"
#include "ui/window/UIManager.h"
#include "ui/window/WindowParts.h"

#include "shop/Fronts.h"

#include "engine/Runtime.h"
#include "engine/input/CanvasRaycaster.h"
#include "engine/scene/SceneObject.h"

namespace ui {

void UIWindow::Describe(engine::Type<UIWindow>& type) {
    type.Base<View>();
    type.Field("close", &UIWindow::close, engine::Optional);
    type.Field("mask", &UIWindow::mask, engine::Optional);
    type.Field("close_onclick_mask", &UIWindow::close_onclick_mask, engine::Optional);
    type.Field("isShowTopBar", &UIWindow::isShowTopBar, engine::Optional);
    type.Method("Close", &UIWindow::Close);
}

void UIWindow::OnCreate() {
    View::OnCreate();
    engine::Button* button = close.TryGet();
    if (!button) return;
    button->onClick.AddListener([this] { Close(); });
    auto* identity = button->Object().GetComponent<ViewIdentity>();
    if (!identity) identity = button->Object().AddComponent<ViewIdentity>();
    // The manager sets Type before a stored-inactive window first wakes, so the guide can find
    // this window's close button by its type.
    const auto* windowTypes = engine::Runtime::Current().Types().FindEnum<WindowType>();
    // For a type named Signin this equals the text WindowType/Signin/closeBtn as the identity
    // codec reads it. It has to be set before ViewIdentity::OnStart, which registers the button
    // under it.
    identity->Identity =
        Identity{false, "WindowType",
                 std::string(windowTypes ? windowTypes->NameOf(static_cast<int64_t>(Type)) : ""),
                 "closeBtn"};
}

void UIWindow::OnClose() {
    // The callback stays set after the call, so it runs at later closes too until it is replaced.
    if (onClose) onClose();
}

void UIWindow::Close() {
    if (UIManager* manager = UIManager::Instance()) manager->CloseView(this);
}

void UIWindow::OnClickMask() {
    if (close_onclick_mask) Close();
}

engine::Canvas* UIWindow::WindowCanvas() const { return Object().GetComponent<engine::Canvas>(); }

void UIWindow::SortLayer() {
    engine::SceneObject& self = Object();
    engine::Canvas* canvas = self.GetComponent<engine::Canvas>();
    if (!canvas) canvas = self.AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    if (UIManager* manager = UIManager::Instance()) {
        if (engine::Canvas* root = manager->UIRoot.TryGet()) {
            canvas->SetSortingLayer(root->SortingLayer());
        }
    }
    canvas->SetSortingOrder(sortingOrder);
    if (!self.GetComponent<engine::CanvasRaycaster>()) self.AddComponent<engine::CanvasRaycaster>();

    std::vector<engine::Canvas*> nested;
    self.GetComponentsInChildren(nested, true);
    for (engine::Canvas* inner : nested) {
        if (inner == canvas) continue;
        auto* order = inner->Object().GetComponent<CanvasOrderComponent>();
        // The template's order is recorded once, before it is overwritten. A nested canvas
        // designed at 5 gets 205 in a window at 200 and 305 after a move to 300; reading the order
        // afresh would add 300 to 205.
        if (!order) {
            order = inner->Object().AddComponent<CanvasOrderComponent>();
            order->localOrder = inner->SortingOrder();
            inner->SetOverrideSorting(true);
            inner->SetSortingLayer(canvas->SortingLayer());
        }
        order->SetOrder(sortingOrder);
    }
    std::vector<EffectController*> effects;
    self.GetComponentsInChildren(effects, true);
    for (EffectController* effect : effects) {
        effect->sortingLayer = canvas->SortingLayer();
        effect->SortOrder();
    }
}

void UIPanel::Describe(engine::Type<UIPanel>& type) {
    type.Base<UIWindow>();
    type.Field("panelRoot", &UIPanel::panelRoot);
    type.Field("toggleRoot", &UIPanel::toggleRoot);
    type.Method("SetChildPanel",
                static_cast<void (UIPanel::*)(std::string)>(&UIPanel::SetChildPanel));
}

void UIPanel::OnCreate() {
    UIWindow::OnCreate();
    CurrentChildIndex = -1;
    auto* group = Object().GetComponent<engine::ToggleGroup>();
    if (!group) group = Object().AddComponent<engine::ToggleGroup>();
    for (engine::SceneObject* page : panelRoot->Children()) {
        panels.emplace_back(page);
        page->SetActive(false);
    }
    for (engine::SceneObject* child : toggleRoot->Children()) {
        auto* toggle = child->GetComponent<engine::Toggle>();
        if (!toggle) {
            LogError("every tab of " + Object().Path() + " needs a toggle: " + child->Path());
            continue;
        }
        // Switched off before it joins the group and gets its listener, so building the panel runs
        // no OnToggle.
        toggle->SetIsOnWithoutNotify(false);
        toggle->SetGroup(group);
        toggles.emplace_back(toggle);
        toggle->onValueChanged.AddListener([this, toggle](bool on) { OnToggle(*toggle, on); });
    }
}

void UIPanel::OnEnable() {
    UIWindow::OnEnable();
    // What is open can change while the window is hidden, so the tabs are brought up to date at
    // each enabling.
    UpdateToogleState();
}

void UIPanel::OnStart() {
    UIWindow::OnStart();
    SetDefaultChild();
}

// An open page chosen before this runs, as WindowOpenBtn may do right after ShowView, is kept. If
// no tab is open, none is selected.
void UIPanel::SetDefaultChild() {
    // The toggle group may have switched its first tab on already, open or not.
    if (CurrentChildIndex != -1 && IsChildOpen(CurrentChildIndex)) return;
    for (int i = 0; i < static_cast<int>(toggles.size()); ++i) {
        if (IsChildOpen(i)) {
            SetChildPanel(i);
            return;
        }
    }
}

void UIPanel::OnToggle(engine::Toggle& toggle, bool on) {
    // The page is the toggle's place among toggleRoot's children, not its place in the list.
    const auto& siblings = toggleRoot->Children();
    const auto at = std::find(siblings.begin(), siblings.end(), &toggle.Object());
    const int index = static_cast<int>(at - siblings.begin());
    // A tab with no page of its own has nothing to show; it changes neither the index nor the
    // tracking.
    if (index >= static_cast<int>(panels.size())) return;
    // Both sides of a switch arrive here: the old toggle's off hides its page, the new one's on
    // shows the other. Only the latter goes on to set the index, track the visit and play the
    // sound.
    panels[index]->SetActive(on);
    if (!on) return;
    CurrentChildIndex = index;
    TrackPage(index);
    AudioManager::PlayClip(AudioManager::Clip::切页, 1);
}

void UIPanel::TrackPage(int index) const {
    shop::Track("UI_Interview", {{"Type", Object().Name() + ":" + panels[index]->Name()}});
}

// A closed tab cannot be pressed, and turns grey if it carries a GreySpriteToggle.
void UIPanel::UpdateToogleState() {
    for (int i = 0; i < static_cast<int>(toggles.size()); ++i) {
        engine::Toggle* toggle = toggles[i].TryGet();
        if (!toggle) continue;
        const bool open = IsChildOpen(i);
        toggle->SetInteractable(open);
        if (auto* grey = toggle->Object().GetComponent<GreySpriteToggle>()) grey->SetValue(!open);
    }
}

// Turns the toggle on rather than touching the page, so OnToggle does the switching. An id out of
// range, such as the -1 of an unknown name, or a closed tab leaves the present page.
void UIPanel::SetChildPanel(int id) {
    if (id < 0 || id >= static_cast<int>(toggles.size()) || !IsChildOpen(id)) return;
    engine::Toggle* toggle = toggles[id].TryGet();
    if (!toggle) return;
    // Asking again for the page that shows is still a visit.
    if (!toggle->IsOn()) {
        toggle->SetIsOn(true);
    } else if (id < static_cast<int>(panels.size())) {
        TrackPage(id);
    }
}

void UIPanel::SetChildPanel(std::string name) { SetChildPanel(GetIndexByName(name)); }

int UIPanel::GetIndexByName(std::string_view name) const {
    for (int i = 0; i < static_cast<int>(panels.size()); ++i) {
        if (panels[i] && panels[i]->Name() == name) return i;
    }
    return -1;
}

engine::SceneObject* UIPanel::GetPanel(std::string_view name) const {
    const int index = GetIndexByName(name);
    return index < 0 ? nullptr : panels[index].TryGet();
}

void CanvasOrderComponent::Describe(engine::Type<CanvasOrderComponent>& type) {
    type.Field("localOrder", &CanvasOrderComponent::localOrder, engine::Optional);
}

// Computed from localOrder each time, not from the canvas's present order: a window at 200 and a
// localOrder of 1 give 201.
void CanvasOrderComponent::SetOrder(int order) {
    if (auto* canvas = Object().GetComponent<engine::Canvas>()) {
        canvas->SetSortingOrder(order + localOrder);
    }
}

}  // namespace ui
