#include "game/core/KelCSVAnimalDataParser.h"

#include <stdexcept>

#include "game/core/CsvEditorHelper.h"
#include "game/core/It.h"

using ItNamespace::It;

namespace {
// Runs one cell's parse; a failure names the cell.
template <class F>
auto cell(const CsvGrid& grid, int column, int row, F parse) {
    const std::string& text = column < grid.Columns() ? grid.At(column, row) : std::string();
    try {
        return parse(text);
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument("row " + std::to_string(row) + ", column " + std::to_string(column) + " ('" +
                                    text + "'): " + e.what());
    } catch (const std::out_of_range& e) {
        throw std::out_of_range("row " + std::to_string(row) + ", column " + std::to_string(column) + " ('" + text +
                                "'): " + e.what());
    }
}
}  // namespace

void KelCSVAnimalDataParser::LoadFromCsv() {
    if (CsvFile.empty()) return;
    const CsvGrid grid = CsvEditorHelper::LoadCsv(CsvFile, ",");
    Columns.clear();
    AnimalDataList.clear();
    if (grid.Rows() == 0) return;
    for (int c = 0; c < grid.Columns(); ++c) Columns.push_back(grid.At(c, 0));
    const auto integer = [](const std::string& t) { return It::ParseInt(t); };
    const auto names = [](const std::string& t) { return It::SplitBySpace(t); };
    for (int r = 1; r < grid.Rows(); ++r) {
        CsvAnimalData d;
        d.Id = cell(grid, 0, r, [](const std::string& t) { return t; });
        d.species = cell(grid, 1, r, [](const std::string& t) { return It::ParseEnum<Species>(t); });
        d.MapProbability = cell(grid, 2, r, [](const std::string& t) { return It::ParseFloat(t); });
        d.LostAnimalLifetimeMin = cell(grid, 3, r, integer);
        d.LostAnimalLifetimeMax = cell(grid, 4, r, integer);
        d.LostAnimalPosterCoinsMin = cell(grid, 5, r, integer);
        d.LostAnimalPosterCoinsMax = cell(grid, 6, r, integer);
        d.LostAnimalPosterMoneyMin = cell(grid, 7, r, integer);
        d.LostAnimalPosterMoneyMax = cell(grid, 8, r, integer);
        d.Snacks = cell(grid, 9, r, names);
        d.FavoriteSnacks = cell(grid, 10, r, names);
        AnimalDataList.push_back(std::move(d));
    }
}
