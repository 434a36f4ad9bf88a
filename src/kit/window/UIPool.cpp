/*
 * Keeps a layer's windows in two lists, shown and closed, over a pool of their objects. Show puts
 * a window on top and covers the one below; Back takes the top off and uncovers the next; BackTo
 * and Unload build on Back. These changes end in CaculateSortOrder, which counts active windows
 * only, so activation has to be settled first.
 */
#include "kit/window/UIPool.h"

#include "kit/core/Templates.h"

#include "engine/Runtime.h"
#include "engine/types/Fields.h"

#include <algorithm>

namespace kit {
namespace {

void ResetLocal(engine::SceneObject& object) {
    engine::Transform& t = object.Transform();
    t.SetLocalPosition(glm::vec3(0.0f));
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(glm::vec3(1.0f));
}

// A template without a window class gets a plain UIBehaviour, so the lists can hold it.
UIBehaviour& WindowOf(engine::SceneObject& instance) {
    if (auto* window = instance.GetComponent<UIBehaviour>()) return *window;
    return *instance.AddComponent<UIBehaviour>();
}

}  // namespace

void UIPool::Describe(engine::Type<UIPool>& type) {
    type.Field("SortOrderOffset", &UIPool::sortOrderOffset, engine::Optional);
    type.Field("AllowOverlay", &UIPool::allowOverlay, engine::Optional);
}

void UIPool::OnCreate() {
    pool_ = kit::Pool(&Object(), -1, false, 5.0f);
    showList_.clear();
    hideList_.clear();
    // Whatever the layer held in the scene goes: the layer shows only what it opens.
    for (engine::SceneObject* child : Object().Children()) {
        engine::Runtime::Current().World().Destroy(*child);
    }
}

engine::Canvas* UIPool::ThisCanvas() {
    if (!thisCanvas_) {
        engine::Canvas* canvas = Object().GetComponent<engine::Canvas>();
        thisCanvas_ = canvas ? canvas : Object().AddComponent<engine::Canvas>();
    }
    return thisCanvas_.Get();
}

engine::SceneObject* UIPool::Load(std::string_view path) { return TemplateAt(path); }

// Entries whose window has been destroyed go too, whichever window was asked for.
void UIPool::Forget(std::vector<engine::Ref<UIBehaviour>>& list, UIBehaviour* ui) {
    std::erase_if(list, [ui](const auto& entry) { return !entry || entry.TryGet() == ui; });
}

UIBehaviour* UIPool::Preload(engine::SceneObject* prefab) {
    engine::SceneObject* instance = pool_.Spawn(prefab);
    UIBehaviour& window = WindowOf(*instance);
    ResetLocal(*instance);
    pool_.Despawn(instance);
    hideList_.emplace_back(&window);
    return &window;
}

UIBehaviour* UIPool::Show(engine::SceneObject* prefab) {
    engine::SceneObject* instance = pool_.Spawn(prefab);
    UIBehaviour& window = WindowOf(*instance);
    // The pool may hand back a closed window, which must not stay in both lists.
    Forget(hideList_, &window);
    showList_.emplace_back(&window);
    // Enable runs before templateObject, pool and previous are set for this showing; OnUISpawn,
    // sent later, finds the first two in place.
    window.Enable();
    window.templateObject = prefab;
    instance->SetName(prefab->Name());
    ResetLocal(*instance);
    window.pool = this;
    instance->SendMessage("OnUISpawn");
    current_ = &window;
    UIBehaviour* below = showList_.size() > 1 ? showList_[showList_.size() - 2].TryGet() : nullptr;
    if (below) window.previous = below;
    // The covered window stays in the shown list while inactive, which is how Back finds it again.
    // With overlay it stays active and gets neither Disable nor OnUIDespawn.
    if (!allowOverlay && below) {
        below->Object().SetActive(false);
        below->Disable();
        below->Object().SendMessage("OnUIDespawn");
    }
    CaculateSortOrder();
    return &window;
}

void UIPool::Back() {
    if (showList_.empty()) return;
    engine::Ref<UIBehaviour> top = showList_.back();
    showList_.pop_back();
    if (UIBehaviour* closing = top.TryGet()) {
        pool_.Despawn(&closing->Object());
        hideList_.push_back(top);
        closing->Object().SendMessage("OnUIDespawn");
    }
    UIBehaviour* next = showList_.empty() ? nullptr : showList_.back().TryGet();
    if (!allowOverlay && next) {
        next->Object().SetActive(true);
        next->Enable();
        next->Object().SendMessage("OnUISpawn");
    }
    current_ = next;
    CaculateSortOrder();
}

// Ends because each Back removes one entry. If ui is not shown, the layer ends up empty and the
// answer is false.
bool UIPool::BackTo(UIBehaviour* ui) {
    while (!showList_.empty() && showList_.back().TryGet() != ui) Back();
    return !showList_.empty() && showList_.back().TryGet() == ui;
}

void UIPool::Unload(UIBehaviour* ui) {
    if (!ui) return;
    const bool onTop = !showList_.empty() && showList_.back().TryGet() == ui;
    // Back moves the window to the closed list and uncovers the next one, so the entry is then
    // dropped from there before the object is destroyed.
    if (onTop) {
        Back();
        Forget(hideList_, ui);
    } else if (std::any_of(showList_.begin(), showList_.end(),
                           [ui](const auto& entry) { return entry.TryGet() == ui; })) {
        Forget(showList_, ui);
        CaculateSortOrder();
    } else {
        Forget(hideList_, ui);
    }
    engine::Runtime::Current().World().Destroy(ui->Object());
}

void UIPool::CaculateSortOrder() {
    engine::Canvas* layerCanvas = ThisCanvas();
    int k = 0;
    // With a layer order of 100 and an offset of 20, three active windows get 100, 120 and 140.
    // Inactive windows take no step, so without overlay the top window gets 100 itself.
    for (const auto& entry : showList_) {
        UIBehaviour* window = entry.TryGet();
        if (!window || !window->Object().ActiveSelf()) continue;
        if (engine::Canvas* canvas = window->canvas.TryGet()) {
            canvas->SetOverrideSorting(true);
            canvas->SetSortingLayer(layerCanvas->SortingLayer());
            canvas->SetSortingOrder(layerCanvas->SortingOrder() + sortOrderOffset * k);
        }
        window->Sort(true);
        ++k;
    }
}

}  // namespace kit
