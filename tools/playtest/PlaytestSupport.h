// What the playtest's commands share: the frame's length, the text of a JSON string, seconds
// read from a command's argument, design pixels to world space, the count of live listeners.
#pragma once

#include "framework/events/EventManager.h"

#include <fmt/format.h>
#include <glm/glm.hpp>

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace playtest {

inline constexpr double kStep = 1.0 / 60.0;

inline std::string JsonText(std::string_view text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += fmt::format("\\u{:04x}", c);
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

inline bool Seconds(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

// A point of the 1080 x 1920 design, top left first, in world space.
inline glm::vec2 ToWorld(glm::vec2 design) { return {design.x - 540.0f, 960.0f - design.y}; }

inline size_t ListenerCount() {
    if (!framework::EventManager::Exists()) return 0;
    size_t count = 0;
    for (const auto& dispatcher : framework::EventManager::Instance().Dispatchers()) {
        count += dispatcher->ListenerCount();
    }
    return count;
}

}  // namespace playtest
