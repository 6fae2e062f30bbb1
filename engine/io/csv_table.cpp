/*
 * Splits CSV text into rows of string cells in a single pass, then hands them out through a row
 * cursor and a cell cursor. Load fetches the text and passes it to Parse, which replaces the rows
 * and rewinds. The first row is current right after that, so a caller reads it before the first
 * NextRow.
 */
#include "engine/io/csv_table.h"

#include "engine/core/clamped_int.h"
#include "engine/io/text_loader.h"

bool CCsvTable::Load(std::string_view path) {
    FileBuffer text;
    if (!LoadCsvFile(&text, path)) return false;
    Parse(std::string_view(text.Data(), text.size));
    return true;
}

void CCsvTable::Parse(std::string_view text) {
    rows_.clear();
    in_comment_ = false;
    in_quotes_ = false;
    std::string cell;
    Row row;
    for (char c : text) {
        if (c == '\0') break;
        switch (c) {
            case '"':
                in_quotes_ = !in_quotes_;  // also inside a comment
                break;
            case '#':
                in_comment_ = true;
                break;
            case ',':
                if (!in_comment_) {
                    // The move leaves the string in an unspecified state, so it is cleared before
                    // it collects the next cell.
                    row.push_back(std::move(cell));
                    cell.clear();
                }
                break;
            case '\n':
                if (in_quotes_) {
                    if (!in_comment_) cell.push_back(c);
                } else {
                    // A line feed that ends a comment ends nothing else. In "1,2#x", LF, "3", LF
                    // the cell still holds "2" when the comment closes, so "3" is appended and the
                    // row becomes "1", "23".
                    if (!in_comment_) {
                        row.push_back(std::move(cell));
                        cell.clear();
                        // An empty line also gets here and adds a row with one empty cell.
                        rows_.push_back(std::move(row));
                        row.clear();
                    }
                    in_comment_ = false;
                }
                break;
            case '\r':
                if (in_quotes_ && !in_comment_) cell.push_back(c);
                break;
            default:
                if (!in_comment_) cell.push_back(c);
                break;
        }
    }
    // An unfinished cell and row (no final LF) are dropped.
    Rewind();
}

void CCsvTable::Rewind() {
    row_ = 0;
    cell_ = 0;
}

bool CCsvTable::NextRow() {
    // Keeps the cursor from growing past the end: with three rows the calls give true, true,
    // false, and then false again without moving.
    if (row_ >= rows_.size()) return false;
    ++row_;
    cell_ = 0;
    return row_ < rows_.size();
}

// The pointer leads into rows_, so it is good only until the next Parse.
const std::string* CCsvTable::CurrentCell() const {
    if (row_ >= rows_.size() || cell_ >= rows_[row_].size()) return nullptr;
    return &rows_[row_][cell_];
}

int32_t CCsvTable::ReadInt() {
    const std::string* cell = CurrentCell();
    if (!cell) return 0;
    // An empty cell still counts as read and moves the cursor; only a missing one leaves it in
    // place.
    ++cell_;
    return ParseClampedInt(*cell);
}

void CCsvTable::ReadString(std::string* out) {
    const std::string* cell = CurrentCell();
    if (!cell) {
        out->clear();
        return;
    }
    ++cell_;
    *out = *cell;
}
