// playtest: the game, played from a script with no display and no sound, at a fixed step of 1/60 s.
#include "Playtest.h"

#include "app/Options.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParsePlaytestOptions(args);
    if (parsed.exit) {
        std::fputs(parsed.message.c_str(), parsed.status == 0 ? stdout : stderr);
        return parsed.status;
    }
    const app::Options& options = *parsed.options;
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
    playtest::Playtest play(options);
    return play.Run(playtest::ParseScript(text), options.script);
}
