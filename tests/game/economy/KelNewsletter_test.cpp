// The newsletter: tabs built once from the authored list, the tab index mapping with a
// disabled tab, refreshes only while open, and a tapped poster opened by its type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/economy/KelUINewsletterScreen.h"
#include "game/economy/KelUINewsletterTab.h"
#include "game/economy/KelUITabContent.h"
#include "game/rescue/catch/CatchMinigameController.h"
#include "game/rescue/lostpets/CatchMinigameUIMain.h"
#include "game/rescue/lostpets/KelLostAnimalsController.h"
#include "game/rescue/lostpets/KelUILostsTabContent.h"
#include "game/rescue/lostpets/KelUINewsletterLostAnimalElement.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UIButton.h"
#include "engine/core/wall_clock.h"
#include "game/agility/championship/KelChampionshipController.h"
#include "game/agility/championship/KelChampionshipSo.h"
#include "game/agility/pen/KelAgilityPenController.h"
#include "game/agility/pen/KelUINewsletterChampionshipElement.h"
#include "game/animals/KelAnimalController.h"
#include "game/core/TimerText.h"
#include "tests/game/GameFixture.h"

namespace {

// A panel that counts what the newsletter asks of it.
class CountingPanel : public KelUITabContent {
public:
    // The two counters tell a build from a refresh, so the tab test can require exactly one of
    // each for a panel opened once.
    int created = 0, updated = 0;
    void CreateContent() override { ++created; }
    void UpdateContent() override { ++updated; }
};

// A saved poster: id, type, name; it expires in 2099.
std::string poster(int id, int type, const char* name) {
    // The result is a bare `"1":{...}` entry without outer braces, so several can be joined with
    // commas inside one table. The initial and the current type start out equal; only a paid
    // poster makes them differ later.
    return "\"" + std::to_string(id) + R"(":{"InitialPosterType":{"int":)" + std::to_string(type) +
           R"(},"PosterType":{"int":)" + std::to_string(type) + R"(},"AnimalSpecies":{"int":1},"AnimalName":{"string":")" +
           name + R"("},"AnimalModel":{"string":"DogBeagle"},"AnimalMaterialIndex":{"int":0},"RewardCoins":{"int":5},)"
           R"("RewardMoney":{"int":350},"ExpiredDateTime":{"string":"662380416000000000"},"CatchAnimalScene":{"string":"Park"}})";
}

// Each test writes its posters into a save, starts the real main scene on it and works the screen
// through the UI controller, so what it checks has passed through loading.
class NewsletterTest : public gametest::GameTest {
protected:
    KelUIController& ui() { return *gm().uiController; }
    KelUINewsletterScreen& letter() { return *ui().NewsletterScreen; }
    KelLostAnimalsController& lost() { return *gm().lostAnimalsController; }
    CatchMinigameController& catchGame() { return *gm().catchMinigameController; }
    // The cast is unchecked and holds only while the first authored tab is the lost-animals panel.
    // The disabled-tab test swaps the authored list for its own panels and so must not call this.
    KelUILostsTabContent& lostsTab() {
        return *static_cast<KelUILostsTabContent*>(letter().tabController.tabs[0].TabContent);
    }

    // Takes comma-joined poster() entries; an empty string gives an empty LostAnimals table. The
    // save has to be on disk before the scene starts, because the posters are loaded from it.
    void startWithPosters(const std::string& posters) {
        engine::Preferences::setInt("saveVersion", 0);
        writeSave(R"({"LostAnimals":{)" + posters + "}}");
        startMainScene();
        frames(3);
    }
    void open() {
        ui().ShowNewsletterView();
        frames(2);
    }
    // Closing takes time, so the run goes on for 0.6 seconds before a test looks at the screen
    // object or the active screen.
    void close() {
        ui().HideNewsletterView();
        driver.runSeconds(0.6);
    }
    // Reads the database rather than the live poster, which lets a test tell a type that was saved
    // from one changed only in memory.
    int savedType(int id) { return db().GetData<int>("LostAnimals", std::to_string(id), "PosterType"); }
};

