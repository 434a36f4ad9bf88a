// A fault in a score, with the line that holds it, so that a build stops with a message that
// points at the score.
#pragma once

#include <stdexcept>
#include <string>

namespace synth {

class ScoreError : public std::runtime_error {
public:
    ScoreError(int line, const std::string& message)
        : std::runtime_error("line " + std::to_string(line) + ": " + message),
          line(line),
          message(message) {}

    int Line() const { return line; }
    const std::string& Message() const { return message; }

private:
    int line;
    std::string message;
};

}  // namespace synth
