/*
 * Keeps a chosen index into a list of texts and builds the open list from a template on demand.
 * Show puts a clear sheet and a clone of the template under the root canvas, then clones one row
 * per option; a row's toggle leads to Pick, which stores the index through Set and closes the list
 * with Hide. The list and the sheet exist only while open, and list_ is what tells whether it is.
 * Code that changes the options or the index must end in RefreshShownValue, or the caption keeps
 * the old text.
 */
#include "engine/ui/widgets/Dropdown.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/types/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Toggle.h"

#include <algorithm>

namespace engine {

namespace {

// The open list and the sheet behind it sort over everything else on the canvas.
constexpr int kBlockerOrder = 30000;
// Must stay above kBlockerOrder, or the sheet would lie over the rows and take their taps.
constexpr int kListOrder = 30001;

// Sibling indices from an ancestor down to an object, to find the same object in a clone.
std::vector<size_t> PathFrom(const SceneObject& ancestor, const SceneObject& object) {
    std::vector<size_t> path;
    // The walk goes upwards, so the indices come out deepest first and are reversed below. For an
    // object that is child 1 of the ancestor's child 0 it collects 1, 0 and returns 0, 1.
    for (const SceneObject* o = &object; o && o != &ancestor; o = o->Parent()) {
        path.push_back(o->Transform().SiblingIndex());
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// Walks a path from PathFrom down another tree of the same shape. An empty path gives the root
// itself; an index with no child behind it gives nullptr.
SceneObject* Follow(SceneObject& root, const std::vector<size_t>& path) {
    SceneObject* o = &root;
    for (size_t index : path) {
        if (index >= o->Children().size()) return nullptr;
        o = o->Children()[index];
    }
    return o;
}

// A clear sheet over the whole canvas under the open list: a tap on it closes the list.
class DropdownBlocker : public Component, public PointerClickHandler {
public:
    Ref<Dropdown> owner;
    void OnPointerClick(PointerEvent&) override {
        if (Dropdown* dropdown = owner.TryGet()) dropdown->Hide();
    }
};

void SortOnTop(SceneObject& object, int order) {
    // A cloned template may already carry a canvas, which is then reused.
    auto* canvas = object.GetComponent<Canvas>();
    if (!canvas) canvas = object.AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
}

}  // namespace

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Base<Selectable>();
    type.Field("options", &Dropdown::options, Optional);
    type.Field("value", &Dropdown::value, Optional);
    // The member has a longer name than the field because template is a reserved word in C++.
    type.Field("template", &Dropdown::templateObject, Optional);
    type.Field("captionText", &Dropdown::captionText, Optional);
    type.Field("item", &Dropdown::item, Optional);
    type.Field("itemText", &Dropdown::itemText, Optional);
    type.Field("onValueChanged", &Dropdown::onValueChanged, Optional);
}

void Dropdown::OnCreate() {
    Selectable::OnCreate();
    if (SceneObject* shape = templateObject.TryGet()) {
        shape->SetActive(false);
        // An authored item or label wins; the search only fills in what was left empty.
        if (!item) {
            if (auto* toggle = shape->GetComponentInChildren<Toggle>(true))
                item = &toggle->Object();
        }
        if (!itemText && item) itemText = item->GetComponentInChildren<Text>(true);
    }
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The open list hangs from the root canvas, not from this object, so it has to be removed
    // explicitly.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    // Brings the index back into the new range without telling listeners. Set returns early when
    // the index stays the same, yet the text at that index may differ, hence the refresh that
    // follows.
    Set(value, false);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    options.insert(options.end(), texts.begin(), texts.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value = 0;
    RefreshShownValue();
}

void Dropdown::Set(int index, bool notify) {
    // The size is cast to int before the subtraction, so an empty list gives -1 and then 0. With
    // three options, an index of 7 becomes 2.
    const int last = std::max(static_cast<int>(options.size()) - 1, 0);
    index = std::clamp(index, 0, last);
    if (index == value) return;
    value = index;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value);
}

void Dropdown::SetCaptionText(Text* caption) {
    captionText = caption;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    Text* caption = captionText.TryGet();
    if (!caption) return;
    // Value 0 with an empty list is a normal state and shows an empty caption.
    const bool any = value >= 0 && value < static_cast<int>(options.size());
    caption->SetText(any ? options[static_cast<size_t>(value)] : std::string());
}

void Dropdown::OnPointerClick(PointerEvent&) {
    if (!IsInteractable()) return;
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Show() {
    SceneObject* shape = templateObject.TryGet();
    SceneObject* prototype = item.TryGet();
    if (IsExpanded() || !shape || !prototype || !IsActiveAndEnabled()) return;
    const Canvas* canvas = shape->GetComponentInParent<Canvas>();
    if (!canvas) return;
    SceneObject& top = const_cast<Canvas&>(canvas->RootCanvas()).Object();
    Scene& scene = Object().OwnerScene();

    SceneObject& blocker = scene.CreateObject("Blocker", &top);
    blocker.Transform().SetIsRect(true);
    blocker.Transform().SetAnchorMin({0, 0});
    blocker.Transform().SetAnchorMax({1, 1});
    blocker.Transform().SetSizeDelta({0, 0});
    blocker.AddComponent<Image>()->SetColor(Color{0, 0, 0, 0});
    blocker.AddComponent<DropdownBlocker>()->owner = this;
    SortOnTop(blocker, kBlockerOrder);
    blocker_ = &blocker;

    // Both paths are taken from the template, before cloning; they then find the same objects in
    // the cloned list and in each row.
    const std::vector<size_t> itemPath = PathFrom(*shape, *prototype);
    const std::vector<size_t> labelPath =
        itemText ? PathFrom(*prototype, itemText->Object()) : std::vector<size_t>{};
    SceneObject* list = CloneObject(scene, *shape, shape->Parent());
    list->SetName("Dropdown List");
    list->Transform().SetParent(&top.Transform(), true);
    SortOnTop(*list, kListOrder);
    list_ = list;

    SceneObject* first = Follow(*list, itemPath);
    if (!first) return;
    // The cloned item serves only as the pattern for the rows and stays hidden. The rows are
    // cloned from it while inactive and are switched on once they are filled in.
    first->SetActive(false);
    const float step = first->Transform().Size().y;
    const glm::vec2 at = first->Transform().AnchoredPosition();
    for (size_t i = 0; i < options.size(); ++i) {
        SceneObject* row = CloneObject(scene, *first, first->Parent());
        row->SetName("Item " + std::to_string(i) + ": " + options[i]);
        // Each row sits one item height below the previous one: with the item at y -10 and a
        // height of 40, row 2 lands at -90.
        row->Transform().SetAnchoredPosition(at - glm::vec2(0.0f, step * static_cast<float>(i)));
        if (SceneObject* label = Follow(*row, labelPath)) {
            if (auto* text = label->GetComponent<Text>()) text->SetText(options[i]);
        }
        if (auto* toggle = row->GetComponent<Toggle>()) {
            // Set before the listener is added and without notifying, so marking the current
            // option does not count as a pick.
            toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value);
            const int index = static_cast<int>(i);
            // The toggle's new state is ignored on purpose: tapping the chosen row turns it off,
            // but still has to close the list. Set then sees the same index and raises no event.
            toggle->onValueChanged.AddListener([this, index](bool) { Pick(index); });
        }
        row->SetActive(true);
    }
    // The template is authored with one row; the list grows by the others.
    const glm::vec2 size = list->Transform().SizeDelta();
    // Four options with a step of 40 add 120. Raising the count to at least 1 keeps the unsigned
    // subtraction from wrapping when there are no options.
    const float extra = step * static_cast<float>(std::max<size_t>(options.size(), 1) - 1);
    list->Transform().SetSizeDelta({size.x, size.y + extra});
    list->SetActive(true);
}

// Also called when nothing is open, as from OnDisable; the empty references then skip both Destroy
// calls.
void Dropdown::Hide() {
    Scene& scene = Object().OwnerScene();
    if (SceneObject* list = list_.TryGet()) scene.Destroy(*list);
    if (SceneObject* blocker = blocker_.TryGet()) scene.Destroy(*blocker);
    list_ = nullptr;
    blocker_ = nullptr;
}

void Dropdown::Pick(int index) {
    Set(index, true);
    Hide();
}

}  // namespace engine
