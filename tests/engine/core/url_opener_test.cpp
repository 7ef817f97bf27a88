/*
 * Checks which addresses UrlOpener accepts and what it does with them, with and without a desktop.
 * The fixture starts from an environment without a display and replaces the launcher by one that
 * records its arguments, so no program is started. A test then sets DISPLAY or the launcher's
 * answer to reach the result it wants.
 */
#include "engine/core/url_opener.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace {

class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
            const char* v = std::getenv(name);
            saved.push_back(v ? std::optional<std::string>(v) : std::nullopt);
            unsetenv(name);
        }
        // The launcher holds a pointer to this fixture, so TearDown must take it out before the
        // fixture is destroyed. Its return value, launchWorks, stands for whether the program
        // could be started.
        engine::UrlOpener::setLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return launchWorks;
        });
    }
    void TearDown() override {
        engine::UrlOpener::setLauncher(nullptr);
        const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY"};
        for (int i = 0; i < 2; ++i)
            if (saved[static_cast<std::size_t>(i)]) setenv(names[i], saved[static_cast<std::size_t>(i)]->c_str(), 1);
    }
    std::vector<std::optional<std::string>> saved;
    std::vector<std::vector<std::string>> launched;
    bool launchWorks = true;
};

TEST_F(UrlOpenerTest, OnlyWebAddressesWithoutBlanksPass) {
    // A scheme without a host is not enough, and the scheme must be the very start of the text: a
    // leading dash could be read as an option by the program that gets the address.
    const struct {
        const char* url;
        bool ok;
    } cases[] = {{"https://lorvale.example/privacy", true}, {"http://a.b/c?d=e&f", true}, {"https://", false},
                 {"ftp://a.b", false},  {"-https://a.b", false},  {"https://a.b/ x", false},
                 {"https://a.b/\nx", false}, {"javascript:alert(1)", false}, {"", false}};
    for (const auto& c : cases) EXPECT_EQ(engine::UrlOpener::isWebAddress(c.url), c.ok) << c.url;
}

TEST_F(UrlOpenerTest, DesktopLaunchesXdgOpenWithTheAddressAsOneArgument) {
    // Having the variable set is what makes this a desktop; the fake launcher never connects to
    // the display.
    setenv("DISPLAY", ":0", 1);
    const std::string url = "https://lorvale.example/privacy?a=1;rm -rf";
    EXPECT_EQ(engine::UrlOpener::open(url), engine::UrlOpenResult::Refused) << "a blank is refused";
    EXPECT_TRUE(launched.empty());
    // A semicolon alone is accepted, which shows that the blank caused the refusal above. The
    // address arrives whole, as one argument, not split as a shell would split it.
    EXPECT_EQ(engine::UrlOpener::open("https://lorvale.example/privacy?a=1;b"), engine::UrlOpenResult::Launched);
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://lorvale.example/privacy?a=1;b"}));
    launchWorks = false;
    // On a desktop a failed launch is reported as Failed and does not turn into Printed.
    EXPECT_EQ(engine::UrlOpener::open("https://lorvale.example/privacy"), engine::UrlOpenResult::Failed);
}

TEST_F(UrlOpenerTest, WithoutDesktopTheAddressIsLogged) {
    // Created before the call, to catch the message that open() logs in place of a launch.
    engine::LogCapture log;
    EXPECT_EQ(engine::UrlOpener::open("https://lorvale.example/privacy"), engine::UrlOpenResult::Printed);
    EXPECT_TRUE(launched.empty());
    EXPECT_TRUE(log.contains("https://lorvale.example/privacy"));
}

}  // namespace
