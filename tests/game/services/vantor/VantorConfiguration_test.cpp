/*
 * Drives the Vantor SDK through its start-up and checks what it keeps, what it logs and how it
 * answers when the configuration cannot be used. The fixture tests play the server with a local
 * HTTP server: Initialize starts the download, frames carry it forward, and the completion signal
 * puts its outcome into a list that the tests wait on. The parser and number tests further down
 * call their functions directly and need neither server nor frames. The SDK, the preferences and
 * the server setting are shared by the whole process, so the tests reset them around their work.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/preferences.h"
#include "game/services/vantor/Config/ConfigurationBackup.h"
#include "game/services/vantor/Config/ConfigurationJson.h"
#include "game/services/vantor/Config/ConfigurationParser.h"
#include "game/services/vantor/NumberText.h"
#include "game/services/vantor/Vantor.h"
#include "game/services/vantor/VantorSettings.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/temp_folder.h"
#include "tests/support/local_http_server.h"

using namespace std::chrono_literals;
using testing_support::LocalHttpServer;
using vantor::Vantor;
using vantor::Config::ConfigurationBackup;
using vantor::Config::ContentType;

namespace {

// The numbers are written as text, which is the form the parser reads. show_type appears twice on
// purpose, so that a lookup has to choose between 2 and 9. The backup is compared with this string
// character by character, so even a change of spacing here matters to those checks.
const std::string kGoodDocument = R"({
  "app_id": "lorvale-test", "config_ts": "11", "adn_ts": "12", "cdn_ts": "13", "meta_ts": "14",
  "networks": [
    {"network_id": "1", "type_id": "2", "network_iid": "local_video", "type_iid": "video", "weight": "0.75"},
    {"network_id": "3", "type_id": "4", "network_iid": "local_inter", "type_iid": "interstitial", "weight": "2"}
  ],
  "content": [{"name": "crosspromo_a", "type": "video", "file": "a.mp4", "url": "https://x.example"}],
  "meta": [{"key": "show_type", "value": "2"}, {"key": "interstitial_delay", "value": "45"},
           {"key": "show_type", "value": "9"}]
})";

// The signal handler appends to results through a captured this. Members are destroyed in reverse
// order, so subscription, declared last, goes before the vector it writes to; keep it below
// results.
class VantorConfigurationTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The data path points into this test's own temporary folder before the SDK is started, so
        // a saved backup cannot leak from one test into the next.
        engine::Paths::setPersistentDataPath(folder.path());
        engine::Preferences::reset();
        Vantor::Reset();
        results.clear();
        // One entry is added for each completion signal, so the length of results also shows
        // whether an answer came twice. The backup test calls Reset again and still waits on this
        // connection, so it relies on the connection outliving a Reset.
        subscription = Vantor::OnInitializationCompleted.connect([this](bool ok) { results.push_back(ok); });
    }
    void TearDown() override {
        // The SDK is reset while the engine is still up; the base class takes its own part down
        // last.
        Vantor::Reset();
        engine::Preferences::reset();
        EngineTest::TearDown();
    }
    // Starts the SDK on the local server's document and runs frames until it answers.
    void startOn(const std::string& path) {
        // With true the first argument is the full address of the document; with false, as in the
        // tests below, it is the app key. A failed ASSERT leaves just this helper, not the test
        // that called it.
        ASSERT_TRUE(Vantor::Initialize(server.url(path), true));
        waitForAnswer(path);
    }
    void waitForAnswer(const std::string& path) {
        // The answer comes in real time, over frames.
        const auto until = std::chrono::steady_clock::now() + 10s;
        // Both halves of the loop are needed: frames(1) lets the SDK deliver its answer, and the
        // short sleep gives the server thread time to send it. An answer already in results ends
        // the wait at once, so a test that starts the SDK again must clear the list first.
        while (results.empty() && std::chrono::steady_clock::now() < until) {
            frames(1);
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_FALSE(results.empty()) << "no answer from " << path;
    }

    enginetest::TempFolder folder;
    LocalHttpServer server;
    std::vector<bool> results;
    engine::ScopedConnection subscription;
};

TEST_F(VantorConfigurationTest, AGoodDocumentIsReadInOrderAndKeptAsTheBackup) {
    server.answer("/config.json", {200, kGoodDocument});
    startOn("/config.json");
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(Vantor::Initialized());
    // The backup holds the text as it was received, not a document written anew from the parsed
    // values.
    EXPECT_EQ(ConfigurationBackup::GetLastSavedConfig(), kGoodDocument);
    // This pointer is read again after SetMetadataValue below, so the test also expects changes to
    // be made in place, in the same configuration object.
    const auto* c = Vantor::CurrentConfiguration();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Vantor::AppKey(), "lorvale-test");
    EXPECT_EQ(c->MetadataTimestamp, 14);
    ASSERT_EQ(c->AdsNetworks.size(), 2u);
    EXPECT_EQ(c->AdsNetworks[0].NetworkName, "local_video");
    EXPECT_DOUBLE_EQ(c->AdsNetworks[0].Weight, 0.75);
    EXPECT_EQ(c->AdsNetworks[1].TypeId, 4);
    ASSERT_TRUE(c->Content.has_value());
    EXPECT_EQ((*c->Content)[0].Type, ContentType::Video);
    EXPECT_TRUE(Vantor::IsAdTypeSupported("video"));
    EXPECT_TRUE(Vantor::IsAdNetworkSupported("local_inter"));
    EXPECT_EQ(Vantor::NextAdNetworkForType("interstitial").NetworkName, "local_inter");
    // Metadata: exact keys, the first entry wins, a bad number falls back to the default.
    EXPECT_TRUE(Vantor::HasMetadataKey("show_type"));
    EXPECT_FALSE(Vantor::HasMetadataKey("Show_Type"));
    EXPECT_EQ(Vantor::GetMetadataValue("show_type", 0), 2);
    // The key is not in the document, so the caller's default, 5, comes back.
    EXPECT_EQ(Vantor::GetMetadataValue("interstitial_first_boot", 5), 5);
    // The write has to reach the first show_type entry, the one lookups read. Had it changed the
    // second, the lookup below would still find 2 instead of falling back to 7.
    Vantor::SetMetadataValue("show_type", "abc");
    engine::LogCapture log;
    EXPECT_EQ(Vantor::GetMetadataValue("show_type", 7), 7);
    EXPECT_TRUE(log.contains("GetMetadataValue converting error: ", engine::LogLevel::Error));
    Vantor::SetMetadataValue("new_key", "1");
    // The document brought three entries and new_key adds the fourth. Setting show_type replaced a
    // value and added nothing, and the duplicate stays in the list.
    EXPECT_EQ(c->Metadata->size(), 4u);
    EXPECT_EQ(c->Metadata->back().Key, "new_key");
}

TEST_F(VantorConfigurationTest, WithoutTheServerTheBackupServesAndABrokenAnswerNeverReplacesIt) {
    // The backup is stored before the first start, so the failed downloads have something to fall
    // back on.
    ConfigurationBackup::SubmitConfig(kGoodDocument);
    struct Case {
        const char* name;
        LocalHttpServer::Answer answer;
    };
    // The first two answers deliver no document at all. The other three arrive with status 200 but
    // cannot be used, each failing at a different point: the JSON text, the parser's demands on
    // the document, and one number inside a network.
    const Case cases[] = {{"server error", {500, "down"}},
                          {"dropped", {200, "", 0ms, true}},
                          {"not JSON", {200, "<html>hello</html>"}},
                          {"refused by the parser", {200, R"({"networks": [], "meta": []})"}},
                          {"bad weight", {200, R"({"config_ts":"1","adn_ts":"1","cdn_ts":"1","meta_ts":"1",
                              "networks":[{"network_id":"1","type_id":"1","weight":"abc"}],"meta":[]})"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the Reset the next Initialize would be refused as a second start, and without
        // the clear waitForAnswer would return at once with the previous case's result.
        Vantor::Reset();
        results.clear();
        server.answer("/config.json", c.answer);
        engine::LogCapture log;
        startOn("/config.json");
        EXPECT_EQ(ConfigurationBackup::GetLastSavedConfig(), kGoodDocument) << "the last good document stays";
        // Readable means that a body arrived, not that it makes sense: the 500 and the dropped
        // connection give false, while the HTML page with status 200 gives true.
        const bool readable = c.answer.status < 400 && !c.answer.drop;
        if (!readable) {
            EXPECT_TRUE(log.contains("Couldn't download config file, trying to reach a backup"));
            EXPECT_EQ(results, std::vector<bool>{true}) << "the backup is used";
        } else {
            // The backup stands in for a failed download, not for a bad document. A document that
            // arrives and is refused leaves the SDK uninitialized even though a good backup is at
            // hand.
            EXPECT_EQ(results, std::vector<bool>{false});
            EXPECT_FALSE(Vantor::Initialized());
            // The backup holds 45 for this key, so getting the default 0 shows that none of its
            // values were taken over.
            EXPECT_EQ(Vantor::GetMetadataValue("interstitial_delay", 0), 0);
        }
    }
}

TEST_F(VantorConfigurationTest, WithNoServerSetTheSdkGoesOfflineAtOnceAndStartsOnlyOnce) {
    // ConfigServer is a static setting, so it is cleared here instead of relying on what ran
    // earlier.
    vantor::VantorSettings::ConfigServer.clear();
    engine::LogCapture log;
    EXPECT_TRUE(Vantor::Initialize("app-key", false));
    // No frame has run since Initialize, so the signal must have been sent from inside that call.
    // Initialize itself returns true, because the start was accepted; the false in results says
    // that no configuration came of it.
    EXPECT_EQ(results, std::vector<bool>{false}) << "no network is tried";
    EXPECT_TRUE(log.contains("no configuration server is set"));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0) << "offline by setting is no failure";
    EXPECT_FALSE(Vantor::Initialize("app-key", false)) << "a second start does nothing";
    // The refused second start sends no signal either, so the count stays at one.
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(Vantor::GetMetadataValue("interstitial_delay", 0), 0);
}

TEST_F(VantorConfigurationTest, TheAppKeyNeverReachesTheLog) {
    const std::string key = "0123456789abcdef0123456789abcdef";
    std::string document = kGoodDocument;
    // The key now stands both in the request path and in the document's app_id, the two places
    // from which it could reach the log.
    document.replace(document.find("lorvale-test"), std::string("lorvale-test").size(), key);
    server.answer("/" + key + "/config.json", {200, document});
    vantor::VantorSettings::ConfigServer = server.url();
    engine::LogCapture log;
    Vantor::Initialize(key, false);
    waitForAnswer("/" + key + "/config.json");
    // The setting outlives the test, so it is cleared once the answer is in. The checks that
    // follow do not need it.
    vantor::VantorSettings::ConfigServer.clear();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Vantor::AppKey(), key) << "the configuration keeps it";
    // These two lines prove that the address and the document really were logged, with a
    // placeholder for the key. Without them the last check would also pass on an empty log.
    EXPECT_TRUE(log.contains("Downloading from: " + server.url("/<app key>/config.json")));
    EXPECT_TRUE(log.contains("\"app_id\": \"<app key>\""));
    EXPECT_FALSE(log.contains(key));
}

TEST_F(VantorConfigurationTest, ASlowServerNeverHoldsUpAFrame) {
    // The answer is held back for 600 ms and a frame may take less than 300 ms. A start that
    // waited for the server inside a frame would need about 600 ms there and break the limit.
    server.answer("/config.json", {200, kGoodDocument, 600ms});
    ASSERT_TRUE(Vantor::Initialize(server.url("/config.json"), true));
    auto longest = 0ms;
    while (results.empty()) {
        const auto before = std::chrono::steady_clock::now();
        frames(1);
        std::this_thread::sleep_for(1ms);
        // The cast is needed because std::max takes two values of one type, and the clock's own
        // duration may be finer than the milliseconds in longest. The 1 ms sleep is part of the
        // measured time.
        longest = std::max(longest, std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now() - before));
        ASSERT_LT(longest, 300ms);
    }
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST(VantorConfigurationParser, ContentNumbersFailOneItemAtATime) {
    vantor::Config::ConfigurationJson json;
    json.config_ts = json.adn_ts = json.cdn_ts = json.meta_ts = "0";
    // Both lists are present but empty, so nothing except the content items can produce an error.
    json.networks.emplace();
    json.meta.emplace();
    // The first item has a valid fifth field, 100, and an unreadable sixth, x. The second leaves
    // several fields unset, which must read as 0 without an error.
    json.content = {{"a", "Video", "a.png", "", "100", "x", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
                    {"b", "gif", "b.gif", "", std::nullopt, "3", std::nullopt, "7", std::nullopt, std::nullopt}};
    std::shared_ptr<vantor::Config::Configuration> c;
    engine::LogCapture log;
    ASSERT_TRUE(vantor::Config::ConfigurationParser::Parse(json, c));
    const auto& items = *c->Content;
    EXPECT_EQ(items[0].ValidTo, 100);
    EXPECT_EQ(items[0].Limit, 0);
    EXPECT_EQ(items[0].Type, ContentType::Unknown) << "type names are exact";
    // The single error is for the limit x, which becomes 0 while the ValidTo beside it keeps 100.
    // The unknown type name and the unset fields are not logged as errors. Compare the bad weight
    // above, where one unreadable number in a network refuses the whole document.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    EXPECT_EQ(items[1].Limit, 3);
    EXPECT_EQ(items[1].FileTimestamp, 7);
    EXPECT_EQ(items[1].MetaTimestamp, 0);
    EXPECT_EQ(items[1].Type, ContentType::Gif);
}

TEST(VantorConfigurationParser, AContentItemMayNameItsFilesSizeAndHash) {
    const auto document = nlohmann::json::parse(R"({"config_ts": "0", "adn_ts": "0", "cdn_ts": "0", "meta_ts": "0",
      "networks": [], "meta": [], "content": [
        {"name": "checked", "type": "image", "file": "c.png", "url": "", "size": "3",
         "sha256": "62CB81B5904A262FFAEED02ABEF36BFC540B09F964B8B0B636662F77FFCE6714"},
        {"name": "plain", "type": "image", "file": "p.png", "url": ""},
        {"name": "bad size", "type": "image", "file": "b.png", "url": "", "size": "three", "filets": "4"}]})");
    // The three items separate a size that is given, one that is absent and one that cannot be
    // read. Absent stays without a value, while unreadable becomes -1, so code that uses the size
    // can tell the two apart.
    std::shared_ptr<vantor::Config::Configuration> c;
    engine::LogCapture log;
    ASSERT_TRUE(vantor::Config::ConfigurationParser::Parse(vantor::Config::ConfigurationJson::FromJson(document), c));
    const auto& items = *c->Content;
    EXPECT_EQ(items[0].Size, 3);
    EXPECT_EQ(items[0].Sha256, "62CB81B5904A262FFAEED02ABEF36BFC540B09F964B8B0B636662F77FFCE6714");
    EXPECT_FALSE(items[1].Size.has_value());
    EXPECT_FALSE(items[1].Sha256.has_value());
    EXPECT_EQ(items[2].Size, -1) << "a size that does not read is one no file has";
    // The timestamp is still read although the size of the same item failed, so a bad field does
    // not end the reading of its item.
    EXPECT_EQ(items[2].FileTimestamp, 4);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.contains("content parse error: ", engine::LogLevel::Error));
}

TEST(VantorNumberText, NumbersReadTheSameOnEveryDevice) {
    struct Case {
        const char* text;
        bool isInt;
        std::int32_t integer;
        bool isDouble;
        double real;
    };
    // Blanks around a number and a leading plus are accepted, trailing letters and a decimal comma
    // are not. 2147483648 is one more than a 32-bit integer can hold, so it reads as a real number
    // but not as an integer. 1e3 likewise reads just as the real number 1000.
    const Case cases[] = {{"42", true, 42, true, 42},        {" -7 ", true, -7, true, -7},
                          {"+5", true, 5, true, 5},          {"1.5", false, 0, true, 1.5},
                          {"1,5", false, 0, false, 0},       {"2147483648", false, 0, true, 2147483648.0},
                          {"", false, 0, false, 0},          {"abc", false, 0, false, 0},
                          {"1e3", false, 0, true, 1000},     {"nan", false, 0, false, 0},
                          {"--1", false, 0, false, 0},       {"12abc", false, 0, false, 0}};
    for (const Case& c : cases) {
        std::int32_t i = 0;
        double d = 0;
        std::string error;
        EXPECT_EQ(vantor::Utils::NumberText::ToInt32(c.text, i, error), c.isInt) << c.text;
        // The value is compared only after a successful read; the zeros in the failing rows are
        // fillers and promise nothing about what the output holds then.
        if (c.isInt) {
            EXPECT_EQ(i, c.integer) << c.text;
        }
        EXPECT_EQ(vantor::Utils::NumberText::ToDouble(c.text, d, error), c.isDouble) << c.text;
        if (c.isDouble) {
            EXPECT_DOUBLE_EQ(d, c.real) << c.text;
        }
    }
}

}  // namespace
