#pragma once
#include <filesystem>
#include <string>
#include <vector>

class KelSnackSo;

// Imports the snack price table (comma-separated: a title line, then Id, money price,
// gold-coin price per line, columns taken by position, later cells ignored).
class KelCSVSnacksDataParser {
public:
    // One price row.
    struct CsvSnackData {
        std::string Id;
        int PriceMoney = 0;
        int PriceCoins = 0;
        bool operator==(const CsvSnackData&) const = default;
    };

    /// The table file; empty: nothing to import.
    std::filesystem::path CsvFile;
    /// The titles of the first line.
    std::vector<std::string> columns;
    /// One record per data line, in file order.
    std::vector<CsvSnackData> snackDataList;

    /// Replaces `columns` and `snackDataList` with what the file holds. A line with more cells than
    /// the title line throws CsvFormatError before anything changes; a price that is not a whole
    /// number, or a line of fewer than three cells, throws std::invalid_argument naming the line,
    /// with the rows before it kept.
    void LoadFromCsv();
    /// The same for a table given as text.
    void LoadFromCsvText(const std::string& text);
    /// Writes the prices of every row into the snack of the same Id; the ids of snacks that no row
    /// prices are returned.
    std::vector<std::string> ApplyTo(std::vector<KelSnackSo>& snacks) const;
};
