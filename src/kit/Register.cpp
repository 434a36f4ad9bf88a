/*
 * Fills the engine's type registry with the kit's enumerations and component classes, tying each
 * C++ type to the text name it is found by. RegisterTypes is the one entry point; it calls the
 * four group functions, which are private to this code, and adds the remaining classes itself.
 * Nothing is kept here between calls: all the results live in the registry passed in. The names
 * also show at run time, since ComponentSingleton::Ins calls a holder object it creates after the
 * registered name and falls back to "Singleton" when the type has none, so registration has to
 * come before the first such call.
 */
#include "kit/Register.h"

#include "kit/debug/DebugTools.h"
#include "kit/debug/Debugger.h"
#include "kit/debug/LogViewer.h"
#include "kit/input/UIEventListener.h"
#include "kit/pool/PoolManager.h"
#include "kit/render/Gizmos.h"
#include "kit/timer/Delay.h"
#include "kit/timer/TimeShare.h"
#include "kit/timer/Timer.h"
#include "kit/tween/TransformTweens.h"
#include "kit/tween/TweenCurve.h"
#include "kit/tween/TweenGroup.h"
#include "kit/tween/UiTweens.h"
#include "kit/ui/Markup.h"
#include "kit/ui/ParticleSpwaner.h"
#include "kit/ui/UIHelpers.h"
#include "kit/window/UIController.h"
#include "kit/window/UISorting.h"

#include "engine/types/TypeRegistry.h"

