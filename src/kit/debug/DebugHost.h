// What the debugger's buttons reach outside the kit: the game that carries the debugger fills
// this run service with the nearest real meaning of each action and of each line of
// information. Whatever is left unset does nothing or says "unknown".
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kit {

struct DebugHost {
    // Memory page.
    std::function<void()> unloadUnusedAssets;
    std::function<void()> collectGarbage;
    // System and screen pages: one line each, already labelled.
    std::function<std::vector<std::string>()> systemLines;
    std::function<std::vector<std::string>()> screenLines;
    std::function<void()> toggleFullScreen;
    // Quality page: the levels from lowest to highest and the current one.
    std::vector<std::string> qualityNames;
    std::function<int()> quality;
    std::function<void(int)> setQuality;
    // Environment page.
    std::string productName = "unknown";
    std::string version = "unknown";
    std::string engineVersion = "unknown";
    std::string companyName = "unknown";
    std::function<void()> quit;

    static DebugHost& Current();
};

}  // namespace kit
