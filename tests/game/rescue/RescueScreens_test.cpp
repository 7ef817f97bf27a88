// The rescue screens on the running game: the location screen's boosts, redraws and its trip to the shelter
// when no cage is free, the search's offer and its refusals, the car pop-up and menu, and the car's drive
// split between the old car's path and the new one's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/championship/KelChampionshipController.h"
#include "game/agility/pen/KelAgilityPenController.h"
#include "game/agility/pen/KelUIAgilityMarker.h"
#include "game/agility/pen/KelUIChampionshipCageAnimalDetailsView.h"
#include "game/agility/pen/KelUITrainForAgilityChampionship.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelSpeciesController.h"
#include "game/core/KelGameManager.h"
#include "game/rescue/car/KelCarAnimationsController.h"
#include "game/rescue/car/KelCarController.h"
#include "game/rescue/car/KelUICarUpgradePopup.h"
#include "game/rescue/car/KelUIUpgradeCarMenu.h"
#include "game/rescue/map/KelMapController.h"
#include "game/rescue/map/KelMapLocation.h"
#include "game/rescue/map/KelUILocationMarker.h"
#include "game/rescue/map/KelUILocationScreen.h"
#include "game/rescue/map/KelUIMapMenu.h"
#include "game/rescue/map/KelUIMapSearchScreen.h"
#include "game/rescue/map/KelUISearchAnimalTypeOption.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageManager.h"
#include "game/tutorial/KelTutorialController.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UICanvas.h"
#include "game/ui/UIMasterCanvas.h"
#include "game/ui/UIButton.h"
#include "tests/game/GameFixture.h"

namespace {

// Every test of this fixture starts from the same running game: car level 1, 100 gold coins and
// player level 15. The helpers press no buttons on the map itself but call the menus' and screens'
// handlers directly, then run a few frames so that the effects can settle before anything is
// checked.
class RescueScreensTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Tests below count on these values: level 15 is enough for some species but not for the
        // lion's 20, and the first car carries only part of them.
        writeSave(R"({"ProgressionData":{"CarController":{"CarLevel":{"int":1}},)"
                  R"("GameManager":{"GoldCoins":{"int":100},"Level":{"int":15}}}})");
        startMainScene();
        frames(30);
    }
    KelUIController& ui() { return *gm().uiController; }
    KelUIMapMenu& menu() { return *ui().mapMenu; }
    KelUILocationScreen& screen() { return *menu().locationScreen; }
    // Opens the map and the location of slot 0.
    std::shared_ptr<KelMapLocation> openSlot0() {
        // The caller gets a shared pointer, so the location can still be compared after its slot
        // has been emptied or refilled.
        ui().ShowMapMenu(true);
        frames(2);
        std::shared_ptr<KelMapLocation> location = menu().locations.at(0);
        menu().ShowLocationScreen(location);
        frames(2);
        return location;
    }
    // Runs the roulette to its end.
    void drawToTheEnd() {
        // The limit of 600 frames, ten seconds, makes a roulette that does not stop fail the test
        // instead of hanging it. The ASSERT after the loop leaves only this helper; the calling
        // test still goes on.
        for (int i = 0; i < 600 && screen().CurrentState() == KelUILocationScreen::State::Drawing; ++i) frames(1);
        ASSERT_EQ(screen().CurrentState(), KelUILocationScreen::State::Found);
    }
    void fillCages() {
        // Only the flag is set and no animal is put in, so a cage filled this way can be told from
        // a really used one by its empty Animal.
        for (KelCage* cage : gm().cageManager->GetEmptyCages()) cage->isOccupied = true;
    }
    bool shown(const std::string& canvas) {
        for (const BUI::UICanvas* c : ui().masterCanvas->FindVisibleCanvases())
            if (c->CanvasName() == canvas) return true;
        return false;
    }
    void setPlayerLevel(std::uint32_t level) {
        // The present money and coins are handed back in, so they keep their values while the
        // level changes.
        gm().AssignValuesFromDatabase(level, 0, {3}, KelGameManager::Money, KelGameManager::GoldCoins, 0);
    }
    // An agility chain of one step, not played yet; or none, so that it counts as done.
    void setAgilityTutorialDone(bool done) {
        // With the tutorial's level at 0, a list of one step still has that step to play, while an
        // empty list is already at its end and counts as done.
        KelTutorialController& t = *gm().tutorialController;
        t.agilityTutorials.assign(done ? 0 : 1, KelTutorialStep{});
        t.AgilityTutorialLevel = 0;
    }
    // Opens the map again; the championship preview its first opening shows is answered.
    void reopenMap() {
        // The map is closed first because its markers and the preview are decided when it opens.
        // The preview comes a frame or so after the opening, hence the two frames before looking
        // for it. When it was there it is answered, so the caller finds the map with nothing on
        // top.
        ui().HideMapMenu();
        ui().ShowMapMenu(true);
        frames(2);
        if (shown("UI_TrainForAgilityChampionship")) {
            ui().trainForAgilityChampionshipView->OnOkButtonClicked();
            frames(30);  // the panel's hide animation
        }
    }
};

