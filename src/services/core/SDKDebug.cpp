/*
 * Tags each message with a colour and a title and writes it to the engine's log, unless the run's
 * switch is off. The overloads all end in Write, which asks ShowLog first; those without a title
 * use DefaultTitle.
 */
#include "services/core/SDKDebug.h"

#include "services/core/SDKSetting.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"

#include <optional>

namespace services::SDKDebug {

namespace {

// Empty means not asked yet, which a plain bool could not tell from off.
struct Switch {
    std::optional<bool> showLog;
};

void Write(std::string_view colour, std::string_view title, std::string_view msg) {
    if (!ShowLog()) return;
    engine::Log::Info("<color={}>[{}]</color>\t{}", colour, title, msg);
}

}  // namespace

bool ShowLog() {
    auto& state = engine::Runtime::Current().Service<Switch>();
    if (!state.showLog) {
        // Without a settings asset the log is on. The answer is kept, so reloading SDKSetting
        // later in the run does not change it.
        auto setting = SDKSetting::Ins();
        state.showLog = setting ? setting->DebugLog : true;
    }
    return *state.showLog;
}

void Log(std::string_view title, std::string_view msg) { Write("green", title, msg); }
void Warning(std::string_view title, std::string_view msg) { Write("yellow", title, msg); }
void Error(std::string_view title, std::string_view msg) { Write("red", title, msg); }
void Log(std::string_view msg) { Log(DefaultTitle, msg); }
void Warning(std::string_view msg) { Warning(DefaultTitle, msg); }
void Error(std::string_view msg) { Error(DefaultTitle, msg); }

}  // namespace services::SDKDebug
