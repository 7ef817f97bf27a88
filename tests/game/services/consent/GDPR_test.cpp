/*
 * Tests the consent screen from its text table up to the answers it stores. The localization tests
 * feed CSV text straight to the parser, while the screen tests open the real panel in the main
 * scene, call its click handlers and read the result back from the preferences. Consents,
 * preferences, the handover action and the current language are shared state, so the tests that
 * set an action or a language put it back at their end.
 */
#include <gtest/gtest.h>

#include "engine/core/preferences.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/services/consent/GDPRLocalization.h"
#include "game/services/consent/GDPRMain.h"
#include "game/services/consent/GDPRUI.h"
#include "tests/game/GameFixture.h"

namespace {

using namespace Corvane::GDPR;

TEST(GDPRLocalization, AQuotedCellKeepsItsCommaAndGetsTheGameName) {
    // The text has four cells. The comma inside the quotes does not split, and the empty cell
    // after the last comma is dropped, which leaves three.
    const auto cells = GDPRLocalization::SplitCells(R"(help,"Hilf uns, {GAME_NAME} zu machen",x,)");
    ASSERT_EQ(cells.size(), 3u);  // the empty last cell is dropped
    EXPECT_EQ(GDPRLocalization::CorrectCell(cells[1], "Lorvale"), "Hilf uns, Lorvale zu machen");
    // Blanks around a cell are trimmed, and a cell without the placeholder is otherwise left as it
    // is.
    EXPECT_EQ(GDPRLocalization::CorrectCell("  plain  ", "Lorvale"), "plain");
}

TEST(GDPRLocalization, AMissingLanguageOrAnEmptyCellFallsBackToEnglish) {
    GDPRLocalization l(false);
    // The header ends in CRLF and a blank line follows it, so the parser must cope with both. The
    // German cell of bye is left empty on purpose for the fallback below.
    l.LoadLocalization("key,English,German\r\n\ngreet,Hello {GAME_NAME},Hallo {GAME_NAME}\nbye,Bye,\n", "Lorvale");
    // The first header cell names the key column and must not turn up as a language.
    EXPECT_EQ(l.AvailableLanguages(), (std::vector<std::string>{"English", "German"}));
    l.deviceLanguage = "German";
    EXPECT_EQ(l.GetLocalizedString("greet"), "Hallo Lorvale");
    EXPECT_EQ(l.GetLocalizedString("bye"), "Bye");
    l.deviceLanguage = "Japanese";
    EXPECT_EQ(l.GetLocalizedString("greet"), "Hello Lorvale");
    // An unknown key gives an empty text, not the key itself.
    EXPECT_EQ(l.GetLocalizedString("nothing"), "");
    GDPRLocalization missing(false);
    // With no table at all the lookups still answer, each with an empty text.
    missing.LoadLocalization(std::nullopt, "Lorvale");
    EXPECT_EQ(missing.GetLocalizedString("greet"), "");
}

// The match is case sensitive, so gr is refused although GR is a member. An empty code counts as
// outside the union.
TEST(GDPRMain, OnlyTheTwentySevenMembersInUpperCaseCountAsTheUnion) {
    for (const auto& [code, member] : std::vector<std::pair<std::string, bool>>{
             {"GR", true}, {"DE", true}, {"LV", true}, {"gr", false}, {"", false}, {"US", false}, {"GB", false}})
        EXPECT_EQ(GDPRMain::IsEuropeanUnionMember(code), member) << code;
}

class ConsentScreenTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The flag has to be set before the main scene starts, as the scene's start is what brings
        // up the consent screen. The two frames after it let the panel open.
        withConsentScreen = true;
        startMainScene();
        frames(2);
    }
    GDPRUI& ui() { return *GDPRMain::Ui(); }
    GDPRMain& main() { return *GDPRMain::Current(); }
    // Returns -1 for a key that was never stored, so that a missing answer can be told from a
    // stored refusal, which is 0.
    static int pref(const char* key) { return engine::Preferences::hasKey(key) ? engine::Preferences::getInt(key) : -1; }
};