// A boost costs 5 coins, gives the chosen animal 4 points and takes 2 from each of the others, so
// 30, 40, 30 becomes 34, 38, 28 and the sum stays 100. An animal already at 100 has nothing to
// gain and costs nothing. With 4 coins the chances stay and the premium shop is asked for instead.
TEST_F(RescueScreensTest, ABoostIsPaidOnlyWhenItChangesAChance) {
    auto location = openSlot0();
    struct Case {
        const char* what;
        std::array<int, 3> before;
        std::uint32_t coins;
        std::array<int, 3> after;
        std::uint32_t coinsAfter;
        int shopRequests;
    };
    const Case cases[] = {
        {"a boost", {30, 40, 30}, 100, {34, 38, 28}, 95, 0},
        {"an animal at 100", {100, 0, 0}, 100, {100, 0, 0}, 100, 0},
        {"too few coins", {30, 40, 30}, 4, {30, 40, 30}, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The screen shows this same location object, so chances written here are the ones the
        // boost works on.
        for (int i = 0; i < 3; ++i) location->localAnimalSlots[i].chance = c.before[i];
        KelGameManager::SetGoldCoins(c.coins);
        // The request counter runs on through all the rows, so each row looks at the difference.
        const int shop = ui().premiumShopRequests;
        screen().OnIncreaseChanceButtonClicked(0);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(location->GetAnimalChance(i), c.after[i]);
        EXPECT_EQ(KelGameManager::GoldCoins, c.coinsAfter);
        EXPECT_EQ(ui().premiumShopRequests - shop, c.shopRequests);
    }
}

// The redraw costs 15 coins, tested from both sides: with 14 neither the state, the drawn slot nor
// the coins change, and with 15 the roulette starts again and nothing is left.
TEST_F(RescueScreensTest, ARedrawWithoutItsPriceKeepsTheDrawnAnimal) {
    openSlot0();
    screen().OnRescueAnimalButtonClicked();
    EXPECT_EQ(screen().CurrentState(), KelUILocationScreen::State::Drawing);
    // The back button is pressed in the middle of the draw on purpose; the screen has to stay
    // open.
    screen().OnBackButtonClicked();
    EXPECT_TRUE(screen().gameObject().activeInHierarchy()) << "no way back while drawing";
    drawToTheEnd();
    const int drawn = screen().CurrentLocation()->CurrentlyDrawnSlot;
    KelGameManager::SetGoldCoins(14);
    screen().OnTryAgainButtonClicked();
    EXPECT_EQ(screen().CurrentState(), KelUILocationScreen::State::Found);
    EXPECT_EQ(screen().CurrentLocation()->CurrentlyDrawnSlot, drawn);
    EXPECT_EQ(KelGameManager::GoldCoins, 14u);
    KelGameManager::SetGoldCoins(15);
    screen().OnTryAgainButtonClicked();
    EXPECT_EQ(screen().CurrentState(), KelUILocationScreen::State::Drawing);
    EXPECT_EQ(KelGameManager::GoldCoins, 0u);
}

TEST_F(RescueScreensTest, WithoutAFreeCageTheDrawnAnimalWaitsAndComesBackWithTheMap) {
    auto location = openSlot0();
    screen().OnRescueAnimalButtonClicked();
    drawToTheEnd();
    // Counted before the attempt, so that both the refused and the later successful move can be
    // measured against it.
    const std::size_t animals = gm().animalController->animals.size();
    // Has to come after the draw and before the button, as the free cage is looked for when the
    // animal is to be taken along.
    fillCages();
    screen().OnTakeToShelterButtonClicked();
    frames(2);
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::BuildCageScreen);
    EXPECT_EQ(gm().animalController->animals.size(), animals) << "the animal went nowhere";
    EXPECT_EQ(gm().mapController->locationSlots[0].location, location) << "the location stays";
    // The menu holds on to the location, and this is what lets the next opening of the map return
    // to the drawn animal.
    EXPECT_EQ(menu().KeptLocation(), location);

    // The build-cage screen is closed without building: the map opens on the drawn animal again.
    ui().ShowMapMenu(true);
    frames(2);
    EXPECT_EQ(screen().CurrentLocation(), location);
    EXPECT_EQ(screen().CurrentState(), KelUILocationScreen::State::Found);
    EXPECT_NE(ui().ActiveScreen(), UIScreen::BuildCageScreen) << "the map does not send the player back";

    // With a cage free the animal moves in and the slot cools.
    for (KelCage* cage : gm().cageManager->AllCages())
        if (cage->isEnabled && !cage->Animal) {
            // GetEmptyCages is no help here, since fillCages has marked every cage it returned. An
            // enabled cage without an animal is one of those, and freeing a single one is enough
            // for the move.
            cage->isOccupied = false;
            break;
        }
    screen().OnTakeToShelterButtonClicked();
    frames(2);
    EXPECT_EQ(gm().animalController->animals.size(), animals + 1);
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::AnimalDetailsMenu);
    // Once the animal has moved in, the slot is used up and the menu lets go of the kept location,
    // so the next opening of the map does not return to it.
    EXPECT_FALSE(gm().mapController->locationSlots[0].available);
    EXPECT_EQ(menu().KeptLocation(), nullptr);
}

