/*
 * Reads the text in one pass, character by character, with a quoted flag that decides whether
 * commas and line breaks are content or separators. Finished cells gather in a record, and
 * finished records in a list beside their starting lines. Only after the last character is the
 * first record taken as the header and the others checked against its width, so a failure returns
 * no partial table.
 */
#include "engine/core/Csv.h"

#include <fmt/format.h>

namespace engine {

int CsvTable::Column(std::string_view name) const {
    for (size_t i = 0; i < header.size(); ++i) {
        if (header[i] == name) return static_cast<int>(i);
    }
    return -1;
}

std::optional<CsvTable> ParseCsv(std::string_view text, CsvError* error) {
    // Left in, the mark would become part of the first header name and Column would not find that
    // name.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    auto fail = [&](int line, std::string message) -> std::optional<CsvTable> {
        if (error) *error = CsvError{line, std::move(message)};
        return std::nullopt;
    };
    std::vector<std::vector<std::string>> records;
    std::vector<int> lines;
    std::vector<std::string> record;
    std::string cell;
    bool quoted = false;
    bool cellStarted = false;
    int line = 1;
    int recordLine = 1;
    auto endCell = [&] {
        record.push_back(std::move(cell));
        cell.clear();
        cellStarted = false;
    };
    auto endRecord = [&] {
        endCell();
        // An empty line ends as one empty cell, while a line holding just a comma gives two and is
        // kept.
        const bool blank = record.size() == 1 && record[0].empty();
        if (!blank) {
            records.push_back(std::move(record));
            lines.push_back(recordLine);
        }
        record.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                // A doubled quote stands for one, so "a""b" gives a"b; the extra step keeps the
                // second from closing the cell.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    cell += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == '\n') ++line;
                cell += c;
            }
            continue;
        }
        switch (c) {
            case '"':
                if (cellStarted) return fail(line, "a quote inside an unquoted cell");
                quoted = true;
                cellStarted = true;
                break;
            case ',':
                endCell();
                break;
            case '\r':
                break;
            case '\n':
                endRecord();
                ++line;
                recordLine = line;
                break;
            default:
                cell += c;
                cellStarted = true;
        }
    }
    if (quoted) return fail(line, "a quoted cell is not closed");
    // The last line may lack a line break; after one, both are empty and no record is added.
    if (!cell.empty() || !record.empty()) endRecord();
    if (records.empty()) return fail(1, "no header row");
    CsvTable table;
    table.header = std::move(records[0]);
    for (size_t r = 1; r < records.size(); ++r) {
        if (records[r].size() != table.header.size()) {
            return fail(lines[r], fmt::format("{} cells where the header has {}", records[r].size(),
                                              table.header.size()));
        }
        table.rows.push_back(std::move(records[r]));
        table.rowLines.push_back(lines[r]);
    }
    return table;
}

}  // namespace engine
