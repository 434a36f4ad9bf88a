/*
 * Shows a star-rating prompt one second after a level or share event passes CheckState, then
 * routes the answer. Both triggers store a reason in triggerType, which SendRate reports with the
 * stars when the prompt is submitted or closed. MarkViewCtrl creates the prompt from a template at
 * start.
 */
#include "windows/Mark/MarkView.h"

#include "windows/Share/ShareView.h"

#include "shop/Fronts.h"

#include "services/platform/PlatformManager.h"

#include "vocabulary/Events.h"

#include "engine/Runtime.h"
#include "engine/scene/SceneLoader.h"
#include "engine/types/Fields.h"

namespace windows {

void MarkView::Describe(engine::Type<MarkView>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("groups", &MarkView::groups);
    type.Field("mark_obj", &MarkView::mark_obj);
    type.Field("feedBack", &MarkView::feedBack);
    type.Inject(&MarkView::stateModel);
    type.Method("OnClickSubmit", &MarkView::OnClickSubmit);
    type.Method("OnClickClose", &MarkView::OnClickClose);
    type.Method("OnStarsChange", &MarkView::OnStarsChange);
    type.Method("CloseFeedBack", &MarkView::CloseFeedBack);
    type.Listen(vocabulary::GameEvent::OnElementMaxLevelUpdate, &MarkView::OnElementMaxLevelUpdate,
                -1);
    type.Listen(ShareEvent::OnShare, &MarkView::OnShare);
}

void MarkView::OnCreate() {
    GameBehaviour::OnCreate();
    mark_obj->SetActive(false);
}

void MarkView::OnElementMaxLevelUpdate(int level) {
    if (level < kLevelThatAsks) return;
    triggerType = "10L.v";
    CheckState();
}

void MarkView::OnShare() {
    triggerType = "Share";
    CheckState();
}

void MarkView::CheckState() {
    if (!stateModel || stateModel->IsMark.Value() || stateModel->IsMarkShowed.Value()) return;
    // Set before the one-second wait, so a second trigger arriving meanwhile is turned away and
    // the prompt is not queued twice.
    stateModel->IsMarkShowed = true;
    shop::Track("UI_Interview", {{"Type", "Rate"}});
    StartRoutine(ShowLater());
}

engine::Routine MarkView::ShowLater() {
    co_await engine::WaitRealtime(1.0);
    mark_obj->SetActive(true);
}

// IsMark is set for any number of stars and stops later prompts. With 3 stars the feedback panel
// opens, with 4 the store does, because the comparison is strict.
void MarkView::OnClickSubmit() {
    if (stateModel) stateModel->IsMark = true;
    if (groups->Value < kStarsForStore) {
        feedBack->SetActive(true);
    } else {
        services::PlatformManager::Instance().OpenAppMarket();
    }
    mark_obj->SetActive(false);
    SendRate();
}

// Leaves IsMark as it was, so only IsMarkShowed holds back the next prompt; the stars chosen so
// far are still reported.
void MarkView::OnClickClose() {
    mark_obj->SetActive(false);
    SendRate();
}

void MarkView::CloseFeedBack() { feedBack->SetActive(false); }

void MarkView::SendRate() {
    shop::Track("Rate", {{"Type", triggerType}, {"Star", std::to_string(groups->Value)}});
}

void MarkViewCtrl::OnStart() {
    UIController::OnStart();
    ui::UIManager* manager = ui::UIManager::Instance();
    engine::SceneObject* parent = manager && manager->UIRoot ? &manager->UIRoot->Object() : nullptr;
    engine::Runtime::Current().Loader().Instantiate(kTemplate, parent);
}

}  // namespace windows
