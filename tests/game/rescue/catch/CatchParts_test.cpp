// The catch minigame's parts that stand alone: the snack prices, the progress weights.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/paths.h"
#include "engine/scene/object.h"
#include "engine/scene/runtime.h"
#include "game/core/CsvEditorHelper.h"
#include "game/core/KelGameManager.h"
#include "game/rescue/catch/CatchMinigameProgressController.h"
#include "game/rescue/catch/CatchMinigameSnackController.h"
#include "game/rescue/catch/CatchSceneBuilder.h"
#include "game/rescue/catch/KelCSVSnacksDataParser.h"
#include "game/rescue/catch/KelSnackSo.h"

namespace {

using Row = KelCSVSnacksDataParser::CsvSnackData;

// Each case gets a fresh parser, and both lists that it fills are compared. In the last case
// columns keeps all four titles, while a row takes only its first three cells; Fish has no fourth
// cell and still reads.
TEST(SnackPricesTest, ReadsTheTableByPosition) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> columns;
        std::vector<Row> rows;
    };
    const Case cases[] = {
        {"titles only", "Id,Money,Coins\n", {"Id", "Money", "Coins"}, {}},
        {"line feeds", "Id,Money,Coins\nBone,30,0\nFish,0,40\n", {"Id", "Money", "Coins"}, {{"Bone", 30, 0}, {"Fish", 0, 40}}},
        {"carriage returns", "Id,Money,Coins\r\nBone,30,0\r\nFish,0,40\r\n", {"Id", "Money", "Coins"}, {{"Bone", 30, 0}, {"Fish", 0, 40}}},
        {"blank lines and later cells", "Id,Money,Coins,Note\n\nBone,30,0,x\n\n\nFish,10,2\n", {"Id", "Money", "Coins", "Note"},
         {{"Bone", 30, 0}, {"Fish", 10, 2}}},
    };
    for (const Case& c : cases) {
        KelCSVSnacksDataParser parser;
        parser.LoadFromCsvText(c.text);
        EXPECT_EQ(parser.columns, c.columns) << c.name;
        EXPECT_EQ(parser.snackDataList, c.rows) << c.name;
    }
}

// The two kinds of failure leave different lists behind. A bad cell is met while the rows are
// being filled, after the old rows are gone; a line with more cells than titles is met before the
// old rows are touched.
TEST(SnackPricesTest, AFaultyLineStopsTheImport) {
    KelCSVSnacksDataParser parser;
    parser.LoadFromCsvText("Id,Money,Coins\nOld,1,1\n");
    // A price that is not a number: the rows before it stay.
    EXPECT_THROW(parser.LoadFromCsvText("Id,Money,Coins\nBone,30,0\nFish,lots,0\nBall,1,1\n"), std::invalid_argument);
    // Old is gone because the import clears the list first, and Ball is missing because reading
    // ends at the Fish line.
    EXPECT_EQ(parser.snackDataList, (std::vector<Row>{{"Bone", 30, 0}}));
    // Too few cells: the same.
    EXPECT_THROW(parser.LoadFromCsvText("Id,Money,Coins\nBone,30\n"), std::invalid_argument);
    EXPECT_TRUE(parser.snackDataList.empty());
    // More cells than titles: the table does not read, the lists keep what they had.
    parser.LoadFromCsvText("Id,Money,Coins\nOld,1,1\n");
    EXPECT_THROW(parser.LoadFromCsvText("Id,Money,Coins\nBone,30,0,9\n"), CsvFormatError);
    EXPECT_EQ(parser.snackDataList, (std::vector<Row>{{"Old", 1, 1}}));
}

TEST(SnackPricesTest, PricesGoToTheSnackOfTheSameId) {
    std::vector<KelSnackSo> snacks(3);
    snacks[0].Id = "Bone";
    snacks[1].Id = "Fish";
    snacks[2].Id = "Cake";
    KelCSVSnacksDataParser parser;
    // The rows come in another order than the snacks, so a match by index would give Bone the
    // price of Fish. Ball has no snack and Cake has no row: only Cake is reported.
    parser.LoadFromCsvText("Id,Money,Coins\nFish,0,40\nBone,30,0\nBall,5,5\n");
    EXPECT_EQ(parser.ApplyTo(snacks), std::vector<std::string>{"Cake"});
    EXPECT_EQ(snacks[0].PriceMoney, 30);
    EXPECT_EQ(snacks[1].PriceCoins, 40);
    // Fish costs 0 money and 40 coins: a price of 0 means that the currency is not used.
    EXPECT_FALSE(snacks[1].HasMoneyPrice());
    EXPECT_TRUE(snacks[1].HasCoinPrice());
    snacks[2].PriceMoney = -5;
    EXPECT_FALSE(snacks[2].HasMoneyPrice()) << "a negative price is no price";
}

