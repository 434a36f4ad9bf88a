/*
 * Enters the guide's component types in the engine's type registry, pairing each class with a
 * string that spells its C++ name. The overlay's own types come first, then the triggers, then the
 * items with the triggers that end them, and last the idle hint. The strings are written apart
 * from the classes, so renaming a class leaves its registered name unchanged until the string is
 * edited too.
 */
#include "mainscreen/guide/Register.h"

#include "mainscreen/guide/FingerReminder.h"
#include "mainscreen/guide/GuideItems.h"
#include "mainscreen/guide/GuideTriggers.h"
#include "mainscreen/guide/GuideView.h"

#include "engine/types/TypeRegistry.h"

namespace mainscreen {

void RegisterGuideTypes(engine::TypeRegistry& types) {
    types.Add<GuideView>("GuideView");
    types.Add<GuideMask>("GuideMask");
    types.Add<GuideMaskItem>("GuideMaskItem");
    types.Add<StoryView>("StoryView");
    types.Add<DragFingerAnimator>("DragFingerAnimator");
    types.Add<GuideActionScripts>("GuideActionScripts");

    types.Add<GuideTrigger>("GuideTrigger");
    types.Add<StartGuideTrigger>("StartGuideTrigger");
    types.Add<CharmGuideTrigger>("CharmGuideTrigger");
    types.Add<LevelUpGuideTrigger>("LevelUpGuideTrigger");
    types.Add<MaxElementLvUpGuideTrigger>("MaxElementLvUpGuideTrigger");
    types.Add<AutoMergeGuideTrigger>("AutoMergeGuideTrigger");
    types.Add<SuperSnacksTrigger>("SuperSnacksTrigger");
    types.Add<UnlockGuideTrigger>("UnlockGuideTrigger");

    // GuideView holds the item showing through a GuideItem reference, whatever kind of item it is.
    types.Add<GuideItem>("GuideItem");
    types.Add<ClickGuideItemView>("ClickGuideItemView");
    types.Add<DragGuideItemView>("DragGuideItemView");
    types.Add<MaskGuideItemView>("MaskGuideItemView");
    types.Add<StoryGuideItemView>("StoryGuideItemView");
    types.Add<TalkGuideItemView>("TalkGuideItemView");
    types.Add<GuideCustomer>("GuideCustomer");
    types.Add<ClickEndGuideTrigger>("ClickEndGuideTrigger");
    types.Add<DragEndGuideTrigger>("DragEndGuideTrigger");
    types.Add<EventEndGuideTrigger>("EventEndGuideTrigger");

    types.Add<FingerReminder>("FingerReminder");
}

}  // namespace mainscreen
