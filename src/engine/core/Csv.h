// Comma-separated tables (RFC 4180: quoted cells may hold commas, quotes and line breaks). Tables,
// texts and other authored lists are kept in this form.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct CsvTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::vector<int> rowLines;  // the line in the file where each row starts, from 1

    // The column of a header name, or -1.
    int Column(std::string_view name) const;
};

struct CsvError {
    int line = 0;
    std::string message;
};

// Parses text whose first row is the header. Every row must have as many cells as the header.
// A UTF-8 byte order mark is skipped; blank lines are ignored.
std::optional<CsvTable> ParseCsv(std::string_view text, CsvError* error = nullptr);

}  // namespace engine
