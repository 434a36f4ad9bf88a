/*
 * Gives the type registry the text names of the widget enums and of the component classes that go
 * with them. It is one straight pass over the registry the caller passes in: enums go through
 * AddEnum with a table of texts, components through Add with a single name, and nothing is
 * returned or kept here. Each text is spelled exactly like its C++ name, but the two are tied
 * together by hand alone, so renaming one leaves the other as it was.
 */
#include "engine/ui/widgets/WidgetTypes.h"

#include "engine/input/CanvasRaycaster.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/GlyphAnimator.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Layout.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"

namespace engine {

// The list is written out by hand and nothing here finds classes by itself, so a new widget enum
// or component joins the registry through this function only when a line is added for it.
void RegisterWidgetTypes(TypeRegistry& registry) {
    // An AddEnum table pairs a text with an enumerator and leaves the number behind it out of
    // sight. The compiler does not compare the table with the enum: an enumerator left out still
    // builds, but gets no text from here.
    registry.AddEnum<Transition>("Transition", {{"None", Transition::None},
                                                {"ColorTint", Transition::ColorTint},
                                                {"SpriteSwap", Transition::SpriteSwap},
                                                {"Scale", Transition::Scale}});
    // The four texts are the same as those of ScrollbarDirection, yet the two are separate C++
    // enums with a table each. A direction added to one does not reach the other.
    registry.AddEnum<SliderDirection>("SliderDirection",
                                      {{"LeftToRight", SliderDirection::LeftToRight},
                                       {"RightToLeft", SliderDirection::RightToLeft},
                                       {"BottomToTop", SliderDirection::BottomToTop},
                                       {"TopToBottom", SliderDirection::TopToBottom}});
    registry.AddEnum<ScrollbarDirection>("ScrollbarDirection",
                                         {{"LeftToRight", ScrollbarDirection::LeftToRight},
                                          {"RightToLeft", ScrollbarDirection::RightToLeft},
                                          {"BottomToTop", ScrollbarDirection::BottomToTop},
                                          {"TopToBottom", ScrollbarDirection::TopToBottom}});
    registry.AddEnum<MovementType>("MovementType", {{"Unrestricted", MovementType::Unrestricted},
                                                    {"Elastic", MovementType::Elastic},
                                                    {"Clamped", MovementType::Clamped}});
    registry.AddEnum<GridCorner>("GridCorner", {{"UpperLeft", GridCorner::UpperLeft},
                                                {"UpperRight", GridCorner::UpperRight},
                                                {"LowerLeft", GridCorner::LowerLeft},
                                                {"LowerRight", GridCorner::LowerRight}});
    registry.AddEnum<GridAxis>(
        "GridAxis", {{"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical}});
    registry.AddEnum<GridConstraint>("GridConstraint",
                                     {{"Flexible", GridConstraint::Flexible},
                                      {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                      {"FixedRowCount", GridConstraint::FixedRowCount}});
    registry.AddEnum<FitMode>("FitMode", {{"Unconstrained", FitMode::Unconstrained},
                                          {"MinSize", FitMode::MinSize},
                                          {"PreferredSize", FitMode::PreferredSize}});

    // The canvas raycaster lives with the pointer but needs the canvas types, so it comes here.
    registry.Add<CanvasRaycaster>("CanvasRaycaster");
    registry.AddEnum<ContentType>("ContentType", {{"Standard", ContentType::Standard},
                                                  {"IntegerNumber", ContentType::IntegerNumber},
                                                  {"DecimalNumber", ContentType::DecimalNumber},
                                                  {"Alphanumeric", ContentType::Alphanumeric},
                                                  {"Name", ContentType::Name},
                                                  {"Pin", ContentType::Pin},
                                                  {"Password", ContentType::Password}});
    registry.AddEnum<GlyphMotion>("GlyphMotion", {{"Wave", GlyphMotion::Wave},
                                                  {"Shake", GlyphMotion::Shake},
                                                  {"Bounce", GlyphMotion::Bounce}});
    // Toggle derives from Selectable, so the base is already in the registry by the time that
    // derived class is added.
    registry.Add<Selectable>("Selectable");
    registry.Add<Button>("Button");
    registry.Add<Toggle>("Toggle");
    // The group is a plain Component and not a Selectable. Toggle holds a Ref to it, so the two
    // work as a pair but are added as types of their own.
    registry.Add<ToggleGroup>("ToggleGroup");
    registry.Add<Slider>("Slider");
    registry.Add<Scrollbar>("Scrollbar");
    registry.Add<ScrollRect>("ScrollRect");
    registry.Add<LayoutElement>("LayoutElement");
    registry.Add<LayoutGroup>("LayoutGroup");
    registry.Add<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup");
    registry.Add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Add<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Add<GridLayoutGroup>("GridLayoutGroup");
    registry.Add<ContentSizeFitter>("ContentSizeFitter");
    registry.Add<InputField>("InputField");
    registry.Add<Dropdown>("Dropdown");
    registry.Add<GlyphAnimator>("GlyphAnimator");
}

}  // namespace engine
