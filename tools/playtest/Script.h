// A playtest script: one command a line, '#' starts a comment.
#pragma once

#include <string>
#include <vector>

namespace playtest {

struct Command {
    int line = 0;
    std::string name;
    std::vector<std::string> args;
};

std::vector<Command> ParseScript(const std::string& text);

}  // namespace playtest