TEST(SnackPricesTest, TheShippedSnacksAreAllPriced) {
    const std::vector<KelSnackSo> snacks = KelSnackSo::LoadCatalogue();
    ASSERT_GE(snacks.size(), 2u) << "the tutorial hand alternates between two buttons";
    for (const KelSnackSo& s : snacks) EXPECT_TRUE(s.HasMoneyPrice() || s.HasCoinPrice()) << s.Id;
}

TEST(CatchProgressTest, StagesBeforeTheLastShareHalf) {
    struct Case {
        int stages;
        std::vector<float> weights;
    };
    // With four stages the three before the last split 0.5 into 1/6 each and the last keeps 0.5. A
    // single stage gets 0.5, and a count of 0 gives that same list instead of an empty one.
    const Case cases[] = {{1, {0.5f}}, {2, {0.5f, 0.5f}}, {4, {1.f / 6, 1.f / 6, 1.f / 6, 0.5f}}, {0, {0.5f}}};
    for (const Case& c : cases) {
        const auto w = CatchMinigameProgressController::Weights(c.stages);
        ASSERT_EQ(w.size(), c.weights.size()) << c.stages;
        for (std::size_t i = 0; i < w.size(); ++i) EXPECT_NEAR(w[i], c.weights[i], 1e-6f) << c.stages;
    }
}

TEST(MissingMoneyTest, TakesTheCheapestMoneyOnlySnackAndCopesWithoutOne) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> prices;  // money, coins
        int expected;
    };
    // The result is the chosen price less the balance of 30, so an affordable snack gives a
    // negative number: 20 - 30 is -10. In the first case the snack for 10 money also costs 3
    // coins, so 50 is chosen and 20 is missing.
    const Case cases[] = {
        {"cheapest money-only snack", {{80, 0}, {50, 0}, {10, 3}}, 50 - 30},
        {"affordable", {{20, 0}}, 20 - 30},
        {"every snack costs gold too: the cheapest money price", {{90, 2}, {60, 1}}, 60 - 30},
        {"gold only", {{0, 5}}, 0},
        {"nothing on sale", {}, 0},
    };
    // The balance is the live game manager's.
    engine::GameObject::create("GameManager")->addComponent<KelGameManager>();
    KelGameManager::Money = 30;
    for (const Case& c : cases) {
        CatchMinigameSnackController controller;
        for (auto [money, coins] : c.prices) {
            KelSnackSo s;
            s.PriceMoney = money;
            s.PriceCoins = coins;
            controller.snackSos.push_back(s);
        }
        EXPECT_EQ(controller.MissingMoney(), c.expected) << c.name;
    }
    // The manager was created in the shared runtime, which outlives this test. Only EXPECT checks
    // stand before this line, so a failed case still gets here.
    engine::Runtime::instance().reset();
}

TEST(CatchScenesTest, AListWithoutTheParkOrASecondSceneIsCompleted) {
    const auto folder = std::filesystem::temp_directory_path() / ("lorvale-catch-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> ids;
    };
    // The park is put first when it is missing, and Backyard is added when fewer than two distinct
    // scenes remain. In the duplicate case the second Park is dropped, which leaves one scene and
    // so brings in Backyard.
    const Case cases[] = {
        {"as authored", R"({"scenes": [{"id": "Park", "scene": "P"}, {"id": "Beach", "scene": "B"}]})", {"Park", "Beach"}},
        {"no park", R"({"scenes": [{"id": "Beach", "scene": "B"}, {"id": "Dock", "scene": "D"}]})", {"Park", "Beach", "Dock"}},
        {"the park alone", R"({"scenes": [{"id": "Park", "scene": "P"}]})", {"Park", "Backyard"}},
        {"a scene twice", R"({"scenes": [{"id": "Park", "scene": "P"}, {"id": "Park", "scene": "Q"}]})", {"Park", "Backyard"}},
        {"not readable", "{scenes", {"Park", "Backyard"}},
    };
    engine::Paths::setResourcesPath(folder);
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the whole text is written
        // before Scenes reads it.
        std::ofstream(folder / "catch_scenes.json") << c.text;
        // Needed between cases, or the scenes built from the previous text could be served again.
        CatchSceneBuilder::Reset();
        std::vector<std::string> ids;
        for (const auto& so : CatchSceneBuilder::Scenes()) {
            ids.push_back(so.Id);
            EXPECT_FALSE(so.SceneName.empty()) << c.name;
        }
        EXPECT_EQ(ids, c.ids) << c.name;
        // A saved scene that is not configured opens the park.
        EXPECT_EQ(CatchSceneBuilder::Find("Nowhere").Id, "Park") << c.name;
    }
    // The path is cleared before the reset, so a later call to Scenes does not look in the folder
    // deleted below.
    engine::Paths::setResourcesPath({});
    CatchSceneBuilder::Reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

}  // namespace
