/*
 * Drives the agility screens inside a started main scene and checks what they draw and where their
 * buttons lead. Most tests move roster animals into the pen, set fields of their championship
 * state by hand, render a view and read its widgets. Presses are made by calling the views' click
 * handlers directly. Their results are read from the widgets, from the UI controller's recorded
 * list of calls, or from the championship controller's held entry data. The last two tests build a
 * single widget with AgilityUIBuilder on a plain holder object instead of opening a screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../GameFixture.h"
#include "engine/core/wall_clock.h"
#include "engine/ui/localization.h"
#include "engine/scene/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/KelChampionshipController.h"
#include "game/agility/pen/KelAgilityPenController.h"
#include "game/agility/pen/KelAnimalChampionshipController.h"
#include "game/agility/pen/KelChampionshipAnimalsView.h"
#include "game/agility/pen/KelUIAgilityMarker.h"
#include "game/agility/pen/KelUIChampionshipAnimalStatsGroup.h"
#include "game/agility/pen/KelUIChampionshipCageAnimalDetailsView.h"
#include "game/agility/pen/KelUIGoToChampionshipView.h"
#include "game/agility/pen/KelUIGoToDinoTrainingView.h"
#include "game/agility/pen/KelUINewsletterChampionshipElement.h"
#include "game/agility/pen/KelUISelectNutrimentView.h"
#include "game/agility/pen/KelUITrainForAgilityChampionship.h"
#include "game/agility/pen/AgilityUIBuilder.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalModel.h"
#include "game/shelter/KelCage.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UICanvas.h"
#include "game/ui/UIMasterCanvas.h"

namespace {

// The accessors follow controller pointers of the game manager without a null check, so they can
// be used only once SetUp has started the main scene. The base SetUp runs before that start.
class AgilityScreensTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
    }
    KelUIController& ui() { return *gm().uiController; }
    KelAgilityPenController& pen() { return *gm().AgilityPenController; }
    KelAnimal* animal(const std::string& id) { return gm().animalController->GetAnimal(id); }
    // A failed move is recorded with EXPECT because the ASSERT macros need a function that returns
    // void. The test therefore goes on with an animal that may still be in its cage.
    KelAnimal* inPen(const std::string& id) {
        KelAnimal* a = animal(id);
        EXPECT_TRUE(pen().MoveAnimalFromCageToEmptyAgilitySlot(a));
        return a;
    }
    // Follows the model and its championship controller unchecked, so the animal must exist and
    // have both. Writing through the returned reference changes the live state and draws nothing
    // by itself.
    static KelAnimalChampionshipController& state(KelAnimal* a) { return *a->MyModel->MyChampionshipController; }
    // The animal of the entry confirmation opened last, or nullptr.
    KelAnimal* entrant() {
        const auto& held = gm().championshipController->ActivePlayerData();
        return held ? held->Animal.get() : nullptr;
    }
    bool shown(const std::string& canvas) {
        for (const BUI::UICanvas* c : ui().masterCanvas->FindVisibleCanvases())
            if (c->CanvasName() == canvas) return true;
        return false;
    }
    // The list keeps growing until a test clears it, so clear it just before the action under
    // test. Otherwise an earlier call of the same name would satisfy the check.
    bool called(const std::string& operation) {
        return std::find(ui().calls.begin(), ui().calls.end(), operation) != ui().calls.end();
    }
    static bool interactable(engine::GameObject* o) { return o->getComponent<engine::Button>()->interactable(); }
};

// Each row overwrites all four state fields before the render, so no row depends on the one before
// it. The maximum is set to 150 here so that the last row sits exactly on it.
TEST_F(AgilityScreensTest, TheStatsGroupFollowsTheStepsTheRunsAndTheMaximumLevel) {
    KelAnimal* dog = inPen("1");
    KelAnimalChampionshipController& s = state(dog);
    gm().championshipController->settings.AnimalMaxTrainingLevel = 150;
    KelUIChampionshipAnimalStatsGroup& stats = *ui().ChampionshipCageAnimalDetailsView->statsGroup;
    struct Case {
        const char* name;
        bool nutriment, training;
        int started, level;
        bool toDo, canTrain, start;
    };
    // The three results follow different rules. The to-do list shows while the started count is 0,
    // so row four hides it although both its steps are open. Training is possible below level 150,
    // so 60 passes and 150 does not. Start needs both steps: "fed only" at level 20 stays false,
    // and "at the maximum" is true.
    const Case cases[] = {
        {"new in the pen", false, false, 0, 10, true, true, false},
        {"fed only", true, false, 0, 20, true, true, false},
        {"ready", true, true, 0, 60, true, true, true},
        {"has run once", false, false, 1, 60, false, true, false},
        {"at the maximum", true, true, 2, 150, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.FirstNutrimentChecked = c.nutriment;
        s.FirstTrainingChecked = c.training;
        s.StartedChampionshipsCount = c.started;
        s.TrainingLevel = c.level;
        // The fields were written directly, so this render is what carries them to the widgets.
        stats.Render(dog);
        EXPECT_EQ(stats.toDoListGroup->activeSelf(), c.toDo);
        EXPECT_EQ(stats.nutrimentCheck->activeSelf(), c.nutriment);
        EXPECT_EQ(stats.trainingCheck->activeSelf(), c.training);
        EXPECT_EQ(interactable(stats.nutrimentButton.button), c.canTrain);
        EXPECT_EQ(interactable(stats.trainingButton.button), c.canTrain);
        // The expected sprite is taken from the group's own two settings, so new artwork does not
        // break the test, while swapping enabled and disabled does.
        EXPECT_EQ(stats.nutrimentButton.image->spriteName(), c.canTrain ? stats.greenEnabled.sprite : stats.greenDisabled.sprite);
        // Readiness is kept in a flag apart from the button's interactable state. An unready press
        // must still reach the handler, because that press is what bumps the missing steps.
        EXPECT_EQ(stats.startTournamnetButtonEnabled, c.start);
        EXPECT_TRUE(interactable(stats.startTournamentButton.button)) << "the start button takes touches in both states";
        EXPECT_EQ(stats.trainingBar.levelText->text(), std::to_string(c.level) + "%");
    }
}

TEST_F(AgilityScreensTest, AnUnreadyStartBumpsOnlyTheMissingStepsAndAReadyOneOpensTheEntry) {
    KelAnimal* dog = inPen("1");
    KelAnimalChampionshipController& s = state(dog);
    KelUIChampionshipAnimalStatsGroup& stats = *ui().ChampionshipCageAnimalDetailsView->statsGroup;
    // With training ticked and the nutriment not, exactly one step is missing, so the two tween
    // checks below can tell the buttons apart.
    s.FirstTrainingChecked = true;
    stats.Render(dog);
    stats.OnStartTournamentButtonClicked();
    EXPECT_TRUE(engine::Tweens::isTweening(stats.nutrimentButton.button));
    EXPECT_FALSE(engine::Tweens::isTweening(stats.trainingButton.button));
    EXPECT_EQ(entrant(), nullptr);

    // The second step is now ticked too. After the new render the same click takes the other
    // branch and opens the entry for this animal.
    s.FirstNutrimentChecked = true;
    stats.Render(dog);
    stats.OnStartTournamentButtonClicked();
    EXPECT_EQ(entrant(), dog);
}

// The loops raise the level from wherever the scene starts, so the test relies on a start no
// higher than 4. The three stages are 4 (hidden), 5 (visible but grey) and 15 (in colour).
TEST_F(AgilityScreensTest, ThePhotoButtonOpensFromLevelFiveAndPhotoModeFromLevelFifteen) {
    KelAnimal* dog = inPen("1");
    KelUIChampionshipCageAnimalDetailsView& details = *ui().ChampionshipCageAnimalDetailsView;
    while (gm().Level() < 4) gm().LevelUP();
    details.Render(dog);
    EXPECT_FALSE(details.photoModeButton->activeSelf()) << "level 4";
    while (gm().Level() < 5) gm().LevelUP();
    details.Render(dog);
    ASSERT_TRUE(details.photoModeButton->activeSelf()) << "level 5";
    auto* image = details.photoModeButton->getComponent<engine::Image>();
    // The second argument is the opposite of the expected result, 0 here and 1 in the last check.
    // Getting that argument back would therefore fail the test instead of passing it unnoticed.
    EXPECT_EQ(image->materialFloat(details.grayUIMaterial, 0.f), 1.f);
    // Drops what the level-ups and renders recorded, so the popup found below comes from this
    // press.
    ui().calls.clear();
    details.OnPhotoButtonClicked();
    EXPECT_TRUE(called("ShowPhotoModeBlockedPopup"));
    while (gm().Level() < 15) gm().LevelUP();
    details.Render(dog);
    EXPECT_EQ(image->materialFloat(details.grayUIMaterial, 1.f), 0.f);
}

TEST_F(AgilityScreensTest, TheDetailsFollowATrainingLevelChangeOfAnyAnimal) {
    KelAnimal* dog = inPen("1");
    KelAnimal* other = inPen("3");
    ui().ShowChampionshipAnimalDetails(dog);
    // The view has to be active before the level changes, which the assertion below confirms. The
    // test is about an open view that updates itself, with no further Render call from here.
    frames(2);
    KelUIChampionshipCageAnimalDetailsView& details = *ui().ChampionshipCageAnimalDetailsView;
    ASSERT_TRUE(details.isActiveAndEnabled());
    // A direct write tells no listener, so the label still holds the old number at this point.
    state(dog).TrainingLevel = 44;
    // The raise on the other animal is what sends the change event. That animal goes from 10 to
    // 15, so a view that drew the sender would read 15%. Reading 44% shows that it redrew its own
    // animal.
    state(other).IncreaseTrainingLevel(5);
    EXPECT_EQ(details.statsGroup->trainingBar.levelText->text(), "44%") << "the shown animal's own level";
    EXPECT_EQ(pen().AnimalOnAdoptionPoint(), dog);
}

TEST_F(AgilityScreensTest, TheAnimalsViewShowsOneElementPerPenAnimalAndRoutesByState) {
    KelAnimal* dog = inPen("1");
    KelAnimal* other = inPen("3");
    // The second animal gets both steps and the first keeps neither, which gives one element in
    // each state.
    state(other).FirstNutrimentChecked = state(other).FirstTrainingChecked = true;
    ui().ShowChampionshipAnimalsView();
    frames(2);
    KelChampionshipAnimalsView& view = *ui().championshipAnimalsView;
    // There is one element for each of the four pen slots. This is an ASSERT because the lines
    // below index up to 3.
    ASSERT_EQ(view.championshipAnimalElements.size(), 4u);
    const std::vector<bool> active = {true, true, false, false};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(view.championshipAnimalElements[i]->gameObject().activeSelf(), active[i]);
    KelChampionshipAnimalElement& first = *view.championshipAnimalElements[0];
    KelChampionshipAnimalElement& second = *view.championshipAnimalElements[1];
    EXPECT_EQ(first.state, KelChampionshipAnimalElement::States::Train);
    EXPECT_TRUE(first.needsTrainingLabel->activeSelf());
    EXPECT_EQ(second.state, KelChampionshipAnimalElement::States::Choose);
    EXPECT_FALSE(second.needsTrainingLabel->activeSelf());
    EXPECT_EQ(second.backgroundImage->spriteName(), second.chooseStateBackgroundSprite);
    EXPECT_EQ(second.buttonText->text(), "Choose");

    // The ready animal is clicked first on purpose. The entry then holds it, and the later click
    // on the unready animal must leave that entry unchanged.
    second.OnButtonClicked();
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::GoToChampionship);
    EXPECT_EQ(entrant(), other) << "a ready animal goes to the entry";
    // The entry screen took over as the active one, so the animals view is opened again before its
    // other button is used.
    ui().ShowChampionshipAnimalsView();
    first.OnButtonClicked();
    EXPECT_EQ(pen().AnimalOnAdoptionPoint(), dog);
    EXPECT_EQ(entrant(), other) << "an unready one only to its details";
}

TEST_F(AgilityScreensTest, ANutrimentIsPaidFirstAndRaisesTheLevelBeforeItsMinigame) {
    KelAnimal* dog = inPen("1");
    // The test sets its own prices and boosts, so the sums below do not depend on the game's
    // configured values.
    pen().settings.NormalNutriment = {.GoldCoinsPrice = 5, .TrainingLevelBoost = 10, .ExtraGoldCoins = 0};
    pen().settings.SuperNutriment = {.IsSuper = true, .GoldCoinsPrice = 15, .TrainingLevelBoost = 25, .ExtraGoldCoins = 5};
    ui().ShowSelectNutrimentView(dog);
    KelUISelectNutrimentView& view = *ui().selectNutrimentView;
    EXPECT_FALSE(view.normal.bonusGroup->activeSelf());
    EXPECT_TRUE(view.super.bonusGroup->activeSelf());
    EXPECT_EQ(view.super.bonusText->text(), "+5");
    EXPECT_EQ(view.super.boostText->text(), "+25%");

    int supers = 0;
    pen().UseAnimalNutrimentSuper = [&] { ++supers; };
    // One coin short of the price of 15, the closest amount that must still be refused.
    KelGameManager::GoldCoins = 14;
    ui().calls.clear();
    view.OnSuperButtonClicked();
    // A new pen animal starts at level 10, so 10 here means that no boost was given.
    EXPECT_EQ(state(dog).TrainingLevel, 10) << "too few gold coins: nothing but the shop";
    EXPECT_EQ(supers, 0);
    EXPECT_FALSE(called("ShowNutrimentMinigameMenu"));

    KelGameManager::GoldCoins = 40;
    view.OnSuperButtonClicked();
    // 40 - 15 = 25. The 5 extra coins have not been added at this point, or the sum would be 30.
    EXPECT_EQ(KelGameManager::GoldCoins, 25u);
    // 10 + 25 = 35, already in place although the minigame has only been requested.
    EXPECT_EQ(state(dog).TrainingLevel, 35);
    EXPECT_TRUE(state(dog).FirstNutrimentChecked);
    EXPECT_EQ(supers, 1);
    EXPECT_TRUE(called("ShowNutrimentMinigameMenu"));
}

TEST_F(AgilityScreensTest, TheTutorialsFreeNutrimentLastsUntilTheNextRender) {
    KelAnimal* dog = inPen("1");
    pen().settings.NormalNutriment = {.GoldCoinsPrice = 5, .TrainingLevelBoost = 10};
    ui().ShowSelectNutrimentView(dog);
    KelUISelectNutrimentView& view = *ui().selectNutrimentView;
    view.SetNormalNutrimentFreePrice();
    EXPECT_EQ(view.normal.priceText->text(), "0");
    // Three coins would not cover the normal price of 5, so the purchase succeeds only if the free
    // price is what gets charged. The level then goes from 10 to 20 and the coins stay at 3.
    KelGameManager::GoldCoins = 3;
    view.OnNormalButtonClicked();
    EXPECT_EQ(KelGameManager::GoldCoins, 3u);
    EXPECT_EQ(state(dog).TrainingLevel, 20);
    // Opening the view again takes the price from the settings, which ends the free offer.
    ui().ShowSelectNutrimentView(dog);
    EXPECT_EQ(view.normalNutrimentGoldCoinsPrice, 5);
}

TEST_F(AgilityScreensTest, ConfirmingWithThePenFullShowsTheNoticeAndLeavesTheAnimalInItsCage) {
    KelAnimal* dog = animal("1");
    // The pen is cut down to its first slot, so one other animal is enough to fill it.
    KelAgilityPenSlot* only = pen().slots.front();
    pen().slots = {only};
    inPen("3");
    ui().ShowTrainForAgilityChampionshipView(dog);
    frames(1);
    ui().trainForAgilityChampionshipView->OnConfirmButtonClicked();
    frames(30);  // the panel's hide animation
    EXPECT_TRUE(shown("UI_NoEmptyAgilitySlotPopup"));
    EXPECT_FALSE(shown("UI_TrainForAgilityChampionship"));
    // The refused move must leave no trace: the animal still has its cage, and no championship
    // entry was written for it.
    EXPECT_NE(dog->MyCage.get(), nullptr);
    EXPECT_FALSE(db().EntryExists("ChampionshipAnimals", "1"));
    EXPECT_TRUE(ui().MustBeAnswered("UI_NoEmptyAgilitySlotPopup"));
}

TEST_F(AgilityScreensTest, ThePreviewsOkClosesItAndSchedulesTheUnlock) {
    ui().ShowTrainForAgilityChampionshipViewPreview();
    frames(2);
    KelUITrainForAgilityChampionship& view = *ui().trainForAgilityChampionshipView;
    // The preview offers OK in place of Confirm, since no animal is being sent anywhere.
    EXPECT_TRUE(view.okButton->activeSelf());
    EXPECT_FALSE(view.confirmButton->activeSelf());
    EXPECT_EQ(view.agilityPreviewText->text(), "Unlocks at level 12");
    view.OnOkButtonClicked();
    frames(30);  // the panel's hide animation
    EXPECT_FALSE(shown("UI_TrainForAgilityChampionship"));
    EXPECT_TRUE(gm().championshipController->championshipUnlockIsLoading());
    // Seeing the preview again an hour later (the map's grey marker) leaves the unlock where it was.
    const engine::DateTime unlock = gm().championshipController->GetUnlockChampionshipDateTime();
    // One hour is 3600 seconds. If the second OK set the unlock anew from the current time, the
    // two ISO strings below would differ by that hour.
    engine::WallClock::advance(3600.0);
    ui().ShowTrainForAgilityChampionshipViewPreview();
    frames(2);
    view.OnOkButtonClicked();
    frames(30);
    EXPECT_FALSE(shown("UI_TrainForAgilityChampionship"));
    EXPECT_EQ(gm().championshipController->GetUnlockChampionshipDateTime().toIsoString(), unlock.toIsoString());
}

TEST_F(AgilityScreensTest, TheConfirmationsPassThePriceTheyShow) {
    KelUIGoToChampionshipView& entry = *ui().goToChampionshipView;
    // The starting value -1 is one that no press passes, so a later 0 proves that the callback ran
    // with the free price.
    int accepted = -1;
    ui().ShowGoToChampionshipView("Biscuit", Species::Dog, "", 100, 20, 130, true, true, [] {},
                                  [&](int cost) { accepted = cost; });
    EXPECT_EQ(entry.trainingBar.levelText->text(), "130%");
    // The label shows the full 130% while the fill's right anchor stops at 1, so the bar does not
    // run past its frame. Level 0 further down gives an anchor of 0.
    EXPECT_FLOAT_EQ(entry.trainingBar.fill->getComponent<engine::RectTransform>()->anchorMax().x, 1.f);
    entry.OnAcceptButtonClicked();
    EXPECT_EQ(accepted, 20);
    // Changes the confirmation that is already open, so the next accept passes 0 instead of 20
    // through the same callback.
    entry.SetFreePrice();
    entry.OnAcceptButtonClicked();
    EXPECT_EQ(accepted, 0);
    ui().ShowGoToChampionshipView("Biscuit", Species::Dog, "", 100, 20, 0, false, false, [] {}, [](int) {});
    EXPECT_FLOAT_EQ(entry.trainingBar.fill->getComponent<engine::RectTransform>()->anchorMax().x, 0.f);

    KelUIGoToDinoTrainingView& training = *ui().goToDinoTrainingView;
    int first = -1, second = -1;
    ui().ShowGoToDinoTrainingView(8, [] {}, [&](int cost) { first = cost; });
    // The second showing replaces the callbacks of the first. The confirm therefore reaches the
    // second one alone, and with 0 instead of 9 because the price was made free in between.
    ui().ShowGoToDinoTrainingView(9, [] {}, [&](int cost) { second = cost; });
    training.SetFreePrice();
    training.OnConfirmButtonClicked();
    EXPECT_EQ(first, -1) << "an earlier showing's callback never runs";
    EXPECT_EQ(second, 0);
}

TEST_F(AgilityScreensTest, TheCardCountsDaysIntoItsHoursAndShowsTheUpcomingPrizeItIsGiven) {
    engine::GameObject* holder = engine::GameObject::create("Holder");
    KelUINewsletterChampionshipElement& card = *AgilityUIBuilder::BuildNewsletterChampionshipElement(holder);
    // The clock is read once, so both renders are given times measured from the same moment.
    const engine::DateTime now = engine::WallClock::now();
    // Prize first, then a time, selects the overload for a running championship. The offset is 1
    // day, 2 hours, 3 minutes and 4 seconds. The day is folded into the hours, 24 + 2 = 26, which
    // gives 26:03:04.
    card.Render(300, now.addSeconds(86400 + 2 * 3600 + 3 * 60 + 4));
    EXPECT_EQ(card.endsInText->text(), "Ends in 26:03:04");
    EXPECT_EQ(card.goldCoinsPrizeText->text(), "300");
    EXPECT_TRUE(card.button->activeSelf());
    // Time first, then the prize, selects the overload for an upcoming championship. The start
    // lies 5 seconds in the past, and the countdown stops at zero instead of turning negative.
    card.Render(now.addSeconds(-5), 250);
    EXPECT_EQ(card.startsInText->text(), "Starts in 00:00:00");
    EXPECT_EQ(card.goldCoinsPrizeText->text(), "250");
    EXPECT_FALSE(card.button->activeSelf());
    EXPECT_FALSE(card.endsInText->gameObject().activeSelf());
}

TEST_F(AgilityScreensTest, TheMarkerGrowsFromNothingAndEndsAtExactlyOne) {
    engine::GameObject* holder = engine::GameObject::create("Holder");
    KelUIAgilityMarker& marker = *AgilityUIBuilder::BuildAgilityMarker(holder);
    // Switching the object off and on starts the growth again, so the first reading below is taken
    // at its beginning.
    marker.gameObject().setActive(false);
    marker.gameObject().setActive(true);
    float largest = marker.gameObject().transform().localScale().x;
    EXPECT_LT(largest, 0.5f);
    // The largest scale over sixty frames is kept, because the final value alone would not reveal
    // a moment above 1.
    for (int i = 0; i < 60; ++i) {
        frames(1);
        largest = std::max(largest, marker.gameObject().transform().localScale().x);
    }
    // Exact equality is meant here: the last step has to land on 1, not merely close to it.
    EXPECT_EQ(marker.gameObject().transform().localScale().x, 1.f);
    EXPECT_LE(largest, 1.f);
    marker.SetGray();
    EXPECT_TRUE(marker.padlock->activeSelf());
    EXPECT_EQ(marker.unlockAtText->text(), "Unlocks at level 12");
    EXPECT_EQ(marker.backgroundImage->spriteName(), marker.graySprite) << "the locked look draws grey";
    // The language changes without another SetGray call, so the label has to update itself.
    engine::Localization::setCurrentLanguage("German");
    EXPECT_EQ(marker.unlockAtText->text(), "Ab Level 12 verfügbar") << "the label follows the language";
    // English is set again because the "Take part" check below expects the English text.
    engine::Localization::setCurrentLanguage("English");
    marker.SetDefault();
    EXPECT_FALSE(marker.padlock->activeSelf());
    EXPECT_EQ(marker.unlockAtText->text(), "Take part");
    EXPECT_EQ(marker.backgroundImage->spriteName(), "AgilityButtonYellow");
}

}  // namespace
