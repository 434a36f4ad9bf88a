#include "foundation/json/JsonUtil.h"

namespace foundation::json::JsonUtil {

namespace {

// Follows the text character by character and tells whether the current one is part of a
// string. A quote closes a string only when no backslash escapes it, however
// many escaped backslashes come before.
class StringTracker {
public:
    // Returns true when c opens a string.
    bool Step(char c) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            return false;
        }
        if (c != '"') return false;
        inString = true;
        return true;
    }
    // Whether the last character stepped over is outside every string (or closes one).
    bool Outside() const { return !inString; }

private:
    bool inString = false;
    bool escaped = false;
};

bool IsLayoutSpace(char c) { return c == '\n' || c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

std::string Format(std::string_view json) {
    std::string out;
    out.reserve(json.size() + json.size() / 4);
    std::string indentation;
    StringTracker tracker;
    char previous = '\0';
    for (char c : json) {
        bool opensString = tracker.Step(c);
        if (opensString && previous == '{') {
            indentation += '\t';
            out += '\n';
            out += indentation;
        } else if (opensString && previous == ',') {
            out += '\n';
            out += indentation;
        } else if (tracker.Outside() && c == '}' && !indentation.empty()) {
            indentation.pop_back();
            out += '\n';
            out += indentation;
        }
        out += c;
        previous = c;
    }
    return out;
}

std::string MergeOneLine(std::string_view json) {
    std::string out;
    out.reserve(json.size());
    StringTracker tracker;
    for (char c : json) {
        tracker.Step(c);
        if (tracker.Outside() && IsLayoutSpace(c)) continue;
        out += c;
    }
    return out;
}

}  // namespace foundation::json::JsonUtil