TEST_F(RescueScreensTest, TheSearchOffersWhatACarCarriesByPriceAndChargesOnlyAPaidSearch) {
    // SpeciesToShow writes this flag. It starts with the opposite of the expected answer, so the
    // check also shows that it was written; before the second call it is false and has to turn
    // true.
    bool allUnlocked = true;
    const std::vector<Species> offered = KelUIMapSearchScreen::SpeciesToShow(allUnlocked);
    EXPECT_FALSE(allUnlocked);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), Species::SpecialOther), 0) << "no car carries it";
    EXPECT_EQ(offered.size(), 9u);
    EXPECT_EQ(std::vector<Species>(offered.begin(), offered.begin() + 3),
              (std::vector<Species>{Species::Cat, Species::Dog, Species::Rabbit}));
    // Without the car system the list shrinks to the three basic species plus Unknown, which
    // stands for the mixed search, and nothing counts as locked.
    gm().carController->SystemEnabled(false);
    EXPECT_EQ(KelUIMapSearchScreen::SpeciesToShow(allUnlocked),
              (std::vector<Species>{Species::Cat, Species::Dog, Species::Rabbit, Species::Unknown}));
    EXPECT_TRUE(allUnlocked);
    gm().carController->SystemEnabled(true);

    // A mixed search never holds rabbits alone; seven draws in ten are cats and dogs.
    engine::Random::global().seed(5);
    int catsAndDogs = 0;
    for (int i = 0; i < 2000; ++i) {
        const auto species = KelUIMapSearchScreen::SearchSpecies(Species::Unknown);
        EXPECT_NE(species, std::vector<Species>{Species::Rabbit});
        catsAndDogs += species == std::vector<Species>{Species::Cat, Species::Dog} ? 1 : 0;
    }
    // With 2000 draws at 0.7 the share scatters by about 0.01, so 0.04 allows roughly four times
    // that and would still notice a changed weight such as 0.6.
    EXPECT_NEAR(catsAndDogs / 2000.0, 0.7, 0.04);

    ui().ShowMapMenu(true);
    menu().OnSearchButtonClicked();
    frames(2);
    KelUIMapSearchScreen& search = *menu().SearchScreen;
    int failed = 0;
    auto joined = search.RegisterAnimalSearchFailedEvent([&](Species) { ++failed; });
    KelUISearchAnimalTypeOption* lion = nullptr;
    KelUISearchAnimalTypeOption* other = nullptr;
    // The options are searched by species, not by position, so the test does not depend on the
    // order of the list beyond what is checked above.
    for (KelUISearchAnimalTypeOption* o : search.searchAnimalTypeOptions) {
        if (o->Species == Species::Lion) lion = o;
        if (o->Species == Species::Other) other = o;
    }
    ASSERT_NE(lion, nullptr);
    ASSERT_NE(other, nullptr);
    // The lion fails on both counts, level 15 against 20 and car 1 against 4. That makes the click
    // below show which check comes first: the level stops it, and no car pop-up opens.
    EXPECT_FALSE(lion->IsUnlocked);
    EXPECT_EQ(lion->PlayerRequiredLevel, 20);
    EXPECT_EQ(lion->CarRequiredLevel, 4);
    KelGameManager::SetGoldCoins(100);
    search.OnOptionClick(lion);  // level 15 is too low: nothing happens
    EXPECT_EQ(KelGameManager::GoldCoins, 100u);
    EXPECT_FALSE(ui().carUpgradePopup->IsShown());
    EXPECT_FALSE(other->IsUnlocked);  // the level is enough, the car is not: the pop-up asks for a better car
    // Here the level is met and the car alone is missing, so the same click leads to the pop-up,
    // again without taking coins.
    search.OnOptionClick(other);
    frames(2);
    EXPECT_TRUE(ui().carUpgradePopup->IsShown());
    EXPECT_EQ(KelGameManager::GoldCoins, 100u);
    // The pop-up is refused and given 20 frames to go, so it is out of the way of the next click.
    ui().carUpgradePopup->OnRefuseButtonClicked();
    frames(20);

    // Every built cage holds an animal.
    while (gm().animalController->GetNumberOfAnimalsInCages() < gm().cageManager->NumberOfActiveCages())
        gm().animalController->AddAnimalToList(
            gm().animalFactory->CreateAnimalWithSpecificModelAndTexture(AnimalStartingCondition::Green, "CatTabby", 0));
    // This option is one the player may use, so the missing cage is the reason for the refusal.
    // The failure event fires once and the search is not charged.
    search.OnOptionClick(search.searchAnimalTypeOptions.front());
    EXPECT_EQ(failed, 1) << "no free cage";
    EXPECT_EQ(KelGameManager::GoldCoins, 100u);
}

