// A guide sequence is a trigger: a scene object whose children are the sequence's items, played
// one after another. The trigger kinds differ only in when they start their sequence; every one
// goes through GuideTrigger::Play, which refuses while another item shows, once the trigger has
// fired, and while the link game plays.
#pragma once

#include "framework/behaviour/GameBehaviour.h"

#include "shop/guide/GuideModel.h"
#include "shop/model/StateModel.h"
#include "vocabulary/Enums.h"

#include <memory>
#include <string>

namespace shop {
class ShopComponent;
class CompetitorComponent;
class UnLockData;
class UnLockComponent;
}  // namespace shop

namespace ui {
class UIWindow;
}

namespace mainscreen {

class GuideView;
class GuideItem;

class GuideTrigger : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<GuideTrigger>& type);

    vocabulary::GuideStep guideStep = vocabulary::GuideStep::None;
    // A GuideActionScripts action (or any method of the overlay's components) run as the
    // sequence starts: "CreatElement", or with one text argument "OpenUI(Store)".
    std::string eventMessage;
    int index = 0;
    bool isFired = false;
    shop::GuideModel* guideModel = nullptr;
    engine::Ref<GuideView> guideView;

    void OnCreate() override;
    void Init(GuideView* view);
    bool Play();
    virtual void Next();
    virtual void OnGuideEnd() {}

private:
    void End();
    void SendEventMessage();
    engine::Ref<GuideItem> current_;
};

// Plays as soon as it starts.
class StartGuideTrigger : public GuideTrigger {
public:
    static void Describe(engine::Type<StartGuideTrigger>& type) { type.Base<GuideTrigger>(); }
    void OnStart() override;
};

// Plays when something raises "QuickBuyGuideEvent", before the quick buy itself runs.
class CharmGuideTrigger : public GuideTrigger {
public:
    static void Describe(engine::Type<CharmGuideTrigger>& type);
    bool QuickBuy();
};

// Plays on the main window once the player reaches a level.
class LevelUpGuideTrigger : public GuideTrigger {
public:
    static void Describe(engine::Type<LevelUpGuideTrigger>& type);
    int level = 0;
    std::shared_ptr<shop::StateModel> stateModel;
    void OnFrame() override;
};

// Plays at the next switch to the main window after the best snack reaches a level.
class MaxElementLvUpGuideTrigger : public GuideTrigger {
public:
    static void Describe(engine::Type<MaxElementLvUpGuideTrigger>& type);
    int level = 0;
    bool flag = false;
    void OnLevelUpdate(int newLevel);
    bool OnCurrentUIChange(ui::UIWindow* window);
};

// Keeps the auto-merge buttons hidden until the best snack first reaches unlockLv, then plays on
// the main window once two idle snacks on the table could merge.
class AutoMergeGuideTrigger : public GuideTrigger {
public:
    static void Describe(engine::Type<AutoMergeGuideTrigger>& type);
    engine::Ref<engine::SceneObject> btn;
    engine::Ref<engine::SceneObject> btn2;
    int unlockLv = 2;
    bool flag = false;
    shop::ShopComponent* ShopComponent = nullptr;

    void OnCreate() override;
    void OnElementMaxLevelUpdate();
    bool OnOpenView(ui::UIWindow* window);
    bool CheckTrigger();
    void OnElementUpdate() { CheckTrigger(); }
    void OnGuideEnd() override;

private:
    void ShowButtons(bool on);
};

// Plays on the main window once a rival's earning reward can be taken; gone once it was given.
class SuperSnacksTrigger : public GuideTrigger {
public:
    static void Describe(engine::Type<SuperSnacksTrigger>& type);
    int id = 0;
    shop::CompetitorComponent* competitor = nullptr;
    void OnCreate() override;
    void OnFrame() override;
};

// Plays when the unlock animation of a feature of its type has finished. A lesson left unfinished
// by a quit after its feature opened plays at the next frame on the main window instead: the
// unlock is not shown again.
class UnlockGuideTrigger : public GuideTrigger {
public:
    static void Describe(engine::Type<UnlockGuideTrigger>& type);
    vocabulary::UnlockType type = vocabulary::UnlockType::ShopLevelUp;
    shop::UnLockComponent* unlocks = nullptr;
    // The feature was open already when the lesson was made.
    bool opened = false;
    void OnCreate() override;
    void OnFrame() override;
    void OnNewUIOpen(std::shared_ptr<shop::UnLockData> data);
};

}  // namespace mainscreen
