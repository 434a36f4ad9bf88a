#include "shop/guide/GuideModel.h"

#include "framework/save/Archive.h"

namespace shop {

void GuideModel::Describe(engine::Type<GuideModel>& type) {
    type.Base<framework::Module>();
    type.Serialize("finished", &GuideModel::finished);
}

bool GuideModel::IsFinished(vocabulary::GuideStep) const { return false; }
bool GuideModel::StartGuide(vocabulary::GuideStep) { return false; }
void GuideModel::SetCurrentIndex(int index) { CurrentIndex = index; }
void GuideModel::FinshGuide(vocabulary::GuideStep) {}

}  // namespace shop
