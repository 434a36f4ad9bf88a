/*
 * Routes window requests to the right layer and keeps no stack of its own. Current, Back and
 * BackTo look at the dialogs first and the menus second, so an open dialog takes a back step
 * before the menu under it. Tips are reached only through LayerOf, which Preload uses to pick a
 * template's pool.
 */
#include "kit/window/UIController.h"

#include "engine/types/Fields.h"

namespace kit {

void UIController::Describe(engine::Type<UIController>& type) {
    type.Field("UICamera", &UIController::uiCamera, engine::Optional);
    type.Field("EventSystem", &UIController::eventSystem, engine::Optional);
    type.Field("Menu", &UIController::menu, engine::Optional);
    type.Field("Dialog", &UIController::dialog, engine::Optional);
    type.Field("Tip", &UIController::tip, engine::Optional);
    type.Field("DesignSize", &UIController::designSize, engine::Optional);
}

UIPool* UIController::LayerOf(UILayer layer) const {
    switch (layer) {
        case UILayer::Menu:
            return menu.TryGet();
        case UILayer::Dialog:
            return dialog.TryGet();
        case UILayer::Tip:
            return tip.TryGet();
    }
    return nullptr;
}

UIBehaviour* UIController::Current() const {
    if (UIPool* d = dialog.TryGet(); d && d->ShowCount() > 0) return d->Current();
    UIPool* m = menu.TryGet();
    return m ? m->Current() : nullptr;
}

void UIController::Back() {
    if (UIPool* d = dialog.TryGet(); d && d->ShowCount() > 0) {
        d->Back();
    } else if (UIPool* m = menu.TryGet(); m && m->ShowCount() > 0) {
        m->Back();
    }
}

// A window that is not among the dialogs costs the whole dialog stack, since the pool closes down
// to nothing while searching; the menus are then unwound the same way.
void UIController::BackTo(UIBehaviour* ui) {
    UIPool* d = dialog.TryGet();
    if (d && d->BackTo(ui)) return;
    if (UIPool* m = menu.TryGet()) m->BackTo(ui);
}

void UIController::Preload(std::string_view path) { Preload(UIPool::Load(path)); }

void UIController::Preload(engine::SceneObject* prefab) {
    if (!prefab) return;
    const UIBehaviour* window = prefab->GetComponent<UIBehaviour>();
    if (!window) return;
    if (UIPool* layer = LayerOf(window->layer)) layer->Preload(prefab);
}

}  // namespace kit
