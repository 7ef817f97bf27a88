#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "game/core/Species.h"

// Imports the authored animal table (a comma-separated spreadsheet): the header
// row and one record per animal row, filled by column position.
class KelCSVAnimalDataParser {
public:
    // One animal row, in column order.
    struct CsvAnimalData {
        std::string Id;
        Species species = Species::Cat;
        float MapProbability = 0;
        int LostAnimalLifetimeMin = 0;
        int LostAnimalLifetimeMax = 0;
        int LostAnimalPosterCoinsMin = 0;
        int LostAnimalPosterCoinsMax = 0;
        int LostAnimalPosterMoneyMin = 0;
        int LostAnimalPosterMoneyMax = 0;
        std::vector<std::string> Snacks;
        std::vector<std::string> FavoriteSnacks;
        bool operator==(const CsvAnimalData&) const = default;
    };
    static constexpr int ColumnCount = 11;

    // The spreadsheet file; empty: nothing to import.
    std::filesystem::path CsvFile;
    std::vector<std::string> Columns;
    std::vector<CsvAnimalData> AnimalDataList;
    // The file line (from 1) of each record of AnimalDataList.
    std::vector<int> AnimalLines;

    // Replaces Columns and AnimalDataList with what the file holds. A cell that does not
    // parse as its column's number or species stops the import (std::invalid_argument or
    // std::out_of_range naming the file line and the column, from 1); the rows read before
    // it stay. A species number must name a known species, and a map weight must be a
    // finite number from 0 up.
    void LoadFromCsv();
    // A cell's text as the messages quote it: in quotes, cut when long.
    static std::string QuotedCell(const std::string& text);
};
