#pragma once
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// A grid of text cells addressed by (column, row); row 0 is the header line.
class CsvGrid {
public:
    // The most cells a grid holds (every cell costs memory, even an empty one).
    static constexpr std::int64_t MaxCells = 1 << 20;

    CsvGrid() = default;
    // An empty grid of that size; std::length_error when a count is negative or the
    // grid would hold more than MaxCells cells.
    CsvGrid(int columns, int rows) : columns_(columns), rows_(rows), cells_(cellCount(columns, rows)) {}
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    const std::string& At(int column, int row) const { return cells_[index(column, row)]; }
    std::string& At(int column, int row) { return cells_[index(column, row)]; }
    // The line of the file a row was read from, counting from 1 (row + 1 unless set).
    int Line(int row) const {
        const bool recorded = row >= 0 && row < static_cast<int>(lines_.size());
        return recorded ? lines_[static_cast<std::size_t>(row)] : row + 1;
    }
    // Records the file line of a row.
    void SetLine(int row, int line) {
        index(0, row);  // in range
        if (lines_.size() < static_cast<std::size_t>(rows_)) lines_.resize(static_cast<std::size_t>(rows_), 0);
        lines_[static_cast<std::size_t>(row)] = line;
    }
    // Same size and cells (where the rows came from does not count).
    bool operator==(const CsvGrid& other) const {
        return columns_ == other.columns_ && rows_ == other.rows_ && cells_ == other.cells_;
    }

private:
    static std::size_t cellCount(int columns, int rows) {
        const std::int64_t cells = static_cast<std::int64_t>(columns) * rows;  // cannot overflow in 64 bits
        if (columns < 0 || rows < 0 || cells > MaxCells)
            throw std::length_error("a grid of " + std::to_string(columns) + " columns and " + std::to_string(rows) +
                                    " rows is larger than " + std::to_string(MaxCells) + " cells");
        return static_cast<std::size_t>(cells);
    }
    std::size_t index(int column, int row) const {
        if (column < 0 || row < 0 || column >= columns_ || row >= rows_)
            throw std::out_of_range("cell (" + std::to_string(column) + ", " + std::to_string(row) + ") is outside the grid");
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::string> cells_;
    std::vector<int> lines_;
};

// A spreadsheet line that does not fit the grid (more fields than the header).
class CsvFormatError : public std::runtime_error {
public:
    CsvFormatError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
    // The line of the file, counting from 1.
    int Line() const { return line_; }

private:
    int line_;
};

// Reads comma-separated tables into a grid and writes a grid back. There is no
// quoting: every character of the delimiter separates fields.
class CsvEditorHelper {
public:
    // The grid of a CSV text: lines split at line feeds, each trimmed of white space at both
    // ends (so Windows line ends read like plain ones), blank lines dropped; the first line's
    // fields set the column count. A line with more fields throws CsvFormatError, and so
    // does a sheet of more than CsvGrid::MaxCells cells (checked before the grid is made).
    static CsvGrid LoadCsvText(const std::string& text, const std::string& delimiter);
    // LoadCsvText of a file; std::runtime_error when it cannot be read.
    static CsvGrid LoadCsv(const std::filesystem::path& file, const std::string& delimiter);
    // The CSV text of a grid: each row's cells joined by the delimiter, rows joined by
    // line feeds, no line feed after the last row.
    static std::string FormCsv(const CsvGrid& grid, const std::string& delimiter);
    // Writes FormCsv of the grid to `file`, whole (a temporary file renamed over it);
    // std::runtime_error when it cannot be written.
    static void SaveCsv(const CsvGrid& grid, const std::filesystem::path& file, const std::string& delimiter);
};
