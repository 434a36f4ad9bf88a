// The engine's log: one place that every layer writes to, with an event that tools and tests
// subscribe to (the playtest counts errors through it, the debug window shows it).
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

namespace Log {

using Listener = std::function<void(const LogEntry&)>;

// Writes one line to standard error and hands it to every listener. Safe from any thread.
void Write(LogLevel level, std::string_view message);

// Returns an id for RemoveListener. Listeners are called on the thread that logs.
int AddListener(Listener listener);
void RemoveListener(int id);

// Silences standard error (listeners still hear everything); used by tests that expect errors.
void SetQuiet(bool quiet);

template <class... A>
void Info(fmt::format_string<A...> format, A&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Warning(fmt::format_string<A...> format, A&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Error(fmt::format_string<A...> format, A&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<A>(args)...));
}

}  // namespace Log
}  // namespace engine