TEST_F(ConsentScreenTest, AcceptingUntouchedGivesBothConsentsAndRecordsNoAgeNeverAsked) {
    ASSERT_TRUE(ui().IsOpen());
    EXPECT_STREQ(ui().PanelName(), "first");
    ui().OnAcceptConsentsClick();
    EXPECT_EQ(pref(GDPRMain::AnalyticsConsentKey), 1);
    EXPECT_EQ(pref(GDPRMain::AdvertisementConsentKey), 1);
    // The age was not asked for, so nothing may be stored about it, neither yes nor no.
    EXPECT_EQ(pref(GDPRMain::AppropriateAgeKey), -1);
    EXPECT_FALSE(ui().IsOpen());
}

TEST_F(ConsentScreenTest, TheAgePanelShowsForAYoungAudienceByCountry) {
    main().AgeControl = true;
    // The target age of 14 lies between the two limits that the next test pins down, 16 for FR and
    // 13 for US. The same audience therefore meets the age panel in a union country and not in the
    // US.
    main().TargetAge = 14;
    main().SetCountryCode("GR");
    ui().EnableGdprPanel(false);
    EXPECT_STREQ(ui().PanelName(), "age");
    main().SetCountryCode("US");
    ui().EnableGdprPanel(false);
    EXPECT_STREQ(ui().PanelName(), "first");
}

TEST_F(ConsentScreenTest, AnUnderAgePlayerCanOnlyRefuseEverything) {
    struct Case {
        const char* country;
        int age;
        bool adult;
    };
    // Each country is tried one year below its limit and exactly on it: 15 and 16 for FR, 12 and
    // 13 for US.
    for (const Case& c : {Case{"FR", 15, false}, Case{"FR", 16, true}, Case{"US", 12, false}, Case{"US", 13, true}}) {
        main().SetCountryCode(c.country);
        // One screen serves all four cases, so the state left by the case before is overwritten.
        // Analytics starts on and advertising off, so an adult's stored 1 and 0 show that the two
        // values are carried through separately, while a child's 0 shows that the analytics choice
        // was overruled.
        ui()._isPlayerAnAdult = true;
        ui()._analyticsConsentValue = true;
        ui()._advertisementConsentValue = false;
        ui().EnableGdprPanel(false);
        ui().HandleAgeChoice(static_cast<float>(c.age));
        ui().OnAgeAccept();
        EXPECT_STREQ(ui().PanelName(), "first") << c.country << c.age;
        // Only an adult gets the way to manage the data choices. Under the limit it is hidden, so
        // accepting can only store refusals.
        EXPECT_EQ(ui()._gdpr1ManageData->activeSelf(), c.adult) << c.country << c.age;
        ui().OnAcceptConsentsClick();
        EXPECT_EQ(pref(GDPRMain::AnalyticsConsentKey), c.adult ? 1 : 0) << c.country << c.age;
        EXPECT_EQ(pref(GDPRMain::AdvertisementConsentKey), 0) << c.country << c.age;
        // Here the age was asked, so a 0 or a 1 is stored and never the -1 of a missing key.
        EXPECT_EQ(pref(GDPRMain::AppropriateAgeKey), c.adult ? 1 : 0) << c.country << c.age;
    }
}

TEST_F(ConsentScreenTest, AChangeInTheOptionsIsHandedOverAtOnce) {
    int handedOver = 0;
    GDPRMain::SetOnFilledConsentsAction([&handedOver] { ++handedOver; });
    ui().OnAcceptConsentsClick();
    EXPECT_EQ(handedOver, 1);
    // Opened again from the options, the screen goes straight to the data panel and skips the
    // first one.
    GDPRMain::EnableGdprPanel();
    EXPECT_STREQ(ui().PanelName(), "data");
    EXPECT_TRUE(ui()._analyticsConsentValue);
    // The argument picks the toggle and is not its new value: true flips analytics, which was on
    // and is now off, while advertising keeps its yes.
    ui().HandleToggleClick(true);
    // Group 0 is the look of the switched-on toggle and group 1 of the switched-off one, so
    // exactly one of them is active.
    EXPECT_FALSE(ui()._analyticsToggleGroups[0]->activeSelf());
    EXPECT_TRUE(ui()._analyticsToggleGroups[1]->activeSelf());
    ui().OnAcceptConsentsClick();
    EXPECT_EQ(handedOver, 2);
    EXPECT_FALSE(GDPRMain::IsAnalyticsConsent());
    EXPECT_TRUE(GDPRMain::IsAdvertisementConsent());
    // The action is static and holds a reference to the local counter, so it must be cleared
    // before this function returns.
    GDPRMain::SetOnFilledConsentsAction(nullptr);
}

