// The tutorial guide's saved model: the names of the finished sequences, and which sequence and
// item play now (not saved; a loaded game starts idle).
#pragma once

#include "framework/model/Module.h"
#include "vocabulary/Enums.h"

#include <string>
#include <vector>

namespace shop {

class GuideModel : public framework::Module {
public:
    static void Describe(engine::Type<GuideModel>& type);

    // With the guide switched off (GameSetting::openGuide) every sequence counts as finished, so
    // the game saves and nothing waits for a lesson.
    void Init() override;
    bool IsFinished(vocabulary::GuideStep step) const;
    bool StartGuide(vocabulary::GuideStep step);
    void SetCurrentIndex(int index);
    void FinshGuide(vocabulary::GuideStep step);

    std::vector<std::string> finished;
    bool IsGuiding = false;
    vocabulary::GuideStep CurrentGuide = vocabulary::GuideStep::None;
    int CurrentIndex = -1;
};

}  // namespace shop