namespace kit {
namespace {

// Enumerations go in first and the tween classes after them. A new tween class or a new enumerator
// has no text name until it gets a row here, because the rows are written by hand and nothing
// derives them from the C++ declarations.
void RegisterTweens(engine::TypeRegistry& types) {
    using engine::EaseType;
    // EaseType comes from the engine, hence the using-declaration above, yet it is registered
    // under its plain name without a namespace. Each row pairs a text with the enumerator itself,
    // so a value never depends on its row's position. "Circular" and the three names ending in
    // "Circ" are separate entries and must not be merged.
    types.AddEnum<EaseType>("EaseType", {{"Linear", EaseType::Linear},
                                         {"Circular", EaseType::Circular},
                                         {"EaseInQuad", EaseType::EaseInQuad},
                                         {"EaseOutQuad", EaseType::EaseOutQuad},
                                         {"EaseInOutQuad", EaseType::EaseInOutQuad},
                                         {"EaseInCubic", EaseType::EaseInCubic},
                                         {"EaseOutCubic", EaseType::EaseOutCubic},
                                         {"EaseInOutCubic", EaseType::EaseInOutCubic},
                                         {"EaseInQuart", EaseType::EaseInQuart},
                                         {"EaseOutQuart", EaseType::EaseOutQuart},
                                         {"EaseInOutQuart", EaseType::EaseInOutQuart},
                                         {"EaseInQuint", EaseType::EaseInQuint},
                                         {"EaseOutQuint", EaseType::EaseOutQuint},
                                         {"EaseInOutQuint", EaseType::EaseInOutQuint},
                                         {"EaseInSine", EaseType::EaseInSine},
                                         {"EaseOutSine", EaseType::EaseOutSine},
                                         {"EaseInOutSine", EaseType::EaseInOutSine},
                                         {"EaseInExpo", EaseType::EaseInExpo},
                                         {"EaseOutExpo", EaseType::EaseOutExpo},
                                         {"EaseInOutExpo", EaseType::EaseInOutExpo},
                                         {"EaseInCirc", EaseType::EaseInCirc},
                                         {"EaseOutCirc", EaseType::EaseOutCirc},
                                         {"EaseInOutCirc", EaseType::EaseInOutCirc},
                                         {"Spring", EaseType::Spring},
                                         {"EaseInBack", EaseType::EaseInBack},
                                         {"EaseOutBack", EaseType::EaseOutBack},
                                         {"EaseInOutBack", EaseType::EaseInOutBack},
                                         {"Punch", EaseType::Punch},
                                         {"EaseInBounce", EaseType::EaseInBounce},
                                         {"EaseOutBounce", EaseType::EaseOutBounce},
                                         {"EaseInOutBounce", EaseType::EaseInOutBounce},
                                         {"EaseInElastic", EaseType::EaseInElastic},
                                         {"EaseOutElastic", EaseType::EaseOutElastic},
                                         {"EaseInOutElastic", EaseType::EaseInOutElastic}});
    // "PingPong" and "PingPongOnce" are distinct values, just as "Loop" and "Once" are; a text has
    // to match in full to pick the right one.
    types.AddEnum<PlayType>("PlayType", {{"Once", PlayType::Once},
                                         {"Loop", PlayType::Loop},
                                         {"PingPong", PlayType::PingPong},
                                         {"PingPongOnce", PlayType::PingPongOnce}});
    types.AddEnum<UpdateType>("UpdateType", {{"Frame", UpdateType::Frame},
                                             {"LateFrame", UpdateType::LateFrame},
                                             {"FixedStep", UpdateType::FixedStep}});
    // "None" is a text here and again in TweenControlType and TweenTriggerType. A value's text
    // therefore identifies it only together with the name of its enumeration.
    types.AddEnum<AutoPlayType>("AutoPlayType", {{"None", AutoPlayType::None},
                                                 {"Created", AutoPlayType::Created},
                                                 {"Enabled", AutoPlayType::Enabled},
                                                 {"FirstFrame", AutoPlayType::FirstFrame}});
    types.AddEnum<TweenControlType>("TweenControlType", {{"None", TweenControlType::None},
                                                         {"Show", TweenControlType::Show},
                                                         {"Hide", TweenControlType::Hide},
                                                         {"ShowHide", TweenControlType::ShowHide}});
    // "Click" and "DoubleClick" are separate values, as are "Down" and "Up"; none of them is a
    // combination of others in this table.
    types.AddEnum<TweenTriggerType>("TweenTriggerType",
                                    {{"None", TweenTriggerType::None},
                                     {"Enter", TweenTriggerType::Enter},
                                     {"Leave", TweenTriggerType::Leave},
                                     {"Hover", TweenTriggerType::Hover},
                                     {"Down", TweenTriggerType::Down},
                                     {"Up", TweenTriggerType::Up},
                                     {"Click", TweenTriggerType::Click},
                                     {"DoubleClick", TweenTriggerType::DoubleClick}});
    types.AddEnum<ColorBlockType>("ColorBlockType",
                                  {{"NormalColor", ColorBlockType::NormalColor},
                                   {"DisabledColor", ColorBlockType::DisabledColor},
                                   {"HighlightedColor", ColorBlockType::HighlightedColor},
                                   {"PressedColor", ColorBlockType::PressedColor}});

    // The template argument selects the class and the string is the name it answers to. The two
    // are independent, so renaming a class in C++ keeps old names working as long as the string
    // stays unchanged.
    types.Add<TweenBase>("TweenBase");
    types.Add<TweenAlpha>("TweenAlpha");
    types.Add<TweenCanvasGroupAlpha>("TweenCanvasGroupAlpha");
    types.Add<TweenColor>("TweenColor");
    types.Add<TweenColorBlock>("TweenColorBlock");
    types.Add<TweenHeight>("TweenHeight");
    types.Add<TweenWidth>("TweenWidth");
    types.Add<TweenScrollbar>("TweenScrollbar");
    types.Add<TweenSlider>("TweenSlider");
    types.Add<TweenVolume>("TweenVolume");
    types.Add<TweenText>("TweenText");
    types.Add<TweenSize>("TweenSize");
    types.Add<TweenPosition>("TweenPosition");
    // The XYZ variants are classes of their own beside TweenPosition and TweenScale, so each needs
    // its own row.
    types.Add<TweenPositionXYZ>("TweenPositionXYZ");
    types.Add<TweenRotation>("TweenRotation");
    types.Add<TweenScale>("TweenScale");
    types.Add<TweenScaleXYZ>("TweenScaleXYZ");
    types.Add<TweenQueueColor>("TweenQueueColor");
    // The spelling is part of the name: a lookup has to ask for "TweenQueuePositon", and likewise
    // for "TweenTransfrom" below, letter for letter.
    types.Add<TweenQueuePositon>("TweenQueuePositon");
    types.Add<TweenTransfrom>("TweenTransfrom");
    types.Add<TweenCurve>("TweenCurve");
    types.Add<TweenGroup>("TweenGroup");
}

// The game's own window classes take the plain names; the kit's are marked.
void RegisterWindows(engine::TypeRegistry& types) {
    types.AddEnum<UILayer>(
        "UILayer", {{"Menu", UILayer::Menu}, {"Dialog", UILayer::Dialog}, {"Tip", UILayer::Tip}});
    // Only UIBehaviour and UIController carry the "Kit." prefix; UIPool and UISorting are
    // registered plain. Dropping the prefix would make these two names collide with game classes
    // registered under the plain ones.
    types.Add<UIBehaviour>("Kit.UIBehaviour");
    types.Add<UIPool>("UIPool");
    types.Add<UISorting>("UISorting");
    types.Add<UIController>("Kit.UIController");
}

// Covers the components among the debug tools. LogReciver has no row because it is a namespace of
// free functions, and its state is a run service instead of a component.
void RegisterDebugTools(engine::TypeRegistry& types) {
    // These are the pages of the Debugger window. A further page needs a row here, a name at the
    // same position in kPageNames and a case in Debugger::DrawWindow.
    types.AddEnum<DebugType>("DebugType", {{"Console", DebugType::Console},
                                           {"Memory", DebugType::Memory},
                                           {"System", DebugType::System},
                                           {"Screen", DebugType::Screen},
                                           {"Quality", DebugType::Quality},
                                           {"Environment", DebugType::Environment}});
    // ShowFPS describes a Location field of this type, and ShowFPS::LabelRect has one case for
    // each of the four corners. A new corner needs both a row here and a case there.
    types.AddEnum<FPSLocType>("FPSLocType", {{"LeftTop", FPSLocType::LeftTop},
                                             {"LeftBotton", FPSLocType::LeftBotton},
                                             {"RightTop", FPSLocType::RightTop},
                                             {"RightBotton", FPSLocType::RightBotton}});
    types.Add<Debugger>("Debugger");
    types.Add<ShowFPS>("ShowFPS");
    types.Add<TimeShift>("TimeShift");
    types.Add<LowPerformace>("LowPerformace");
    // PoolTest works through PoolManager and Timer, but reaches them only once it starts, so it
    // does not depend on the order of the rows.
    types.Add<PoolTest>("PoolTest");
    types.Add<LogViewer>("LogViewer");
    types.Add<LogViewerReceiver>("LogViewerReceiver");
    types.Add<MarkupTest>("MarkupTest");
}

// Holds classes only; no enumeration is registered with this group.
void RegisterHelpers(engine::TypeRegistry& types) {
    types.Add<Empty4Raycast>("Empty4Raycast");
    types.Add<UIParticleScaler>("UIParticleScaler");
    types.Add<ParticleSpwaner>("ParticleSpwaner");
    types.Add<GizmosCube>("GizmosCube");
    types.Add<GizmosCuboid>("GizmosCuboid");
    types.Add<GizmosSphere>("GizmosSphere");
    types.Add<UVMove>("UVMove");
}

}  // namespace

// The registry is borrowed for the duration of the call and no reference to it is kept. The debug
// tools come last, after the pool and timer classes they use.
void RegisterTypes(engine::TypeRegistry& types) {
    RegisterTweens(types);
    types.Add<PoolManager>("PoolManager");
    RegisterWindows(types);
    types.Add<Timer>("Timer");
    types.Add<Delay>("Delay");
    types.Add<TimeShareBehaviour>("TimeShareBehaviour");
    types.Add<UIEventListener>("UIEventListener");
    RegisterHelpers(types);
    RegisterDebugTools(types);
}

}  // namespace kit
