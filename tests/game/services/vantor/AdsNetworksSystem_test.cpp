/*
 * Checks how an ad network is picked for an ad type: the grouping of the configured networks, the
 * sequences that the show_type metadata selects, the weighted random draws and the answers for
 * unknown types. The tests that make real picks store a configuration document, start the SDK from
 * it and only then build an AdsNetworksSystem, because the show type comes from that metadata and
 * not from the constructor's argument. The started SDK is global state, so the fixture resets it
 * around each test, and tests that loop over several documents reset it again in each round.
 */
#include "game/services/vantor/AdsNetworks/AdsNetworksSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "game/services/vantor/Config/ConfigurationBackup.h"
#include "game/services/vantor/Vantor.h"
#include "game/services/vantor/VantorSettings.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/temp_folder.h"

using vantor::Vantor;
using vantor::AdsNetworks::AdsNetworksSystem;
using vantor::Config::AdsNetworkInfo;

namespace {

// Type 1 is named "interstitial" and any other id "video", so networks of types 2 and 7 would
// share a name while differing in id.
AdsNetworkInfo network(std::int32_t id, std::int32_t type, const char* name, double weight) {
    return {id, type, name, type == 1 ? "interstitial" : "video", weight};
}

// Starts the SDK offline from a stored document whose metadata is `meta` (a JSON list).
class AdsNetworksSystemTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Paths::setPersistentDataPath(folder.path());
        engine::Preferences::reset();
        Vantor::Reset();
        // The setting is static and outlives a test, so an address left in it would still be there
        // when Initialize runs.
        vantor::VantorSettings::ConfigServer.clear();
    }
    void TearDown() override {
        Vantor::Reset();
        engine::Preferences::reset();
        EngineTest::TearDown();
    }
    // `meta` is pasted in unescaped, so it must be a complete JSON list, with "[]" for no
    // metadata. The document is stored before Initialize, which has nothing else to start from. A
    // failed ASSERT leaves only this helper, not the test that called it.
    void withMetadata(const std::string& meta) {
        vantor::Config::ConfigurationBackup::SubmitConfig(
            R"({"config_ts":"0","adn_ts":"0","cdn_ts":"0","meta_ts":"0","networks":[],"meta":)" + meta + "}");
        ASSERT_TRUE(Vantor::Initialize("app", false));
        ASSERT_TRUE(Vantor::Initialized());
    }
    // The names of `count` picks for the interstitial type, with a report after each where asked.
    static std::vector<std::string> picks(AdsNetworksSystem& system, int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) names.push_back(system.NextAdNetworkForType("interstitial").NetworkName);
        return names;
    }
    enginetest::TempFolder folder;
};

TEST_F(AdsNetworksSystemTest, NetworksAreGroupedByTypeAndListedOncePerId) {
    // Id 10 comes twice, as A in type 1 and as A2 in type 2. The flat list keeps the first of
    // them, while the "video" group still holds both B and A2.
    AdsNetworksSystem system({network(10, 1, "A", 1), network(20, 2, "B", 5), network(30, 1, "C", 3),
                              network(10, 2, "A2", 1)});
    // Fatal, because the next lines index both entries.
    ASSERT_EQ(system.SupportedAdsTypes().size(), 2u);
    EXPECT_EQ(system.SupportedAdsTypes()[0].TypeName, "interstitial");
    EXPECT_EQ(system.SupportedAdsTypes()[1].TypeId, 2);
    std::vector<std::string> names;
    for (const auto& n : system.SupportedAdsNetworks()) names.push_back(n.NetworkName);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"})) << "the second network with id 10 is not listed";
    const auto* videos = system.GetSupportedAdsNetworksForType("video");
    ASSERT_NE(videos, nullptr);
    EXPECT_EQ(videos->size(), 2u) << "both stay in their group";

    engine::LogCapture log;
    // An unknown type gives a network for which IsNone is true, whether it is asked for by name or
    // by id; the group lookup gives a null pointer instead.
    EXPECT_TRUE(system.NextAdNetworkForType("banner").IsNone());
    EXPECT_TRUE(log.contains("couldn't find ad type by name: banner", engine::LogLevel::Error));
    EXPECT_TRUE(system.NextAdNetworkForType(7).IsNone());
    EXPECT_TRUE(log.contains("couldn't find ad type by id.", engine::LogLevel::Error));
    EXPECT_EQ(system.GetSupportedAdsNetworksForType("banner"), nullptr);
    system.ReportAdNetworkFail("banner", "A");  // logged and dropped
}