TEST_F(NewsletterTest, TabsAreBuiltOnceAndTheScreenClosesBackToWhereItOpened) {
    startWithPosters(poster(1, 0, "Rex"));
    open();
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::NewsletterLostAnimals);
    // Asserted, not just expected, because the next line indexes the first created tab.
    ASSERT_EQ(letter().tabController.runtimeTabs.size(), 1u);
    EXPECT_TRUE(letter().tabController.runtimeTabs[0]->highlighted);
    ASSERT_EQ(lostsTab().ActiveElements().size(), 1u);
    close();
    EXPECT_FALSE(letter().gameObject().activeSelf());
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::ShelterMenu);

    open();
    // The list and the container are checked separately: a second build could clear the list yet
    // leave the old tab object under the container, or the other way round.
    EXPECT_EQ(letter().tabController.runtimeTabs.size(), 1u);
    EXPECT_EQ(letter().tabController.container->childCount(), 1);
    // The back button closes it once, however often the screen was shown.
    letter().backButton->OnClick.emit();
    driver.runSeconds(0.6);
    EXPECT_FALSE(letter().gameObject().activeSelf());
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::ShelterMenu);
    // The screen was shown twice before this press. A handler left over from either showing would
    // still be counted here and would run the close again on a later press.
    EXPECT_EQ(letter().backButton->OnClick.size(), 0u);
}

// Two numberings meet here: a tab's place among the created buttons, and its place in the authored
// list. With authored tab 0 disabled, buttons 0 and 1 stand for authored tabs 1 and 2, and the
// panel opened must follow the authored number.
TEST_F(NewsletterTest, ADisabledTabKeepsItsPlaceInTheIndexOfTheOthers) {
    startWithPosters("");
    // Three authored tabs, the first one disabled; set before the first showing builds them.
    std::vector<CountingPanel*> panels;
    std::vector<KelUINewsletterScreen::Tab> tabs;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* o = engine::GameObject::create("Panel" + std::to_string(i), &letter().gameObject());
        panels.push_back(o->addComponent<CountingPanel>());
        KelUINewsletterScreen::Tab t;
        t.Enabled = i != 0;
        t.TextLocalizationKey = "UI.LOSTPETS";
        t.TabContent = panels.back();
        tabs.push_back(t);
    }
    letter().tabController.tabs = tabs;
    open();
    auto& tc = letter().tabController;
    ASSERT_EQ(tc.runtimeTabs.size(), 2u);
    // The created tab carries its authored index with it; that number, not the button's position,
    // is passed on when it is pressed.
    EXPECT_EQ(tc.runtimeTabs[0]->tabParameters, 1);
    EXPECT_EQ(tc.runtimeTabs[1]->tabParameters, 2);

    struct Press {
        int button;            // the created tab pressed
        int index;             // the index passed on: its place in the authored list
        int highlightedButton; // the created tab drawn highlighted
    };
    // Showing opens tab 0 itself: the disabled tab's panel, with the first button highlighted.
    EXPECT_EQ(tc.ActiveTab, 0);
    EXPECT_TRUE(tc.runtimeTabs[0]->highlighted);
    EXPECT_TRUE(panels[0]->gameObject().activeSelf());
    // Button 0 passes index 1, and created tab 1 is highlighted. Button 1 passes index 2, which is
    // past the two created tabs, and the highlight is on created tab 0. Panel and highlight are
    // therefore checked against separate numbers.
    for (const Press& p : {Press{0, 1, 1}, Press{1, 2, 0}}) {
        SCOPED_TRACE(p.button);
        tc.runtimeTabs[static_cast<std::size_t>(p.button)]->button->OnClick.emit();
        EXPECT_EQ(tc.ActiveTab, p.index);
        for (int b = 0; b < 2; ++b) EXPECT_EQ(tc.runtimeTabs[static_cast<std::size_t>(b)]->highlighted, b == p.highlightedButton) << b;
        EXPECT_EQ(letter()._activeKelUITabContent, panels[static_cast<std::size_t>(p.index)]);
        EXPECT_TRUE(panels[static_cast<std::size_t>(p.index)]->gameObject().activeSelf());
        // Each press opens a panel that was not opened before, so one build and one refresh are
        // expected. Panel 0, opened by the showing itself, is not counted here.
        EXPECT_EQ(panels[static_cast<std::size_t>(p.index)]->created, 1);
        EXPECT_EQ(panels[static_cast<std::size_t>(p.index)]->updated, 1);
        // The panels of the other created tabs are off.
        for (int b = 0; b < 2; ++b) {
            // Walks the created tabs only, so the panel of the disabled tab, which has no button,
            // is not looked at in this loop.
            const int other = tc.runtimeTabs[static_cast<std::size_t>(b)]->tabParameters;
            if (other != p.index) {
                EXPECT_FALSE(panels[static_cast<std::size_t>(other)]->gameObject().activeSelf());
            }
        }
    }
    // Highlighted: the colours it was built with and the tall height; the others tinted and short.
    const KelUINewsletterTab* on = tc.runtimeTabs[0];
    // The last press left created tab 0 highlighted, which is why 0 serves as the lit example and
    // 1 as the dimmed one.
    const KelUINewsletterTab* off = tc.runtimeTabs[1];
    EXPECT_FLOAT_EQ(on->rectTransform->sizeDelta().y, 150);
    EXPECT_FLOAT_EQ(off->rectTransform->sizeDelta().y, 105);
    // Dimming scales the colour the tab was built with, not its present colour: a red of 1.0
    // becomes 0.3 and stays there however often the tab is dimmed. Alpha is left alone.
    EXPECT_FLOAT_EQ(off->textComponent->color().r, off->textStartColor.r * 0.3f);
    EXPECT_FLOAT_EQ(off->textComponent->color().a, off->textStartColor.a);
    EXPECT_FLOAT_EQ(on->textComponent->color().r, on->textStartColor.r);
}

