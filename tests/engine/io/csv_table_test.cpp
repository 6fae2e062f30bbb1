/*
 * Checks the CSV table from text to cells: how the parser splits rows, how the read cursor moves,
 * how cells become integers and how files are loaded. A table is filled by Parse or Load and then
 * read forward, cell by cell with ReadString or ReadInt and row by row with NextRow. Rewind goes
 * back to the first cell. Walk drives that cycle and returns all the rows for comparison, so the
 * cases can state whole tables.
 */
#include "engine/io/csv_table.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/clamped_int.h"
#include "engine/io/package_manager.h"
#include "engine/io/packed_data.h"
#include "engine/io/scrambler.h"
#include "support/temp_dir.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Walks the table the way game code does, reading every cell as a string.
Rows Walk(CCsvTable& table, size_t max_cells = 16) {
    // The first row is read before NextRow is asked for, since Rewind already stands on it. That
    // is why a table without rows comes back as one empty row.
    Rows rows;
    table.Rewind();
    do {
        std::vector<std::string> row;
        for (size_t i = 0; i < max_cells; ++i) {
            // The marker would stay in the row and fail the comparison if ReadString left its
            // output untouched past the row's end.
            std::string cell = "<unwritten>";
            table.ReadString(&cell);
            row.push_back(cell);
        }
        // Reads past the row's end give "", so trailing empty cells are dropped; no case below
        // ends a row with an empty cell.
        while (!row.empty() && row.back().empty()) row.pop_back();
        rows.push_back(row);
    } while (table.NextRow());
    return rows;
}

TEST(CsvTable, ParsesTheDialect) {
    struct Case {
        const char* what;
        std::string text;
        Rows rows;  // an empty table walks as one empty row
    };
    // Quote and comment states are tracked independently. In "1,2#note\n3\n" the comment takes its
    // own LF with it, so the row goes on and 3 joins the open cell to give 23. In the case that
    // gives 14, the quote inside the comment hides the line ends until the quote after 3. The LF
    // after that ends the comment, and 4 joins the 1. The NUL case passes its length of 7, as a
    // plain literal would stop at the NUL.
    const Case cases[] = {
        {"two rows", "1,2,3\n4,5\n", {{"1", "2", "3"}, {"4", "5"}}},
        {"spaces stay", "a, b\n", {{"a", " b"}}},
        {"CR LF like LF", "1,2\r\n3\r\n", {{"1", "2"}, {"3"}}},
        {"quotes keep line ends but not commas", "\"x\r\ny,z\"\n", {{"x\r\ny", "z"}}},
        {"quotes are never part of a cell", "a\"b\"c\n", {{"abc"}}},
        {"comment line adds no row", "# header\n1,2\n", {{"1", "2"}}},
        {"comment continues the row and cell", "1,2#note\n3\n", {{"1", "23"}}},
        {"comment after a comma", "a,b#x\nc,d\n", {{"a", "bc", "d"}}},
        {"quotes do not protect #", "\"a#b\"\nc\n", {{"ac"}}},
        {"quote in a comment swallows lines", "1#\"\n2\n3\"\n4\n", {{"14"}}},
        {"no final LF drops the last line", "1,2\n3,4", {{"1", "2"}}},
        {"no LF at all", "1,2", {{}}},
        {"empty text", "", {{}}},
        {"text ends at NUL", std::string("1\n2\0\n3\n", 7), {{"1"}}},
        {"Shift-JIS bytes pass through", "\x83\x5c,\x82\xa0\n", {{"\x83\x5c", "\x82\xa0"}}},
    };
    for (const auto& c : cases) {
        CCsvTable table;
        table.Parse(c.text);
        EXPECT_EQ(Walk(table), c.rows) << c.what;
    }
}

TEST(CsvTable, EmptyLinesAddRowsWithOneEmptyCell) {
    CCsvTable table;
    // Two empty lines, one ending in LF and one in CR LF, come before the 7, so it takes two
    // NextRow calls to reach it.
    table.Parse("\n\r\n7\n");
    table.Rewind();
    std::string cell = "x";
    table.ReadString(&cell);
    EXPECT_EQ(cell, "");
    ASSERT_TRUE(table.NextRow());
    ASSERT_TRUE(table.NextRow());
    EXPECT_EQ(table.ReadInt(), 7);
    EXPECT_FALSE(table.NextRow());
}