TEST_F(ConsentScreenTest, ThePartnersAreListedUnderTheirConsentAndTheOpenScreenFollowsTheLanguage) {
    const auto lines = [](engine::GameObject* content) {
        std::vector<std::string> texts;
        for (int i = 0; i < content->childCount(); ++i)
            texts.push_back(content->child(i)->getComponent<engine::TextLabel>()->text());
        return texts;
    };
    ASSERT_TRUE(ui()._partnersPanelInitialized);
    EXPECT_EQ(lines(ui()._analyticsPartnersContent),
              (std::vector<std::string>{"● Engine analytics service", "● Game analytics service",
                                        "● Install attribution service", "● Social network app events"}));
    EXPECT_EQ(lines(ui()._advertisementPartnersContent),
              (std::vector<std::string>{"● Engine ads service", "● Ad mediation service"}));
    // The lists lie between their toggle rows, none over another.
    const auto y = [](engine::GameObject* o) { return o->getComponent<engine::RectTransform>()->anchoredPosition().y; };
    engine::GameObject* layout = ui()._layoutGroup;
    // A row further down has a smaller y, so each child must lie strictly below the one before it.
    // Equal values would mean two rows on top of each other.
    for (int i = 1; i < layout->childCount(); ++i) EXPECT_LT(y(layout->child(i)), y(layout->child(i - 1))) << i;
    // The rows, made when the panel opens, read on its light card as its title does: not left white.
    const engine::Color title = ui()._gdpr2TopText->color();
    // The three channels add up to 3 for white, so less than 1.5 means dark. Without this check a
    // white title and white rows would agree and pass.
    ASSERT_LT(title.r + title.g + title.b, 1.5f) << "the title is not drawn dark on the card";
    for (engine::GameObject* content : {ui()._analyticsPartnersContent, ui()._advertisementPartnersContent})
        for (int i = 0; i < content->childCount(); ++i)
            EXPECT_EQ(content->child(i)->getComponent<engine::TextLabel>()->color(), title) << i;

    engine::Localization::setCurrentLanguage("German");
    EXPECT_EQ(ui()._gdpr1AcceptButton->text(), "Akzeptieren");
    EXPECT_EQ(lines(ui()._advertisementPartnersContent).front(), "● Werbedienst der Engine");
    // The language is global and would otherwise carry over into later tests.
    engine::Localization::setCurrentLanguage("English");
}

TEST_F(ConsentScreenTest, APartnerWithALinkShowsItAndOneWithoutANameIsLeftOutOnce) {
    const auto fresh = [](const char* name) {
        engine::GameObject* o = engine::GameObject::create(name);
        o->addComponent<engine::RectTransform>();
        return o;
    };
    // The real lists were filled when the screen opened. Empty containers and a cleared flag make
    // the next opening fill them again, this time from the two partners below.
    ui()._analyticsPartnersContent = fresh("Analytics");
    ui()._advertisementPartnersContent = fresh("Advertising");
    ui()._partnersPanelInitialized = false;
    // The nameless partner must vanish even though it has a link. The false at the end of the
    // second one files it under advertising.
    main()._partnersData = {{"", "https://nameless.example", true}, {"Plain Partner", "https://p.example/policy", false}};
    ui().EnableGdprPanel(true);
    ui().EnableGdprPanel(true);  // filled once only
    EXPECT_EQ(ui()._analyticsPartnersContent->childCount(), 0);
    ASSERT_EQ(ui()._advertisementPartnersContent->childCount(), 1);
    engine::GameObject* line = ui()._advertisementPartnersContent->child(0);
    EXPECT_EQ(line->getComponent<engine::TextLabel>()->text(), "● Plain Partner\nhttps://p.example/policy");
    // A line with a link holds two rows of text, and the height of 90 makes room for both.
    EXPECT_EQ(line->getComponent<engine::RectTransform>()->sizeDelta(), (engine::Vector2{700, 90}));
}

}  // namespace
