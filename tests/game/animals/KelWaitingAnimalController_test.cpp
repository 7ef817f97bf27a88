/*
 * Checks the queue of animals that wait for a free cage, in two settings. One fixture wires a bare
 * game manager by hand and triggers admissions by changing screens or calling CheckForAnimals; the
 * other starts the main scene and compares the queue with the WaitingAnimals table of its save
 * database. Everything is reached through the game manager, whose pointers tie roster, cages,
 * queue and screens together. Whether a queued animal gets in depends on the roster's size against
 * the number of active cages, so tests fix both before they fill the queue. The two screens that
 * picture a new animal are tested here as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "AnimalFixture.h"
#include "engine/scene/camera.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelUINewRareAnimalScreen.h"
#include "game/animals/KelUINoRoomForNewAnimalScreen.h"
#include "game/animals/KelWaitingAnimalController.h"
#include "game/animals/KelWaitingAnimalsControllerDatabaseLinking.h"
#include "game/core/KelCameraController.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageManager.h"
#include "game/ui/KelUIController.h"

namespace {

using engine::GameObject;

// A bare game manager with a roster whose animals live in test-made cages.
class WaitingQueueTest : public animaltest::AnimalTest {
protected:
    // The references on the game manager are filled in before the single frame at the end, so a
    // component that looks them up in its first frame finds them.
    void SetUp() override {
        AnimalTest::SetUp();
        gm = GameObject::create("GameManager")->addComponent<KelGameManager>();
        gm->uiController = GameObject::create("UI")->addComponent<KelUIController>();
        gm->cageManager = GameObject::create("CageManager")->addComponent<KelCageManager>();
        gm->animalFactory = GameObject::create("AnimalFactory")->addComponent<KelAnimalFactory>();
        roster = GameObject::create("AnimalController")->addComponent<KelAnimalController>();
        gm->animalController = roster;
        waiting = GameObject::create("WaitingAnimalController")->addComponent<KelWaitingAnimalController>();
        gm->waitingAnimalController = waiting;
        // Three icons make 0 to 2 the valid sprite indices; the tests use 1 and 2 for real
        // pictures and 7 for one out of range.
        waiting->WaitingAnimalIcons = {"Icon0", "Icon1", "Icon2"};
        step();
    }
    // Puts an animal into a cage of its own and into the roster. The id serves as both cage number
    // and animal id, so it has to be decimal text: std::stoi throws on anything else. The roster
    // keeps its animals in smart pointers, so the returned pointer is only for looking at and must
    // not be deleted.
    KelAnimal* caged(const std::string& id) {
        auto* cage = GameObject::create("Cage" + id)->addComponent<KelCage>();
        cage->ID = std::stoi(id);
        cage->isEnabled = true;
        gm->cageManager->dogEnclosureCages.push_back(cage);
        gm->cageManager->cagesFound = true;
        auto* animal = new KelAnimal(data(80, 80, 80, 80), nullptr, cage, id, "CatTabby", 0);
        roster->AddAnimalToList(animal);
        return animal;
    }
    // Sets the count directly, without making cages, so it need not match those from caged(): the
    // screen test has one animal in one cage and still reads "1/12".
    void setActiveCages(int n) {
        gm->cageManager->cagesFound = true;
        gm->cageManager->_numberOfActiveCages = n;
    }
    static void step() { engine::Runtime::instance().step(1.0 / 60); }

    KelGameManager* gm = nullptr;
    KelAnimalController* roster = nullptr;
    KelWaitingAnimalController* waiting = nullptr;
};

// Two animals against two active cages leave no room, so the first screen change must not touch
// the queue. Removing one animal opens one place, and the next screen change fills it with the
// head of the queue: the roster is back at two and the queue drops from two to one.
TEST_F(WaitingQueueTest, HeadIsAdmittedOnlyWhenACageFreesUp) {
    KelAnimal* first = caged("4");
    caged("5");
    setActiveCages(2);
    waiting->AddWaitingAnimal(KelWaitingAnimal{"DogBeagle", 1, 2, AnimalStartingCondition::Green});
    // This overload takes the fields one by one and the condition by its name, where the line
    // above passes a finished record. Both end up in the same queue.
    waiting->AddWaitingAnimal("CatTabby", 0, KelWaitingAnimal::FromLuckySpin, "Purple");

    // Full: opening the shelter menu admits nothing.
    gm->uiController->SetActiveScreen(UIScreen::ShelterMenu);
    EXPECT_EQ(roster->animals.size(), 2u);
    EXPECT_EQ(waiting->waitingAnimals.size(), 2u);

    // The roster lets go of the animal here, so the pointer is not used again below.
    roster->RemoveAnimal(first);
    gm->uiController->SetActiveScreen(UIScreen::AnimalsMenu);
    ASSERT_EQ(roster->animals.size(), 2u);
    // New animals go to the back. Had nobody been admitted, this would be the cat from cage 5,
    // which the model check below tells apart.
    KelAnimal* admitted = roster->animals.back().get();
    EXPECT_EQ(admitted->ModelName, "DogBeagle");
    EXPECT_EQ(admitted->TextureIndex, 1);
    EXPECT_EQ(gm->uiController->lastNewRareAnimal, admitted);
    // The record's sprite index travels with the admission to the announcement, because the animal
    // itself does not have to know its icon.
    EXPECT_EQ(gm->uiController->lastRareAnimalSprite, 2);
    ASSERT_EQ(waiting->waitingAnimals.size(), 1u);
    EXPECT_EQ(waiting->PeekWaitingAnimalQuee()->ModelName, "CatTabby");
}

// Covers both picks in three states: no cage at all, one occupied cage, and the same cage after
// its animal has left. Whenever no cage fits, the answer is a null pointer that callers have to
// check.
TEST_F(WaitingQueueTest, RandomCagePickWithNoCageThatQualifiesAnswersNone) {
    KelCageManager* cages = gm->cageManager;
    EXPECT_EQ(cages->GetRandomNotEmptyCage(), nullptr);
    EXPECT_EQ(cages->GetRandomEmptyCage(), nullptr);
    KelAnimal* animal = caged("4");
    // With a single candidate the random pick has only one possible result, so it can be compared
    // exactly.
    EXPECT_EQ(cages->GetRandomNotEmptyCage(), animal->MyCage.get());
    EXPECT_EQ(cages->GetRandomEmptyCage(), nullptr);
    roster->RemoveAnimal(animal);
    EXPECT_EQ(cages->GetRandomNotEmptyCage(), nullptr);
}

TEST_F(WaitingQueueTest, EmptyQueueHasNoHead) {
    // Five active cages and no animals mean there is room, so the empty queue is the only reason
    // nobody is admitted below.
    setActiveCages(5);
    EXPECT_FALSE(waiting->AnimalsWaiting());
    EXPECT_EQ(waiting->PeekWaitingAnimalQuee(), nullptr);
    // The first member of the returned pair says whether an animal was taken; the second one means
    // something only when it is true.
    EXPECT_FALSE(waiting->TryGetWaitingAnimal().first);
    waiting->CheckForAnimals();
    EXPECT_TRUE(roster->animals.empty());
    // Index 7 lies past the three icons and gives an empty name instead of reading beyond the
    // list.
    EXPECT_EQ(waiting->GetWaitingAnimalSprite(7), "");
}

TEST_F(WaitingQueueTest, ScreensPictureTheAnimalByItsIconOrTheLuckySpinGroup) {
    GameObject* screenObject = GameObject::create("UI_NewRareAnimalScreen");
    auto* screen = screenObject->addComponent<KelUINewRareAnimalScreen>();
    screen->DefaultGroup = GameObject::create("Default", screenObject);
    screen->LuckySpinAnimalGroup = GameObject::create("LuckySpin", screenObject);
    screen->AnimalPreview = GameObject::create("Preview", screen->DefaultGroup)->addComponent<engine::Image>();
    screen->LightRaysTransform = &GameObject::create("Rays", screen->DefaultGroup)->transform();
    screen->LuckySpinLightRaysTransform = &GameObject::create("Rays", screen->LuckySpinAnimalGroup)->transform();
    KelAnimal* animal = caged("4");

    // An ordinary index selects the default group and the icon of that number, here Icon1.
    // FromLuckySpin is no icon number but a marker that switches to the other group.
    screen->SetUp(animal, 1);
    EXPECT_TRUE(screen->DefaultGroup->activeSelf());
    EXPECT_FALSE(screen->LuckySpinAnimalGroup->activeSelf());
    EXPECT_EQ(screen->AnimalPreview->spriteName(), "Icon1");
    // The rays grow and turn while the screen shows.
    for (int i = 0; i < 30; ++i) step();
    // Thirty steps of 1/60 s are half a second. Only growth beyond the starting scale is checked,
    // so the speed of the animation can change without touching this.
    EXPECT_GT(screen->LightRaysTransform->localScale().x, 1.f);

    screen->SetUp(animal, KelWaitingAnimal::FromLuckySpin);
    EXPECT_FALSE(screen->DefaultGroup->activeSelf());
    EXPECT_TRUE(screen->LuckySpinAnimalGroup->activeSelf());

    screen->OnOkButtonClicked();
    EXPECT_FALSE(screenObject->activeSelf());
    // The UI controller keeps the names of the calls it received, and the last one shows that OK
    // leads on to the details of the new animal.
    EXPECT_EQ(gm->uiController->calls.back(), "ShowAnimalDetailsMenu");

    GameObject* noRoomObject = GameObject::create("UI_NewRareAnimalNoRoomScreen");
    auto* noRoom = noRoomObject->addComponent<KelUINoRoomForNewAnimalScreen>();
    noRoom->AnimalsInShelterLabel = GameObject::create("Label", noRoomObject)->addComponent<engine::TextLabel>();
    noRoom->AnimalPreview = GameObject::create("Preview", noRoomObject)->addComponent<engine::Image>();
    setActiveCages(12);
    noRoom->SetUp(2);
    // One animal from caged("4") against the twelve active cages set above.
    EXPECT_EQ(noRoom->AnimalsInShelterLabel->text(), "1/12");
    EXPECT_EQ(noRoom->AnimalPreview->spriteName(), "Icon2");
}

// Works on the fully started game, where the queue writes itself to the save database. The helpers
// look everything up on each call rather than keep pointers from before the scene was started.
class WaitingSaveTest : public gametest::GameTest {
protected:
    KelWaitingAnimalController& waiting() { return *gm().waitingAnimalController; }
    std::vector<std::string> entries() { return db().GetTableEntries("WaitingAnimals"); }
};

// The restores reload the save file in place, so no menu opens and admits the head.
TEST_F(WaitingSaveTest, QueueOfThreeIsRestoredInOrderAndRenumberedAfterAnAdmission) {
    startMainScene();
    // The three records differ in condition, texture and icon, so a swapped order shows even
    // between the two that share a model.
    waiting().AddWaitingAnimal(KelWaitingAnimal{"DogBeagle", 0, 3, AnimalStartingCondition::Green});
    waiting().AddWaitingAnimal(KelWaitingAnimal{"CatTabby", 2, KelWaitingAnimal::FromLuckySpin,
                                                AnimalStartingCondition::Purple});
    waiting().AddWaitingAnimal(KelWaitingAnimal{"CatTabby", 1, 4, AnimalStartingCondition::Orange});
    // Rows are keyed by position in the queue, starting at "0".
    EXPECT_EQ(entries(), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(db().GetData<std::string>("WaitingAnimals", "1", "AdoptionCondition"), "Purple");
    // FromLuckySpin is stored as the plain number -1000. Its value is therefore part of the save
    // format, and changing it would make existing rows mean something else.
    EXPECT_EQ(db().GetData<std::int32_t>("WaitingAnimals", "1", "AnimalSpriteIndex"), -1000);

    // The file is written while the queue is still full. Clearing the queue in memory afterwards
    // proves that the three records checked below come from the file and are not leftovers.
    db().Save();
    waiting().ClearQueue();
    db().LoadDatabase();
    ASSERT_EQ(waiting().waitingAnimals.size(), 3u);
    EXPECT_EQ(waiting().waitingAnimals[0].ModelName, "DogBeagle");
    EXPECT_EQ(waiting().waitingAnimals[1].AnimalCondition, AnimalStartingCondition::Purple);
    EXPECT_EQ(waiting().waitingAnimals[1].TextureIndex, 2);
    EXPECT_EQ(waiting().waitingAnimals[2].IconSpriteIndex, 4);
    // Restoring must not append the records again as new rows behind the old ones.
    EXPECT_EQ(entries(), (std::vector<std::string>{"0", "1", "2"}));

    const auto [found, head] = waiting().TryGetWaitingAnimal();
    ASSERT_TRUE(found);
    EXPECT_EQ(head.ModelName, "DogBeagle");
    // Taking the head moves the others up: Purple goes from row 1 to row 0, Orange from row 2 to
    // row 1, and row 2 is deleted. A stale last row would bring back a duplicate at the next load.
    EXPECT_EQ(entries(), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(db().GetData<std::string>("WaitingAnimals", "0", "AdoptionCondition"), "Purple");
    EXPECT_EQ(db().GetData<std::string>("WaitingAnimals", "1", "AdoptionCondition"), "Orange");
}

// The rows are written straight into the table so that a condition name the game does not know
// reaches the loader. "Blue" is dropped, and "Orange" behind it moves from row 1 to row 0, so one
// bad row neither stops the load nor leaves a gap in the numbering.
TEST_F(WaitingSaveTest, UnknownConditionIsNotRestored) {
    startMainScene();
    for (const auto& [entry, condition] : {std::pair{"0", "Blue"}, std::pair{"1", "Orange"}}) {
        db().SetData<std::string>("WaitingAnimals", entry, "AnimalModel", "CatTabby");
        db().SetData<std::int32_t>("WaitingAnimals", entry, "AnimalTextureIndex", 0);
        db().SetData<std::int32_t>("WaitingAnimals", entry, "AnimalSpriteIndex", 1);
        db().SetData<std::string>("WaitingAnimals", entry, "AdoptionCondition", condition);
    }
    db().Save();
    db().LoadDatabase();
    ASSERT_EQ(waiting().waitingAnimals.size(), 1u);
    EXPECT_EQ(waiting().waitingAnimals[0].AnimalCondition, AnimalStartingCondition::Orange);
    EXPECT_EQ(entries(), (std::vector<std::string>{"0"}));
}

TEST_F(WaitingSaveTest, ProgressResetEmptiesTheQueue) {
    startMainScene();
    waiting().AddWaitingAnimal(KelWaitingAnimal{"DogBeagle", 0, 3, AnimalStartingCondition::Green});
    db().ResetProgress();
    frames(1);  // the reset's bodies go at the end of the frame
    EXPECT_FALSE(waiting().AnimalsWaiting());
}


// A record whose animal cannot be made stays in its place (and in the table) until it can be;
// the animal behind it is admitted meanwhile.
TEST_F(WaitingSaveTest, RecordWhoseModelCannotBeBuiltKeepsWaiting) {
    GameScenes::Register();
    engine::SceneManager::loadScene(GameScenes::MainSceneIndex);
    // The scene is loaded step by step here so that the portrait target is already small when the
    // first frame runs.
    gm().cameraController->GetAnimalTextureRenderCamera()->setTargetSize(16, 16);  // quick portraits
    frames(1);
    // The rest depends on exactly one free cage: it has to stay free after the failed attempt with
    // the first record, so that the second can take it.
    ASSERT_EQ(gm().cageManager->NumberOfActiveAndFreeCages(), 1);
    waiting().AddWaitingAnimal(KelWaitingAnimal{"Dragon", 0, 1, AnimalStartingCondition::Green});
    // Stays in scope until the end of the test and so covers both calls of CheckForAnimals.
    engine::LogCapture log;
    waiting().CheckForAnimals();
    ASSERT_EQ(waiting().waitingAnimals.size(), 1u);
    EXPECT_EQ(waiting().PeekWaitingAnimalQuee()->ModelName, "Dragon");
    EXPECT_EQ(db().GetData<std::string>("WaitingAnimals", "0", "AnimalModel"), "Dragon");

    waiting().AddWaitingAnimal(KelWaitingAnimal{"DogBeagle", 1, 1, AnimalStartingCondition::Orange});
    const std::size_t before = gm().animalController->animals.size();
    // Row 0 fails again and row 1 is tried in the same call, so a head that cannot be built does
    // not block the queue.
    waiting().CheckForAnimals();
    ASSERT_EQ(gm().animalController->animals.size(), before + 1);
    EXPECT_EQ(gm().animalController->animals.back()->ModelName, "DogBeagle");
    ASSERT_EQ(waiting().waitingAnimals.size(), 1u);
    EXPECT_EQ(waiting().PeekWaitingAnimalQuee()->ModelName, "Dragon");
    // The admitted record came from behind the head, so its row is the one to go while the waiting
    // record keeps number 0.
    EXPECT_EQ(entries(), (std::vector<std::string>{"0"}));
    EXPECT_EQ(db().GetData<std::string>("WaitingAnimals", "0", "AnimalModel"), "Dragon");
}

}  // namespace
