// A caption that opens a list of options when tapped (a language, a sort order). The list is a
// clone of the template, a hidden child laid out as the open list should look, with one clone of
// the template's item per option; each item holds a toggle and a label. Tapping an item picks
// its option and closes the list; so does tapping anywhere outside it.
#pragma once

#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/Signal.h"

#include <string>
#include <vector>

namespace engine {

class Text;

class Dropdown : public Selectable, public PointerClickHandler {
public:
    static void Describe(Type<Dropdown>& type);

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    // The index of the chosen option; clamped into the options.
    int Value() const { return value; }
    void SetValue(int index) { Set(index, true); }
    void SetValueWithoutNotify(int index) { Set(index, false); }
    // Shows the chosen option in the caption (after options change).
    void RefreshShownValue();

    // The hidden object the list is cloned from; its first toggle is the row for each option.
    void SetTemplate(SceneObject* shape) { templateObject = shape; }
    void SetCaptionText(Text* caption);

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The open list, while it is shown.
    SceneObject* List() const { return list_.TryGet(); }

    void OnPointerClick(PointerEvent& event) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Signal<int> onValueChanged;

private:
    void Set(int index, bool notify);
    void Pick(int index);

    std::vector<std::string> options;
    int value = 0;
    Ref<SceneObject> templateObject;
    Ref<Text> captionText;
    // The item inside the template (it has a Toggle) and its label.
    Ref<SceneObject> item;
    Ref<Text> itemText;

    Ref<SceneObject> list_;
    Ref<SceneObject> blocker_;
};

}  // namespace engine
