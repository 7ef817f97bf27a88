/*
 * Starts the real main scene for its fixture tests and checks the shelter rating, the rating
 * screen, the office menu and the cage pictures on the office computer. A separate scene-free test
 * covers the mapping from a rating to an emoji image. The tests read the controllers and screens
 * straight from the game manager, and catch published ratings through the global messenger. Their
 * expected numbers rest on the new game's starting state, so a change to the starting animals,
 * cages or tools changes them too.
 */
#include <gtest/gtest.h>

#include "../GameFixture.h"
#include "engine/core/messenger.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/core/KelLanguageController.h"
#include "game/economy/KelOfficeComputer.h"
#include "game/economy/KelShelterRatingController.h"
#include "game/economy/KelShelterRatingEvent.h"
#include "game/economy/KelUIOfficeMenu.h"
#include "game/economy/KelUIShelterRatingScreen.h"
#include "game/economy/KelUIStatisticsTab.h"
#include "game/shelter/KelCageManager.h"
#include "game/shelter/KelPenUpgradeEvent.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUITopMenu.h"
#include "game/ui/UIButton.h"

namespace {

// A band includes its upper edge: with five images, 20 still gives index 0 and 21 gives 1. With
// three images a rating of 100 would fall in band 4, past the end, so it is held at index 2.
TEST(ShelterRatingBands, EmojiBandsOfTwentyLimitedToTheLastImage) {
    struct Case {
        int rating, count, index;
    };
    for (const Case c : {Case{0, 5, 0}, Case{20, 5, 0}, Case{21, 5, 1}, Case{60, 5, 2}, Case{61, 5, 3},
                         Case{100, 5, 4}, Case{100, 3, 2}})
        EXPECT_EQ(KelShelterRatingController::EmojiIndex(c.rating, c.count), c.index) << c.rating << " of " << c.count;
}

class RatingOfficeTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        frames(5);
    }
    // These accessors dereference the game manager's pointers without a check, so they are for use
    // after SetUp has started the scene.
    KelShelterRatingController& rating() { return *gm().ratingController; }
    KelUIController& ui() { return *gm().uiController; }
    KelCageManager& cages() { return *gm().cageManager; }
};

TEST_F(RatingOfficeTest, TheRatingIsTheMeanOfItsPartsAndEachComputationIsPublished) {
    auto& r = rating();
    std::vector<int> published;
    // The handler writes to published by reference. The subscription is declared after the vector
    // and so is destroyed before it.
    auto sub = engine::Messenger::global().subscribe<KelShelterRatingEvent>(
        [&](const KelShelterRatingEvent& e) { published.push_back(e.CurrentShelterRating); });
    // The new game: Mittens (90, 50, 35, 70) and Biscuit (55, 80, 65, 40); 3 cages of 12; three basic tools.
    EXPECT_EQ(r.GetAnimalsConditionPercents(), 60);
    // 3 built cages of 12 places give 25 percent.
    EXPECT_EQ(r.GetBuildingsPercents(), 25);
    EXPECT_EQ(r.GetEquipmentPercents(), 9);
    EXPECT_EQ(r.GetDecorationsPercents(), 0);
    // The mean is cut, not rounded: 18.8 becomes 18.
    EXPECT_EQ(r.GetRatingPercents(), 18);  // (60 + 0 + 25 + 9 + 0) / 5 = 18.8
    EXPECT_EQ(r.GetAppropriateHappinessEmoji(), "EmojiSad");
    // Two entries for the whole sequence: the rating call and the emoji lookup each compute the
    // rating, while reading the single parts adds nothing.
    EXPECT_EQ(published, (std::vector<int>{18, 18}));

    // Parts stay cached until what they follow changes.
    gm().animalController->animals.front()->Status().Food = 100;
    // Food was written straight through Status(), which leaves the cached condition at 60.
    EXPECT_EQ(r.GetAnimalsConditionPercents(), 60);
    ASSERT_TRUE(cages().EnableNewCageInTheBackground());
    EXPECT_EQ(r.GetBuildingsPercents(), 25) << "a background cage raises no built event";
    // An upgrade that is merely Attempted is enough to mark the decorations for recomputing.
    engine::Messenger::global().publish(KelPenUpgradeEvent{2, 0, "Slide", BuildingStatus::Attempted});
    EXPECT_TRUE(r.decorationsDirty);
}

