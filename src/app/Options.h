// The command line of the game and of the playtest.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    std::filesystem::path dataDir;  // empty: the player's data folder
    bool debug = false;
    // Playtest only.
    uint64_t seed = 1;
    std::string clock;  // "2027-01-04T09:00:00"; empty: the system clock
    int width = 540;
    int height = 960;
    bool noGuide = false;
    std::vector<std::string> guideDone;  // guide steps finished from the start
    bool noAds = false;
    // Frames follow the wall clock (and the device clock the system's) instead of running ahead.
    bool realtime = false;
    // A preference file to start from, copied into the data folder before the game opens it.
    std::filesystem::path save;
    // A day that has ended and not begun the next within ten seconds is begun, as the daily
    // paper would.
    bool daysGoOn = false;
    // Errors holding one of these texts are expected: counted apart, not failures.
    std::vector<std::string> tolerate;
    std::string script;
};

struct ParseResult {
    std::optional<Options> options;
    bool exit = false;  // --help or --version: print and leave
    int status = 0;     // 0 for help/version, 2 for bad usage
    std::string message;
};

// The game's options: --data-dir DIR, --debug, --help, --version.
ParseResult ParseGameOptions(const std::vector<std::string>& args);
// The playtest's options (see the usage text).
ParseResult ParsePlaytestOptions(const std::vector<std::string>& args);

// $XDG_DATA_HOME/snackshop, or ~/.local/share/snackshop.
std::filesystem::path DefaultDataDir();

extern const char* const Version;

}  // namespace app
