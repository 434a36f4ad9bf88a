/*
 * Turns the arguments of the game and of the playtest into a ParseResult, without printing or
 * exiting itself. Both parsers read from left to right and return at the first help request or
 * error, so later arguments are then not looked at. Success carries filled options and exit false;
 * otherwise options is empty, exit is true and message holds the text to show.
 */
#include "app/Options.h"

#include "engine/prefs/Preferences.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>

namespace app {

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope is otherwise private to its source file.
const char* const Version = "0.1.0";

namespace {

constexpr const char* kGameUsage =
    "usage: snackshop [--data-dir DIR] [--debug] [--help] [--version]\n"
    "  --data-dir DIR  keep the saved game in DIR (default: $XDG_DATA_HOME/snackshop)\n"
    "  --debug         show the debugger, the frame rate and the debug window\n";

constexpr const char* kPlaytestUsage =
    "usage: playtest [--data-dir DIR] [--seed N] [--clock 2027-01-04T09:00:00] [--size 540x960]\n"
    "                [--debug] [--no-guide] [--guide-done STEP]... [--no-ads] [--realtime]\n"
    "                [--save FILE] [--days-go-on] [--tolerate TEXT]...\n"
    "                SCRIPT   (SCRIPT \"-\" is standard input)\n"
    "  --realtime   after start-up, frames keep to the wall clock and the device clock\n"
    "               to the system's\n"
    "  --save FILE  start from this preference file, copied into the data folder\n"
    "  --days-go-on  a day still ended after 10 s is begun, as the daily paper would\n"
    "  --tolerate TEXT  an error holding TEXT is known: printed, not counted\n";

ParseResult Bad(std::string message, const char* usage) {
    return ParseResult{std::nullopt, true, 2, fmt::format("{}\n{}", message, usage)};
}

// Accepts the text only if the number uses all of it: "540" passes, while "540px", an empty text
// and a value too large for N fail. from_chars takes no leading space or plus sign, and no minus
// for an unsigned N, so a seed of "-1" is refused.
template <class N>
bool Number(const std::string& text, N& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

// The preferences' own rule (a relative XDG_DATA_HOME is ignored), and the working folder when
// neither it nor HOME is set.
std::filesystem::path DefaultDataDir() {
    return engine::Preferences::DefaultFolder().value_or(std::filesystem::path(".") / ".local" /
                                                         "share" / "snackshop");
}

ParseResult ParseGameOptions(const std::vector<std::string>& args) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") return {std::nullopt, true, 0, kGameUsage};
        if (a == "--version")
            return {std::nullopt, true, 0, fmt::format("snackshop {}\n", Version)};
        if (a == "--debug") {
            options.debug = true;
        } else if (a == "--data-dir") {
            // Checked before i moves on, as the option may be the last argument.
            if (i + 1 >= args.size()) return Bad("--data-dir needs a folder", kGameUsage);
            options.dataDir = args[++i];
        } else {
            return Bad(fmt::format("unknown option '{}'", a), kGameUsage);
        }
    }
    return {options, false, 0, {}};
}

ParseResult ParsePlaytestOptions(const std::vector<std::string>& args) {
    Options options;
    bool haveScript = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option and moves i onto it, so the loop does not read it
        // again as an option: for "--seed 7" at index 0 it returns index 1 and the loop goes on at
        // 2. The value is taken as it stands, even with a leading dash. The pointer refers into
        // args; null means nothing follows.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) return nullptr;
            (void)what;
            return &args[++i];
        };
        if (a == "--help" || a == "-h") return {std::nullopt, true, 0, kPlaytestUsage};
        if (a == "--debug") {
            options.debug = true;
        } else if (a == "--no-guide") {
            options.noGuide = true;
        } else if (a == "--guide-done") {
            const std::string* v = value("step");
            if (!v) return Bad("--guide-done needs a guide step", kPlaytestUsage);
            // Repeats add up here and for --tolerate; for the other options with a value the last
            // one wins.
            options.guideDone.push_back(*v);
        } else if (a == "--no-ads") {
            options.noAds = true;
        } else if (a == "--realtime") {
            options.realtime = true;
        } else if (a == "--save") {
            const std::string* v = value("file");
            if (!v) return Bad("--save needs a preference file", kPlaytestUsage);
            options.save = *v;
        } else if (a == "--days-go-on") {
            options.daysGoOn = true;
        } else if (a == "--tolerate") {
            const std::string* v = value("text");
            if (!v) return Bad("--tolerate needs a text", kPlaytestUsage);
            options.tolerate.push_back(*v);
        } else if (a == "--data-dir") {
            const std::string* v = value("folder");
            if (!v) return Bad("--data-dir needs a folder", kPlaytestUsage);
            options.dataDir = *v;
        } else if (a == "--seed") {
            const std::string* v = value("number");
            if (!v || !Number(*v, options.seed))
                return Bad("--seed needs a whole number", kPlaytestUsage);
        } else if (a == "--clock") {
            const std::string* v = value("time");
            if (!v) return Bad("--clock needs a date and time", kPlaytestUsage);
            // Kept as text; its form is not checked here.
            options.clock = *v;
        } else if (a == "--size") {
            const std::string* v = value("size");
            // A missing value counts as a missing x, and the tests below stop there before v is
            // used. For "540x960" x is 3, giving "540" and "960"; "540x960x2" fails because
            // "960x2" is not a whole number. Sides from 64 to 8192 are accepted, both ends
            // included.
            const size_t x = v ? v->find('x') : std::string::npos;
            if (x == std::string::npos || !Number(v->substr(0, x), options.width) ||
                !Number(v->substr(x + 1), options.height) || options.width < 64 ||
                options.height < 64 || options.width > 8192 || options.height > 8192) {
                return Bad("--size needs WIDTHxHEIGHT, e.g. 540x960", kPlaytestUsage);
            }
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            return Bad(fmt::format("unknown option '{}'", a), kPlaytestUsage);
        } else if (haveScript) {
            return Bad("only one script", kPlaytestUsage);
        } else {
            options.script = a;
            haveScript = true;
        }
    }
    // Tested only after the loop, so --help works without a script.
    if (!haveScript) return Bad("a script is needed", kPlaytestUsage);
    return {options, false, 0, {}};
}

}  // namespace app