TEST_F(RatingOfficeTest, RatingScreenShowsThePartsAndPutsTheHudBackAsItWas) {
    KelUITopMenu& top = *ui().topMenu;
    // The button has to be visible beforehand, or the check after going back would not show that
    // it was restored.
    ASSERT_TRUE(top.MissionsButtonIsActive());
    ui().ShowShelterRatingScreen();
    ASSERT_EQ(ui().ActiveScreen(), UIScreen::ShelterRating);
    KelUIShelterRatingScreen& screen = *ui().shelterRatingScreen;
    EXPECT_EQ(screen.CurrentRating->text(), "Shelter rating: 18%");
    EXPECT_EQ(screen.AnimalsInShelter->text(), "Animals in the shelter: 2/3");
    EXPECT_EQ(screen.ConditionOfAnimals->text(), "Condition of animals: 60%");
    EXPECT_FALSE(top.MissionsButtonIsActive());
    // The HUD is already hidden at this point. An open that recorded its state again would make
    // the back button restore a hidden missions button.
    ui().ShowShelterRatingScreen();  // a second open while shown changes nothing
    screen.OnBackButtoncLicked();
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::ShelterMenu);
    EXPECT_TRUE(top.MissionsButtonIsActive());
    EXPECT_TRUE(top.OptionsButtonIsActive());
}

TEST_F(RatingOfficeTest, OfficeOpensOnItsOwnTabAndTheStatisticsFollowTheLanguage) {
    ui().ShowOfficeMenu();
    KelUIOfficeMenu& office = *ui().officeMenu;
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::OfficeMenu);
    EXPECT_EQ(office.currentTab, KelUIOfficeMenu::OfficeTab::Office);
    EXPECT_EQ(office.TabLabel->text(), "Office");
    EXPECT_TRUE(office.AdoptionsButton->gameObject().getComponent<engine::Button>()->interactable())
        << "the Adoptions tab passed on the way is deselected";
    // A tab button that cannot be pressed marks the selected tab.
    EXPECT_FALSE(office.OfficeButton->gameObject().getComponent<engine::Button>()->interactable());

    office.OnStatisticsButtonClicked();
    EXPECT_TRUE(office.StatisticsTab->gameObject().activeSelf());
    EXPECT_EQ(office.StatisticsTab->BuildingsText->text(), "Cages built: 3");
    // The language changes while the tab is open, so its texts and the tab label must refresh
    // without being reopened.
    gm().languageController->SetLocalization("German");
    EXPECT_EQ(office.StatisticsTab->BuildingsText->text(), "Gebaute Käfige: 3");
    EXPECT_EQ(office.TabLabel->text(), "Statistik");
    office.OnOfficeButtonClicked();
    EXPECT_FALSE(office.StatisticsTab->gameObject().activeSelf());

    office.OnBackButtonClicked();
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::ShelterMenu);
    EXPECT_FALSE(office.officeComputer->officeViewActive);
}

TEST_F(RatingOfficeTest, TheComputerCyclesTheBuiltCagesWhateverTheirIds) {
    ui().ShowOfficeMenu();
    frames(30);
    KelOfficeComputer& pc = *ui().officeMenu->officeComputer;
    // Opening the office switched the view on. It goes off here so that the first case starts from
    // an idle screen.
    pc.SetOfficeViewActive(false);
    frames(1);
    pc.screenImageChangeDelay = 0.5f;
    // Samples the shown cage once a frame and records an id when it differs from the last one. The
    // limit of 40 frames a picture ends the loop if the picture stops changing, for example after
    // 160 frames for four pictures.
    const auto cycle = [&](int pictures) {
        std::vector<int> shown;
        for (int i = 0; i < pictures * 40 && static_cast<int>(shown.size()) < pictures; ++i) {
            frames(1);
            if (pc.shownCageId >= 0 && (shown.empty() || shown.back() != pc.shownCageId))
                shown.push_back(pc.shownCageId);
        }
        return shown;
    };
    struct Case {
        std::vector<std::int32_t> built;
        std::vector<int> shown;
    };
    // The show starts at the second built cage in id order and wraps round. The list {1, 0, 5} is
    // therefore walked as 0, 1, 5 and gives 1, 5, 0, 1, while a single cage wraps to itself.
    const Case cases[] = {
        {{0, 1, 2}, {1, 2, 0, 1}},
        {{0}, {0}},
        {{1, 0, 5}, {1, 5, 0, 1}},  // ids apart from each other: only built cages show
    };
    for (const Case& c : cases) {
        cages().LoadEnabledCages(c.built);
        pc.SetOfficeViewActive(true);
        EXPECT_EQ(cycle(static_cast<int>(c.shown.size())), c.shown);
        pc.SetOfficeViewActive(false);
        // The screen gets one frame to react to the view being switched off before it is checked.
        frames(1);
        EXPECT_EQ(pc.shownCageId, -1);
        EXPECT_FALSE(pc.ScreenImage->gameObject().activeSelf());
    }
    // No built cage: the screen stays empty and nothing divides by zero.
    cages().LoadEnabledCages({});
    pc.SetLookingAtScreen(true);
    frames(60);
    EXPECT_EQ(pc.shownCageId, -1);
    EXPECT_EQ(pc.currentcagePhoto, 0);
}

}  // namespace
