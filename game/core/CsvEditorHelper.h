#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// A grid of text cells addressed by (column, row); row 0 is the header line.
class CsvGrid {
public:
    CsvGrid() = default;
    CsvGrid(int columns, int rows) : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns * rows)) {}
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    const std::string& At(int column, int row) const { return cells_[index(column, row)]; }
    std::string& At(int column, int row) { return cells_[index(column, row)]; }
    bool operator==(const CsvGrid&) const = default;

private:
    std::size_t index(int column, int row) const {
        if (column < 0 || row < 0 || column >= columns_ || row >= rows_)
            throw std::out_of_range("cell (" + std::to_string(column) + ", " + std::to_string(row) + ") is outside the grid");
        return static_cast<std::size_t>(row * columns_ + column);
    }
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::string> cells_;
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
    // fields set the column count. A line with more fields throws CsvFormatError.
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
