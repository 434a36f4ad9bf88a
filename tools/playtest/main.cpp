// playtest: the game, played from a script with no display and no sound, at a fixed step of 1/60 s.
#include "Playtest.h"

#include "app/Options.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// Collects the words of the "#:" lines. Plain comments and empty lines are passed over, and the
// first other line ends the search, even one that is only indented, since just its first character
// is tested.
std::vector<std::string> ScriptOptions(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("#:", 0) == 0) {
            std::istringstream in(line.substr(2));
            for (std::string word; in >> word;) words.push_back(word);
        } else if (!line.empty() && line[0] != '#') {
            break;
        }
    }
    return words;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParsePlaytestOptions(args);
    if (parsed.exit) {
        std::fputs(parsed.message.c_str(), parsed.status == 0 ? stdout : stderr);
        return parsed.status;
    }
    // A copy, because `parsed` may be replaced below while the script's name is still needed for
    // the run.
    const app::Options options = *parsed.options;
    std::string text;
    if (options.script == "-") {
        std::ostringstream in;
        in << std::cin.rdbuf();
        text = in.str();
    } else {
        std::ifstream file(options.script);
        if (!file) {
            std::fprintf(stderr, "playtest: cannot read the script '%s'\n", options.script.c_str());
            return 2;
        }
        std::ostringstream in;
        in << file.rdbuf();
        text = in.str();
    }
    // A script may carry its own options on lines "#: --no-guide" before its first command.
    std::vector<std::string> own = ScriptOptions(text);
    // The script is known only after a first parse, so its own options call for a second one over
    // both sets, the script's words ahead of the command line's. The run then uses that second
    // result.
    if (!own.empty()) {
        own.insert(own.end(), args.begin(), args.end());
        parsed = app::ParsePlaytestOptions(own);
        if (parsed.exit) {
            std::fputs(parsed.message.c_str(), stderr);
            return parsed.status;
        }
    }
    playtest::Playtest play(*parsed.options);
    return play.Run(playtest::ParseScript(text), options.script);
}
