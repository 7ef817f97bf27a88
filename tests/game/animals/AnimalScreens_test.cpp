/*
 * Runs the animal list, the details screen and the rename box inside a started main scene and
 * checks what is visible, which cameras are on and in which order this happens. The fixture
 * replaces the starting animals by three known ones in five cages, so list order and card count
 * are fixed. Tests open screens through the UI controller or by clicks, run frames where
 * animations or end-of-frame work must finish, and read the recorded call list. Handlers connected
 * to onUIMenuOpened take a snapshot at the moment the active screen is written, which shows what
 * was done before and after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "engine/scene/tween.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelAnimalPositionController.h"
#include "game/animals/KelUIAnimalDetailsMenu.h"
#include "game/animals/KelUIAnimalsMenu.h"
#include "game/animals/KelUIAnimalsMenuAnimalPreview.h"
#include "game/animals/KelUIChangeNameScreen.h"
#include "game/care/KelUIStatsMenu.h"
#include "game/core/GameSettings.h"
#include "game/core/KelCameraController.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageManager.h"
#include "game/ui/KelUIBottomMenu.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUIRightMenu.h"
#include "game/ui/KelUITopMenu.h"
#include "game/ui/UICanvas.h"
#include "game/ui/UIMasterCanvas.h"

namespace {

using engine::GameObject;

class AnimalScreensTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        frames(60);
        gm().animalController->ResetAnimals();  // without the new game's starting animals
        frames(1);                               // their bodies go at the end of the frame
        // The cages have to exist before the animals are added, because add puts each animal into
        // the first empty one.
        buildCages(5);
        // Roster order: a dog, then two cats; the list groups them cat, cat, dog.
        add("101", Species::Dog, "Rex", 90, 90, 90, 90);
        add("102", Species::Cat, "Tom", 20, 50, 90, 90);
        add("103", Species::Cat, "Mia", 90, 90, 90, 90);
    }
    // The first `n` cage places built, the count taken afresh.
    void buildCages(int n) {
        std::vector<std::int32_t> ids;
        // Takes the ids in the manager's own order and stops collecting after n, so a larger n
        // later on keeps the earlier cages built.
        for (KelCage* c : gm().cageManager->AllCages())
            if (static_cast<int>(ids.size()) < n) ids.push_back(c->ID);
        gm().cageManager->LoadEnabledCages(ids);
        // The count is cached; setting it to zero makes the next NumberOfActiveCages count again.
        gm().cageManager->_numberOfActiveCages = 0;
        ASSERT_EQ(gm().cageManager->NumberOfActiveCages(), n);
    }
    KelAnimal* add(const std::string& id, Species species, const std::string& name, std::uint8_t health,
                   std::uint8_t food, std::uint8_t hygiene, std::uint8_t fun) {
        // Builds an animal without a body or a database entry and links it by hand to everything
        // the screens look up: its data, a cage, its model's entry in the factory and the roster.
        auto a = std::make_unique<KelAnimal>();
        a->AnimalID = id;
        a->ModelName = "Model" + id;
        a->myData = std::make_shared<KelAnimalData>(species, name, health, food, hygiene, fun, 3, 3, 3, 3);
        a->Status().CheckIndicators();
        // At least one built cage must be free here, since front is taken without a check.
        KelCage* cage = gm().cageManager->GetEmptyCages().front();
        // The link goes both ways: the animal names its cage and the cage names its animal.
        a->MyCage = cage;
        cage->AssignAnimal(a.get());
        // A default entry under the animal's own model name, so a test can change one model
        // without touching the others.
        gm().animalFactory->Animals[a->ModelName] = KelAnimalSo{};
        // The plain pointer is noted before the move and stays good afterwards, as moving the
        // unique_ptr does not move the animal.
        animals.push_back(a.get());
        gm().animalController->animals.push_back(std::move(a));
        return animals.back();
    }
    KelUIController& ui() { return *gm().uiController; }
    KelUIAnimalsMenu& list() { return *ui().animalMenu; }
    KelUIAnimalDetailsMenu& details() { return *ui().animalDetailsMenu; }
    KelUIChangeNameScreen& rename() { return *ui().changeNameScreen; }
    KelCameraController& cameras() { return *gm().cameraController; }
    std::vector<std::string> visibleCanvases() {
        std::vector<std::string> names;
        for (auto* c : ui().masterCanvas->FindVisibleCanvases()) names.push_back(c->CanvasName());
        return names;
    }
    static std::string textOf(GameObject* o) {
        auto* t = o ? o->getComponentInChildren<engine::TextLabel>(true) : nullptr;
        return t ? t->text() : "<none>";
    }
    bool active(GameObject* o) { return o && o->activeInHierarchy(); }
    bool rightShown() { return ui().rightMenu->gameObject().activeSelf(); }
    bool topShown() { return ui().topMenu->gameObject().activeSelf(); }
    bool bottomShown() { return ui().bottomMenu->gameObject().activeSelf(); }

    std::vector<KelAnimal*> animals;  // owned by the roster
};

TEST_F(AnimalScreensTest, ListShowsTheCagedAnimalsGroupedThenEmptyCagesWithoutChangingCanvases) {
    struct Seen {
        bool listActive, right, top;
    } seen{};
    ui().onUIMenuOpened.connect([&](UIScreen s) {
        // Reads the state inside the handler, at the moment the screen is reported; a check after
        // the call could not tell what came first.
        if (s == UIScreen::AnimalsMenu) seen = {list().gameObject().activeSelf(), rightShown(), topShown()};
    });
    const auto canvasesBefore = visibleCanvases();
    ui().rightMenu->OnAnimalsMenuButtonClicked();
    frames(30);

    EXPECT_EQ(ui().ActiveScreen(), UIScreen::AnimalsMenu);
    EXPECT_TRUE(seen.listActive && seen.right && seen.top);  // all before the screen write
    EXPECT_EQ(visibleCanvases(), canvasesBefore);
    EXPECT_TRUE(ui().rightMenu->animalsButtonSelected->activeSelf());

    const auto& cards = list().AnimalPreviewContent->Cards();
    // Three animals and the two cages left over from five.
    ASSERT_EQ(cards.size(), 5u);
    // The cats come first in their roster order, then the dog, although the dog was added first.
    const char* ids[] = {"102", "103", "101"};
    const char* names[] = {"Tom", "Mia", "Rex"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cards[i]->name(), ids[i]);
        EXPECT_EQ(textOf(cards[i]->find("NameLabel")), names[i]);
    }
    EXPECT_EQ(cards[3]->name(), "EmptyCage0");
    EXPECT_EQ(cards[4]->name(), "EmptyCage1");
    EXPECT_EQ(list().AnimalCountNumberText->text(), engine::Localization::get("UI.ANIMALS") + " 3/5");
    // Tom: health 20 is danger, food 50 warning, the rest nominal.
    GameObject* icons = cards[0]->find("StatusIcons");
    EXPECT_EQ(icons->find("HealthStatusIcon")->getComponent<engine::Image>()->spriteName(), "StatusDanger");
    EXPECT_EQ(icons->find("FoodStatusIcon")->getComponent<engine::Image>()->spriteName(), "StatusWarning");
    EXPECT_EQ(icons->find("FunStatusIcon")->getComponent<engine::Image>()->spriteName(), "StatusNominal");
    // A stat change while the list is open repaints that card only.
    animals[1]->Status().Health = 100;
    ui().OnAnimalStatisticChanged("102", &animals[1]->Status());
    EXPECT_EQ(icons->find("HealthStatusIcon")->getComponent<engine::Image>()->spriteName(), "StatusNominal");
    ui().OnAnimalStatisticChanged("999", &animals[1]->Status());  // no card: nothing

    // The right menu's way out hides the list again.
    ui().rightMenu->OnShelterButtonClicked();
    EXPECT_FALSE(list().gameObject().activeSelf());
}

TEST_F(AnimalScreensTest, AddMoreSpaceShowsBelowTwelveCagesAndOnlyTheAnimationBringsTheCanvas) {
    // Every built cage holds an animal, so no empty-cage picture is rendered.
    buildCages(12);
    // Nine more animals join the three from SetUp and fill all twelve cages.
    for (int i = 0; i < 9; ++i) add(std::to_string(200 + i), Species::Rabbit, "Bun", 90, 90, 90, 90);
    for (int cages : {11, 12}) {
        SCOPED_TRACE(cages);
        // Only the cached count is changed, so the button can be checked on both sides of the
        // limit while the cages and their twelve cards stay the same.
        gm().cageManager->_numberOfActiveCages = cages;
        ui().ShowAnimalsMenu();
        EXPECT_EQ(list().AddMoreSpaceButton->activeSelf(), cages < 12);
        EXPECT_EQ(list().AnimalPreviewContent->Cards().size(), 12u);  // twelve animals, no empty cage
    }
    // The plain way of opening leaves the visible canvases alone; the animated one ends with the
    // list's canvas as the only one.
    ui().ShowAnimalsMenuWithAnimation();
    frames(60);
    EXPECT_EQ(visibleCanvases(), std::vector<std::string>{"UI_AnimalsMenu"});
}

TEST_F(AnimalScreensTest, CardTapOpensDetailsInOrderAndATutorialShownOnTheWriteStays) {
    ui().ShowAnimalsMenu();
    frames(1);
    struct Seen {
        // detailsCamera starts as true, so the later check for false also fails if the handler
        // never ran.
        bool detailsActive = false, right = false, top = false, bottom = false, detailsCamera = true,
             shelterCamera = false;
    } seen;
    ui().onUIMenuOpened.connect([&](UIScreen s) {
        if (s != UIScreen::AnimalDetailsMenu) return;
        seen = {details().gameObject().activeSelf(), rightShown(), topShown(), bottomShown(),
                cameras().animalDetailsCamera->activeSelf(), cameras().shelterCameraRig->activeSelf()};
        // What a tutorial step does on this write.
        ui().masterCanvas->Show("UI_TutorialScreen", BUI::ShowCanvasMode::Additive);
    });
    // The camera is switched off and the call list emptied first, so what is seen later comes from
    // the tap alone.
    cameras().TurnOffAnimalDetailsCamera();
    ui().calls.clear();
    // Card 1 is Mia, the second cat in the list. In the order of adding she is animals[2].
    list().AnimalPreviewContent->Cards()[1]->getComponent<engine::Button>()->click();
    frames(60);

    // The list is hidden before the details are shown, and nothing else is recorded in between.
    EXPECT_EQ((std::vector<std::string>{"HideAnimalMenu", "ShowAnimalDetailsMenu"}), ui().calls);
    EXPECT_FALSE(list().gameObject().activeSelf());
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::AnimalDetailsMenu);
    EXPECT_TRUE(seen.detailsActive && seen.right && seen.top);
    EXPECT_TRUE(seen.bottom);  // shown without its car-upgrade and free-prize buttons
    EXPECT_FALSE(ui().bottomMenu->UpdateCarButton->activeSelf());
    EXPECT_FALSE(ui().bottomMenu->FreePrizeButton->activeSelf());
    EXPECT_FALSE(seen.detailsCamera);  // cameras switch after the screen write
    EXPECT_TRUE(seen.shelterCamera);
    EXPECT_TRUE(cameras().animalDetailsCamera->activeSelf());
    EXPECT_FALSE(cameras().shelterCameraRig->activeSelf());
    EXPECT_EQ(details().CurrentAnimal(), animals[2]);
    EXPECT_EQ(textOf(details().NameLabel), "Mia");
    // Both canvases are still visible after 60 frames, so the transition to the details does not
    // remove what a handler added during the screen write.
    const auto canvases = visibleCanvases();
    EXPECT_NE(std::find(canvases.begin(), canvases.end(), "UI_AnimalDetailsMenu"), canvases.end());
    EXPECT_NE(std::find(canvases.begin(), canvases.end(), "UI_TutorialScreen"), canvases.end());
}

// An adopted animal is freed while screens still name it: they read it as gone, and the details walk on
// through the animals that are left.
TEST_F(AnimalScreensTest, ScreensForgetAnAnimalThatIsFreed) {
    // Taking the animal out of the roster hands over its ownership, and reset frees it at once.
    // Its entry in the animals vector must not be followed after this.
    auto adopt = [&](KelAnimal* animal) { gm().animalController->TakeAnimalForAdoption(animal).reset(); };
    ui().ShowAnimalDetailsMenu("103");  // Mia, between Tom and Rex in the list
    ASSERT_EQ(details().CurrentAnimal(), animals[2]);
    ui().ShowStatsMenu(StatType::Health, animals[2]);
    adopt(animals[2]);
    // The freed animal reads as null and not as a stale pointer, and the stats menu, which was
    // opened for the same animal, has lost it too.
    EXPECT_EQ(details().CurrentAnimal(), nullptr);
    EXPECT_FALSE(ui().statsMenu->animal);
    EXPECT_FALSE(ui().statsMenu->ShowLastMenu());
    // The screen remembers the place of the freed animal: the list was Tom, Mia, Rex, so next
    // leads to Rex and does not start again at Tom.
    details().OnNextAnimalClicked();
    EXPECT_EQ(details().CurrentAnimal(), animals[0]);  // Rex, after her

    adopt(animals[0]);  // the list now shown is Tom, Rex
    details().OnPreviousAnimalClicked();
    EXPECT_EQ(details().CurrentAnimal(), animals[1]);  // Tom, before him
}

TEST_F(AnimalScreensTest, DetailsShowOneAnimalAndWrapAround) {
    ui().ShowAnimalDetailsMenu("101");  // Rex, last of the list
    EXPECT_EQ(details().CurrentAnimal(), animals[0]);
    // All four stats are 90, which counts as green, so the adoption button pulses and training is
    // offered.
    EXPECT_TRUE(details().AdoptionGreenIndicator->activeSelf());
    EXPECT_TRUE(KelUIAnimalDetailsMenu::IsPulsing(details().AdoptionButton));
    EXPECT_TRUE(details().trainingButton->activeSelf());
    EXPECT_FALSE(details().PickUpButton->activeSelf());
    // Rex is the last of the list, so next wraps to the first one, and previous wraps back from
    // there.
    details().OnNextAnimalClicked();
    EXPECT_EQ(details().CurrentAnimal(), animals[1]);  // Tom, first
    EXPECT_TRUE(details().HealthWarningIndicator->activeSelf());
    EXPECT_FALSE(details().AdoptionGreenIndicator->activeSelf());
    EXPECT_FALSE(KelUIAnimalDetailsMenu::IsPulsing(details().AdoptionButton));
    // Stopping the pulse must also put the scale back, or the button would keep the size it had in
    // the middle of the pulse.
    EXPECT_EQ(details().AdoptionButton->transform().localScale().x, 1.f);
    details().OnPreviousAnimalClicked();
    EXPECT_EQ(details().CurrentAnimal(), animals[0]);

    // A model that cannot compete hides the training button whatever its stats.
    gm().animalFactory->Animals[animals[0]->ModelName].CanParticipateInChampionship = false;
    details().RefreshStatDependentUIElements();
    EXPECT_FALSE(details().trainingButton->activeSelf());

    // An unknown id selects no animal.
    ui().ShowAnimalDetailsMenu("42");
    EXPECT_EQ(details().CurrentAnimal(), nullptr);
    EXPECT_EQ(textOf(details().NameLabel), "");
}

TEST_F(AnimalScreensTest, HideActiveMenuClosesTheAnimalScreens) {
    ui().ShowAnimalsMenu();
    ui().HideActiveMenu();
    EXPECT_FALSE(list().gameObject().activeSelf());
    ui().ShowAnimalDetailsMenu("102");
    ASSERT_TRUE(cameras().animalDetailsCamera->activeSelf());
    ui().HideActiveMenu();
    EXPECT_FALSE(details().gameObject().activeSelf());
    // Hiding the details also switches off their camera and takes the bottom menu away, unlike the
    // list, which only has itself to hide.
    EXPECT_FALSE(cameras().animalDetailsCamera->activeSelf());
    EXPECT_FALSE(bottomShown());
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::AnimalDetailsMenu);  // the active screen stays
}

TEST_F(AnimalScreensTest, FromTheShelterOnlyACageWithAnAnimalOpensDetails) {
    // This cage holds no animal, so the recorded call list must end with the request itself and no
    // details screen may follow.
    auto* emptyCage = GameObject::create("Lonely")->addComponent<KelCage>();
    ui().calls.clear();
    ui().ShowAnimalDetailsMenuFromShelter(emptyCage);
    EXPECT_EQ(ui().calls, std::vector<std::string>{"ShowAnimalDetailsMenuFromShelter"});
    ui().ShowAnimalDetailsMenuFromShelter(animals[0]->MyCage.get());
    EXPECT_EQ(details().CurrentAnimal(), animals[0]);
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::AnimalDetailsMenu);
}

// Starts each test with the rename box open over Mia's details, reached by a click on her name as
// a player would.
class RenameTest : public AnimalScreensTest {
protected:
    void SetUp() override {
        AnimalScreensTest::SetUp();
        ui().ShowAnimalDetailsMenu("103");
        details().OnNameLabelClicked();
    }
    // Sets the text through the notifying setter, as typing would, unlike setTextWithoutNotify.
    void type(const std::string& s) { rename().nameInputField->setText(s); }
};

TEST_F(RenameTest, OpeningKeepsTheScreenAndTrimsTheHud) {
    // The rename box does not become a screen of its own; the details stay the active screen
    // beneath it.
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::AnimalDetailsMenu);
    EXPECT_TRUE(rename().gameObject().activeSelf());
    // The box opens with the current name filled in and the input focused. The top menu stays for
    // the balances, but without its mission and option buttons.
    EXPECT_EQ(rename().nameInputField->text(), "Mia");
    EXPECT_TRUE(rename().InputFocused());
    EXPECT_FALSE(rightShown());
    EXPECT_TRUE(topShown());
    EXPECT_FALSE(ui().topMenu->MissionsButtonIsActive());
    EXPECT_FALSE(ui().topMenu->OptionsButtonIsActive());
}

TEST_F(RenameTest, ConfirmCostsFiveGoldAndSavesTheNameOrStaysOpen) {
    // 7 gold pays for one rename at 5 and leaves 2, which is too little for the second attempt
    // below.
    KelGameManager::SetGoldCoins(7);
    type("Luna");
    ui().calls.clear();
    rename().OnConfirmButtonClicked();
    EXPECT_EQ(KelGameManager::GoldCoins, 2u);
    EXPECT_EQ(animals[2]->Name(), "Luna");
    EXPECT_FALSE(rename().gameObject().activeSelf());
    EXPECT_TRUE(rightShown());
    // The box is closed first and the details are restored after it, which also brings the right
    // menu back and shows the new name.
    EXPECT_EQ(ui().calls, (std::vector<std::string>{"HideChangeNameScreen", "ReturnToAnimalDetailsMenu"}));
    EXPECT_EQ(textOf(details().NameLabel), "Luna");

    details().OnNameLabelClicked();
    type("Bella");
    const int shopRequests = ui().premiumShopRequests;
    rename().OnConfirmButtonClicked();
    // The refused rename takes no gold, keeps the name Luna, leaves the box open and asks for the
    // premium shop once.
    EXPECT_EQ(KelGameManager::GoldCoins, 2u);
    EXPECT_EQ(animals[2]->Name(), "Luna");
    EXPECT_TRUE(rename().gameObject().activeSelf());
    EXPECT_EQ(ui().premiumShopRequests, shopRequests + 1);
}

TEST_F(RenameTest, CancelGrantsBalancesOnlyForTheExactSettingWord) {
    // The word is read from the settings and not repeated here. It must not be empty, or the cases
    // below would say nothing about an exact match.
    const std::string word = GameSettings::Load().renameCheatWord;
    ASSERT_FALSE(word.empty());
    ASSERT_EQ(rename().cheatWord, word);
    std::string upper = word;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    struct Case {
        std::string typed;
        std::uint32_t gain;
    };
    // Another name, the word in capitals and the word with a space behind it give nothing, so the
    // comparison respects case and does not trim. Only the word itself adds 10000 to both
    // balances.
    const Case cases[] = {{"Mia", 0}, {upper, 0}, {word + " ", 0}, {word, 10000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The balances are set again in each round so that gains do not add up. The matching case
        // ends at 10003 gold and 100 + 10000 = 10100 money.
        KelGameManager::SetGoldCoins(3);
        KelGameManager::Money = 100;
        // Cancel closes the box, so it has to be opened again for each case.
        details().OnNameLabelClicked();
        type(c.typed);
        rename().OnCancelButtonClicked();
        EXPECT_EQ(KelGameManager::GoldCoins, 3u + c.gain);
        EXPECT_EQ(KelGameManager::Money, 100u + c.gain);
        EXPECT_FALSE(rename().gameObject().activeSelf());
        // Whatever was typed, cancelling leaves the animal's name as it was.
        EXPECT_EQ(animals[2]->Name(), "Mia");
    }
}

}  // namespace
