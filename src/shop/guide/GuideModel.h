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

    // A new game starts with the steps of GameSetting's guidesDone finished (a tester's shortcut).
    void Init() override;
    // With the guide switched off (GameSetting::openGuide) every sequence counts as finished, so
    // the game saves and nothing waits for a lesson; the save's list stays as it was.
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
