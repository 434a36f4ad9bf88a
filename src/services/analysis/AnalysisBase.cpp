#include "services/analysis/AnalysisBase.h"

#include "services/analysis/AnalysisManager.h"

#include "engine/core/Log.h"

#include <stdexcept>

namespace services {

void AnalysisBase::EventList(const std::string& eventID, std::vector<AnalysisValue> values) {
    std::vector<AnalysisValue> list{
        "UserID",    AnalysisManager::UserID(),    "RegisterTime", AnalysisManager::RegisterTime(),
        "EventTime", AnalysisManager::EventTime(), "ABID",         "0"};
    list.insert(list.end(), std::make_move_iterator(values.begin()),
                std::make_move_iterator(values.end()));
    AnalysisParams args = AnalysisUtil::ParamToDic(list);
    Event(eventID, args);
}

AnalysisParams AnalysisUtil::ParamToDic(const std::vector<AnalysisValue>& args) {
    if (args.size() % 2 != 0) AnalysisDebug::Error("Param should be pair!");
    AnalysisParams map;
    for (size_t i = 1; i < args.size(); i += 2) {
        std::string key = args[i - 1].Text();
        for (const auto& [existing, value] : map) {
            if (existing == key) {
                throw std::invalid_argument("an analytics event repeats the key " + key);
            }
        }
        map.emplace_back(std::move(key), args[i]);
    }
    return map;
}

namespace AnalysisDebug {

bool IsDebug() { return true; }

void Log(std::string_view msg) {
    if (IsDebug()) engine::Log::Info("<color=green>[Analysis]</color>\t{}", msg);
}
void Warning(std::string_view msg) {
    if (IsDebug()) engine::Log::Info("<color=yellow>[Analysis]</color>\t{}", msg);
}
void Error(std::string_view msg) {
    if (IsDebug()) engine::Log::Info("<color=red>[Analysis]</color>\t{}", msg);
}

}  // namespace AnalysisDebug

}  // namespace services
