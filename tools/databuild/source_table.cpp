/*
 * Splits comma-separated text into numbered rows and reads one row's cells in order with checks.
 * Append can be called for several texts; rows from all of them collect in one list. A SourceRow
 * reader chains its calls: the first failure is kept, later calls then do nothing, and Done hands
 * the message over at the end.
 */
#include "tools/databuild/source_table.h"

#include <charconv>

SourceTable::SourceTable(std::string file, const std::string& text) {
    Append(std::move(file), text);
}

void SourceTable::Append(std::string file, const std::string& text) {
    // Each row keeps this index, so Complaint can name the right file after further appends.
    const int index = static_cast<int>(files_.size());
    files_.push_back(std::move(file));
    int line = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string content = text.substr(start, end - start);
        start = end + 1;
        ++line;
        if (!content.empty() && content.back() == '\r') content.pop_back();
        // Skipped lines have already been counted, so reported line numbers match the text.
        if (content.empty() || content.front() == '#') continue;
        Row row{line, {}, index};
        for (size_t cell = 0;;) {
            const size_t comma = content.find(',', cell);
            // There is no quoting: "a,,b" gives three cells, the middle one empty. After the last
            // comma the count is oversized and substr stops at the end.
            row.cells.push_back(content.substr(cell, comma - cell));
            if (comma == std::string::npos) break;
            cell = comma + 1;
        }
        rows_.push_back(std::move(row));
    }
}

std::string SourceTable::Complaint(const Row& row, const std::string& what) const {
    return files_[row.file] + ":" + std::to_string(row.line) + ": " + what;
}

bool SourceRow::Fail(const std::string& what) {
    // Only the first complaint is kept, as later ones may merely follow from it.
    if (error_.empty()) error_ = table_.Complaint(row_, what);
    return false;
}

// The count includes the row kind: "musicname,5,Title" is 3 cells. The read position does not
// move.
SourceRow& SourceRow::Expect(size_t cells) {
    if (Ok() && row_.cells.size() != cells) {
        Fail(std::to_string(cells) + " cells expected, " + std::to_string(row_.cells.size()) +
             " found");
    }
    return *this;
}

SourceRow& SourceRow::Int(const char* what, int min, int max, int* value) {
    if (!Ok()) return *this;
    if (next_ >= row_.cells.size()) {
        Fail(std::string(what) + " is missing");
        return *this;
    }
    const std::string& cell = row_.cells[next_++];
    const char* first = cell.data();
    const char* last = first + cell.size();
    while (first < last && *first == ' ') ++first;
    while (last > first && last[-1] == ' ') --last;
    int parsed = 0;
    const auto [end, code] = std::from_chars(first, last, parsed);
    // Requiring end == last rejects "12x", where from_chars stops after 12; a blank cell fails
    // too. On failure *value stays unchanged.
    if (first == last || code != std::errc() || end != last) {
        Fail(std::string(what) + " \"" + cell + "\" is not a whole number");
    } else if (parsed < min || parsed > max) {
        Fail(std::string(what) + " " + cell + " is outside " + std::to_string(min) + " to " +
             std::to_string(max));
    } else {
        *value = parsed;
    }
    return *this;
}

SourceRow& SourceRow::Text(const char* what, std::string* value) {
    if (!Ok()) return *this;
    // An empty cell counts as missing; spaces are kept.
    if (next_ >= row_.cells.size() || row_.cells[next_].empty()) {
        Fail(std::string(what) + " is missing");
        return *this;
    }
    *value = row_.cells[next_++];
    return *this;
}

SourceRow& SourceRow::Check(bool ok, const std::string& what) {
    if (Ok() && !ok) Fail(what);
    return *this;
}

bool SourceRow::Done(std::string* error) const {
    if (Ok()) return true;
    *error = error_;
    return false;
}