TEST(CsvTable, CursorsStopAtTheEnds) {
    CCsvTable table;
    table.Parse("1,2,3\n4,5\n");
    EXPECT_EQ(table.ReadInt(), 1);
    EXPECT_EQ(table.ReadInt(), 2);
    EXPECT_EQ(table.ReadInt(), 3);
    EXPECT_EQ(table.ReadInt(), 0);  // past the row's end: 0 and the cursor stays
    ASSERT_TRUE(table.NextRow());
    EXPECT_EQ(table.ReadInt(), 4);
    // The 5 has not been read yet. A failed NextRow still leaves the last row, so the reads below
    // give "" and 0 instead of 5.
    EXPECT_FALSE(table.NextRow());
    EXPECT_FALSE(table.NextRow());
    std::string cell = "x";
    table.ReadString(&cell);
    EXPECT_EQ(cell, "");
    EXPECT_EQ(table.ReadInt(), 0);
    table.Rewind();
    EXPECT_EQ(table.ReadInt(), 1);

    // Parsing again replaces the table; the parser state does not leak across parses.
    table.Parse("\"#\n");  // ends inside quotes and a comment
    table.Parse("9\n");
    EXPECT_EQ(table.ReadInt(), 9);
    EXPECT_FALSE(table.NextRow());
}

TEST(CsvTable, ReadIntTakesTheLeadingIntegerAndClamps) {
    struct Case {
        const char* cell;
        int32_t value;
    };
    // Leading blanks and one sign are skipped, then digits are taken up to the first other
    // character. A sign must touch its digits, so "- 3" gives 0. The value of twenty nines would
    // overflow 64 bits too, so clamping has to happen while digits are added, and leading zeros
    // must not count as overflow.
    const Case cases[] = {
        {" 12x", 12},
        {"\t-7", -7},
        {"+5", 5},
        {"", 0},
        {"x1", 0},
        {"- 3", 0},
        {"2147483647", INT32_MAX},
        {"2147483648", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"-99999999999999999999", INT32_MIN},
        {"000000000000000000000042", 42},
        {"0x10", 0},  // decimal only
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseClampedInt(c.cell), c.value) << '"' << c.cell << '"';
        CCsvTable table;
        // The second cell shows that ReadInt moves on by a whole cell, even when it used only part
        // of the text or none.
        table.Parse(std::string(c.cell) + ",1\n");
        EXPECT_EQ(table.ReadInt(), c.value) << '"' << c.cell << '"';
        EXPECT_EQ(table.ReadInt(), 1) << "the cursor moves past the cell " << c.cell;
    }
}

}  // namespace

namespace {

TEST(CsvTable, LoadsThePlainOrPackedFileAndKeepsTheTableOnFailure) {
    ResetPackageManager();
    TempDir dir;
    ScopedCurrentDir here(dir.Path());
    const std::string text = "# id,name\r\n1,\x83\x5c\r\n2,b\r\n";
    dir.Write("data/csv/list.csv", text);
    // The same text is stored plain as .csv and scrambled as .cv1, so both passes of the loop
    // expect the same rows. Scrambling works in place and therefore needs its own copy.
    std::vector<uint8_t> packed(text.begin(), text.end());
    ScramblePackedText(packed.data(), packed.size());
    dir.Write("data/csv/list.cv1", packed);

    for (bool packed_on : {false, true}) {
        SetPackedDataEnabled(packed_on);
        CCsvTable table;
        ASSERT_TRUE(table.Load("data/csv/list.csv")) << packed_on;
        EXPECT_EQ(Walk(table), (Rows{{"1", "\x83\x5c"}, {"2", "b"}})) << packed_on;
        EXPECT_FALSE(table.Load("data/csv/missing.csv")) << packed_on;
        EXPECT_FALSE(table.Load("../list.csv")) << packed_on;
        // Walk rewinds first, so this compares the whole table left by the successful load, after
        // two failed ones.
        EXPECT_EQ(Walk(table), (Rows{{"1", "\x83\x5c"}, {"2", "b"}})) << packed_on;
    }
    // The switch is global and outlives this test, so it is turned off again for the tests that
    // follow.
    SetPackedDataEnabled(false);
}

}  // namespace
