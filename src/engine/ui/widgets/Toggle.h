// An on/off control (a setting, a tab). In a group, turning one on turns the others off, and
// unless the group allows it the last one on cannot be switched off. The graphic (a check mark)
// shows while it is on.
#pragma once

#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/Signal.h"

#include <vector>

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* Group() const { return group.TryGet(); }
    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(PointerEvent& event) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Signal<bool> onValueChanged;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn = false;
    Ref<ToggleGroup> group;
    Ref<Graphic> graphic;
    ToggleGroup* registered_ = nullptr;
};

class ToggleGroup : public Component {
public:
    static void Describe(Type<ToggleGroup>& type);

    bool AllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff = allow; }
    bool AnyTogglesOn() const;
    Toggle* FirstActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);
    // Turns every toggle but this one off.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    // Without switch-off, turns the first toggle on when none is.
    void EnsureValidState();
    const std::vector<Toggle*>& Toggles() const { return toggles_; }

    void OnStart() override { EnsureValidState(); }

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);

    bool allowSwitchOff = false;
    std::vector<Toggle*> toggles_;
};

}  // namespace engine
