/*
 * Tests the content cache from the encoding of its file up to the promotions shown from its
 * assets. The codec tests work on bytes in memory, while the cache tests run a ContentManager
 * against a local HTTP server and wait for OnContentDownloaded before they look at the result.
 * They seed and inspect the cache through separate LocalContent objects, which meet the manager
 * only in the file on disk. The promotion tests feed assets straight to CrossPromoManager and
 * CrossPromoDataParser; the show counters live in the preferences and so pass from one manager to
 * the next.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/preferences.h"
#include "engine/core/wall_clock.h"
#include "engine/render/png_codec.h"
#include "game/services/vantor/Content/ContentAssetListFile.h"
#include "game/services/vantor/Content/ContentManager.h"
#include "game/services/vantor/CrossPromo/CrossPromoDataParser.h"
#include "game/services/vantor/CrossPromo/CrossPromoManager.h"
#include "game/services/vantor/Vantor.h"
#include "game/services/vantor/VantorSettings.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/temp_folder.h"
#include "tests/support/local_http_server.h"

using namespace std::chrono_literals;
using testing_support::LocalHttpServer;
using vantor::Config::ContentEntry;
using vantor::Config::ContentType;
using vantor::Content::ContentAsset;
using vantor::Content::ContentAssetListFile;
using vantor::Content::ContentManager;
using vantor::Content::LocalContent;

namespace {

// Values that a careless encoding would lose: a missing file next to one of length 0, which must
// stay different, zero bytes inside the data, negative numbers, empty strings and text outside
// ASCII.
std::vector<ContentAsset> sampleAssets() {
    return {{"crosspromo_app", ContentType::Video, "v/app.mp4", std::nullopt, 10, 20, "https://a.example", 3, 0},
            {"crosspromostatic_app", ContentType::Image, "i/app.png", std::vector<std::uint8_t>{0, 1, 2, 255, 0}, -4,
             7, "", -1, 1700000000},
            {"名前", ContentType::Gif, "", std::vector<std::uint8_t>{}, 0, 0, "ü", 0, 0}};
}

TEST(ContentAssetListFile, AListComesBackAsItWasWritten) {
    // The empty list is a case of its own, since it has no asset from which a reader could learn
    // anything about the layout.
    for (const std::vector<ContentAsset>& assets : {std::vector<ContentAsset>{}, sampleAssets()}) {
        std::vector<ContentAsset> back;
        std::string error;
        ASSERT_TRUE(ContentAssetListFile::Decode(ContentAssetListFile::Encode(assets), back, error)) << error;
        EXPECT_EQ(back, assets);
    }
}

TEST(ContentAssetListFile, ACutOrDamagedFileIsRefusedWithoutHarm) {
    const std::vector<std::uint8_t> file = ContentAssetListFile::Encode(sampleAssets());
    // Tries each proper prefix, from no bytes at all to the file less its last byte, so even the
    // loss of one closing byte has to be noticed.
    for (std::size_t n = 0; n < file.size(); ++n) {
        std::vector<ContentAsset> back;
        std::string error;
        EXPECT_FALSE(ContentAssetListFile::Decode({file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n)}, back,
                                                  error))
            << "cut at " << n;
        // A late cut leaves the earlier assets readable, yet none of them may be handed over: the
        // result is the whole list or nothing.
        EXPECT_TRUE(back.empty());
        EXPECT_FALSE(error.empty());
    }
    // Every byte changed in turn: read or refused, never a crash or a hang.
    for (std::size_t i = 0; i < file.size(); ++i) {
        std::vector<std::uint8_t> damaged = file;
        // XOR with a value other than 0 is sure to change the byte. The result of Decode is left
        // unchecked, because a change inside a text or an image can still give a readable list.
        damaged[i] ^= 0xA5;
        std::vector<ContentAsset> back;
        std::string error;
        ContentAssetListFile::Decode(damaged, back, error);
    }
}

TEST(ContentAssetListFile, AFileOfAnotherShapeIsToldApart) {
    // An empty list is enough here, since its file carries the class name too.
    std::vector<std::uint8_t> file = ContentAssetListFile::Encode({});
    const std::string prefix = ContentAssetListFile::ListClassPrefix;
    // Index 7 of the name is the "C" after "System.", as the dot has index 6. Changing one letter
    // in place keeps the length of the name, so the name is the only thing wrong with the file.
    // The ASSERT keeps the write from going through the end iterator.
    const auto at = std::search(file.begin(), file.end(), prefix.begin(), prefix.end());
    ASSERT_NE(at, file.end());
    *(at + 7) = 'X';  // "System.Xollections..."
    std::vector<ContentAsset> back;
    std::string error;
    // Starts false, so the flag can only become true if Decode sets it. It separates a file with
    // other contents from one that is merely damaged.
    bool notAList = false;
    EXPECT_FALSE(ContentAssetListFile::Decode(file, back, error, &notAList));
    EXPECT_TRUE(notAList);
}

// A content server on 127.0.0.1 and the SDK's downloader over it.
class ContentCacheTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Paths::setPersistentDataPath(folder.path());
        engine::Preferences::reset();
        vantor::Vantor::Reset();
        // The server is a member of the fixture, so it exists before SetUp and until after
        // TearDown, which withdraws the address again.
        vantor::VantorSettings::ProductionContentServer = server.url();
    }
    void TearDown() override {
        vantor::Vantor::Reset();
        vantor::VantorSettings::ProductionContentServer.clear();
        // Done here and not at the end of the test that sets the clock, so that it also happens
        // when an ASSERT leaves that test early.
        engine::WallClock::reset();
        engine::Preferences::reset();
        EngineTest::TearDown();
    }
    // The file is asked for as "/" + name + ".bin", which is the path a test must give to
    // server.answer. Size and hash stay unset, so nothing is checked unless a test fills them in.
    // Mind the order: ContentEntry takes the meta timestamp before the file timestamp, while this
    // helper and ContentAsset take the file first.
    static ContentEntry entry(const std::string& name, ContentType type, std::int64_t file, std::int64_t meta = 0) {
        return {name, type, name + ".bin", 0, 0, "https://t.example/" + name, meta, file, std::nullopt, std::nullopt};
    }
    // Used before the manager is built. Tests that loop delete the cache file first, so that
    // assets of the round before do not stay in it.
    void cache(const std::vector<ContentAsset>& assets) {
        LocalContent local;
        for (const ContentAsset& a : assets) local.SaveAsset(a);
    }
    // Runs frames in real time until `done`.
    void waitFor(const std::function<bool()>& done) {
        // The frames move the engine's side of the download on, and the short sleep lets real time
        // pass for the answer. The limit turns an event that never comes into a failure after 10
        // seconds instead of a hang. The steady clock is independent of the engine's wall clock,
        // which a test may have pinned.
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (!done() && std::chrono::steady_clock::now() < until) {
            frames(1);
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(done());
    }
    // Reads the file anew on each call, so it shows what was written and not what a manager holds
    // in memory. The ids keep their stored order, which some tests compare.
    std::vector<std::string> cachedIds() {
        std::vector<std::string> ids;
        for (const ContentAsset& a : LocalContent().GetAllAssets()) ids.push_back(a.Id);
        return ids;
    }

    enginetest::TempFolder folder;
    LocalHttpServer server;
};

TEST_F(ContentCacheTest, TheCacheFollowsTheConfiguration) {
    server.answer("/C.bin", {200, "see"});
    server.answer("/B.bin", {200, "bee"});
    // bFile and bMeta are the timestamps in the configuration; the cached copy of B has 5 for
    // both.
    struct Case {
        const char* name;
        std::int64_t bFile, bMeta;
        bool bFetched;
        std::int64_t bFileAfter;
    };
    // With 7 against the cached 5 the file is newer and is fetched. With 5 against 5 nothing
    // changes. With 3 against 5 nothing is fetched, but the entry's timestamps are still taken
    // over, so the file timestamp goes back from 5 to 3 while the old bytes stay.
    const Case cases[] = {{"newer file", 7, 5, true, 7}, {"same file", 5, 5, false, 5}, {"older file, newer meta", 3, 9, false, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(LocalContent::FilePath());
        cache({ContentAsset::FromEntry(entry("A", ContentType::Image, 1), std::vector<std::uint8_t>{1}),
               ContentAsset::FromEntry(entry("B", ContentType::Image, 5, 5), std::vector<std::uint8_t>{2})});
        // The server keeps its list of requests across the rounds, so the earlier ones are counted
        // here and cut off below.
        const std::size_t requestsBefore = server.requests().size();
        ContentManager manager(std::vector<ContentEntry>{entry("B", ContentType::Image, c.bFile, c.bMeta),
                                                        entry("C", ContentType::Image, 1)});
        int raised = 0;
        // Connected before Process, because with nothing to download the event is raised inside
        // that call.
        engine::ScopedConnection s = manager.OnContentDownloaded.connect([&] { ++raised; });
        manager.Process();
        EXPECT_EQ(raised, 0) << "C is still on its way";
        waitFor([&] { return raised > 0; });
        // A few more frames give a second event the chance to arrive; without them the check for
        // exactly one would prove little.
        frames(3);
        EXPECT_EQ(raised, 1);
        EXPECT_TRUE(manager.IsReady());
        std::vector<std::string> requests = server.requests();
        requests.erase(requests.begin(), requests.begin() + static_cast<std::ptrdiff_t>(requestsBefore));
        EXPECT_EQ(std::count(requests.begin(), requests.end(), "/B.bin"), c.bFetched ? 1 : 0);
        EXPECT_EQ(std::count(requests.begin(), requests.end(), "/C.bin"), 1);
        EXPECT_EQ(cachedIds(), (std::vector<std::string>{"B", "C"})) << "A is dropped";
        ContentAsset b;
        ASSERT_TRUE(LocalContent().GetAsset("B", b));
        EXPECT_EQ(b.FileTimestamp, c.bFileAfter);
        EXPECT_EQ(b.MetaTimestamp, c.bMeta);
        const std::vector<std::uint8_t> fetched{'b', 'e', 'e'}, kept{2};
        // The bytes tell the two cases apart: "bee" can only have come from the server, and 2 only
        // from the seeded cache.
        EXPECT_EQ(*b.Bytes, c.bFetched ? fetched : kept);
    }
}

// The SHA-256 of "bee", and of "bed".
const char* const kBeeHash = "62cb81b5904a262ffaeed02abef36bfc540b09f964b8b0b636662f77ffce6714";
// "bed" is as long as "bee", so a size check cannot tell them apart and the hash has to.
const char* const kBedHash = "c5052532c2206140dfdc3b0d756cce0831ac00fd978f2bfd150858e7ee217a8c";

TEST_F(ContentCacheTest, AFetchedFileIsKeptOnlyWhenItIsTheOneTheEntryDescribes) {
    // Size and hash are separate checks, and an unset one is skipped. A size of -1 matches no
    // file, so the download is refused rather than left unchecked. An empty file is refused even
    // when the entry names neither check. The hash is compared without regard to upper and lower
    // case.
    const struct {
        const char* what;
        std::string served;
        std::optional<std::int64_t> size;
        std::optional<std::string> hash;
        bool kept;
    } cases[] = {
        {"its size and hash", "bee", 3, kBeeHash, true},
        {"its hash in capitals", "bee", std::nullopt, "62CB81B5904A262FFAEED02ABEF36BFC540B09F964B8B0B636662F77FFCE6714", true},
        {"no check named: any file of an allowed size", "bee", std::nullopt, std::nullopt, true},
        {"another size", "bee", 4, kBeeHash, false},
        {"a cut file", "be", 3, std::nullopt, false},
        {"another file's hash", "bee", 3, kBedHash, false},
        {"a size that did not read", "bee", -1, std::nullopt, false},
        {"an empty file", "", std::nullopt, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(LocalContent::FilePath());
        cache({ContentAsset::FromEntry(entry("B", ContentType::Image, 5), std::vector<std::uint8_t>{2})});
        server.answer("/B.bin", {200, c.served});
        // Timestamp 7 against the cached 5 forces the download, so each case gets as far as the
        // checks.
        ContentEntry newer = entry("B", ContentType::Image, 7);
        newer.Size = c.size;
        newer.Sha256 = c.hash;
        ContentManager manager(std::vector<ContentEntry>{newer});
        int raised = 0;
        engine::ScopedConnection s = manager.OnContentDownloaded.connect([&] { ++raised; });
        engine::LogCapture log;
        manager.Process();
        waitFor([&] { return raised > 0; });
        EXPECT_EQ(raised, 1) << "a discarded file still ends its download";
        ContentAsset b;
        ASSERT_TRUE(LocalContent().GetAsset("B", b));
        const std::vector<std::uint8_t> fetched(c.served.begin(), c.served.end()), old{2};
        EXPECT_EQ(*b.Bytes, c.kept ? fetched : old) << "a discarded file never replaces the cached one";
        EXPECT_EQ(b.FileTimestamp, c.kept ? 7 : 5) << "so it is fetched again at the next start";
        // The error must appear when the file is discarded and must be absent when it is kept, so
        // both directions are tested.
        EXPECT_EQ(log.contains("Failed while downloading file: B is discarded", engine::LogLevel::Error), !c.kept);
    }
}

TEST_F(ContentCacheTest, ACachedFileThatFailsItsEntrysCheckIsNotUsedAndIsFetchedAgain) {
    for (const bool serverUp : {true, false}) {
        SCOPED_TRACE(serverUp ? "the server answers" : "the server is down");
        std::filesystem::remove(LocalContent::FilePath());
        // The cached bytes spell "bed" and the entry below asks for the hash of "bee". The video
        // is cached without bytes.
        cache({ContentAsset::FromEntry(entry("B", ContentType::Image, 5), std::vector<std::uint8_t>{'b', 'e', 'd'}),
               ContentAsset::FromEntry(entry("crosspromo_v", ContentType::Video, 5))});
        server.answer("/B.bin", serverUp ? LocalHttpServer::Answer{200, "bee"} : LocalHttpServer::Answer{500, "down"});
        ContentEntry same = entry("B", ContentType::Image, 5);  // not newer: only the check brings a fetch
        same.Sha256 = kBeeHash;
        ContentEntry video = entry("crosspromo_v", ContentType::Video, 5);
        video.Sha256 = kBeeHash;  // a video has no file to check
        ContentManager manager(std::vector<ContentEntry>{same, video});
        int raised = 0;
        engine::ScopedConnection s = manager.OnContentDownloaded.connect([&] { ++raised; });
        engine::LogCapture log;
        manager.Process();
        // Already logged when Process returns, before any answer: the bad copy is given up first
        // and not only once a replacement has come.
        EXPECT_TRUE(log.contains("The cached file of B is dropped and fetched again", engine::LogLevel::Error));
        waitFor([&] { return raised > 0; });
        ContentAsset b;
        EXPECT_EQ(manager.GetAsset("B", b), serverUp) << "the damaged copy is gone even when no new one came";
        if (serverUp) EXPECT_EQ(*b.Bytes, (std::vector<std::uint8_t>{'b', 'e', 'e'}));
        // The cache starts as B, then the video. Dropping B leaves the video alone, and a
        // successful download adds B behind it, so the last id shows which of the two happened.
        EXPECT_EQ(cachedIds().back(), serverUp ? "B" : "crosspromo_v") << "the video stays cached";
    }
}

TEST_F(ContentCacheTest, VideosAreNeverFetchedAndAFailedFetchStillCounts) {
    ContentManager videos(std::vector<ContentEntry>{entry("crosspromo_a", ContentType::Video, 1)});
    int raised = 0;
    engine::ScopedConnection s1 = videos.OnContentDownloaded.connect([&] { ++raised; });
    videos.Process();
    // Checked without running a frame, since the event is raised within Process when no entry
    // needs a download.
    EXPECT_EQ(raised, 1) << "nothing to wait for";
    EXPECT_TRUE(server.requests().empty());
    ContentAsset video;
    ASSERT_TRUE(LocalContent().GetAsset("crosspromo_a", video));
    // The video's entry is cached, but with no bytes at all, which is not the same as an empty
    // file.
    EXPECT_FALSE(video.Bytes.has_value());

    server.answer("/x.bin", {200, "x"});
    server.answer("/y.bin", {500, "down"});
    // The answer for z is held back, so the single event has to wait for the slowest download and
    // not come after x or y.
    server.answer("/z.bin", {200, "z", 100ms});
    ContentManager three(std::vector<ContentEntry>{entry("x", ContentType::Image, 1), entry("y", ContentType::Image, 1),
                                                   entry("z", ContentType::Image, 1)});
    int done = 0;
    engine::ScopedConnection s2 = three.OnContentDownloaded.connect([&] { ++done; });
    three.Process();
    waitFor([&] { return done > 0; });
    frames(3);
    EXPECT_EQ(done, 1);
    // The failed y leaves no entry behind, and the video cached above is gone because this
    // configuration does not list it.
    EXPECT_EQ(cachedIds(), (std::vector<std::string>{"x", "z"}));
}

TEST_F(ContentCacheTest, WithoutAContentListOrWithAGarbageFileTheCacheStartsEmpty) {
    cache({ContentAsset::FromEntry(entry("A", ContentType::Image, 1), std::vector<std::uint8_t>{1})});
    // No list at all is treated like an empty one: nothing is waited for, and the cached A is
    // dropped.
    ContentManager none(std::nullopt);
    int raised = 0;
    engine::ScopedConnection s = none.OnContentDownloaded.connect([&] { ++raised; });
    none.Process();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(cachedIds().empty()) << "emptied and written";

    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the next LocalContent reads it.
    std::ofstream(LocalContent::FilePath(), std::ios::binary) << "not a cache at all";
    engine::LogCapture log;
    LocalContent garbage;
    EXPECT_TRUE(garbage.GetAllAssets().empty());
    EXPECT_TRUE(log.contains("Couldn't deserialize local content: ", engine::LogLevel::Error));
    garbage.SaveAsset(ContentAsset::FromEntry(entry("B", ContentType::Image, 1), std::vector<std::uint8_t>{}));
    EXPECT_EQ(cachedIds(), std::vector<std::string>{"B"}) << "the next write replaces the file";
}

TEST_F(ContentCacheTest, APromotionIsOfferedUntilItsShowsRunOutOrItsTargetWasClicked) {
    // Pins the current time, so that an end time of 1000 lies in the past whenever the test runs.
    // An end time of 0 sets no limit.
    engine::WallClock::setUtc(engine::DateTime(2026, 1, 1), 0);
    // Each video starts with 3 shows and, unless told otherwise, the same target; the click at the
    // end relies on that shared target.
    const auto video = [](const std::string& id, std::int64_t file, std::int64_t validTo = 0,
                          const std::string& target = "https://app.example") {
        return ContentAsset{id, ContentType::Video, "", std::nullopt, file, 20, target, 3, validTo};
    };
    engine::Texture2D picture(2, 2, engine::Color::green);
    const ContentAsset frame{"crosspromostatic_app", ContentType::Image, "", engine::encodePng(picture), 1, 1, "", 0, 0};
    {
        // The block destroys the first manager before the second is built, so the used-up shows
        // can only be known from the preferences.
        vantor::CrossPromo::CrossPromoManager first;
        first.FeedWithAssets({video("crosspromo_app", 10), frame});
        ASSERT_TRUE(first.Ready());
        EXPECT_EQ(engine::Preferences::getInt("ShowCounter_crosspromo_app"), 3);
        EXPECT_EQ(engine::Preferences::getString("FileTimestamp_crosspromo_app"), "10");
        EXPECT_EQ(engine::Preferences::getString("MetaTimestamp_crosspromo_app"), "20");
        // Handing out a promotion uses up one show: the three calls take the counter from 3 to 0.
        // `data` comes from the first call but reads 0 at the end, so ShowCounter gives the
        // current count and not the one at hand-out.
        auto data = first.GetPromoData();
        ASSERT_NE(data->StaticFrame, nullptr);
        EXPECT_EQ(data->StaticFrame->width(), 2);
        first.GetPromoData();
        first.GetPromoData();
        EXPECT_EQ(data->ShowCounter(), 0);
    }
    vantor::CrossPromo::CrossPromoManager second;
    // The file timestamp is again 10, equal to the stored one, so the counter stays at 0.
    second.FeedWithAssets({video("crosspromo_app", 10)});
    EXPECT_FALSE(second.Ready()) << "no shows left";
    EXPECT_EQ(second.GetPromoData(), nullptr);

    vantor::CrossPromo::CrossPromoManager third;
    const ContentAsset gifFrame{"crosspromostatic_app", ContentType::Gif, "", engine::encodePng(picture), 1, 1, "", 0, 0};
    // Timestamp 11 is newer than the stored 10, so the counter goes back to 3, and the one
    // GetPromoData call below leaves 2.
    third.FeedWithAssets({video("crosspromo_app", 11), gifFrame, video("crosspromo_old", 1, 1000)});
    ASSERT_TRUE(third.Ready()) << "a newer file brings the shows back";
    auto data = third.GetPromoData();
    EXPECT_EQ(data->ShowCounter(), 2);
    EXPECT_EQ(data->StaticFrame, nullptr) << "only an image is a still frame";
    EXPECT_EQ(data->VideoAsset.Id, "crosspromo_app") << "an expired video is no candidate";
    // A click ends the promotion of the target, not just of the clicked video, so nobody is sent
    // again to an app they have already opened.
    third.CrossPromoAdClicked(data.get());
    EXPECT_EQ(engine::Preferences::getInt("ShowCounter_crosspromo_app"), 0);
    EXPECT_EQ(engine::Preferences::getInt("ShowCounter_crosspromo_old"), 0) << "the same target, though expired";
    engine::LogCapture log;
    third.CrossPromoAdClicked(nullptr);
    EXPECT_TRUE(log.contains("Cross Promo Data in CrossPromoAdClicked function is null", engine::LogLevel::Error));
}

TEST_F(ContentCacheTest, TheParserTurnsOneAssetIntoPromotionData) {
    engine::Texture2D picture(3, 1, engine::Color::green);
    const std::vector<std::uint8_t> png = engine::encodePng(picture), broken{1, 2, 3};
    // `events` is how often OnFinishedParsing is raised, and the flags say whether it carries
    // data, whether that data has a still frame and whether an error is logged. A broken image
    // still raises the event, with a null pointer, so a listener must check what it gets. A gif is
    // passed over without an event or an error, even though its bytes here are a valid picture.
    const struct {
        const char* what;
        ContentAsset asset;
        int events;
        bool data, frame, error;
    } cases[] = {
        {"a video", {"crosspromo_app", ContentType::Video, "", std::nullopt, 10, 20, "t", 3, 0}, 1, true, false, false},
        {"an image", {"crosspromostatic_app", ContentType::Image, "", png, 1, 1, "", 0, 0}, 1, true, true, false},
        {"an image that is not one", {"crosspromostatic_app", ContentType::Image, "", broken, 1, 1, "", 0, 0}, 1,
         false, false, true},
        {"a gif", {"crosspromostatic_app", ContentType::Gif, "", png, 1, 1, "", 0, 0}, 0, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vantor::CrossPromo::CrossPromoDataParser parser;
        std::vector<std::shared_ptr<vantor::CrossPromo::CrossPromoData>> handed;
        engine::ScopedConnection s =
            parser.OnFinishedParsing.connect([&](std::shared_ptr<vantor::CrossPromo::CrossPromoData> d) { handed.push_back(d); });
        engine::LogCapture log;
        parser.Parse(c.asset);
        ASSERT_EQ(static_cast<int>(handed.size()), c.events);
        // For the gif nothing was handed over, so there is no first element to look at.
        if (c.events) {
            EXPECT_EQ(handed[0] != nullptr, c.data);
            if (handed[0]) EXPECT_EQ(handed[0]->StaticFrame != nullptr, c.frame);
        }
        EXPECT_EQ(log.contains("Couldn't extract a texture from asset", engine::LogLevel::Error), c.error);
    }
}

}  // namespace
