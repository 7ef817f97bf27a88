/*
 * Drives the adoption screens through a running main scene, from the adoption menu to the confirm,
 * not-ready and refill screens, and then to the level-up, rename and history screens. Tests call
 * the click handlers directly, run frames or seconds so that delayed work happens, and compare the
 * outcome with the controllers, the balances and the save. The fixture holds the first animal of
 * the roster, and the menu's slot lists mirror the slots of the adoption controller. Most checks
 * depend on timing: some look before any frame has run, others after a one-second tick or a longer
 * wait.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GameFixture.h"
#include "engine/ui/localization.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAdoptionController.h"
#include "game/animals/KelAdoptionHistoryController.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalPositionController.h"
#include "game/animals/KelUIAdoptionConfirmMenu.h"
#include "game/animals/KelUIAdoptionHistoryTab.h"
#include "game/animals/KelUIAdoptionMenu.h"
#include "game/animals/KelUIAdoptionNotReadyMenu.h"
#include "game/animals/KelUIAdoptionsTab.h"
#include "game/animals/KelUIChangeNameScreen.h"
#include "game/animals/KelUIFindAdoptionCandidateMenu.h"
#include "game/care/KelUIStatsMenu.h"
#include "game/core/KelDatabaseController.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUILevelUpScreen.h"
#include "game/ui/UICanvas.h"
#include "game/ui/UIMasterCanvas.h"

namespace {

using engine::GameObject;

class AdoptionScreensTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        frames(40);
        ASSERT_FALSE(roster().animals.empty());
        // The roster keeps ownership, so this pointer is only good until the animal is adopted.
        // The id is copied because the tests go on asking for the animal by id after it has left
        // the roster.
        animal = roster().animals.front().get();
        id = animal->AnimalID;
    }
    // Sets the four stats, by default all to 100. The fields are written directly, so
    // CheckIndicators has to follow to bring the indicators in line with the new numbers.
    void makeGreen(KelAnimal* a, std::uint8_t health = 100, std::uint8_t food = 100) {
        KelAnimalStatus& s = a->Status();
        s.Health = health, s.Food = food, s.Hygiene = 100, s.Fun = 100;
        s.CheckIndicators();
    }
    KelAnimalController& roster() { return *gm().animalController; }
    KelUIController& ui() { return *gm().uiController; }
    KelUIAdoptionMenu& menu() { return *ui().adoptionMenu; }
    KelAdoptionController& adoption() { return *gm().adoptionController; }
    bool visible(const std::string& name) {
        for (auto* c : ui().masterCanvas->FindVisibleCanvases())
            if (c->CanvasName() == name) return true;
        return false;
    }
    // Reads the save file as a new start of the game would, without the quit calls.
    void restartAfterKill() {
        // The order matters: the reset comes first, then the data path is pointed at the same
        // directory again so the old save is found, and the clock is set before the scene starts
        // and reads it. Pointers taken before this call must not be used after it.
        gametest::resetGameState();
        engine::Paths::setPersistentDataPath(dataDir);
        engine::WallClock::setLocal(engine::DateTime(2026, 12, 26, 11, 0, 0, 0, engine::DateTimeKind::Local), 3600);
        startMainScene();
    }
    KelAnimal* animal = nullptr;
    std::string id;
};

TEST_F(AdoptionScreensTest, AnAdoptionReachesTheSaveWholeInOneWriteAndPaysOnce) {
    makeGreen(animal);
    const std::uint32_t level = gm().Level(), money = KelGameManager::Money, gold = KelGameManager::GoldCoins;
    ui().ShowAdoptionMenu(animal, nullptr);
    frames(2);
    ASSERT_TRUE(menu().slotsAvailable[0]);
    // Copied by value, because confirming empties slot 0 and the species is still needed to work
    // out the reward.
    const KelAdoptionCandidate adopter = *menu().candidates[0];
    // An adopter whose favourite species matches the animal pays 4 coins, any other pays 3.
    const std::uint32_t coins = animal->Species() == adopter.FavouriteSpecies() ? 4 : 3;
    menu().OnAdoptionCandidatePortraitClicked(0);
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::AdoptionConfirmMenu);
    menu().ConfirmMenu->OnConfirmButtonClicked();

    // The data changes all at once: a write after this frame holds the whole adoption.
    EXPECT_EQ(roster().GetAnimal(id), nullptr);
    // No frame has run since the click, so these checks prove that the handler itself removes the
    // animal, adds the history entry, raises the level and pays, without waiting for the
    // animation.
    EXPECT_FALSE(db().EntryExists("Animals", id));
    EXPECT_TRUE(db().EntryExists("AdoptionHistory", "0"));
    EXPECT_EQ(gm().Level(), level + 1);
    EXPECT_EQ(KelGameManager::Money, money + 250);
    EXPECT_EQ(KelGameManager::GoldCoins, gold + coins);
    EXPECT_FALSE(adoption().slots[0].available);
    frames(1);
    // Keeps the save as it stands one frame after the confirmation. It is put back later to stand
    // for a game that was killed at that moment.
    const std::string afterWrite = readSave();

    // The animal runs off while decay goes on; nothing writes it back.
    driver.runSeconds(1.5);
    EXPECT_FALSE(db().EntryExists("Animals", id));
    driver.runSeconds(2.5);
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::LevelUpScreen);
    EXPECT_EQ(ui().levelUpScreen->currentCoinsReward, coins);
    ui().levelUpScreen->OnOkButtonClicked();
    EXPECT_EQ(KelGameManager::Money, money + 250);  // already paid with the adoption
    EXPECT_EQ(KelGameManager::GoldCoins, gold + coins);
    frames(2);

    // A kill right after the confirming frame keeps the completed adoption.
    writeSave(afterWrite);
    restartAfterKill();
    EXPECT_EQ(roster().GetAnimal(id), nullptr);
    EXPECT_EQ(gm().Level(), level + 1);
    EXPECT_EQ(KelGameManager::Money, money + 250);
    EXPECT_EQ(gm().adoptionHistoryController->NumberOfAdoptions(), 1);
}

TEST_F(AdoptionScreensTest, TheVideoOnTheAdoptionLevelUpPaysTheRewardOnceMore) {
    makeGreen(animal);
    const std::uint32_t money = KelGameManager::Money;
    ui().ShowAdoptionMenu(animal, nullptr);
    frames(2);
    menu().OnAdoptionCandidatePortraitClicked(0);
    menu().ConfirmMenu->OnConfirmButtonClicked();
    driver.runSeconds(4);
    ASSERT_EQ(ui().ActiveScreen(), UIScreen::LevelUpScreen);
    ui().levelUpScreen->On2XButtonClicked();
    frames(3);  // the video ends in a later frame
    // 250 came with the confirmation and the video adds another 250, which makes 500 and not 750.
    EXPECT_EQ(KelGameManager::Money, money + 500);
}

TEST_F(AdoptionScreensTest, AnAnimalNotAllGreenGoesToItsFirstOpenNeed) {
    // Food at 40 is the only stat below 100, so the confirmation is refused and the care button
    // has exactly one place to lead to.
    makeGreen(animal, 100, 40);
    ui().ShowAdoptionMenu(animal, nullptr);
    frames(2);
    menu().OnAdoptionCandidatePortraitClicked(0);
    EXPECT_TRUE(visible("UI_AdoptionNotReady"));
    EXPECT_FALSE(visible("UI_AdoptionConfirm"));
    menu().NotReadyMenu->OnTakeCareButtonClicked();
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::StatsMenu);
    EXPECT_EQ(ui().statsMenu->statType, StatType::Food);  // health is green, food is the first that is not
    EXPECT_NE(roster().GetAnimal(id), nullptr);
}

TEST_F(AdoptionScreensTest, AWaitingSlotCountsDownRefillsForGoldAndComesDueWhileOpen) {
    makeGreen(animal);
    ui().ShowAdoptionMenu(animal, nullptr);
    frames(2);
    ASSERT_FALSE(menu().slotsAvailable[2]);
    GameObject* time = menu().Slots[2]->find("Waiting/Time");
    // The cooldown is held in clock ticks, and the label must show the same value run through
    // FormatCooldown.
    const std::int64_t shown = menu().slotsCooldown[2];
    EXPECT_GT(shown, engine::DateTime::TicksPerHour);
    EXPECT_EQ(time->getComponent<engine::TextLabel>()->text(), KelUIAdoptionMenu::FormatCooldown(shown));
    // A little more than one second lets exactly one tick of the countdown happen. The value drops
    // by a whole second, not by 1.05.
    driver.runSeconds(1.05);
    EXPECT_EQ(menu().slotsCooldown[2], shown - engine::DateTime::TicksPerSecond);
    // 7199 seconds are 1 hour, 59 minutes and 59 seconds, one second short of two hours, so each
    // field is padded and none is rounded up.
    EXPECT_EQ(KelUIAdoptionMenu::FormatCooldown(7199 * engine::DateTime::TicksPerSecond), "01:59:59");

    // Short of gold: the shop is offered and the slot keeps waiting.
    KelGameManager::GoldCoins = 5;
    menu().OnFindNowButtonClicked(2);
    EXPECT_TRUE(visible("UI_FindAdoptionCandidateMenu"));
    const int shopRequests = ui().premiumShopRequests;
    menu().FindCandidateMenu->OnFindCandidateForMoneyButtonClicked();
    EXPECT_EQ(ui().premiumShopRequests, shopRequests + 1);
    EXPECT_FALSE(adoption().slots[2].available);
    // A refill costs 20 gold: 25 leaves 5, while the 5 held before was too little and led to the
    // shop request.
    KelGameManager::GoldCoins = 25;
    menu().FindCandidateMenu->OnFindCandidateForMoneyButtonClicked();
    EXPECT_EQ(KelGameManager::GoldCoins, 5u);
    EXPECT_TRUE(adoption().slots[2].available);
    EXPECT_TRUE(visible("UI_CandidateFoundMenu"));

    // With every slot emptied the message shows; a due slot turns into an offer at the next tick.
    for (int slot = 0; slot < 3; ++slot) adoption().RemoveCandidateFromSlot(slot);
    menu().UpdateGUI();
    EXPECT_TRUE(menu().NoCandidatesMessage->activeSelf());
    // The due time lives in the controller and the menu keeps its own countdown, so both are set.
    // Half a second is less than one tick, so the next tick finds the slot due.
    adoption().slots[1].availableAt = engine::WallClock::now().ticks() + engine::DateTime::TicksPerSecond / 2;
    menu().slotsCooldown[1] = engine::DateTime::TicksPerSecond / 2;
    engine::WallClock::advance(1);
    driver.runSeconds(1.05);
    EXPECT_TRUE(menu().slotsAvailable[1]);
    EXPECT_FALSE(menu().NoCandidatesMessage->activeSelf());
}

TEST_F(AdoptionScreensTest, TheRefillScreenOpensTheFoundAdopterWhenDueButNotOnceClosed) {
    makeGreen(animal);
    ui().ShowAdoptionMenu(animal, nullptr);
    frames(2);
    // The due time is moved to two seconds ahead before the refill screen opens, so that its
    // countdown starts from the short wait. The 3.5 seconds run below go well past it.
    adoption().slots[2].availableAt = engine::WallClock::now().ticks() + 2 * engine::DateTime::TicksPerSecond;
    menu().OnFindNowButtonClicked(2);
    driver.runSeconds(3.5);
    EXPECT_FALSE(visible("UI_FindAdoptionCandidateMenu"));
    EXPECT_TRUE(visible("UI_CandidateFoundMenu"));
    EXPECT_TRUE(adoption().slots[2].available);

    // Closed with the adoption menu, a running countdown opens nothing later.
    adoption().RemoveCandidateFromSlot(1);
    adoption().slots[1].availableAt = engine::WallClock::now().ticks() + 2 * engine::DateTime::TicksPerSecond;
    ui().ShowAdoptionMenu(animal, nullptr);
    menu().OnFindNowButtonClicked(1);
    frames(2);
    ui().HideAdoptionMenu();
    driver.runSeconds(3.5);
    EXPECT_FALSE(visible("UI_CandidateFoundMenu"));
    // The slot is still unavailable although its due time was passed, so closing the menu stops
    // the countdown itself and does not merely hide its result.
    EXPECT_FALSE(adoption().slots[1].available);
}

TEST_F(AdoptionScreensTest, TheConfirmationInsertsTheAnimalsNameLiterally) {
    makeGreen(animal);
    // The name contains a placeholder of the message on purpose; it must come out as typed.
    animal->SetName("Rex {C}");
    ui().ShowAdoptionMenu(animal, nullptr);
    frames(2);
    menu().OnAdoptionCandidatePortraitClicked(0);
    const std::string message = menu().ConfirmMenu->MessageLabel->text();
    EXPECT_NE(message.find("Rex {C}"), std::string::npos) << message;
    // The animal's name is itself made of placeholders. Replacing one placeholder after another
    // over the whole text would turn it into "Annadog to Anna (dog)"; inserted values must not be
    // scanned again.
    EXPECT_EQ(KelUIAdoptionConfirmMenu::FillMessage("{A} to {C} ({S})", "dog", "{C}{S}", "Anna"), "{C}{S} to Anna (dog)");
}

TEST_F(AdoptionScreensTest, TheRenameBoxTrimsBoundsAndRefusesEmptyNames) {
    struct Case {
        std::string typed;
        // Without a value the name is refused.
        std::optional<std::string> kept;
    };
    // The 26 letters are cut after T, the twentieth. The Polish name is also cut at 20 characters,
    // counted as 5 + 1 + 5 + 1 + 8, so the limit counts letters and not UTF-8 bytes. The tab is
    // dropped without leaving a space.
    const std::vector<Case> cases = {
        {"  Bella  ", "Bella"},
        {"   ", std::nullopt},
        {"", std::nullopt},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRST"},
        {"Łatka żółta ąęśćńóźż ĄĘ", "Łatka żółta ąęśćńóźż"},
        {"Tab\tinside", "Tabinside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(KelUIChangeNameScreen::CleanName(c.typed), c.kept);
    }
    // An empty name costs nothing and changes nothing.
    KelGameManager::GoldCoins = 50;
    const std::string before = animal->Name();
    ui().changeNameScreen->ShowScreen(animal);
    ui().changeNameScreen->nameInputField->setTextWithoutNotify("   ");
    ui().changeNameScreen->OnConfirmButtonClicked();
    EXPECT_EQ(animal->Name(), before);
    EXPECT_EQ(KelGameManager::GoldCoins, 50u);
}

TEST_F(AdoptionScreensTest, OfficeTabsDimTheirButtonsAndPageThroughTheHistory) {
    ui().ShowOfficeMenu();
    KelUIAdoptionsTab& tab = *ui().adoptionsTab;
    const auto alpha = [](GameObject* b) { return b->getComponent<engine::Image>()->color().a; };
    // With no adoption recorded yet the history button is both dimmed and not clickable.
    EXPECT_FLOAT_EQ(alpha(tab.HistoryButton), KelUIAdoptionsTab::disabledButtonAlpha);
    EXPECT_FALSE(tab.HistoryButton->getComponent<engine::Button>()->interactable());
    EXPECT_FLOAT_EQ(alpha(tab.NewAdoptionsButton), 1.f);

    auto& history = *gm().adoptionHistoryController;
    const auto& adopters = adoption().candidates;
    for (int i = 0; i < 3; ++i) history.AddAdoptionHistoryElement(adopters[static_cast<std::size_t>(i)], *animal);
    // An element whose adopter is unknown still shows.
    history.historyElements->back().Candidate.reset();
    tab.UpdateGUI();
    EXPECT_FLOAT_EQ(alpha(tab.HistoryButton), 1.f);
    ui().ShowAdoptionHistoryTab();
    KelUIAdoptionHistoryTab& page = *ui().adoptionHistoryTab;
    // The title counts from one while AdoptionNumber starts at zero, so element 0 is shown as 1.
    EXPECT_EQ(page.TitleLabelText->text(), engine::Localization::get("UI.ADOPTION") + " 1 (2026-12-26)");
    EXPECT_NE(page.DescriptionLabelText->text().find(adopters[0].DisplayName()), std::string::npos);
    EXPECT_NE(gm().animalPositionController->PreviewModel(), nullptr);
    // The arrows stop at the ends: left on element 0 stays there, and three steps right from 0 end
    // at 2, the last of the three.
    page.OnLeftArrowClicked();
    EXPECT_EQ(page.currentElement->AdoptionNumber, 0);
    page.OnRightArrowClicked();
    page.OnRightArrowClicked();
    page.OnRightArrowClicked();
    EXPECT_EQ(page.currentElement->AdoptionNumber, 2);
    // With no adopter to name, the description falls back to the animal's name alone.
    EXPECT_EQ(page.DescriptionLabelText->text(), animal->Name());
    // Hiding the page must also remove the preview model it put into the scene.
    page.Hide();
    EXPECT_EQ(gm().animalPositionController->PreviewModel(), nullptr);
}

}  // namespace
