#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

// A table of game data read from a CSV file, walked row by row and cell by cell.
//
// The dialect, byte by byte (bytes from 0x80 up are ordinary, so Shift-JIS passes through):
// "," ends the cell; LF ends the cell and the row; CR is dropped outside quotes; '"' toggles
// quoting and is never part of a cell; "#" starts a comment that runs to the next LF, in which
// only the quote toggles still count. Quotes protect CR and LF, but neither "," nor "#". A
// comment line adds no row, and a comment after some cells does not end the row: the next
// line continues the same row and cell. Text after the last LF is dropped.
class CCsvTable {
  public:
    // Reads the table file through the game's file layer (archives once mounted, the packed
    // ".cv1" variant when packed data is on) and rewinds. On failure returns false and leaves
    // the table as it was.
    bool Load(std::string_view path);
    // Replaces the table with the rows of the text, up to its first NUL.
    void Parse(std::string_view text);

    // Row cursor to the first row, cell cursor to its first cell.
    void Rewind();
    // Moves to the next row; false once the cursor has run past the last row.
    bool NextRow();
    // The cell under the cursor as an integer (leading white space, optional sign, the digits
    // up to the first other character; clamped to the int32 range; 0 when there are none),
    // then the cursor moves to the next cell. Past the end of the row or table: 0, and the
    // cursors stay where they are.
    int32_t ReadInt();
    // The same walk, copying the cell; an empty string past the end.
    void ReadString(std::string* out);

  private:
    using Row = std::deque<std::string>;

    const std::string* CurrentCell() const;

    std::deque<Row> rows_;
    size_t row_ = 0;
    size_t cell_ = 0;
    bool in_comment_ = false;
    bool in_quotes_ = false;
};
