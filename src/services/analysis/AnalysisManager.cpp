#include "services/analysis/AnalysisManager.h"

#include "services/analysis/AnalysisInstance.h"
#include "services/core/Backends.h"

#include "framework/core/TimeManager.h"
#include "framework/save/PreferenceStore.h"

#include "engine/Runtime.h"

#include <fmt/format.h>

#include <memory>

namespace services::AnalysisManager {

namespace {

struct Layer {
    bool enableAnalysis = false;
    std::unique_ptr<AnalysisBase> instance;
    std::string userID;
};

void CreateSdkInstance(Layer& layer) {
    if (layer.enableAnalysis) {
        AnalysisDebug::Log("Analysis FB / GA / Firebase.");
        layer.instance = std::make_unique<AnalysisInstance>();
    } else {
        AnalysisDebug::Log("Analysis not use.");
        layer.instance = std::make_unique<AnalysisBase>();
    }
    layer.instance->Init();
}

Layer& Get() {
    auto& run = engine::Runtime::Current();
    if (Layer* layer = run.FindService<Layer>()) return *layer;
    Layer& layer = run.Service<Layer>();
    layer.enableAnalysis = true;
    AnalysisDebug::Log("Analysis Init.");
    CreateSdkInstance(layer);
    return layer;
}

// Universal time plus eight hours, the time zone the analytics dates are kept in.
engine::DateTime EventClock() { return framework::TimeUtil::Now().AddSeconds(8 * 3600); }

std::string Date(const engine::DateTime& t) {
    return fmt::format("{:04}{:02}{:02}", t.Year(), t.Month(), t.Day());
}
std::string Stamp(const engine::DateTime& t) {
    return fmt::format("{}-{:02}{:02}{:02}", Date(t), t.Hour(), t.Minute(), t.Second());
}

}  // namespace

AnalysisBase& Instance() { return *Get().instance; }

bool EnableAnalysis() { return Get().enableAnalysis; }

std::string UserID() {
    Layer& layer = Get();
    if (layer.userID.empty()) layer.userID = Backends::Current().DeviceUniqueIdentifier();
    return layer.userID;
}

std::string RegisterTime() {
    Get();
    auto& store = framework::PreferenceStore::Current();
    std::string stored = store.GetString(FirstLaunchKey, "");
    if (!stored.empty()) return stored;
    stored = Date(EventClock());
    store.SetString(FirstLaunchKey, stored);
    return stored;
}

std::string EventTime() {
    Get();
    return Stamp(EventClock());
}

std::string AnalysisUserID() {
    return UserID() + "_" + RegisterTime() + "+" + Stamp(framework::TimeUtil::Now());
}

}  // namespace services::AnalysisManager
