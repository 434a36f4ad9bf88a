/*
 * Records finished guide sequences by enum name and moves one current sequence through start, item
 * and end events. StartGuide refuses a finished step, SetCurrentIndex reports the item reached,
 * and FinshGuide stores the name and returns to idle. Names and steps are translated through the
 * type registry.
 */
#include "shop/guide/GuideModel.h"

#include "framework/core/GameSetting.h"
#include "framework/save/Archive.h"
#include "vocabulary/Events.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace shop {
namespace {
// A view into the type registry's names: asking costs no allocation, so a frame may ask.
std::string_view NameOf(vocabulary::GuideStep step) {
    // Gives an empty view when the enum is not registered; callers treat that as a step that
    // cannot be recorded.
    const auto* info = engine::Runtime::Current().Types().FindEnum<vocabulary::GuideStep>();
    return info ? info->NameOf(static_cast<int64_t>(step)) : std::string_view();
}
}  // namespace

void GuideModel::Describe(engine::Type<GuideModel>& type) {
    type.Base<framework::Module>();
    type.Serialize("finished", &GuideModel::finished);
}

void GuideModel::Init() {
    Module::Init();
    const auto* info = engine::Runtime::Current().Types().FindEnum<vocabulary::GuideStep>();
    if (!info) return;
    for (const std::string& name : framework::GameSetting::State().guidesDone) {
        const auto value = info->Parse(name);
        if (!value) {
            engine::Log::Error("'{}' is no guide step", name);
            continue;
        }
        // Skips names already in the list, so a step named twice is stored once. With the guide
        // switched off IsFinished is true and nothing is added.
        if (!IsFinished(static_cast<vocabulary::GuideStep>(*value))) finished.push_back(name);
    }
}

bool GuideModel::IsFinished(vocabulary::GuideStep step) const {
    if (!framework::GameSetting::openGuide()) return true;
    const std::string_view name = NameOf(step);
    return !name.empty() && std::find(finished.begin(), finished.end(), name) != finished.end();
}

bool GuideModel::StartGuide(vocabulary::GuideStep step) {
    if (IsFinished(step)) return false;
    // The fields are set before the dispatch, so a listener already sees the new sequence as
    // current.
    CurrentGuide = step;
    IsGuiding = true;
    Dispatch(vocabulary::GuideEvent::OnGuideStart, {step});
    return true;
}

void GuideModel::SetCurrentIndex(int index) {
    CurrentIndex = index;
    Dispatch(vocabulary::GuideEvent::OnGuideNext, {CurrentGuide, index});
}

void GuideModel::FinshGuide(vocabulary::GuideStep step) {
    const std::string name{NameOf(step)};
    if (!name.empty() && !IsFinished(step)) finished.push_back(name);
    // Idle state is restored before OnGuideEnd goes out; a listener can then start the next
    // sequence without having it wiped here.
    IsGuiding = false;
    CurrentGuide = vocabulary::GuideStep::None;
    CurrentIndex = -1;
    Dispatch(vocabulary::GuideEvent::OnGuideEnd, {step});
}

}  // namespace shop
