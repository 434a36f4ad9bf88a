/*
 * Passes each message to standard error and then to the listeners, all through one process-wide
 * sink whose mutex guards the listener list, the id counter and the quiet flag.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine::Log {
namespace {

struct Sink {
    std::mutex mutex;
    std::vector<std::pair<int, Listener>> listeners;
    int nextId = 1;
    bool quiet = false;
};

Sink& TheSink() {
    static Sink sink;  // process-wide: the log outlives every run of the game
    return sink;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
    Sink& sink = TheSink();
    std::vector<std::pair<int, Listener>> listeners;
    {
        std::lock_guard lock(sink.mutex);
        if (!sink.quiet) {
            // The length is given because a string_view need not end in a null character.
            std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()),
                         message.data());
        }
        // Listeners are called from a copy, after the lock is released, so that one may log or add
        // and remove listeners without deadlocking on the mutex. One removed meanwhile can still
        // receive this entry.
        listeners = sink.listeners;
    }
    LogEntry entry{level, std::string(message)};
    for (auto& [id, listener] : listeners) listener(entry);
}

int AddListener(Listener listener) {
    Sink& sink = TheSink();
    std::lock_guard lock(sink.mutex);
    sink.listeners.emplace_back(sink.nextId, std::move(listener));
    return sink.nextId++;
}

void RemoveListener(int id) {
    Sink& sink = TheSink();
    std::lock_guard lock(sink.mutex);
    std::erase_if(sink.listeners, [id](auto& entry) { return entry.first == id; });
}

void SetQuiet(bool quiet) {
    Sink& sink = TheSink();
    std::lock_guard lock(sink.mutex);
    sink.quiet = quiet;
}

}  // namespace engine::Log