// The first half looks at the pop-up at car level 1, the second at the menu for a player without a
// car.
TEST_F(RescueScreensTest, ThePopUpAndTheMenuShowTheLevelsAndLevelOneIsFree) {
    ui().carUpgradePopup->Show(true, UIScreen::MapMenu);
    frames(2);
    EXPECT_EQ(ui().carUpgradePopup->fromLevelText->text(), "1/4");
    EXPECT_EQ(ui().carUpgradePopup->toLevelText->text(), "2/4");
    EXPECT_TRUE(ui().carUpgradePopup->refuseButton->gameObject().activeSelf());
    ui().carUpgradePopup->Hide();
    frames(20);

    // Called with an argument CarLevel sets the level, without one it reads it. Level 0 means that
    // not even the first car has been taken.
    gm().carController->CarLevel(0);
    ui().ShowCarUpgradeMenu({}, UIScreen::ShelterMenu);
    frames(2);
    const auto& cards = ui().UpgradeCarMenu->elements;
    ASSERT_EQ(cards.size(), 4u);
    using States = KelUIUpgradeCarMenuElement::States;
    EXPECT_EQ(cards[0]->state, States::AvailableToBuy);
    // The free card shows its text without either currency icon, since there is no price to mark.
    EXPECT_EQ(cards[0]->buyButtonCurrencyText->text(), "Get it free");
    EXPECT_FALSE(cards[0]->buyButtonMoneyIcon->activeSelf() || cards[0]->buyButtonCoinsIcon->activeSelf());
    // Only the card next in line can be taken; all later ones are locked, with a question mark and
    // the gradient fully blended over the car's picture.
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(cards[i]->state, States::Locked);
        EXPECT_TRUE(cards[i]->lockedCarImageQuestionMark->activeSelf());
        EXPECT_EQ(cards[i]->carImage->materialFloat(KelUIUpgradeCarMenuElement::GradBlend), 1.f);
    }
    // Nine species on the last card, as many as the search offers while the car system is on.
    EXPECT_EQ(cards[3]->speciesImages.size(), 9u);
    // With no money at all the upgrade can succeed only if the first level really costs nothing.
    KelGameManager::SetMoney(static_cast<std::uint32_t>(0));
    cards[0]->OnUpgradeButtonClicked();
    EXPECT_EQ(gm().carController->CarLevel(), 1);
    EXPECT_EQ(KelGameManager::Money, 0u);
}

