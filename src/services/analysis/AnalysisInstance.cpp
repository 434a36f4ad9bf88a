#include "services/analysis/AnalysisInstance.h"

#include "services/analysis/AnalyticsSdks.h"
#include "services/analysis/FireBaseSDKManager.h"
#include "services/core/Backends.h"

#include "engine/Runtime.h"

#include <fmt/format.h>

#include <algorithm>

namespace services {

namespace {
SocialEventsSdk& Social() { return Backends::Current().SocialEvents(); }
}  // namespace

void AnalysisInstance::Init() {
    Social().Init(
        [] {
            SocialEventsSdk& social = Social();
            if (!social.IsInitialized()) {
                AnalysisDebug::Log("Failed to Initialize the Facebook SDK");
                return;
            }
            AnalysisDebug::Log(fmt::format("Login : {}\t\tInit : {}",
                                           social.IsLoggedIn() ? "True" : "False",
                                           social.IsInitialized() ? "True" : "False"));
            social.ActivateApp();
        },
        [](bool shown) {
            // The engine-wide scale: everything timed by the engine holds while the SDK covers
            // the game.
            engine::Runtime::Current().Clock().SetTimeScale(shown ? 1.0f : 0.0f);
        });
}

void AnalysisInstance::MissionStart(const std::string& mission, MissionType) {
    Event("MissionStart", "LevelName", mission);
}

void AnalysisInstance::MissionCompleted(const std::string& mission) {
    Event("MissionCompleted", "LevelName", mission);
}

void AnalysisInstance::Event(const std::string& eventID, AnalysisParams& args) {
    std::string line = "Event :" + eventID;
    for (const auto& [key, value] : args) line += " + " + key + " : " + value.Text();
    AnalysisDebug::Log(line);

    SocialEventsSdk& social = Social();
    if (social.IsInitialized()) {
        social.LogAppEvent(eventID, 1.0, args);
        auto state = std::find_if(args.begin(), args.end(),
                                  [](const auto& pair) { return pair.first == "State"; });
        if (eventID == "RewardVideo" && state != args.end() && state->second.Text() == "Success") {
            for (const char* key :
                 {"fb_content_type", "fb_description", "fb_content_id", "fb_currency"}) {
                args.emplace_back(key, AnalysisValue(""));
            }
            social.LogAppEvent("fb_mobile_content_view", 1.0, args);
        }
    }

    FireBaseSDKManager* manager = FireBaseSDKManager::Instance();
    if (manager && manager->app()) {
        AnalyticsBackend::Parameters parameters;
        for (const auto& [key, value] : args) parameters.emplace_back(key, value.Text());
        Backends::Current().Analytics().LogEvent(eventID, parameters);
    }
}

void AnalysisInstance::OnApplicationPause(bool paused) {
    if (paused) return;
    SocialEventsSdk& social = Social();
    if (social.IsInitialized()) {
        social.ActivateApp();
    } else {
        social.Init([] { Social().ActivateApp(); }, nullptr);
    }
}

}  // namespace services
