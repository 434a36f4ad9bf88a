// The analytics front end in use: every event goes to the log, to the social app-events SDK once
// it is initialised, and to the analytics back end once FireBaseSDKManager has found it ready.
#pragma once

#include "services/analysis/AnalysisBase.h"

namespace services {

class AnalysisInstance : public AnalysisBase {
public:
    void Init() override;
    void MissionStart(const std::string& mission, MissionType type) override;
    void MissionCompleted(const std::string& mission) override;
    void Event(const std::string& eventID, AnalysisParams& args) override;
    using AnalysisBase::Event;

    // On resume the social SDK marks the app opened (initialising it first when needed).
    void OnApplicationPause(bool paused);
};

}  // namespace services
