// One layer of the kit's window stack: the shown windows, bottom to top, over a pool that keeps
// closed ones for reuse. Without overlay only the top window is active. Stacked windows draw at
// the layer canvas's order plus SortOrderOffset for each active window below them.
#pragma once

#include "kit/pool/Pool.h"
#include "kit/window/UIBehaviour.h"

#include <string_view>
#include <vector>

namespace kit {

class UIPool : public engine::Component {
public:
    static void Describe(engine::Type<UIPool>& type);

    int sortOrderOffset = 20;
    bool allowOverlay = false;

    engine::Canvas* ThisCanvas();
    UIBehaviour* Current() const { return current_.TryGet(); }
    int ShowCount() const { return static_cast<int>(showList_.size()); }
    const std::vector<engine::Ref<UIBehaviour>>& ShowList() const { return showList_; }
    const std::vector<engine::Ref<UIBehaviour>>& HideList() const { return hideList_; }
    kit::Pool& WindowPool() { return pool_; }

    // The template at a resources path, or nullptr.
    static engine::SceneObject* Load(std::string_view path);
    UIBehaviour* Preload(std::string_view path) { return Preload(Load(path)); }
    UIBehaviour* Preload(engine::SceneObject* prefab);
    UIBehaviour* Show(std::string_view path) { return Show(Load(path)); }
    UIBehaviour* Show(engine::SceneObject* prefab);
    // Closes the top window.
    void Back();
    // Closes windows until ui is on top; true when it is.
    bool BackTo(UIBehaviour* ui);
    // Destroys the window wherever it is.
    void Unload(UIBehaviour* ui);
    void CaculateSortOrder();

    void OnCreate() override;

private:
    void Forget(std::vector<engine::Ref<UIBehaviour>>& list, UIBehaviour* ui);

    engine::Ref<engine::Canvas> thisCanvas_;
    engine::Ref<UIBehaviour> current_;
    kit::Pool pool_;
    std::vector<engine::Ref<UIBehaviour>> showList_;
    std::vector<engine::Ref<UIBehaviour>> hideList_;
};

}  // namespace kit
