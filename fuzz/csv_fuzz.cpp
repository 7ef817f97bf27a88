// The spreadsheet reader of lorvale_import on any bytes: no crash, hang or huge
// allocation, a grid within its bound, and a grid that reads back the same from
// the text formed of it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/core/CsvEditorHelper.h"

namespace {

void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "csv_fuzz: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte picks the delimiter: the import's comma, or a two-character one.
    const std::string delimiter = size > 0 && data[0] % 2 ? ";|" : ",";
    const std::string text(reinterpret_cast<const char*>(data), size);
    CsvGrid grid;
    try {
        grid = CsvEditorHelper::LoadCsvText(text, delimiter);
    } catch (const CsvFormatError& e) {
        check(e.Line() >= 1, "an error names no line");
        return 0;
    }
    check(static_cast<std::int64_t>(grid.Columns()) * grid.Rows() <= CsvGrid::MaxCells, "the grid is over its bound");
    const std::string one(1, delimiter[0]);  // no cell holds a delimiter: one of them forms the text
    check(CsvEditorHelper::LoadCsvText(CsvEditorHelper::FormCsv(grid, one), one) == grid,
          "the formed text reads differently");
    return 0;
}
