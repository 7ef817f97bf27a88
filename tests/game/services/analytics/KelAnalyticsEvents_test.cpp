/*
 * Checks the naming and threshold functions of the analytics events against tables of inputs, then
 * drives a real sink that writes JSON lines into a temporary folder. The event functions are
 * static and need no setup. The sink test redirects the engine's persistent data path, which is
 * shared state, so it has to clear that path again and delete the folder when it is done.
 */
#include "game/services/analytics/KelAnalyticsEvents.h"

#include <gtest/gtest.h>

#include "game/services/analytics/AnalyticsSink.h"
#include "engine/core/paths.h"

#include <filesystem>
#include <fstream>
#include <random>

namespace {

// The values sit on both sides of each step: 15 still counts and 16 does not, 100 counts and 99 or
// 150 does not, 1000 counts and 1100 does not.
TEST(AnalyticsEvents, MilestonesAreEveryCountToFifteenThenRounderOnes) {
    for (const auto& [n, reported] : std::vector<std::pair<std::int64_t, bool>>{
             {0, false}, {1, true}, {15, true}, {16, false}, {20, true}, {99, false}, {100, true}, {150, false},
             {200, true}, {1000, true}, {1100, false}, {2000, true}})
        EXPECT_EQ(KelAnalyticsEvents::PassesMilestone(n), reported) << n;
}

TEST(AnalyticsEvents, EachProductNamesItsOwnPackAndAnUnknownOneIsNamedSo) {
    struct Case {
        const char *id, *click, *purchase;
    };
    // The last id belongs to no known product, so both functions must answer with the
    // UnknownProduct names instead of an empty one.
    for (const Case& c : {Case{"com.lorvale.hosepack", "BuyToolsHosesPackClick", "BuyToolsHosesPackComplete"},
                          Case{"com.lorvale.broomspack", "BuyToolsBroomsPackClick", "BuyToolsBroomsPackComplete"},
                          Case{"com.lorvale.pack04", "BuyXxlPackClick", "BuyXxlPackComplete"},
                          Case{"com.lorvale.removead", "BuyRemoveAdsClick", "BuyRemoveAdsComplete"},
                          Case{"com.other.pack", "BuyUnknownProductClick", "BuyUnknownProductComplete"}}) {
        EXPECT_EQ(KelAnalyticsEvents::ProductClickEvent(c.id), c.click);
        EXPECT_EQ(KelAnalyticsEvents::ProductPurchaseEvent(c.id), c.purchase);
    }
}

TEST(AnalyticsEvents, EverySpeciesSearchHasANameAndAValueOutsideTheListIsNamedSo) {
    EXPECT_EQ(KelAnalyticsEvents::SpeciesSearchEvent(0, true), "searchAnimalsCatsOK");
    EXPECT_EQ(KelAnalyticsEvents::SpeciesSearchEvent(3, true), "searchAnimalsOtherOK");
    EXPECT_EQ(KelAnalyticsEvents::SpeciesSearchEvent(3, false), "searchAnimalsOtherNoCoins");
    EXPECT_EQ(KelAnalyticsEvents::SpeciesSearchEvent(10, false), "searchAnimalsSpecialOtherNoCoins");
    // 10 is still a listed search, so 11 and -1 test both ends of the range. The flag only picks
    // the ending, OK or NoCoins.
    EXPECT_EQ(KelAnalyticsEvents::SpeciesSearchEvent(11, true), "searchAnimalsUnknownValueOK");
    EXPECT_EQ(KelAnalyticsEvents::SpeciesSearchEvent(-1, false), "searchAnimalsUnknownValueNoCoins");
}

TEST(AnalyticsSink, AFullFileBecomesTheOlderOneAndTheLastTenAreKept) {
    std::random_device rd;
    // The random number keeps two test runs on one machine out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("lorvale-sink-" + std::to_string(rd()));
    engine::Paths::setPersistentDataPath(dir);
    AnalyticsSink sink("test.jsonl", 200);
    for (int i = 0; i < 12; ++i) {
        nlohmann::ordered_json r;
        r["event"] = "e" + std::to_string(i);
        sink.Write(r);
    }
    EXPECT_EQ(sink.Written(), 12);
    ASSERT_EQ(sink.Last().size(), 10u);
    // Twelve records, e0 to e11, went in and ten are kept in memory, so the oldest one left is e2.
    EXPECT_EQ(sink.Last().front()["event"], "e2");
    EXPECT_LE(std::filesystem::file_size(sink.Path()), 200u);
    std::filesystem::path older = sink.Path();
    // Appending with += extends the file name to test.jsonl.1, where the / operator would have
    // made a child path.
    older += ".1";
    ASSERT_TRUE(std::filesystem::exists(older));
    // Every line of both files is one whole record.
    int lines = 0;
    for (const auto& file : {older, sink.Path()}) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line); ++lines) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    }
    // Without this the loop above would also pass if it had read no line at all.
    EXPECT_GT(lines, 0);
    engine::Paths::setPersistentDataPath({});
    std::filesystem::remove_all(dir);
}

}  // namespace
