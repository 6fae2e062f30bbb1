/*
 * Walks a story table once from its first row, checking its counts and numbers, and stops at the
 * first problem. The stage count read from row 1 sets how many headers follow, and each header's
 * pattern count sets how many rows belong to it, so a wrong count shifts the meaning of all later
 * rows.
 */
#include "battle/story/story_table_check.h"

#include <cstdint>
#include <cstdlib>

#include "engine/io/csv_table.h"

namespace {

constexpr int kPatternNumbers = 5;  // a card for each of the four difficulties, the value
// The story sequence reports its stage count in 8 bits, so 255 is the most it can express.
constexpr std::int64_t kMaxStages = 255;

// The next cell as a whole number (an optional sign and digits, nothing else).
bool ReadNumber(CCsvTable& table, std::int64_t* value) {
    std::string cell;
    table.ReadString(&cell);
    std::size_t digits = cell.size() > 0 && (cell[0] == '-' || cell[0] == '+') ? 1 : 0;
    // Refuses an empty cell and a lone sign. At most 9 digits are let through, so the conversion
    // below cannot overflow and the result also fits 32 bits.
    if (digits == cell.size() || cell.size() - digits > 9) return false;
    for (std::size_t i = digits; i < cell.size(); ++i) {
        if (cell[i] < '0' || cell[i] > '9') return false;
    }
    *value = std::strtoll(cell.c_str(), nullptr, 10);
    return true;
}

bool Fail(std::string* problem, int row, const char* what) {
    *problem = "row " + std::to_string(row) + ": " + what;
    return false;
}

}  // namespace

bool CheckStoryTable(CCsvTable& table, std::string* problem) {
    table.Rewind();
    int row = 1;
    std::int64_t stages = 0;
    if (!ReadNumber(table, &stages)) return Fail(problem, row, "the stage count is not a number");
    if (stages < 0 || stages > kMaxStages)
        return Fail(problem, row, "the stage count is out of range");
    for (std::int64_t stage = 0; stage < stages; ++stage) {
        if (!table.NextRow()) {
            return Fail(problem, row, "the table ends before its stages do");
        }
        // Counted only after the row was reached, so a table that ends early is reported at its
        // last existing row. With two stages and three patterns in the first, rows 2 to 5 are
        // stage one; if nothing follows, the message names row 5.
        ++row;
        std::int64_t value = 0;
        std::string folder;
        // Still has to be read, since it moves the cursor on to the folder cell.
        table.ReadInt();  // unused
        table.ReadString(&folder);
        std::int64_t patterns = 0;
        if (!ReadNumber(table, &patterns)) {
            return Fail(problem, row, "the pattern count is not a number");
        }
        if (patterns < 1) return Fail(problem, row, "a stage without patterns");
        for (std::int64_t pattern = 0; pattern < patterns; ++pattern) {
            if (!table.NextRow()) {
                return Fail(problem, row, "the table ends before the stage's patterns do");
            }
            ++row;
            for (int i = 0; i < kPatternNumbers; ++i) {
                // Only the form of the number matters; the value is overwritten by the next cell.
                if (!ReadNumber(table, &value)) {
                    return Fail(problem, row, "a pattern's card or value is not a number");
                }
            }
        }
    }
    // Reached with a count of 0 too. Rows after the last stage are not looked at, and *problem
    // keeps what it held.
    return true;
}