TEST_F(RescueScreensTest, TheDriveSharesItsTimeByThePathsLengths) {
    KelCarController& car = *gm().carController;
    ASSERT_NE(car.ParkedCar(), nullptr);
    KelCarAnimationsController& drive = *car.animationsController;
    // Straight lines make the lengths plain: 30 for the old car's way out and 10 for the new one's
    // way in, beginning where the first ends.
    drive.removeCarAnimationProperties.Spline = engine::Spline({{0, 0, 0}, {30, 0, 0}});
    drive.newCarEntryAnimationProperties.Spline = engine::Spline({{30, 0, 0}, {40, 0, 0}});
    // With linear easing on both drives, neither one's own curve plays a part in the timing that
    // is measured.
    drive.removeCarAnimationProperties.AnimationCurve = engine::Ease::Linear;
    drive.newCarEntryAnimationProperties.AnimationCurve = engine::Ease::Linear;
    car.SetCarLevel(2);
    car.ShowNewCarAnimation(2);
    // Each frame is counted for the phase it finds before it runs, and whatever is not Removing
    // counts as entering. The loop stops after twelve seconds at the latest, while about eight are
    // expected.
    int removing = 0, entering = 0;
    for (int i = 0; i < 60 * 12 && drive.CurrentPhase() != KelCarAnimationsController::Phase::Idle; ++i) {
        (drive.CurrentPhase() == KelCarAnimationsController::Phase::Removing ? removing : entering) += 1;
        frames(1);
    }
    // Each drive has half a second before and after it: 4.5 s and 1.5 s of driving.
    EXPECT_NEAR(removing / 60.0, 5.5, 0.1);
    // The new car is then the parked one, and the screen that announces the finished upgrade is
    // the last thing asked of the interface.
    EXPECT_NEAR(entering / 60.0, 2.5, 0.1);
    ASSERT_NE(car.ParkedCar(), nullptr);
    EXPECT_EQ(car.ParkedCar()->name(), "Car2");
    frames(2);
    EXPECT_EQ(ui().calls.back(), "ShowUpgradeCarCompleteScreen");
}

