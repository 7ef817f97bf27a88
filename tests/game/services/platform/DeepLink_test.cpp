/*
 * Tests how a link reaches the game, both through the listener in the scene and through the local
 * socket that a second start uses to pass its link on. The fixture registers two scenes, counts
 * published link events and points XDG_RUNTIME_DIR at a folder of its own. The listener's fields
 * are static, so their state lasts until a new listener resets them. For the socket, a path is
 * derived first, then a game listens on it, and only then can another start hand a link over.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/core/messenger.h"
#include "engine/scene/scene.h"
#include "game/services/platform/DeepLinkActivatedEvent.h"
#include "game/services/platform/DeepLinkListener.h"
#include "game/services/platform/DeepLinkSocket.h"

namespace {

class DeepLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Scenes and registrations left by an earlier test are cleared first, so that only the two
        // scenes registered here exist.
        engine::SceneManager::unloadAll();
        engine::SceneManager::clearRegistry();
        // Each scene has its listener, as the game's main scene does.
        const auto withListener = [](engine::Scene&) {
            engine::GameObject::create("DeepLinkListener")->addComponent<DeepLinkListener>();
        };
        engine::SceneManager::registerScene(1, "Main", withListener);
        engine::SceneManager::registerScene(5, "Other", withListener);
        engine::SceneManager::loadScene(1);  // the boot or the main scene is where a link may act
        // The subscription is kept in a member so that it lasts for the whole test. Its callback
        // captures this, so it must not outlive the fixture.
        subscription = engine::Messenger::global().subscribe<DeepLinkActivatedEvent>(
            [this](const DeepLinkActivatedEvent&) { ++published; });
        std::random_device rd;
        runtime = std::filesystem::temp_directory_path() / ("lorvale-run-" + std::to_string(rd()));
        std::filesystem::create_directories(runtime);
        // The folder must be closed to other users, because PathFor refuses one that is open to
        // them, as the last test shows with mode 0755.
        chmod(runtime.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("XDG_RUNTIME_DIR");
        std::filesystem::remove_all(runtime);
        engine::SceneManager::unloadAll();
        engine::SceneManager::clearRegistry();
    }
    std::filesystem::path runtime;
    engine::Subscription subscription;
    int published = 0;
};

TEST_F(DeepLinkTest, OnlyTheSchemeActsAndOnlyTheExactFppPathAsksForFirstPerson) {
    struct Case {
        const char* url;
        bool event, fpp;
    };
    // The scheme and the path ignore case, but the path must be fpp and nothing more: a trailing
    // slash or a query still publishes the event and yet does not ask for first person. A foreign
    // scheme, or no scheme, does nothing.
    for (const Case& c : {Case{"lorvalegame://fpp", true, true}, Case{"LORVALEGAME://FPP", true, true},
                          Case{"lorvalegame://fpp/", true, false}, Case{"lorvalegame://fpp?x=1", true, false},
                          Case{"lorvalegame://shop", true, false}, Case{"https://lorvale.example/fpp", false, false},
                          Case{"fpp", false, false}}) {
        // The counter and the static request flag would otherwise carry over from the case before.
        published = 0;
        DeepLinkListener::DeepLinkFPP = false;
        DeepLinkListener::OnDeepLinkActivated(c.url);
        EXPECT_EQ(published, c.event ? 1 : 0) << c.url;
        EXPECT_EQ(DeepLinkListener::DeepLinkFPP, c.fpp) << c.url;
    }
    // In another scene the link is announced but asks for nothing.
    engine::SceneManager::loadScene(5);
    published = 0;
    DeepLinkListener::OnDeepLinkActivated("lorvalegame://fpp");
    EXPECT_EQ(published, 1);
    EXPECT_FALSE(DeepLinkListener::DeepLinkFPP);
}

TEST_F(DeepLinkTest, ARequestLeftPendingAndTheCountsEndWithTheirGame) {
    DeepLinkListener::OnDeepLinkActivated("lorvalegame://fpp");
    ASSERT_TRUE(DeepLinkListener::DeepLinkFPP);
    ASSERT_EQ(DeepLinkListener::LinksHandled, 1);
    // Loading the scene again creates a fresh listener, and its start is what clears the static
    // request, count and last link.
    engine::SceneManager::loadScene(1);  // a new game: its listener has heard nothing
    EXPECT_FALSE(DeepLinkListener::DeepLinkFPP);
    EXPECT_EQ(DeepLinkListener::LinksHandled, 0);
    EXPECT_EQ(DeepLinkListener::LastLink.get(), "");
}

TEST_F(DeepLinkTest, ASecondStartHandsItsLinkToTheRunningGame) {
    std::string why;
    const auto path = DeepLinkSocket::PathFor(runtime / "data", why);
    ASSERT_TRUE(path) << why;
    // A false here tells a starting game that no other one runs and that it has to handle the link
    // itself.
    EXPECT_FALSE(DeepLinkSocket::HandOver(*path, "lorvalegame://fpp"));  // nobody listens yet
    auto socket = DeepLinkSocket::Listen(*path, why);
    ASSERT_TRUE(socket) << why;
    struct stat st;
    ASSERT_EQ(stat(path->c_str(), &st), 0);
    // Only the owner may read or write the socket, so other users cannot send links to the game.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_FALSE(DeepLinkSocket::Listen(*path, why));  // a second game does not take it over
    EXPECT_TRUE(DeepLinkSocket::HandOver(*path, "lorvalegame://fpp"));
    std::vector<std::string> links;
    // Poll does not wait for a link, so it is asked up to 100 times with 10 ms between, about one
    // second in all.
    for (int i = 0; i < 100 && links.empty(); ++i) {
        links = socket->Poll();
        usleep(10000);
    }
    EXPECT_EQ(links, std::vector<std::string>{"lorvalegame://fpp"});
    // One byte over the limit is enough for a refusal, even though a game is listening.
    EXPECT_FALSE(DeepLinkSocket::HandOver(*path, std::string(DeepLinkSocket::MaxLinkBytes + 1, 'x')));
    // Destroying the socket object also removes its file, so a game that ends normally leaves
    // nothing stale behind.
    socket.reset();
    EXPECT_FALSE(std::filesystem::exists(*path));
}

TEST_F(DeepLinkTest, AStaleSocketIsReplacedAndAnOpenRuntimeFolderIsNotUsed) {
    std::string why;
    const auto path = DeepLinkSocket::PathFor(runtime / "data", why);
    ASSERT_TRUE(path) << why;
    // A killed game leaves its socket file behind, with nobody answering on it.
    const int stale = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path->c_str());
    // Binding creates the file, but listen is never called, and close does not delete it. What
    // remains is a path that exists and refuses connections, which Listen must tell from a running
    // game.
    ASSERT_EQ(bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(stale);
    ASSERT_TRUE(std::filesystem::exists(*path));
    EXPECT_TRUE(DeepLinkSocket::Listen(*path, why)) << why;
    chmod(runtime.c_str(), 0755);
    EXPECT_FALSE(DeepLinkSocket::PathFor(runtime / "data", why));
    // Without the variable there is no private folder to use, and PathFor gives no path instead of
    // falling back to another place.
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_FALSE(DeepLinkSocket::PathFor(runtime / "data", why));
}

}  // namespace
