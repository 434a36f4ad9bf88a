// The tagged, coloured log of the platform services: the native SDK bridge writes under "SDK",
// the advert layer under "AD". All lines go out at the plain information level; the colour tag
// is the only mark of warnings and errors. Whether it writes is read from SDKSetting's DebugLog
// once per run, on first use.
#pragma once

#include <string_view>

namespace services::SDKDebug {

inline constexpr std::string_view DefaultTitle = "SDK";

bool ShowLog();

void Log(std::string_view title, std::string_view msg);
void Warning(std::string_view title, std::string_view msg);
void Error(std::string_view title, std::string_view msg);
void Log(std::string_view msg);
void Warning(std::string_view msg);
void Error(std::string_view msg);

}  // namespace services::SDKDebug
