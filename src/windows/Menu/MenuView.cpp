#include "windows/Menu/MenuView.h"

#include "vocabulary/Events.h"

#include "engine/Runtime.h"
#include "engine/scene/SceneLoader.h"

#include <fmt/format.h>

namespace windows {
namespace {

constexpr int kLotteryTab = 0;
constexpr int kBoostsTab = 1;

}  // namespace

void MenuView::Describe(engine::Type<MenuView>& type) {
    type.Base<ui::UIPanel>();
    type.Inject(&MenuView::stateModel);
    type.Inject(&MenuView::unLockComponent);
}

bool MenuView::IsChildOpen(int index) const {
    const auto unlocked = [this](vocabulary::UnlockType unlock) {
        return unLockComponent && unLockComponent->IsUnlock(unlock);
    };
    if (index == kLotteryTab) return unlocked(vocabulary::UnlockType::Lottery);
    if (index == kBoostsTab) return unlocked(vocabulary::UnlockType::TimeMachine);
    return true;
}

void TabContent::Describe(engine::Type<TabContent>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("path", &TabContent::path);
    type.Field("empty", &TabContent::empty, engine::Optional);
}

void TabContent::OnEnable() {
    GameBehaviour::OnEnable();
    if (!tried_) {
        tried_ = true;
        engine::Runtime& run = engine::Runtime::Current();
        // A page that cannot be found is reported; the empty state stands in for it.
        if (run.Resources().Resolve(path, {".xml"})) {
            content_ = run.Loader().Instantiate(path, &Object());
        } else {
            LogError(fmt::format("the menu page {} is missing", path));
        }
    }
    if (empty) empty->SetActive(!content_);
}

}  // namespace windows
