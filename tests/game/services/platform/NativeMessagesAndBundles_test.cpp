/*
 * Tests two platform services: native message dialogs with their answers, and the download of
 * content bundles. The dialog tests follow an answer from a button or a text callback to the
 * listeners and check that both end with the scenes. The bundle tests run the real assets
 * controller against a local HTTP server, press the buttons of its screens, and compare the
 * signals it emits, its final answer and the file it keeps. Downloads run alongside the frames, so
 * these tests pump frames until a condition holds and do not expect immediate results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/file_util.h"
#include "engine/scene/scene.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/services/platform/KelAdditionalContentScreens.h"
#include "game/ui/UIButton.h"
#include "game/services/platform/KelAssetsController.h"
#include "game/services/platform/Messages.h"
#include "game/services/platform/NativeMessagesEvents.h"
#include "tests/game/GameFixture.h"
#include "tests/support/local_http_server.h"

namespace {

using namespace NativeMessages;

// The receiver lives in the scenes: each test starts without one and leaves none.
class NativeMessagesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::SceneManager::unloadAll(); }
    void TearDown() override { engine::SceneManager::unloadAll(); }
};

TEST_F(NativeMessagesTest, EveryListenerHearsOneAnswerAndTextThatIsNoNumberChangesNothing) {
    std::vector<int> heard;
    NativeMessagesEvents::AddOnDialogPopUpButtonPressed([&heard](int b) { heard.push_back(b); });
    // The second listener adds 10, so the list shows which of the two was called and in what
    // order.
    NativeMessagesEvents::AddOnDialogPopUpButtonPressed([&heard](int b) { heard.push_back(10 + b); });
    NativeMessagesEvents::OnDialogPopUpCallBack("one");
    // The text does not parse, so nobody is called, and the listeners stay registered for the
    // valid answer that follows.
    EXPECT_TRUE(heard.empty());
    NativeMessagesEvents::OnDialogPopUpCallBack("1");
    EXPECT_EQ(heard, (std::vector<int>{1, 11}));
    NativeMessagesEvents::OnDialogPopUpCallBack("0");
    // The answer 1 reached both listeners and removed them, so this second answer finds nobody and
    // the count stays at 2.
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(NativeMessagesTest, AHeadlessDialogStaysOpenUntilOneOfItsButtonsIsPressed) {
    MessagesPlatformHeadless dialog;
    int pressed = -1;
    NativeMessagesEvents::AddOnDialogPopUpButtonPressed([&pressed](int b) { pressed = b; });
    // With no dialog open there is nothing to answer.
    EXPECT_FALSE(dialog.Answer("Ok"));
    dialog.ShowDialog("Important", "Text", "Privacy Policy", "Ok");
    // A caption the dialog does not have is refused and leaves the dialog open.
    EXPECT_FALSE(dialog.Answer("Cancel"));
    ASSERT_TRUE(dialog.Open());
    EXPECT_TRUE(dialog.Answer("Ok"));
    // Ok is the second of the two captions and is reported as 1.
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(dialog.Open());
}

TEST_F(NativeMessagesTest, AnOpenDialogAndItsListenersEndWithTheScenes) {
    int pressed = -1;
    NativeMessagesEvents::AddOnDialogPopUpButtonPressed([&pressed](int b) { pressed = b; });
    Messages::Instance().ShowDialog("Important", "Text", "Privacy Policy", "Ok");
    ASSERT_NE(Messages::Headless(), nullptr);
    ASSERT_TRUE(Messages::Headless()->Open());
    engine::SceneManager::unloadAll();  // the game ends with the dialog open
    // Headless only looks for a receiver and makes none, so it is null once the scenes are gone.
    // Instance is the call that creates one.
    EXPECT_EQ(Messages::Headless(), nullptr);
    EXPECT_EQ(NativeMessagesEvents::HandlerCount(), 0u);
    NativeMessagesEvents::OnDialogPopUpCallBack("1");
    EXPECT_EQ(pressed, -1) << "a listener of the ended game hears nothing";
    Messages::Instance();  // the next game's receiver
    ASSERT_NE(Messages::Headless(), nullptr);
    EXPECT_FALSE(Messages::Headless()->Open());
}

TEST(ContentBundles, TheHashIsSha256) {
    // The digests of the empty text and of abc are well-known SHA-256 results. The empty one also
    // checks that padding works without any input.
    EXPECT_EQ(KelAssetsController::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(KelAssetsController::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The conversion cuts off: one byte short of two million is 1, not 2.
    EXPECT_EQ(KelAssetsController::ConvertBytesToMegabytes(1999999), 1);
}

class BundleTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        assets = gm().assetsController;
        // The address from the game's data is saved before the local server replaces it, for the
        // test that checks what is shipped.
        shippedServerUrl = assets->serverUrl;
        assets->serverUrl = server.url("");
        // The trailing slash is taken off so that joining the address with a file name does not
        // give two slashes.
        if (!assets->serverUrl.empty() && assets->serverUrl.back() == '/') assets->serverUrl.pop_back();
        // Each signal gets a short word, so a test can compare a whole run as one list, such as
        // question, accepted, succeeded.
        const std::pair<engine::Signal<const std::string&>*, const char*> heard[] = {
            {&assets->DownloadInfoPopupShowed, "question"}, {&assets->DownloadErrorPopupShowed, "error"},
            {&assets->UserDownloadAccepted, "accepted"},    {&assets->UserDownloadRefused, "refused"},
            {&assets->DownloadPackSucceed, "succeeded"}};
        for (const auto& [signal, name] : heard)
            connections.emplace_back(signal->connect([this, name = std::string(name)](const std::string& bundle) {
                // The bundle's name is added only when it is not the expected one. A signal for a
                // wrong bundle thus breaks the comparison, while the normal lists stay short.
                events.push_back(name + (bundle == KelAssetsController::CatchAnimalMinigameAssetBundleName ? "" : " " + bundle));
            }));
    }
    // The hash is passed apart from the body so that a test can publish one that does not fit. The
    // size in the manifest is always the body's real length.
    void serve(const std::string& body, const std::string& sha, std::chrono::milliseconds delay = {}) {
        server.answer("/catch.bundle", {200, body, delay});
        server.answer("/manifest.json", {200, R"({"bundles": {"catchanimalminigame": {"file": "catch.bundle", "size": )" +
                                                  std::to_string(body.size()) + R"(, "sha256": ")" + sha + R"("}}})"});
    }
    // Frames (with the network's real time between them) until `until` holds, at most some seconds.
    template <class Until>
    bool pump(Until until) {
        // At most 2500 rounds with 2 ms of sleep make at least five seconds before it gives up.
        // The condition is asked once more at the end, so a timeout comes back as false.
        for (int i = 0; i < 2500 && !until(); ++i) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return until();
    }
    void start() {
        // An empty result means the download has not answered yet. It must be emptied here, or the
        // answer of an earlier run would end the next wait at once.
        result.reset();
        assets->StartBundleDownload("catchanimalminigame", [this](bool ok) { result = ok; });
    }
    bool asked() const { return assets->downloadInfoScreen->IsActive(); }
    bool failed() const { return assets->errorScreen->IsActive(); }
    // The whole download with the player's yes.
    bool fetch() {
        start();
        // A bundle that is already kept, or an early failure, never asks, so the wait also ends on
        // a result, and the button is pressed only if the question is there.
        pump([this] { return asked() || result.has_value(); });
        if (asked()) assets->downloadInfoScreen->continueButton->OnClick.emit();
        pump([this] { return failed() || result.has_value(); });
        // The final answer comes only after the error screen is closed, so it has to be dismissed
        // before the last wait.
        if (failed()) assets->errorScreen->continueButton->OnClick.emit();
        pump([this] { return result.has_value(); });
        // A run that never answered within the time counts as failed.
        return result.value_or(false);
    }
    bool kept() const { return std::filesystem::exists(dataDir / "bundles" / "catchanimalminigame.bundle"); }

    testing_support::LocalHttpServer server;
    KelAssetsController* assets = nullptr;
    std::vector<engine::ScopedConnection> connections;
    std::vector<std::string> events;
    std::optional<bool> result;
    std::string shippedServerUrl;
    const std::string bytes = R"({"scenes": ["CatchMinigameYard"]})";
};

TEST_F(BundleTest, TheShippedDataNamesNoServer) { EXPECT_EQ(shippedServerUrl, ""); }

TEST_F(BundleTest, ABundleWhoseHashDoesNotMatchIsRefusedAndAGoodOneUsed) {
    // The text has the length of a SHA-256 in hex, so the manifest entry is accepted and the
    // refusal comes from comparing the hash after the download.
    serve(bytes, std::string(64, '0'));
    EXPECT_FALSE(fetch());
    EXPECT_EQ(assets->LoadAssetBundle("catchanimalminigame"), nullptr);
    EXPECT_FALSE(kept());
    serve(bytes, KelAssetsController::Sha256Hex(bytes));
    EXPECT_TRUE(fetch());
    // Loading is tried again after the good download to show that the earlier refusal does not
    // stick to the name.
    const KelContentBundle* used = assets->LoadAssetBundle("catchanimalminigame");
    ASSERT_NE(used, nullptr);
    EXPECT_EQ(used->scenes, std::vector<std::string>{"CatchMinigameYard"});
    // A name of nothing but blanks gives null just as an unknown one does.
    EXPECT_EQ(assets->LoadAssetBundle("   "), nullptr);
}

TEST_F(BundleTest, AKeptBundleChangedOnDiskIsNotUsedAndNamesOutsideTheRulesAreNotFetched) {
    serve(bytes, KelAssetsController::Sha256Hex(bytes));
    ASSERT_TRUE(fetch());
    // One added space leaves valid JSON but changes the hash, so only a hash check at load time
    // can notice it.
    engine::writeFileAtomic(dataDir / "bundles" / "catchanimalminigame.bundle", bytes + " ");
    EXPECT_EQ(assets->LoadAssetBundle("catchanimalminigame"), nullptr);
    std::optional<bool> refused;
    // The name would lead out of the bundles folder if it were used in a path. The refusal arrives
    // inside the call itself, which is why no frames are pumped before the check.
    assets->StartBundleDownload("../escape", [&refused](bool ok) { refused = ok; });
    EXPECT_EQ(refused, false);
    EXPECT_FALSE(asked());
}

TEST_F(BundleTest, TheQuestionTellsTheManifestSizeAndAYesFetchesUnderTheProgressScreen) {
    // Some 2.5 MB, served after a pause so that the progress shows.
    const std::string big = R"({"scenes": ["CatchMinigameYard"], "pad": ")" + std::string(2'500'000, 'x') + "\"}";
    serve(big, KelAssetsController::Sha256Hex(big), std::chrono::milliseconds(300));
    start();
    ASSERT_TRUE(pump([this] { return asked(); }));
    EXPECT_EQ(events, std::vector<std::string>{"question"});
    EXPECT_EQ(assets->AskedSize(), static_cast<std::int64_t>(big.size()));
    // The text shows whole megabytes, cut off, so some 2.5 MB read as 2. A no-break space keeps
    // the number and its unit on one line.
    EXPECT_NE(assets->downloadInfoScreen->mainText->text().find("2\u00A0MB"), std::string::npos)
        << assets->downloadInfoScreen->mainText->text();
    // It must be answered: it lies in the answer layer.
    EXPECT_EQ(assets->downloadInfoScreen->gameObject().parent()->parent()->name(), "UI_AnswerLayer");
    EXPECT_FALSE(result.has_value());

    assets->downloadInfoScreen->continueButton->OnClick.emit();
    EXPECT_FALSE(asked());
    // The server's pause of 300 ms leaves time for this wait to catch the download while it runs.
    ASSERT_TRUE(pump([this] { return assets->isDownloading && assets->downloadingScreen->IsActive(); }));
    EXPECT_EQ(assets->downloadingScreen->gameObject().parent()->parent()->name(), "UI_AnswerLayer");
    ASSERT_TRUE(pump([this] { return result.has_value(); }));
    EXPECT_TRUE(*result);
    EXPECT_EQ(events, (std::vector<std::string>{"question", "accepted", "succeeded"}));
    EXPECT_EQ(assets->downloadingScreen->downloadingPercentProgressText->text(), "100%");
    // The progress screen still shows 100% when the result arrives and closes in the next frame.
    frames(1);
    EXPECT_FALSE(assets->downloadingScreen->IsActive());
    EXPECT_TRUE(kept());

    // Kept and still the server's: nothing more is asked or fetched.
    start();
    ASSERT_TRUE(pump([this] { return result.has_value(); }));
    EXPECT_TRUE(*result);
    EXPECT_EQ(events.size(), 3u);
    const auto requests = server.requests();
    // Two runs but a single request for the bundle itself: the second run was answered from the
    // kept file.
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "/catch.bundle"), 1);
}

TEST_F(BundleTest, ARefusalFetchesNothing) {
    serve(bytes, KelAssetsController::Sha256Hex(bytes));
    start();
    ASSERT_TRUE(pump([this] { return asked(); }));
    assets->downloadInfoScreen->cancelButton->OnClick.emit();
    ASSERT_TRUE(pump([this] { return result.has_value(); }));
    EXPECT_FALSE(*result);
    EXPECT_FALSE(assets->isDownloadAllowed);
    EXPECT_EQ(events, (std::vector<std::string>{"question", "refused"}));
    const auto requests = server.requests();
    // The manifest had to be read for the question, so only the bundle's own path must be missing
    // from the requests.
    EXPECT_EQ(std::find(requests.begin(), requests.end(), "/catch.bundle"), requests.end());
    EXPECT_FALSE(kept());
}

TEST_F(BundleTest, AFailureShowsTheErrorUntilItIsClosedAndKeepsNothing) {
    // The list in events is the exact order of signals for the case, and why is a piece of text
    // that lastResult must contain. The two null pointers mean that the case uses the normal
    // server or manifest.
    struct Case {
        const char* what;
        bool withServer, goodHash;
        std::vector<std::string> events;
        const char* why;
        const char* otherServer = nullptr;
        const char* manifest = nullptr;
    };
    // The first three cases fail before the player is asked, so they emit only the error. The last
    // two fail after the yes. The plain-HTTP host merely begins like the loopback address, so a
    // check of the prefix alone would let it through.
    for (const Case& c : {Case{"no server", false, false, {"error"}, "no content server is configured"},
                          Case{"a plain-HTTP server elsewhere", false, true, {"error"}, "not reached over HTTPS",
                               "http://127.0.0.1.example.com"},
                          Case{"a bundle too large to check", true, true, {"error"}, "manifest entry is not valid", nullptr,
                               R"({"bundles": {"catchanimalminigame": {"file": "catch.bundle", "size": 99999999999, )"
                               R"("sha256": "0000000000000000000000000000000000000000000000000000000000000000"}}})"},
                          Case{"a bad bundle", true, false, {"question", "accepted", "error"}, "SHA-256"},
                          Case{"a cut transfer", true, true, {"question", "accepted", "error"}, "could not be fetched"}}) {
        SCOPED_TRACE(c.what);
        events.clear();
        serve(bytes, c.goodHash ? KelAssetsController::Sha256Hex(bytes) : std::string(64, '0'));
        // The last flag makes the server break off the transfer. The published hash is right here,
        // so the failure comes from the transfer and not from the hash. In the two earlier cases
        // with a good hash the bundle is never requested, so this answer does not matter to them.
        if (c.goodHash) server.answer("/catch.bundle", {200, bytes, {}, false, true});
        if (c.manifest) server.answer("/manifest.json", {200, c.manifest});
        const std::string url = assets->serverUrl;
        if (!c.withServer) assets->serverUrl = c.otherServer ? c.otherServer : "";
        start();
        pump([this] { return asked() || failed(); });
        if (asked()) assets->downloadInfoScreen->continueButton->OnClick.emit();
        ASSERT_TRUE(pump([this] { return failed(); }));
        EXPECT_EQ(events, c.events);
        // Some frames pass with the error open, to show that the answer really waits for the
        // player and is not just one frame late.
        frames(3);
        EXPECT_FALSE(result.has_value());  // until the player has closed it
        assets->errorScreen->continueButton->OnClick.emit();
        ASSERT_TRUE(pump([this] { return result.has_value(); }));
        EXPECT_FALSE(*result);
        EXPECT_NE(assets->lastResult.find(c.why), std::string::npos) << assets->lastResult;
        EXPECT_FALSE(kept());
        // The next case may need the local server again, so its address is put back.
        assets->serverUrl = url;
    }
}

TEST_F(BundleTest, TheScreensShowTheSizeAndTheProgressInTheirTexts) {
    KelAdditionalContentRequiredScreen& question = *assets->downloadInfoScreen;
    question.UpdateText(3);
    std::string expected = engine::Localization::get(KelAdditionalContentRequiredScreen::TextKey);
    // The placeholder is six characters long. A translation without it would make replace throw,
    // which fails the test too.
    expected.replace(expected.find("{SIZE}"), 6, "3\u00A0MB");
    EXPECT_EQ(question.mainText->text(), expected);
    // A language change while the question is open keeps the size in the new text.
    engine::Localization::setCurrentLanguage("Japanese");
    expected = engine::Localization::get(KelAdditionalContentRequiredScreen::TextKey);
    expected.replace(expected.find("{SIZE}"), 6, "3\u00A0MB");
    EXPECT_EQ(question.mainText->text(), expected);
    // The language is shared by all tests and must be English again for those that follow.
    engine::Localization::setCurrentLanguage("English");

    KelDownloadingAdditionalContentScreen& progress = *assets->downloadingScreen;
    struct Case {
        float progress;
        int mb;
        const char *size, *percent;
        float width;
    };
    progress.downloadingSizeProgressText->setText("");
    // The order of the cases matters: a size of 0 leaves the size text alone, so the last two
    // still show the 0/2MB of the second. Progress is held between 0 and 1, so 1.5 reads 100% and
    // -1 reads 0%. The width is -1350 times the part still missing, as in -1350 * (1 - 0.125) =
    // -1181.25.
    for (const Case& c : {Case{0.5f, 7, "4/7MB", "50%", -675}, Case{0.125f, 2, "0/2MB", "12%", -1181.25f},
                          Case{1.5f, 0, "0/2MB", "100%", 0}, Case{-1, 0, "0/2MB", "0%", -1350}}) {
        progress.UpdateProgress(c.progress, c.mb);
        EXPECT_EQ(progress.downloadingSizeProgressText->text(), c.size) << c.progress;
        EXPECT_EQ(progress.downloadingPercentProgressText->text(), c.percent) << c.progress;
        EXPECT_FLOAT_EQ(progress.sliderRect->sizeDelta().x, c.width) << c.progress;
    }
    EXPECT_EQ(KelAssetsController::ConvertBytesToMegabytes(1999999), 1);
    // The value itself keeps its fraction. Only the text turns 3.5 into 4, as the first case above
    // shows.
    EXPECT_FLOAT_EQ(KelAssetsController::CalculateDownloadedValue(0.5f, 7), 3.5f);
}

}  // namespace
