// The run's analytics front end, made on the first touch of any of these. The start-up component
// touches it when it is created. It also answers the common fields of every event.
#pragma once

#include "services/analysis/AnalysisBase.h"

#include <string>

namespace services::AnalysisManager {

inline constexpr const char* FirstLaunchKey = "FirstLaunchTime";

AnalysisBase& Instance();
bool EnableAnalysis();
// The device's identifier, kept after the first read.
std::string UserID();
// The first launch's date, UTC+8, "yyyyMMdd", written once on the first event ever.
std::string RegisterTime();
// Now, UTC+8, "yyyyMMdd-HHmmss".
std::string EventTime();
std::string AnalysisUserID();

}  // namespace services::AnalysisManager
