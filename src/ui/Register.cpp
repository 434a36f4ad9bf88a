/*
 * Fills the type registry with the names by which this namespace's enums and classes can be found
 * as text. The enums come first, each with a table that pairs a name with a value, and the classes
 * follow. AudioConfig::Read and EffectConfig::Read look up the Clip, BGM and EffectAsset tables to
 * turn the keys of their settings into values, so registration has to come before those settings
 * are read.
 */
#include "ui/Register.h"

#include "ui/audio/AudioManager.h"
#include "ui/config/Configs.h"
#include "ui/config/EffectController.h"
#include "ui/scene/Actors.h"
#include "ui/scene/Coins.h"
#include "ui/scene/DragDrop.h"
#include "ui/scene/SceneSkins.h"
#include "ui/scene/ShelfViews.h"
#include "ui/scene/TableViews.h"
#include "ui/widgets/Fitters.h"
#include "ui/widgets/MoreWidgets.h"
#include "ui/widgets/Motion.h"
#include "ui/widgets/ScrollLoop.h"
#include "ui/widgets/Widgets.h"
#include "ui/window/UIManager.h"
#include "ui/window/WindowParts.h"

#include "engine/types/TypeRegistry.h"

namespace ui {

// The strings are written out by hand and nothing here checks them against the C++ names. Renaming
// a class or enumerator leaves its string as it was, and text that refers to the old name keeps
// working until the string is changed too.
void RegisterTypes(engine::TypeRegistry& types) {
    using Clip = AudioManager::Clip;
    // Besides parsing settings, this table supplies ClipName and the name in the message for a
    // sound that cannot be found. The key 按钮 on a clip element parses to 18, and AudioConfig
    // stores that element's clip name under it. A new Clip value needs a row here as well as an
    // entry in the settings; without the row its key is logged as unknown and skipped, and
    // PlayClip finds no sound for it.
    types.AddEnum<Clip>("AudioManager.Clip", {{"暴击", Clip::暴击},
                                              {"下架", Clip::下架},
                                              {"上架", Clip::上架},
                                              {"箱子出现", Clip::箱子出现},
                                              {"开箱子", Clip::开箱子},
                                              {"开门", Clip::开门},
                                              {"垃圾桶", Clip::垃圾桶},
                                              {"时光机", Clip::时光机},
                                              {"合成", Clip::合成},
                                              {"抽奖", Clip::抽奖},
                                              {"引导结束", Clip::引导结束},
                                              {"玩家升级", Clip::玩家升级},
                                              {"获得Buff", Clip::获得Buff},
                                              {"获得物品", Clip::获得物品},
                                              {"获得钻石", Clip::获得钻石},
                                              {"获得金币", Clip::获得金币},
                                              {"会员界面", Clip::会员界面},
                                              {"垃圾桶打开", Clip::垃圾桶打开},
                                              {"按钮", Clip::按钮},
                                              {"切页", Clip::切页},
                                              {"点击客人", Clip::点击客人},
                                              {"小游戏失败", Clip::小游戏失败},
                                              {"小游戏胜利", Clip::小游戏胜利},
                                              {"大热卖提示", Clip::大热卖提示},
                                              {"小游戏开始", Clip::小游戏开始},
                                              {"拍照分享", Clip::拍照分享},
                                              {"漫画音效", Clip::漫画音效}});
    using BGM = AudioManager::BGM;
    // These are the keys of the bgm elements in AudioConfig: "Charm" parses to 1 and selects the
    // music stored under BGM::Charm. Clip has its own table, so the same word could be used in
    // both without a clash.
    types.AddEnum<BGM>("AudioManager.BGM",
                       {{"Normal", BGM::Normal}, {"Charm", BGM::Charm}, {"Heart", BGM::Heart}});
    using Effect = EffectConfig::EffectAsset;
    // EffectConfig::Read parses the key of an effect element with this table and stores its
    // template path under the value. The spelling counts, "SmaleAvatarEffect" included: a key
    // spelled differently is logged and its effect is left out. The effects with slots of their
    // own in EffectConfig, such as merge or putOn, are read from attributes and need no row here.
    types.AddEnum<Effect>("EffectConfig.EffectAsset",
                          {{"PointClick", Effect::PointClick},
                           {"RewardIcon", Effect::RewardIcon},
                           {"Boots", Effect::Boots},
                           {"DeleteElement", Effect::DeleteElement},
                           {"Coins", Effect::Coins},
                           {"SigninEffect", Effect::SigninEffect},
                           {"CustomerTime", Effect::CustomerTime},
                           {"BigAvatarEffect", Effect::BigAvatarEffect},
                           {"SmaleAvatarEffect", Effect::SmaleAvatarEffect},
                           {"SuperShelf", Effect::SuperShelf},
                           {"StoreLvUp", Effect::StoreLvUp}});
    // A dotted name keeps the enum tied to its class, so another class can have an Axis of its own
    // under a different name.
    types.AddEnum<ScrollLoop::Axis>(
        "ScrollLoop.Axis",
        {{"Horizontal", ScrollLoop::Axis::Horizontal}, {"Vertical", ScrollLoop::Axis::Vertical}});
    // The three names select the moment that starts a DelayAction, so text that uses them has to
    // match the case as well.
    types.AddEnum<DelayAction::StartType>("DelayAction.StartType",
                                          {{"OnStart", DelayAction::StartType::OnStart},
                                           {"OnEnable", DelayAction::StartType::OnEnable},
                                           {"OnDisable", DelayAction::StartType::OnDisable}});
    using Finish = EffectController::FinishAction;
    // "Destory" is the registered spelling, in the string and in the enumerator alike. Correcting
    // only the string would stop existing text from parsing.
    types.AddEnum<Finish>("EffectController.FinishAction", {{"DeSpawn", Finish::DeSpawn},
                                                            {"DeActive", Finish::DeActive},
                                                            {"Destory", Finish::Destory}});

    // From here on each call ties one C++ class to one name, spelled like the class. A new class
    // that is to be found by name needs its own line, with a name not used by another class.
    types.Add<UIBehaviour>("UIBehaviour");
    types.Add<View>("View");
    types.Add<UIWindow>("UIWindow");
    types.Add<UIPanel>("UIPanel");
    types.Add<CanvasOrderComponent>("CanvasOrderComponent");
    types.Add<UIManager>("UIManager");
    types.Add<UIController>("UIController");
    types.Add<ViewIdentity>("ViewIdentity");
    types.Add<UICloseBtn>("UICloseBtn");
    types.Add<TopBarView>("TopBarView");
    types.Add<AlertView>("AlertView");
    types.Add<WindowOpenBtn>("WindowOpenBtn");
    types.Add<OpenUIComponten>("OpenUIComponten");
    types.Add<GreySpriteToggle>("GreySpriteToggle");
    // EffectConfig::PlayEffect looks for this component on a spawned effect and starts it; an
    // effect without it is only switched on.
    types.Add<EffectController>("EffectController");
    types.Add<ScrollLoop>("ScrollLoop");
    types.Add<ScrollLoopArrow>("ScrollLoopArrow");
    types.Add<ButtonAnimator>("ButtonAnimator");
    types.Add<DelayAction>("DelayAction");
    types.Add<GridTool>("GridTool");
    types.Add<InputEventBtn>("InputEventBtn");
    types.Add<SliderGroup>("SliderGroup");
    types.Add<StarGroups>("StarGroups");
    types.Add<TimeColdDownComponent>("TimeColdDownComponent");
    types.Add<BubbleText>("BubbleText");
    types.Add<ImageAnimtion>("ImageAnimtion");
    types.Add<InputEffectController>("InputEffectController");
    types.Add<LinePointMoveCtr>("LinePointMoveCtr");
    types.Add<SliderController>("SliderController");
    types.Add<SliderItem>("SliderItem");
    types.Add<UILayoutFitter>("UILayoutFitter");
    types.Add<TypewritingEffect>("TypewritingEffect");
    types.Add<FollowTarget>("FollowTarget");
    types.Add<ArrowAnimator>("ArrowAnimator");
    types.Add<CameraSizeFitter>("CameraSizeFitter");
    types.Add<ParticleTarget>("ParticleTarget");

    // The classes of the shop floor start here: dragging, table and shelf places, actors and
    // coins.
    types.Add<DragableComponent>("DragableComponent");
    types.Add<DropMask>("DropMask");
    types.Add<DragingHandler>("DragingHandler");
    types.Add<ElementItemView>("ElementItemView");
    types.Add<TableSlotItem>("TableSlotItem");
    types.Add<TableSlotItemController>("TableSlotItemController");
    types.Add<FloorActor>("FloorActor");
    types.Add<DeleteSlotItem>("DeleteSlotItem");
    types.Add<ShelElementItem>("ShelElementItem");
    types.Add<ShelfSlotItem>("ShelfSlotItem");
    types.Add<ShelfItemView>("ShelfItemView");
    types.Add<ShelItemController>("ShelItemController");
    types.Add<AvatarItem>("AvatarItem");
    types.Add<AvatarCtr>("AvatarCtr");
    types.Add<ShelfAvatarCtr>("ShelfAvatarCtr");
    types.Add<SceneState>("SceneState");
    types.Add<SceneEffectCtrl>("SceneEffectCtrl");
    types.Add<EarningTextView>("EarningTextView");
    types.Add<ActorModel>("ActorModel");
    types.Add<Actor>("Actor");
    types.Add<CustomerActor>("CustomerActor");
    types.Add<GameCustomer>("GameCustomer");
    types.Add<ActorFactory>("ActorFactory");
    types.Add<DoorAnimator>("DoorAnimator");
    types.Add<FootOrder>("FootOrder");
    types.Add<CoinMovement>("CoinMovement");
    types.Add<CoinSpawner>("CoinSpawner");
    types.Add<CollectCoinsAnimtor>("CollectCoinsAnimtor");
    // Registering the class creates no manager. AudioManager::Instance returns null until an
    // object that carries the component has run OnCreate.
    types.Add<AudioManager>("AudioManager");
    // Its clipName field is a clip name under "AudioClips/clips/", not a Clip key, so it does not
    // pass through the enum table above.
    types.Add<AudioPlayComponent>("AudioPlayComponent");
}

}  // namespace ui