// The remaining time comes in ticks and is cut down to whole seconds, not rounded: 3725 seconds
// read 01:02:05 and 59.5 read 00:00:59. Time already past shows as zero instead of a negative
// value. The function needs no object, so this test runs without the game.
TEST(LocationMarker, TheCountdownReadsHoursMinutesAndSeconds) {
    const std::int64_t s = engine::DateTime::TicksPerSecond;
    EXPECT_EQ(KelUILocationMarker::FormatRemaining((3600 + 2 * 60 + 5) * s), "01:02:05");
    EXPECT_EQ(KelUILocationMarker::FormatRemaining(59 * s + s / 2), "00:00:59");
    EXPECT_EQ(KelUILocationMarker::FormatRemaining(-5 * s), "00:00:00");
}

// The four slots' markers, placed at the ends of their horizontal bands on one height: neighbours as close as the
// drawn coordinates can bring them, in landscape and portrait, never overlap and stay on the screen.
TEST_F(RescueScreensTest, TheFourMarkersNeverOverlapAtTheEndsOfTheirBands) {
    struct Size {
        int w, h;
    } sizes[] = {{1920, 1080}, {1280, 720}, {1080, 1920}};
    const float bandWidth = 0.042742208f;
    for (const Size size : sizes) {
        // Two patterns are needed to bring each pair of neighbours close. With the first slot at
        // its right end, pairs 0-1 and 2-3 move together; the opposite pattern does the same for
        // 1-2.
        for (const bool firstAtRightEnd : {true, false}) {
            SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h) + (firstAtRightEnd ? " +-+-" : " -+-+"));
            engine::Screen::setSize(size.w, size.h);
            // The map is closed while the slots are replaced, so that opening it builds the
            // markers from the new locations.
            ui().HideMapMenu();
            for (int i = 0; i < 4; ++i) {
                // The bands begin at 0.02, 0.19, 0.36 and 0.53 of the width. With slot 0 at its
                // right end, about 0.063, and slot 1 at 0.19, the distance shrinks from 0.17 to
                // about 0.127.
                const float from = 0.17f * static_cast<float>(i) + 0.02f;
                // Even slots follow firstAtRightEnd and odd ones do the opposite, so neighbours
                // lie at opposite ends of their bands.
                const bool right = (i % 2 == 0) == firstAtRightEnd;
                gm().mapController->locationSlots[i] = {
                    std::make_shared<KelMapLocation>(AnimalStartingCondition::Green,
                                                     std::vector<Species>{Species::Cat, Species::Dog, Species::Rabbit},
                                                     KelMapLocation::Never, right ? from + bandWidth : from, 0.95f),
                    0, true};
            }
            ui().ShowMapMenu(true);
            // A full second lets the opened map settle before the rectangles are read.
            frames(60);
            std::vector<engine::Rect> rects;
            for (KelUILocationMarker* m : menu().locationMarkers) {
                ASSERT_NE(m, nullptr);
                rects.push_back(m->getComponent<engine::RectTransform>()->screenRect());
            }
            ASSERT_EQ(rects.size(), 4u);
            for (std::size_t i = 0; i < rects.size(); ++i) {
                EXPECT_GE(rects[i].xMin(), 0.f) << i;
                EXPECT_LE(rects[i].xMax(), static_cast<float>(size.w)) << i;
                EXPECT_LE(rects[i].yMax(), static_cast<float>(size.h)) << i;
                // The markers are in slot order and the bands run from left to right, so comparing
                // each right edge with the next left edge covers all four; strict less means that
                // not even touching is allowed.
                if (i + 1 < rects.size()) EXPECT_LT(rects[i].xMax(), rects[i + 1].xMin()) << i << " reaches " << i + 1;
            }
        }
    }
    // The screen size is shared by the whole engine, so it is given back before other tests run.
    engine::Screen::reset();
}

