/*
 * Turns a comma-separated price table into rows and copies their prices onto snacks with the same
 * id. Both load methods hand a parsed grid to Read, which refills the two public lists, and
 * ApplyTo works from those lists. A load therefore has to come first; without rows, ApplyTo
 * reports every snack as unpriced.
 */
#include "game/rescue/catch/KelCSVSnacksDataParser.h"

#include <stdexcept>

#include "game/core/CsvEditorHelper.h"
#include "game/core/It.h"
#include "game/rescue/catch/KelSnackSo.h"

using ItNamespace::It;

namespace {
void Read(const CsvGrid& grid, std::vector<std::string>& columns, std::vector<KelCSVSnacksDataParser::CsvSnackData>& rows) {
    columns.clear();
    rows.clear();
    if (grid.Rows() == 0) return;
    for (int c = 0; c < grid.Columns(); ++c) columns.push_back(grid.At(c, 0));
    for (int r = 1; r < grid.Rows(); ++r) {
        const auto price = [&](int column) {
            // A missing column reads as empty text and fails the parse below instead of indexing
            // past the grid.
            const std::string& text = column < grid.Columns() ? grid.At(column, r) : std::string();
            int value = 0;
            // Columns are reported counting from 1, so a bad money price (index 1) is named as
            // column 2.
            if (!It::TryParseInt(text, value))
                throw std::invalid_argument("line " + std::to_string(grid.Line(r)) + ", column " + std::to_string(column + 1) +
                                            " ('" + text + "'): not a whole number");
            return value;
        };
        KelCSVSnacksDataParser::CsvSnackData d;
        d.Id = grid.At(0, r);
        d.PriceMoney = price(1);
        d.PriceCoins = price(2);
        rows.push_back(std::move(d));
    }
}
}  // namespace

void KelCSVSnacksDataParser::LoadFromCsv() {
    // Without a path the rows of an earlier load stay in place.
    if (CsvFile.empty()) return;
    Read(CsvEditorHelper::LoadCsv(CsvFile, ","), columns, snackDataList);
}

void KelCSVSnacksDataParser::LoadFromCsvText(const std::string& text) {
    Read(CsvEditorHelper::LoadCsvText(text, ","), columns, snackDataList);
}

std::vector<std::string> KelCSVSnacksDataParser::ApplyTo(std::vector<KelSnackSo>& snacks) const {
    std::vector<std::string> unpriced;
    for (KelSnackSo& snack : snacks) {
        bool priced = false;
        // The first matching row wins when an id occurs twice. A snack that matches none keeps the
        // prices it already had.
        for (const CsvSnackData& row : snackDataList)
            if (row.Id == snack.Id) {
                snack.PriceMoney = row.PriceMoney;
                snack.PriceCoins = row.PriceCoins;
                priced = true;
                break;
            }
        if (!priced) unpriced.push_back(snack.Id);
    }
    return unpriced;
}
