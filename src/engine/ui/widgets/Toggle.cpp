/*
 * Switches a boolean on click, shows it through a graphic's alpha, and lets a group keep at most
 * one of its toggles on. A toggle is in its group's list only while enabled, and registered_ holds
 * the group it actually joined. Set asks that group whether switching off is allowed and tells it
 * when switching on. The group stores plain pointers, so each toggle must leave the list when
 * disabled.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/types/Fields.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Selectable>();
    type.Field("isOn", &Toggle::isOn, Optional);
    type.Field("group", &Toggle::group, Optional);
    type.Field("graphic", &Toggle::graphic, Optional);
    type.Field("onValueChanged", &Toggle::onValueChanged, Optional);
    type.Method("SetIsOn", &Toggle::SetIsOn);
}

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff, Optional);
    type.Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

void Toggle::OnCreate() {
    Selectable::OnCreate();
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group.TryGet()) {
        g->Register(*this);
        registered_ = g;
        // A toggle that arrives switched on turns the others off, without notifying their
        // listeners.
        if (isOn) g->NotifyToggleOn(*this, false);
    }
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (registered_) registered_->Unregister(*this);
    registered_ = nullptr;
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    // Leaves the group it joined, through registered_, before group is replaced; otherwise the old
    // list would keep a pointer to this toggle.
    if (registered_) registered_->Unregister(*this);
    registered_ = nullptr;
    group = newGroup;
    if (newGroup && IsActiveAndEnabled()) {
        newGroup->Register(*this);
        registered_ = newGroup;
        if (isOn) newGroup->NotifyToggleOn(*this);
    }
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn == on) return;
    // Null while the toggle is disabled, so the group's rules do not apply then.
    ToggleGroup* g = registered_;
    // The last toggle on in a group that must keep one stays on.
    if (!on && g && !g->AllowSwitchOff() && IsActiveAndEnabled()) {
        const bool anotherOn = std::any_of(g->toggles_.begin(), g->toggles_.end(),
                                           [this](Toggle* t) { return t != this && t->isOn; });
        if (!anotherOn) return;
    }
    // Stored before the group and listeners hear of it, so they see the new state. If B goes on
    // while A is on, A is switched off and notified first, then B notifies.
    isOn = on;
    if (on && g) g->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.TryGet()) g->SetAlpha(isOn ? 1.0f : 0.0f);
}

void ToggleGroup::Register(Toggle& toggle) {
    // Registering twice has no effect. List order matters, as FirstActiveToggle and
    // EnsureValidState take the earliest match.
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) {
        toggles_.push_back(&toggle);
    }
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(toggles_, &toggle); }

bool ToggleGroup::AnyTogglesOn() const { return FirstActiveToggle() != nullptr; }

Toggle* ToggleGroup::FirstActiveToggle() const {
    for (Toggle* t : toggles_) {
        if (t->isOn) return t;
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allow = allowSwitchOff;
    // Lifted for the loop, since Set would otherwise refuse to switch off the last toggle that is
    // on.
    allowSwitchOff = true;
    for (Toggle* t : std::vector<Toggle*>(toggles_)) t->Set(false, notify);
    allowSwitchOff = allow;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Walks a copy, because a listener may enable or disable toggles and so change the list during
    // the loop.
    for (Toggle* t : std::vector<Toggle*>(toggles_)) {
        if (t == &toggle || !t->isOn) continue;
        t->isOn = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::EnsureValidState() {
    // Acts only when one toggle must be on, none is, and there is at least one to choose; the
    // first registered is then switched on.
    if (allowSwitchOff || AnyTogglesOn() || toggles_.empty()) return;
    toggles_.front()->SetIsOn(true);
}

}  // namespace engine
