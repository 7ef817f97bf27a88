#include "game/core/KelCSVAnimalDataParser.h"

#include <cmath>
#include <stdexcept>

#include "game/core/CsvEditorHelper.h"
#include "game/core/It.h"

using ItNamespace::It;

namespace {
std::string Quoted(const std::string& text) { return KelCSVAnimalDataParser::QuotedCell(text); }
}  // namespace

std::string KelCSVAnimalDataParser::QuotedCell(const std::string& text) {
    constexpr std::size_t kLongest = 40;
    if (text.size() <= kLongest) return "'" + text + "'";
    std::size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    return "'" + text.substr(0, cut) + "...' (" + std::to_string(text.size()) + " bytes)";
}

namespace {

// Runs one cell's parse; a failure names the cell by its file line and its column
// counted from 1, and says what the cell should hold.
template <class F>
auto cell(const CsvGrid& grid, int column, int row, const char* expected, F parse) {
    const std::string& text = column < grid.Columns() ? grid.At(column, row) : std::string();
    const auto where = [&] {
        return "line " + std::to_string(grid.Line(row)) + ", column " + std::to_string(column + 1) + " (" +
               Quoted(text) + "): ";
    };
    try {
        return parse(text);
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument(where() + "not " + expected);
    } catch (const std::out_of_range&) {
        throw std::out_of_range(where() + "out of range for " + expected);
    }
}

// A species by name or by the number of a named one: a number the game does not know
// would leave the animal without a species it can load.
Species SpeciesOf(const std::string& text) {
    const Species s = It::ParseEnum<Species>(text);
    for (const auto& [value, name] : ItNamespace::EnumNames<Species>::values)
        if (value == s && s != Species::Unknown) return s;
    throw std::invalid_argument("unknown species");
}

// A map weight: a finite number from 0 up (NaN, infinities and negatives are refused).
float WeightOf(const std::string& text) {
    const float w = It::ParseFloat(text);
    if (!(w >= 0) || !std::isfinite(w)) throw std::invalid_argument("not a weight");
    return w;
}
}  // namespace

void KelCSVAnimalDataParser::LoadFromCsv() {
    if (CsvFile.empty()) return;
    const CsvGrid grid = CsvEditorHelper::LoadCsv(CsvFile, ",");
    Columns.clear();
    AnimalDataList.clear();
    AnimalLines.clear();
    if (grid.Rows() == 0) return;
    for (int c = 0; c < grid.Columns(); ++c) Columns.push_back(grid.At(c, 0));
    const auto integer = [](const std::string& t) { return It::ParseInt(t); };
    const auto names = [](const std::string& t) { return It::SplitBySpace(t); };
    const char* const whole = "a whole number";
    for (int r = 1; r < grid.Rows(); ++r) {
        CsvAnimalData d;
        d.Id = cell(grid, 0, r, "a name", [](const std::string& t) { return t; });
        d.species = cell(grid, 1, r, "a species name or number", SpeciesOf);
        d.MapProbability = cell(grid, 2, r, "a weight (a number from 0 up)", WeightOf);
        d.LostAnimalLifetimeMin = cell(grid, 3, r, whole, integer);
        d.LostAnimalLifetimeMax = cell(grid, 4, r, whole, integer);
        d.LostAnimalPosterCoinsMin = cell(grid, 5, r, whole, integer);
        d.LostAnimalPosterCoinsMax = cell(grid, 6, r, whole, integer);
        d.LostAnimalPosterMoneyMin = cell(grid, 7, r, whole, integer);
        d.LostAnimalPosterMoneyMax = cell(grid, 8, r, whole, integer);
        d.Snacks = cell(grid, 9, r, "names", names);
        d.FavoriteSnacks = cell(grid, 10, r, "names", names);
        AnimalDataList.push_back(std::move(d));
        AnimalLines.push_back(grid.Line(r));
    }
}