TEST_F(NewsletterTest, PostersRefreshOnlyWhileTheScreenIsOpen) {
    startWithPosters(poster(1, 0, "Rex"));
    open();
    ASSERT_EQ(lostsTab().ActiveElements().size(), 1u);
    EXPECT_EQ(lostsTab().ActiveElements()[0]->petName->text(), "Rex");
    EXPECT_FALSE(lostsTab().waitingForLostAnimalContainer->activeSelf());

    // A tick while open: a poster added since shows at once.
    KelLostAnimal bella = lost().lostAnimals[0];
    // The copy keeps Rex's expiry and type, so it counts as a current poster; it needs an ID of
    // its own to be a second one.
    bella.ID = 2;
    bella.AnimalName = "Bella";
    lost().lostAnimals.push_back(bella);
    // Called directly so that the refresh is tied to this one tick and not to however many frames
    // go by.
    lost().Tick();
    ASSERT_EQ(lostsTab().ActiveElements().size(), 2u);
    EXPECT_EQ(lostsTab().ActiveElements()[1]->petName->text(), "Bella");

    close();
    lost().lostAnimals.clear();
    lost().Tick();
    // The data is already empty while the hidden panel still holds its two old elements; the next
    // showing is what brings it up to date.
    EXPECT_EQ(lostsTab().ActiveElements().size(), 2u) << "the closed screen was refreshed";
    open();
    EXPECT_TRUE(lostsTab().ActiveElements().empty());
    // The waiting text is hidden for two different reasons, a poster or a championship. This makes
    // sure the second one applies, since no poster is left.
    ASSERT_TRUE(gm().championshipController->IsChampionshipActive());
    EXPECT_FALSE(lostsTab().waitingForLostAnimalContainer->activeSelf()) << "the championship's card has the place";

    // Without a championship the empty tab counts down to the next poster.
    close();
    gm().championshipController->settings.Championships.clear();
    open();
    EXPECT_TRUE(lostsTab().waitingForLostAnimalContainer->activeSelf());
    // Only the fixed start of the text is compared, because the time after it depends on the
    // clock.
    EXPECT_NE(lostsTab().waitingForLostAnimalText->text().find("Next lost pet in "), std::string::npos);
}

