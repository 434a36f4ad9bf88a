/*
 * Cuts each line at its first '#' and splits the rest on whitespace into a name and its arguments.
 */
#include "Script.h"

#include <sstream>

namespace playtest {

std::vector<Command> ParseScript(const std::string& text) {
    std::vector<Command> commands;
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        if (const size_t hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
        std::istringstream words(raw);
        Command command;
        command.line = line;
        // Blank and comment-only lines give no command but still count towards the line number.
        if (!(words >> command.name)) continue;
        for (std::string word; words >> word;) command.args.push_back(word);
        commands.push_back(std::move(command));
    }
    return commands;
}

}  // namespace playtest
