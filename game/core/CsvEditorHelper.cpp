/*
 * Turns CSV text into a CsvGrid and back. LoadCsv reads a file and passes its text to LoadCsvText,
 * which collects the lines that are not blank, checks the total size and then splits each line
 * into the grid. SaveCsv writes the text that FormCsv makes. Failures leave as exceptions, and a
 * format error carries the line of the file.
 */
#include "game/core/CsvEditorHelper.h"

#include <sstream>

#include "engine/core/file_util.h"

namespace {

std::string trimmed(const std::string& s) {
    const char* blank = " \t\r\n\v\f";
    const auto begin = s.find_first_not_of(blank);
    // Text of nothing but white space ends here, which keeps npos out of substr.
    if (begin == std::string::npos) return {};
    return s.substr(begin, s.find_last_not_of(blank) + 1 - begin);
}

std::vector<std::string> fields(const std::string& line, const std::string& delimiter) {
    // Starting with one empty field means a,,b split at commas gives three fields, and an empty
    // line gives one.
    std::vector<std::string> out(1);
    for (char c : line) {
        if (delimiter.find(c) != std::string::npos)
            out.emplace_back();
        else
            out.back().push_back(c);
    }
    return out;
}

}  // namespace

CsvGrid CsvEditorHelper::LoadCsvText(const std::string& text, const std::string& delimiter) {
    // Lines with their line numbers in the file.
    std::vector<std::pair<int, std::string>> lines;
    std::istringstream in(text);
    std::string line;
    // Blank lines are counted although they are dropped, so errors name the line as it stands in
    // the file.
    for (int number = 1; std::getline(in, line); ++number) {
        std::string t = trimmed(line);
        if (!t.empty()) lines.emplace_back(number, std::move(t));
    }
    if (lines.empty()) return {};
    const auto header = fields(lines.front().second, delimiter);
    // Counted in 64 bits: the line and field counts of a huge text do not fit an int.
    const auto columns64 = static_cast<std::int64_t>(header.size());
    const auto rows64 = static_cast<std::int64_t>(lines.size());
    // The header counts as a row: with 1024 columns, 1024 rows just fit and 1025 throw.
    if (columns64 * rows64 > CsvGrid::MaxCells)
        throw CsvFormatError(lines.front().first, "the sheet has " + std::to_string(columns64) + " columns and " +
                                                      std::to_string(rows64) + " rows; at most " +
                                                      std::to_string(CsvGrid::MaxCells) + " cells are read");
    const int columns = static_cast<int>(columns64);
    CsvGrid grid(columns, static_cast<int>(rows64));
    for (std::size_t r = 0; r < lines.size(); ++r) {
        const auto row = fields(lines[r].second, delimiter);
        if (static_cast<int>(row.size()) > columns)
            throw CsvFormatError(lines[r].first, "line " + std::to_string(lines[r].first) + " has " +
                                                     std::to_string(row.size()) + " fields, the header line has " +
                                                     std::to_string(columns));
        // A shorter row is accepted, and the cells it does not reach stay empty.
        for (std::size_t c = 0; c < row.size(); ++c) grid.At(static_cast<int>(c), static_cast<int>(r)) = row[c];
        grid.SetLine(static_cast<int>(r), lines[r].first);
    }
    return grid;
}

CsvGrid CsvEditorHelper::LoadCsv(const std::filesystem::path& file, const std::string& delimiter) {
    std::string error;
    const auto text = engine::readFile(file, &error);
    if (!text) throw std::runtime_error("cannot read " + file.string() + ": " + error);
    return LoadCsvText(*text, delimiter);
}

std::string CsvEditorHelper::FormCsv(const CsvGrid& grid, const std::string& delimiter) {
    std::string out;
    for (int r = 0; r < grid.Rows(); ++r) {
        if (r > 0) out += '\n';
        for (int c = 0; c < grid.Columns(); ++c) {
            // Every column is written, so a,b read under a four-column header comes back as a,b,,
            // when the delimiter is a comma.
            if (c > 0) out += delimiter;
            out += grid.At(c, r);
        }
    }
    return out;
}

void CsvEditorHelper::SaveCsv(const CsvGrid& grid, const std::filesystem::path& file, const std::string& delimiter) {
    std::string error;
    if (!engine::writeFileAtomic(file, FormCsv(grid, delimiter), &error))
        throw std::runtime_error("cannot write " + file.string() + ": " + error);
}
