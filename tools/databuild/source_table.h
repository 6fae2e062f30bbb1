#pragma once

#include <string>
#include <vector>

// One description source of the data builder: lines of comma-separated cells, where lines
// starting with "#" and blank lines are comments. Rows are read with their exact number of
// cells and whole-number checks, and every complaint names the file and line.
class SourceTable {
  public:
    struct Row {
        int line = 0;
        std::vector<std::string> cells;
        int file = 0;  // index of the source the row came from (0: the first)
    };

    SourceTable(std::string file, const std::string& text);

    // Adds the rows of one more source after these (a description split over several files).
    void Append(std::string file, const std::string& text);

    const std::string& File() const { return files_.front(); }
    const std::vector<Row>& Rows() const { return rows_; }
    // "FILE:LINE: what", the one line the builder reports.
    std::string Complaint(const Row& row, const std::string& what) const;

  private:
    std::vector<std::string> files_;
    std::vector<Row> rows_;
};

// Reads the cells of one row in order. The first failed check keeps its complaint and
// makes every later read fail, so a row is checked with one test at its end.
class SourceRow {
  public:
    SourceRow(const SourceTable& table, const SourceTable::Row& row) : table_(table), row_(row) {}

    // Fails unless the row has exactly this many cells (the kind word included).
    SourceRow& Expect(size_t cells);
    // The next cell as a whole number within [min, max].
    SourceRow& Int(const char* what, int min, int max, int* value);
    // The next cell as it stands; fails when it is empty.
    SourceRow& Text(const char* what, std::string* value);
    // Records a complaint of the caller's own about this row.
    SourceRow& Check(bool ok, const std::string& what);

    // The row's cells, the kind word included (for rows with an optional last cell).
    size_t CellCount() const { return row_.cells.size(); }
    bool Ok() const { return error_.empty(); }
    // False, with the complaint in *error, when a check failed.
    bool Done(std::string* error) const;

  private:
    bool Fail(const std::string& what);

    const SourceTable& table_;
    const SourceTable::Row& row_;
    size_t next_ = 0;
    std::string error_;
};
