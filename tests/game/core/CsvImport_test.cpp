/*
 * Checks the reading and writing of CSV text as a grid, and the import of animal rows built on it.
 * Text is first split into a grid as wide as its header line, and the animal parser then turns
 * each row into typed values by column position. Errors name the line in the file, blank lines
 * included, so someone editing the sheet can find the cell.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/CsvEditorHelper.h"
#include "game/core/KelCSVAnimalDataParser.h"

namespace {

// Gives each test a temporary directory of its own. The random number in the name keeps runs that
// happen at the same time apart.
class CsvFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("lorvale-csv-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        // The error code overload reports a failed removal through ec instead of throwing, so
        // cleaning up cannot fail a test.
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path write(const std::string& name, const std::string& text) {
        const auto path = dir / name;
        // Binary mode keeps \r\n and \n exactly as given, which the line end cases depend on. The
        // stream is a temporary, so the file is closed before its path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    static std::string read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::path dir;
};

// At takes the column first and the row second.
std::vector<std::string> row(const CsvGrid& g, int r) {
    std::vector<std::string> out;
    for (int c = 0; c < g.Columns(); ++c) out.push_back(g.At(c, r));
    return out;
}

TEST(CsvEditorHelper, LineEndsBlanksAndShortLinesReadToTheSameGrid) {
    const CsvGrid expected = CsvEditorHelper::LoadCsvText("a,b,c\n1,2,3\nx\n", ",");
    ASSERT_EQ(expected.Columns(), 3);
    ASSERT_EQ(expected.Rows(), 3);
    EXPECT_EQ(row(expected, 2), (std::vector<std::string>{"x", "", ""})) << "a short line leaves its row empty";
    // Each variant differs only in line ends, a missing last line feed, blank lines or blanks
    // around a line, none of which may change the grid.
    for (const char* text : {"a,b,c\r\n1,2,3\r\nx\r\n", "a,b,c\r\n1,2,3\r\nx", "\n a,b,c \n\n1,2,3\n\r\n  x\t\n",
                             "a,b,c\n1,2,3\nx"})
        EXPECT_EQ(CsvEditorHelper::LoadCsvText(text, ","), expected) << text;
    EXPECT_EQ(CsvEditorHelper::LoadCsvText("", ",").Rows(), 0);
    // Every character of the delimiter separates; inner blanks stay.
    const CsvGrid semi = CsvEditorHelper::LoadCsvText("a;b|c\n1 2|3;4", ";|");
    EXPECT_EQ(row(semi, 1), (std::vector<std::string>{"1 2", "3", "4"}));
}

TEST(CsvEditorHelper, LineLongerThanTheHeaderIsReportedByItsFileLine) {
    try {
        CsvEditorHelper::LoadCsvText("a,b\r\n1,2\r\n\r\n1,2,3\r\n", ",");
        FAIL() << "no error";
    } catch (const CsvFormatError& e) {
        EXPECT_EQ(e.Line(), 4);
        EXPECT_STREQ(e.what(), "line 4 has 3 fields, the header line has 2");
    }
}

TEST(CsvEditorHelper, OversizedSheetsAreRefusedBeforeTheGridIsMade) {
    struct Case {
        const char* what;
        std::string text;
    };
    // 9,999 commas separate 10,000 fields. With the 10,000 short lines below, that asks for about
    // 100 million cells from a small text, because short lines are filled up to the header's
    // width.
    const std::string wideHeader(9'999, ',');  // 10,000 fields
    std::string tall;
    for (int r = 0; r < 10'000; ++r) tall += "x\n";
    // 65,536 fields by 65,536 rows: the cell count overflows 32 bits.
    std::string huge(65'535, ',');
    huge += '\n';
    for (int r = 0; r < 65'535; ++r) huge += "y\n";
    const Case cases[] = {{"10,000 fields by 10,000 rows", wideHeader + "\n" + tall}, {"2^32 cells", huge}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            CsvEditorHelper::LoadCsvText(c.text, ",");
            ADD_FAILURE() << "read";
        } catch (const CsvFormatError& e) {
            EXPECT_NE(std::string(e.what()).find("cells are read"), std::string::npos) << e.what();
        }
    }
    // The grid refuses such sizes by itself too, also when it is made without the loader. A
    // negative size is refused in the same way.
    EXPECT_THROW(CsvGrid(65'536, 65'536), std::length_error);
    EXPECT_THROW(CsvGrid(-1, 4), std::length_error);
    EXPECT_EQ(CsvGrid(1024, 1024).Rows(), 1024) << "the largest grid";
    // The limit is on cells, not on width: 10,000 columns by 2 rows are only 20,000 cells.
    EXPECT_EQ(CsvEditorHelper::LoadCsvText(wideHeader + "\nx\n", ",").Columns(), 10'000) << "wide but small";
}

TEST_F(CsvFiles, SaveWritesTheFormedTextToTheFileAsked) {
    CsvGrid grid = CsvEditorHelper::LoadCsvText("Id,Name\n1,Rex\n2,", ",");
    // Column 1 of row 2 was read as empty from "2,", and is filled in here.
    grid.At(1, 2) = "Tom";
    const auto path = dir / "out.csv";
    CsvEditorHelper::SaveCsv(grid, path, ",");
    EXPECT_EQ(read(path), "Id,Name\n1,Rex\n2,Tom") << "no line feed after the last row";
    EXPECT_EQ(CsvEditorHelper::LoadCsv(path, ","), grid);
    // Saving does not create a missing directory. It throws, as does loading a file that is not
    // there.
    EXPECT_THROW(CsvEditorHelper::SaveCsv(grid, dir / "missing" / "out.csv", ","), std::runtime_error);
    EXPECT_THROW(CsvEditorHelper::LoadCsv(dir / "none.csv", ","), std::runtime_error);
}

const char* kHeader =
    "Id,Species,MapProbability,LifeMin,LifeMax,CoinsMin,CoinsMax,MoneyMin,MoneyMax,Snacks,FavoriteSnacks\n";

TEST_F(CsvFiles, AnimalRowsAreReadByPosition) {
    KelCSVAnimalDataParser parser;
    parser.LoadFromCsv();  // no file: nothing happens
    EXPECT_TRUE(parser.Columns.empty());

    // The first row uses names and plain numbers. The second uses the less usual forms that are
    // accepted as well: a number for the species, an exponent, a negative value and an empty last
    // cell.
    parser.CsvFile = write("animals.csv", std::string(kHeader) +
                                              "CatTabby,cat,0.5,10,20,1,2,100,200,Fish Milk,Fish\r\n"
                                              "Lion1,9,1e-1,-1,0,0,0,0,0,Meat  Bone,\r\n");
    parser.LoadFromCsv();
    ASSERT_EQ(parser.Columns.size(), 11u);
    EXPECT_EQ(parser.Columns[2], "MapProbability");
    ASSERT_EQ(parser.AnimalDataList.size(), 2u);
    const auto& cat = parser.AnimalDataList[0];
    EXPECT_EQ(cat, (KelCSVAnimalDataParser::CsvAnimalData{"CatTabby", Species::Cat, 0.5f, 10, 20, 1, 2, 100, 200,
                                                           {"Fish", "Milk"}, {"Fish"}}));
    const auto& lion = parser.AnimalDataList[1];
    EXPECT_EQ(lion.species, Species::Lion) << "a number names the species too";
    EXPECT_FLOAT_EQ(lion.MapProbability, 0.1f);
    EXPECT_EQ(lion.Snacks, (std::vector<std::string>{"Meat", "", "Bone"})) << "two blanks give an empty snack";
    // An empty cell still gives one entry, an empty string, and not an empty list.
    EXPECT_EQ(lion.FavoriteSnacks, (std::vector<std::string>{""}));

    parser.CsvFile = write("header.csv", kHeader);
    parser.LoadFromCsv();
    EXPECT_EQ(parser.Columns.size(), 11u);
    EXPECT_TRUE(parser.AnimalDataList.empty()) << "a header-only file replaces the rows";
}

TEST_F(CsvFiles, BadCellStopsTheImportAndKeepsTheRowsBefore) {
    const struct {
        const char* line;
        const char* cell;
    } cases[] = {{"Bad,Dragon,1,0,0,0,0,0,0,,", "line 4, column 2 ('Dragon'): not a species"},
                 {"Bad,99,1,0,0,0,0,0,0,,", "line 4, column 2 ('99'): not a species"},
                 {"Bad,Dog,one,0,0,0,0,0,0,,", "line 4, column 3 ('one'): not a weight"},
                 {"Bad,Dog,nan,0,0,0,0,0,0,,", "line 4, column 3 ('nan')"},
                 {"Bad,Dog,inf,0,0,0,0,0,0,,", "line 4, column 3 ('inf')"},
                 {"Bad,Dog,-0.5,0,0,0,0,0,0,,", "line 4, column 3 ('-0.5'): not a weight"},
                 {"Bad,Dog,1,0,0,0,0,0,99999999999,,", "line 4, column 9 ('99999999999'): out of range"},
                 {"Bad,Dog,1,0,0,0,0", "line 4, column 8 (''): not a whole number"}};
    for (const auto& c : cases) {
        // A new parser for each case, so the one row kept at the end can only come from this
        // import.
        KelCSVAnimalDataParser parser;
        // A blank line: lines are counted in the file, not in the grid.
        parser.CsvFile = write("bad.csv", std::string(kHeader) + "Good,Dog,1,0,0,0,0,0,0,,\n\n" + c.line + "\n");
        try {
            parser.LoadFromCsv();
            ADD_FAILURE() << c.line << " was accepted";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.cell), std::string::npos) << e.what();
        }
        ASSERT_EQ(parser.AnimalDataList.size(), 1u) << c.line;
        EXPECT_EQ(parser.AnimalDataList[0].Id, "Good");
    }
    // A long value is cut in the message.
    KelCSVAnimalDataParser parser;
    // 5 << 20 is 5,242,880, the byte count the message gives. The message itself must stay under
    // 200 characters.
    const std::string longName(5 << 20, 'z');
    parser.CsvFile = write("long.csv", std::string(kHeader) + "Id," + longName + ",1,0,0,0,0,0,0,,\n");
    try {
        parser.LoadFromCsv();
        ADD_FAILURE() << "accepted";
    } catch (const std::exception& e) {
        EXPECT_LT(std::string(e.what()).size(), 200u);
        EXPECT_NE(std::string(e.what()).find("(5242880 bytes)"), std::string::npos) << e.what();
    }
}

}  // namespace