TEST_F(AdsNetworksSystemTest, EachShowTypeGivesItsSequence) {
    struct Case {
        const char* meta;
        std::vector<AdsNetworkInfo> networks;
        // "+" reports a success of the last pick, "-" a failure; other entries are the expected picks.
        std::vector<std::string> script;
    };
    const std::vector<AdsNetworkInfo> acd = {network(1, 1, "A", 1), network(2, 1, "C", 3), network(3, 1, "D", 3)};
    const std::vector<AdsNetworkInfo> ac = {network(1, 1, "A", 1), network(2, 1, "C", 3)};
    // Show type 1 goes by falling weight, keeps list order for the tie of C and D, and then starts
    // over. Show type 3 stays on A until a failure moves it to the other network, and a success on
    // C leads back to A. In show type 2 the value under a network's name is its number of picks in
    // a row: 2 for A gives A, A, C, a failure ends A's turn early, and 0 skips the network. With
    // both at 0 the pick has an empty name.
    const Case cases[] = {
        {R"([{"key":"show_type","value":"1"}])", acd, {"C", "D", "A", "C", "D", "A"}},
        {R"([{"key":"show_type","value":"3"}])", ac, {"A", "A", "A", "-", "C", "-", "A", "-", "C", "+", "A"}},
        {R"([{"key":"show_type","value":"2"},{"key":"A","value":"2"}])", ac, {"A", "A", "C", "A", "A", "C"}},
        {R"([{"key":"show_type","value":"2"},{"key":"A","value":"0"}])", ac, {"C", "C", "C"}},
        {R"([{"key":"show_type","value":"2"},{"key":"A","value":"2"}])", ac, {"A", "-", "C", "A", "A"}},
        {R"([{"key":"show_type","value":"2"},{"key":"A","value":"0"},{"key":"C","value":"0"}])", ac, {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meta);
        Vantor::Reset();
        withMetadata(c.meta);
        AdsNetworksSystem system(c.networks);
        std::string last;
        std::vector<std::string> seen;
        for (const std::string& step : c.script) {
            if (step == "+") {
                // Outcomes are reported by type name while picks are asked for by type id, so both
                // must reach the same group for the sequence to move on.
                system.ReportAdNetworkSuccess("interstitial", last);
            } else if (step == "-") {
                system.ReportAdNetworkFail("interstitial", last);
            } else {
                last = system.NextAdNetworkForType(1).NetworkName;
                EXPECT_EQ(last, step) << "pick " << seen.size();
                seen.push_back(last);
            }
        }
    }
}

TEST_F(AdsNetworksSystemTest, RandomDrawsFollowTheWeightsAndUnknownShowTypesAreRandom) {
    for (const char* showType : {"0", "7", "-1", "abc"}) {
        SCOPED_TRACE(showType);
        Vantor::Reset();
        withMetadata(std::string(R"([{"key":"show_type","value":")") + showType + R"("}])");
        // Seeding in each round makes the draws repeatable, so the check cannot fail by chance
        // from one run to the next.
        engine::Random::global().seed(11);
        AdsNetworksSystem system({network(1, 1, "A", 1), network(2, 1, "C", 3)});
        int a = 0;
        const int draws = 4000;
        // A has weight 1 out of 1 + 3, so about 1000 of the 4000 picks should be A. The tolerance
        // of 0.03 allows 120 picks either way, more than four standard deviations of about 27.
        for (const std::string& name : picks(system, draws)) a += name == "A";
        EXPECT_NEAR(a / double(draws), 0.25, 0.03);
    }
}

TEST_F(AdsNetworksSystemTest, NothingIsDrawnWhenEveryWeightIsZero) {
    withMetadata("[]");
    AdsNetworksSystem system({network(1, 1, "A", 0), network(2, 1, "C", 0)});
    engine::LogCapture log;
    // With a total weight of 0 each pick gives an empty name and logs one error, hence five errors
    // for five picks.
    for (const std::string& name : picks(system, 5)) EXPECT_EQ(name, "");
    EXPECT_EQ(log.count(engine::LogLevel::Error), 5);
}

}  // namespace