// A change of language while the map is open renames the markers' species, and the location screen's chances and
// found word, as the other screens follow it.
TEST_F(RescueScreensTest, TheMapsTextsFollowALanguageChangeWhileTheyAreOpen) {
    ui().ShowMapMenu(true);
    frames(2);
    // This list is the expectation, asked from the species catalogue anew on each call and thus in
    // the language set at that moment. The next one reads the labels on screen in the same order,
    // marker by marker, so the two can be compared directly.
    const auto names = [this] {
        std::vector<std::string> out;
        for (KelUILocationMarker* m : menu().locationMarkers) {
            if (!m) continue;
            const KelSpeciesController& catalogue = *gm().SpeciesController;
            for (Species s : m->CurrentLocation()->localSpecies)
                out.push_back(catalogue.GetSpeciesProperties(s).LocalizedNameSingular());
        }
        return out;
    };
    const auto shown = [this] {
        std::vector<std::string> out;
        for (KelUILocationMarker* m : menu().locationMarkers) {
            if (!m) continue;
            for (const engine::GameObject* entry : m->speciesList->children())
                out.push_back(entry->getComponentInChildren<engine::TextLabel>(true)->text());
        }
        return out;
    };
    // Two empty lists would be equal too, so the comparison means something only when there are
    // names.
    ASSERT_FALSE(names().empty());
    const std::vector<std::string> english = shown();
    EXPECT_EQ(english, names());
    engine::Localization::setCurrentLanguage("Japanese");
    frames(1);
    EXPECT_EQ(shown(), names());
    // Without this, a language that was not switched at all would pass, as expected and shown
    // names would both still be English.
    EXPECT_NE(shown(), english);
    engine::Localization::setCurrentLanguage("English");

    const auto chance = [this](int slot, const char* child) {
        // Labels on hidden children are found as well, so a missing text is not mistaken for an
        // inactive one.
        return screen().animalElements[slot]->find(child)->getComponentInChildren<engine::TextLabel>(true)->text();
    };
    menu().ShowLocationScreen(menu().locations.at(0));
    frames(2);
    engine::Localization::setCurrentLanguage("Japanese");
    frames(1);
    // rfind with position 0 tests whether the text begins with the translated word; the chance
    // itself follows it and is left out of the comparison.
    EXPECT_EQ(chance(1, "AnimalPreviewMask/Chance").rfind(engine::Localization::get("UI.CHANCE"), 0), 0u)
        << chance(1, "AnimalPreviewMask/Chance");
    engine::Localization::setCurrentLanguage("English");
    // Back in English before the draw, so that the found word is first written in one language and
    // then has to change to the other.
    screen().OnRescueAnimalButtonClicked();
    drawToTheEnd();
    const int drawn = screen().CurrentLocation()->CurrentlyDrawnSlot;
    engine::Localization::setCurrentLanguage("Japanese");
    frames(1);
    EXPECT_EQ(chance(drawn, "Chance"), engine::Localization::get("UI.FOUND") + "!");
    engine::Localization::setCurrentLanguage("English");
}

// The saved level of 15 is past the fifth, so the first opening of the map brings the preview. It
// also marks it as shown and starts the championship's unlock, which the two controller checks
// confirm.
TEST_F(RescueScreensTest, TheMapShowsTheChampionshipPreviewOnceItsFirstTimeFromLevelFive) {
    ui().ShowMapMenu(true);
    EXPECT_FALSE(shown("UI_TrainForAgilityChampionship")) << "the preview waits for the map to be up";
    frames(2);
    EXPECT_TRUE(shown("UI_TrainForAgilityChampionship"));
    EXPECT_TRUE(ui().trainForAgilityChampionshipView->okButton->activeSelf()) << "the preview, not a confirmation";
    EXPECT_TRUE(gm().championshipController->ShowedChampionshipPreview());
    EXPECT_TRUE(gm().championshipController->championshipUnlockIsLoading());
    ui().trainForAgilityChampionshipView->OnOkButtonClicked();
    frames(30);  // the panel's hide animation
    EXPECT_FALSE(shown("UI_TrainForAgilityChampionship"));
    reopenMap();
    frames(30);
    EXPECT_FALSE(shown("UI_TrainForAgilityChampionship")) << "shown once only";
}