TEST_F(NewsletterTest, APosterOpensFreeAfterAVideoOrForFiftyGold) {
    startWithPosters(poster(1, 0, "Rex") + "," + poster(2, 1, "Bella") + "," + poster(3, 2, "Max"));
    open();
    const auto elements = lostsTab().ActiveElements();
    // The element pointers are taken once and reused for every click below, so the test relies on
    // the panel keeping its elements while posters are opened and refused.
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_TRUE(elements[2]->claimFaces[KelLostAnimal::PosterTypes::Premium]->activeSelf());
    EXPECT_FALSE(elements[2]->claimFaces[KelLostAnimal::PosterTypes::Free]->activeSelf());
    EXPECT_EQ(elements[2]->premiumPriceText->text(), "50");
    // Each poster the newsletter opens is shown on the poster view, then closed again.
    struct Shown {
        int lostAnimalId;
        KelLostAnimal::PosterTypes posterType;
    };
    std::vector<Shown> shown;
    // Calling this has an effect: if a poster is on view, it is recorded and refused, which closes
    // it. The whole history is returned, so sizes add up over the test, and a repeated call with
    // nothing on view returns the same list.
    const auto requests = [&] {
        CatchMinigameUIMain* view = ui().catchMinigameUIMain;
        if (view && view->IsPosterViewActive()) {
            shown.push_back({view->posterView->lostAnimal.ID, view->posterView->posterType});
            // Without the refusal the view would stay active and the next call would record the
            // same poster a second time.
            catchGame().OnPosterRefused();
        }
        return shown;
    };
    using T = KelLostAnimal::PosterTypes;

    elements[0]->OnClick();  // Free
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(requests()[0].lostAnimalId, 1);
    EXPECT_EQ(requests()[0].posterType, T::Free);

    // The outcome has to be set before the click, since it applies to the next video requested.
    KelAdsController::SetNextVideoResult(RewardedVideoResult::Refused);
    elements[1]->OnClick();  // Ad, video not watched
    frames(3);
    EXPECT_EQ(requests().size(), 1u);
    KelAdsController::SetNextVideoResult(RewardedVideoResult::Completed);
    elements[1]->OnClick();  // Ad, watched: shown free, the poster stays Ad
    frames(3);
    ASSERT_EQ(requests().size(), 2u);
    EXPECT_EQ(requests()[1].lostAnimalId, 2);
    EXPECT_EQ(requests()[1].posterType, T::Free);
    // The video pays for one viewing only: the view was given Free, while the stored poster keeps
    // Ad and will ask for a video again.
    EXPECT_EQ(lost().FindLostAnimal(2)->PosterType, T::Ad);

    // Premium with 49 gold coins: the shop opens, the poster stays Premium.
    KelGameManager::GoldCoins = 49;
    const int shopBefore = ui().premiumShopRequests;
    elements[2]->OnClick();
    EXPECT_EQ(ui().premiumShopRequests, shopBefore + 1);
    EXPECT_EQ(KelGameManager::GoldCoins, 49u);
    EXPECT_EQ(requests().size(), 2u);
    EXPECT_EQ(lost().FindLostAnimal(3)->PosterType, T::Premium);
    // Read from the database as well, to show that the refused payment saved nothing; 2 is the
    // type poster 3 was written with.
    EXPECT_EQ(savedType(3), 2);

    // With 50: paid, saved as Free and shown with its new type.
    KelGameManager::GoldCoins = 50;
    elements[2]->OnClick();
    // Exactly the price is enough: 50 held less 50 paid leaves 0, where 49 led to the shop.
    EXPECT_EQ(KelGameManager::GoldCoins, 0u);
    ASSERT_EQ(requests().size(), 3u);
    EXPECT_EQ(requests()[2].lostAnimalId, 3);
    EXPECT_EQ(requests()[2].posterType, T::Free);
    EXPECT_EQ(lost().FindLostAnimal(3)->PosterType, T::Free);
    // Only the current type changes on payment. The initial one still tells that the poster began
    // as Premium.
    EXPECT_EQ(lost().FindLostAnimal(3)->InitialPosterType, T::Premium);
    frames(1);
    quitGame();
    // The second run knows only what was saved, so the paid poster must come back as Free and the
    // one seen through a video as Ad.
    startMainScene();
    frames(1);
    ASSERT_NE(lost().FindLostAnimal(3), nullptr);
    EXPECT_EQ(lost().FindLostAnimal(3)->PosterType, T::Free);
    EXPECT_EQ(lost().FindLostAnimal(2)->PosterType, T::Ad);
}

