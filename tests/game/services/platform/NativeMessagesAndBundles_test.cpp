#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/file_util.h"
#include "game/services/platform/KelAssetsController.h"
#include "game/services/platform/Messages.h"
#include "game/services/platform/NativeMessagesEvents.h"
#include "tests/game/GameFixture.h"
#include "tests/support/local_http_server.h"

namespace {

using namespace NativeMessages;

TEST(NativeMessages, EveryListenerHearsOneAnswerAndTextThatIsNoNumberChangesNothing) {
    std::vector<int> heard;
    NativeMessagesEvents::ClearHandlers();
    NativeMessagesEvents::AddOnDialogPopUpButtonPressed([&heard](int b) { heard.push_back(b); });
    NativeMessagesEvents::AddOnDialogPopUpButtonPressed([&heard](int b) { heard.push_back(10 + b); });
    NativeMessagesEvents::OnDialogPopUpCallBack("one");
    EXPECT_TRUE(heard.empty());
    NativeMessagesEvents::OnDialogPopUpCallBack("1");
    EXPECT_EQ(heard, (std::vector<int>{1, 11}));
    NativeMessagesEvents::OnDialogPopUpCallBack("0");
    EXPECT_EQ(heard.size(), 2u);
}

TEST(NativeMessages, AHeadlessDialogStaysOpenUntilOneOfItsButtonsIsPressed) {
    MessagesPlatformHeadless dialog;
    int pressed = -1;
    NativeMessagesEvents::ClearHandlers();
    NativeMessagesEvents::AddOnDialogPopUpButtonPressed([&pressed](int b) { pressed = b; });
    EXPECT_FALSE(dialog.Answer("Ok"));
    dialog.ShowDialog("Important", "Text", "Privacy Policy", "Ok");
    EXPECT_FALSE(dialog.Answer("Cancel"));
    ASSERT_TRUE(dialog.Open());
    EXPECT_TRUE(dialog.Answer("Ok"));
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(dialog.Open());
}

TEST(ContentBundles, TheHashIsSha256) {
    EXPECT_EQ(KelAssetsController::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(KelAssetsController::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(KelAssetsController::ConvertBytesToMegabytes(1999999), 1);
}

class BundleTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        assets = gm().assetsController;
        assets->serverUrl = server.url("");
        if (!assets->serverUrl.empty() && assets->serverUrl.back() == '/') assets->serverUrl.pop_back();
    }
    void serve(const std::string& bytes, const std::string& sha) {
        server.answer("/catch.bundle", {200, bytes});
        server.answer("/manifest.json", {200, R"({"bundles": {"catchanimalminigame": {"file": "catch.bundle", "size": )" +
                                                  std::to_string(bytes.size()) + R"(, "sha256": ")" + sha + R"("}}})"});
    }
    bool fetch() {
        std::optional<bool> result;
        assets->StartBundleDownload("catchanimalminigame", [&result](bool ok) { result = ok; });
        for (int i = 0; i < 2000 && !result; ++i) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return result.value_or(false);
    }
    testing_support::LocalHttpServer server;
    KelAssetsController* assets = nullptr;
    const std::string bytes = R"({"scenes": ["CatchMinigameYard"]})";
};

TEST_F(BundleTest, ABundleWhoseHashDoesNotMatchIsRefusedAndAGoodOneUsed) {
    serve(bytes, std::string(64, '0'));
    EXPECT_FALSE(fetch());
    EXPECT_EQ(assets->LoadAssetBundle("catchanimalminigame"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(dataDir / "bundles" / "catchanimalminigame.bundle"));
    serve(bytes, KelAssetsController::Sha256Hex(bytes));
    EXPECT_TRUE(fetch());
    const KelContentBundle* used = assets->LoadAssetBundle("catchanimalminigame");
    ASSERT_NE(used, nullptr);
    EXPECT_EQ(used->scenes, std::vector<std::string>{"CatchMinigameYard"});
    EXPECT_EQ(assets->LoadAssetBundle("   "), nullptr);
}

TEST_F(BundleTest, AKeptBundleChangedOnDiskIsNotUsedAndNamesOutsideTheRulesAreNotFetched) {
    serve(bytes, KelAssetsController::Sha256Hex(bytes));
    ASSERT_TRUE(fetch());
    engine::writeFileAtomic(dataDir / "bundles" / "catchanimalminigame.bundle", bytes + " ");
    EXPECT_EQ(assets->LoadAssetBundle("catchanimalminigame"), nullptr);
    std::optional<bool> result;
    assets->StartBundleDownload("../escape", [&result](bool ok) { result = ok; });
    EXPECT_EQ(result, false);
}

}  // namespace
