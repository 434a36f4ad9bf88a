// snackshop: the game in a desktop window.
#include "app/Game.h"
#include "app/Options.h"
#include "app/WindowHost.h"

#include <cstdio>
#include <string>
#include <vector>

// Parses the command line, then either prints the parser's message and returns its status, or runs
// the game in the window with the parsed options.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseGameOptions(args);
    if (parsed.exit) {
        std::fputs(parsed.message.c_str(), parsed.status == 0 ? stdout : stderr);
        return parsed.status;
    }
    return app::RunInWindow(*parsed.options);
}