TEST_F(NewsletterTest, TheChampionshipCardShowsWhileAChampionshipIsCurrentAndThePenHoldsAnAnimal) {
    startWithPosters(poster(1, 0, "Rex"));
    KelChampionshipController& championship = *gm().championshipController;
    ASSERT_TRUE(championship.IsChampionshipActive());
    open();
    KelUINewsletterChampionshipElement& card = *lostsTab().championshipElement;
    EXPECT_FALSE(card.gameObject().activeSelf()) << "no animal in the pen";

    // An animal in the pen is the second condition for the card, besides a current championship;
    // the card was hidden above for want of it. The screen is still open, so the following tick
    // refreshes the card.
    ASSERT_TRUE(gm().AgilityPenController->MoveAnimalFromCageToEmptyAgilitySlot(gm().animalController->GetAnimal("1")));
    lost().Tick();
    ASSERT_TRUE(card.gameObject().activeSelf());
    const KelChampionshipSo& current = *championship.CurrentChampionship();
    EXPECT_EQ(card.goldCoinsPrizeText->text(), std::to_string(current.GoldCoinsPrize));
    EXPECT_TRUE(card.button->activeSelf());
    // Every refresh counts down to the reset, whole days in the hours.
    const double left = championship.ChampionshipResetDateTime().secondsSince(engine::WallClock::now());
    // The expected text is made from the controller's own reset time with the same formatter, and
    // no frame runs between the refresh and this comparison.
    EXPECT_EQ(card.endsInText->text(), "Ends in " + TimerText::Clock(left));

    // While the championship waits for its unlock, the card announces it with the prize it will pay.
    championship.settings.Championships[static_cast<std::size_t>(championship.CurrentChampionshipIndex())]->GoldCoinsPrize = 130;
    // Puts the championship into its waiting state. The prize was changed first, so the refreshed
    // card must show 130 and not the amount it displayed before.
    championship.SaveUnlockChampionshipDateTime();
    lost().Tick();
    EXPECT_TRUE(card.startsInText->gameObject().activeSelf());
    EXPECT_FALSE(card.endsInText->gameObject().activeSelf());
    // Nothing can be entered yet, so the button is hidden along with the closing countdown, and
    // only the opening one is left.
    EXPECT_FALSE(card.button->activeSelf());
    EXPECT_EQ(card.goldCoinsPrizeText->text(), "130");
    EXPECT_EQ(card.startsInText->text(), "Starts in " + TimerText::Clock(championship.GetTimeToChampionshipUnlock()));

    close();
    // From here `current` must not be read any more, as the list it came from is emptied. The card
    // itself belongs to the screen and can still be checked.
    championship.settings.Championships.clear();
    open();
    EXPECT_FALSE(card.gameObject().activeSelf()) << "no championship is current";
}

}  // namespace
