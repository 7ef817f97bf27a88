// Moves the animal rows of the species data between data/species.json and an
// authored spreadsheet (comma-separated, one row per animal model).
//
//   lorvale_import export SPECIES.json SHEET.csv
//       writes the animals of the species data as a spreadsheet
//   lorvale_import import SHEET.csv SPECIES.json [OUT.json]
//       reads the spreadsheet and writes its rows into the species data (into
//       OUT.json when given, else back into SPECIES.json)
//
// The sheet's columns are read by position: Id (the animal model's name), Species,
// MapProbability, the lost-pet lifetimes and poster rewards, Snacks and
// FavoriteSnacks. The game reads the model's species and map weight from the
// species data; the other columns are checked but have no place there yet.
// Exit codes: 0 done, 1 the files do not fit (nothing written), 2 bad usage.
#include <charconv>
#include <exception>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "engine/core/file_util.h"
#include "game/core/CsvEditorHelper.h"
#include "game/core/KelCSVAnimalDataParser.h"

using json = nlohmann::ordered_json;

namespace {

const char* const kHeader[KelCSVAnimalDataParser::ColumnCount] = {
    "Id", "Species", "MapProbability", "LostAnimalLifetimeMin", "LostAnimalLifetimeMax", "LostAnimalPosterCoinsMin",
    "LostAnimalPosterCoinsMax", "LostAnimalPosterMoneyMin", "LostAnimalPosterMoneyMax", "Snacks", "FavoriteSnacks"};

int usage() {
    std::cerr << "usage: lorvale_import export SPECIES.json SHEET.csv\n"
                 "       lorvale_import import SHEET.csv SPECIES.json [OUT.json]\n";
    return 2;
}

json readJson(const std::string& path) {
    std::string error;
    const auto text = engine::readFile(path, &error);
    if (!text) throw std::runtime_error("cannot read " + path + ": " + error);
    return json::parse(*text);
}

// The shortest text that reads back as the same float.
std::string floatText(float v) {
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, r.ptr);
}

const char* speciesName(Species s) {
    for (const auto& [value, name] : ItNamespace::EnumNames<Species>::values)
        if (value == s) return name;
    return "Unknown";
}

int exportSheet(const std::string& speciesPath, const std::string& sheetPath) {
    const json data = readJson(speciesPath);
    const json& animals = data.at("animals");
    CsvGrid grid(KelCSVAnimalDataParser::ColumnCount, static_cast<int>(animals.size()) + 1);
    for (int c = 0; c < grid.Columns(); ++c) grid.At(c, 0) = kHeader[c];
    int row = 1;
    for (const json& a : animals) {
        grid.At(0, row) = a.at("name").get<std::string>();
        grid.At(1, row) = a.at("species").get<std::string>();
        grid.At(2, row) = floatText(a.value("mapProbability", 1.f));
        for (int c = 3; c <= 8; ++c) grid.At(c, row).assign(1, '0');
        ++row;
    }
    CsvEditorHelper::SaveCsv(grid, sheetPath, ",");
    std::cout << "wrote " << animals.size() << " animals to " << sheetPath << "\n";
    return 0;
}

int importSheet(const std::string& sheetPath, const std::string& speciesPath, const std::string& outPath) {
    KelCSVAnimalDataParser parser;
    parser.CsvFile = sheetPath;
    try {
        parser.LoadFromCsv();
    } catch (const std::logic_error& e) {  // a cell that does not parse: it names its line and column
        std::cerr << "lorvale_import: " << sheetPath << ": " << e.what() << "\n";
        return 1;
    }
    if (static_cast<int>(parser.Columns.size()) < KelCSVAnimalDataParser::ColumnCount) {
        std::cerr << "lorvale_import: " << sheetPath << ": the header line has " << parser.Columns.size()
                  << " columns, " << KelCSVAnimalDataParser::ColumnCount << " are needed\n";
        return 1;
    }
    json data = readJson(speciesPath);
    json& animals = data.at("animals");
    for (std::size_t i = 0; i < parser.AnimalDataList.size(); ++i) {
        const auto& d = parser.AnimalDataList[i];
        json* target = nullptr;
        for (json& a : animals)
            if (a.value("name", std::string()) == d.Id) target = &a;
        if (!target) {
            std::cerr << "lorvale_import: " << sheetPath << ": line " << parser.AnimalLines[i]
                      << ", column 1: no animal model " << KelCSVAnimalDataParser::QuotedCell(d.Id) << " in "
                      << speciesPath << "\n";
            return 1;
        }
        (*target)["species"] = speciesName(d.species);
        (*target)["mapProbability"] = std::stod(floatText(d.MapProbability));
    }
    std::string error;
    if (!engine::writeFileAtomic(outPath, data.dump(1) + "\n", &error))
        throw std::runtime_error("cannot write " + outPath + ": " + error);
    std::cout << "wrote " << parser.AnimalDataList.size() << " animals into " << outPath << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string mode = argv[1];
    try {
        if (mode == "export" && argc == 4) return exportSheet(argv[2], argv[3]);
        if (mode == "import" && (argc == 4 || argc == 5)) return importSheet(argv[2], argv[3], argv[argc == 5 ? 4 : 3]);
        return usage();
    } catch (const CsvFormatError& e) {
        std::cerr << "lorvale_import: " << argv[2] << ": " << e.what() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "lorvale_import: " << e.what() << "\n";
    }
    return 1;
}