// From level 5 on the marker is there while the agility tutorial is still to be done or an animal
// is in the pen, and the padlock shows as long as the tutorial is open. Below level 5 nothing
// brings it up, not even an animal in the pen.
TEST_F(RescueScreensTest, TheAgilityMarkerFollowsTheLevelTheAgilityTutorialAndThePen) {
    KelAnimal* dog = gm().animalController->GetAnimal("1");
    ASSERT_NE(dog, nullptr);
    KelUIAgilityMarker& marker = *menu().agilityMarker;
    struct Case {
        const char* what;
        std::uint32_t level;
        bool tutorialDone, penAnimal;
        bool shown, gray;
    };
    // In this order the pen only ever fills.
    const Case cases[] = {
        {"level 4", 4, false, false, false, false},
        {"level 5, before the agility tutorial", 5, false, false, true, true},
        {"after the agility tutorial, the pen empty", 15, true, false, false, false},
        {"after the agility tutorial, an animal in the pen", 15, true, true, true, false},
        {"before the agility tutorial, an animal in the pen", 12, false, true, true, true},
        {"level 4, an animal in the pen", 4, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setPlayerLevel(c.level);
        setAgilityTutorialDone(c.tutorialDone);
        // The dog is moved in by the first row that needs it and is still there for the later
        // ones, where a second move is skipped.
        if (c.penAnimal && !dog->IsInAgilityPen()) ASSERT_TRUE(gm().AgilityPenController->MoveAnimalFromCageToEmptyAgilitySlot(dog));
        // The level, the tutorial and the pen are changed behind the map's back, so it is opened
        // anew before the marker is looked at.
        reopenMap();
        EXPECT_EQ(marker.gameObject().activeInHierarchy(), c.shown);
        // The padlock is a part of the marker, so its state says something only in the rows where
        // the marker is visible.
        if (c.shown) EXPECT_EQ(marker.padlock->activeSelf(), c.gray);
    }
}

TEST_F(RescueScreensTest, TheAgilityMarkersTapShowsThePreviewOrTheFirstPenAnimalsDetails) {
    // With the tutorial still open a tap leads to the preview, and the map stays active below it.
    setAgilityTutorialDone(false);
    reopenMap();
    menu().OnAgilityMarkerClicked();
    frames(2);
    EXPECT_TRUE(shown("UI_TrainForAgilityChampionship"));
    EXPECT_TRUE(menu().gameObject().activeSelf()) << "the preview opens over the map";
    ui().trainForAgilityChampionshipView->OnOkButtonClicked();
    frames(30);

    setAgilityTutorialDone(true);
    KelAnimal* first = gm().animalController->GetAnimal("1");
    ASSERT_NE(first, nullptr);
    // With the tutorial done the marker needs an animal in the pen to be shown at all, so the dog
    // goes in before the map is opened again.
    ASSERT_TRUE(gm().AgilityPenController->MoveAnimalFromCageToEmptyAgilitySlot(first));
    reopenMap();
    menu().OnAgilityMarkerClicked();
    frames(2);
    EXPECT_FALSE(menu().gameObject().activeSelf());
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::ChampionshipAnimalDetailsMenu);
    // Pointers are compared, so the details view has to show the very animal that was put in the
    // pen and not just one like it.
    EXPECT_EQ(ui().ChampionshipCageAnimalDetailsView->animal.get(), first);
}

}  // namespace
