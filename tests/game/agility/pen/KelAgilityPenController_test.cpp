/*
 * Checks how animals move between their cages, the pen's slots and the viewing point, and which
 * parts of that are saved. The tests collect caged animals, adding new ones when the roster has
 * too few, and move them in with MoveAnimalFromCageToEmptyAgilitySlot. Slots fill in list order,
 * so while no animal has left, the animal moved in at index i stands in slot i. Several checks
 * rely on that pairing. Positions are compared by distance with a small tolerance.
 */
#include "game/agility/pen/KelAgilityPenController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../../GameFixture.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/pen/KelAnimalChampionshipController.h"
#include "game/agility/pen/KelUIAgilityPenAnimalNameLabel.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelAnimalModel.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageManager.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUIShelterMenu.h"

namespace {

class AgilityPenTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
    }
    KelAgilityPenController& pen() { return *gm().AgilityPenController; }
    KelAnimalController& roster() { return *gm().animalController; }
    // A green animal in a cage of its own.
    KelAnimal* newCagedAnimal() {
        KelAnimalFactory& factory = *gm().animalFactory;
        // A cage is enabled before the animal is added, so that there is one for it to move into.
        gm().cageManager->EnableNewCageInTheBackground();
        // The fixture keeps ownership of the animal created outside. The pointer returned by
        // AddAnimalFromMap is the shelter's own animal, and that is the one the tests must use.
        rescued.emplace_back(factory.CreateAnimalOutsideOfShelter("CatTabby", AnimalStartingCondition::Green));
        KelAnimal* a = roster().AddAnimalFromMap(rescued.back().get());
        // EXPECT does not stop the function, so a null animal is turned into a null cage here
        // instead of being dereferenced.
        EXPECT_NE(a ? a->MyCage.get() : nullptr, nullptr);
        return a;
    }
    // Takes caged animals in roster order first. Animals in the pen have no cage and are skipped.
    // New ones are created in a second loop, after the walk over the roster has ended, because
    // creating one adds to that same roster.
    std::vector<KelAnimal*> cagedAnimals(std::size_t n) {
        std::vector<KelAnimal*> out;
        for (const auto& a : roster().animals)
            if (out.size() < n && a->MyCage) out.push_back(a.get());
        while (out.size() < n) out.push_back(newCagedAnimal());
        return out;
    }
    // The rescued animals the shelter took copies of.
    std::vector<std::unique_ptr<KelAnimal>> rescued;
    // The ids come in slot order, so two results can be compared directly to show that no slot was
    // filled or freed in between.
    std::vector<int> occupiedSlotIds() {
        std::vector<int> ids;
        for (KelAgilityPenSlot* s : pen().slots)
            if (!s->IsEmpty()) ids.push_back(s->Id());
        return ids;
    }
    static engine::Vector3 at(KelAnimal* a) { return a->MyModel->gameObject().transform().position(); }
    static float distance(engine::Vector3 a, engine::Vector3 b) { return (a - b).magnitude(); }
};

TEST_F(AgilityPenTest, SlotsFillInSlotOrderWhateverOrderAnimalsLeaveIn) {
    ASSERT_EQ(pen().slots.size(), 4u);
    EXPECT_FALSE(pen().HasAnyAnimalInSlot());
    EXPECT_EQ(pen().GetFirstNotEmptySlot(), nullptr);
    EXPECT_EQ(pen().GetFirstEmptySlot(), pen().slots.front());

    // Three of the five enter at once, the fourth takes the slot that becomes free, and the fifth
    // finds the pen full.
    const std::vector<KelAnimal*> animals = cagedAnimals(5);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(pen().MoveAnimalFromCageToEmptyAgilitySlot(animals[i]));
    EXPECT_EQ(pen().AnimalsInAgilityPen(), (std::vector<KelAnimal*>{animals[0], animals[1], animals[2]}));
    // The id is noted before the animal leaves, to prove later that the newcomer got this very
    // slot.
    const int firstId = pen().slots[0]->Id();

    // The first animal leaves; the next one takes the first slot again.
    roster().RemoveAnimal(animals[0]);
    EXPECT_TRUE(pen().slots[0]->IsEmpty());
    // Slots 1 and 2 are still taken and slots 0 and 3 are free. The lowest free one must be
    // chosen, not the one after the last animal.
    ASSERT_TRUE(pen().MoveAnimalFromCageToEmptyAgilitySlot(animals[3]));
    EXPECT_EQ(pen().slots[0]->Animal(), animals[3]);
    EXPECT_EQ(animals[3]->MyModel->MyChampionshipController->AgilityPenSlot->Id(), firstId);

    // Full: no empty slot, and a fifth animal stays in its cage with nothing changed.
    ASSERT_TRUE(pen().MoveAnimalFromCageToEmptyAgilitySlot(newCagedAnimal()));
    EXPECT_FALSE(pen().HasAnyEmptySlot());
    EXPECT_EQ(pen().GetFirstEmptySlot(), nullptr);
    // The cage is remembered so that the refused move can be checked from both sides: the animal
    // still points to it, and it still counts as occupied.
    KelCage* cage = animals[4]->MyCage.get();
    const std::vector<int> before = occupiedSlotIds();
    EXPECT_FALSE(pen().MoveAnimalFromCageToEmptyAgilitySlot(animals[4]));
    EXPECT_EQ(animals[4]->MyCage.get(), cage);
    EXPECT_TRUE(cage->isOccupied);
    EXPECT_EQ(occupiedSlotIds(), before);
    EXPECT_FALSE(db().EntryExists("ChampionshipAnimals", animals[4]->AnimalID));
}

TEST_F(AgilityPenTest, AMovedAnimalStandsOnItsOwnPointWithItsLabelAndItsCageFree) {
    const std::vector<KelAnimal*> animals = cagedAnimals(2);
    KelCage* cage = animals[0]->MyCage.get();
    int newAnimalsHeard = 0;
    pen().NewAnimalInAgilityPen = [&] { ++newAnimalsHeard; };
    for (KelAnimal* a : animals) ASSERT_TRUE(pen().MoveAnimalFromCageToEmptyAgilitySlot(a));
    EXPECT_EQ(newAnimalsHeard, 2);
    EXPECT_FALSE(cage->isOccupied);
    EXPECT_FALSE(animals[0]->IsInNormalCage());

    // A set drops duplicates, so a size equal to the number of slots means that every slot has a
    // point of its own.
    std::set<engine::GameObject*> points;
    for (KelAgilityPenSlot* s : pen().slots) {
        ASSERT_NE(s->Point(), nullptr);
        points.insert(s->Point());
    }
    EXPECT_EQ(points.size(), pen().slots.size()) << "no two slots share a stand point";
    for (int i = 0; i < 2; ++i) EXPECT_LT(distance(at(animals[i]), pen().slots[i]->Point()->transform().position()), 1e-3f);

    KelUIShelterMenu& hud = *gm().uiController->shelterMenu;
    KelUIAgilityPenAnimalNameLabel* label = hud.agilityPenAnimalNameLabelsByAnimals[animals[0]].get();
    ASSERT_NE(label, nullptr);
    // The rename happens after the label was made, so the label has to follow the animal's name
    // and not keep the first text.
    animals[0]->SetName("Sprinter");
    EXPECT_EQ(label->nameText->text(), "Sprinter");
}

TEST_F(AgilityPenTest, AnAnimalRescuedOnTheMapEntersThePenWithItsAgilityStateSaved) {
    KelAnimal* rescuedAnimal = newCagedAnimal();
    ASSERT_NE(rescuedAnimal, nullptr);
    ASSERT_TRUE(pen().MoveAnimalFromCageToEmptyAgilitySlot(rescuedAnimal));
    const KelAnimalChampionshipController* state = rescuedAnimal->MyModel->MyChampionshipController;
    ASSERT_NE(state, nullptr) << "the map's body got no agility state";
    EXPECT_EQ(state->TrainingLevel, 10);
    // The pen was empty, so the first slot is the one expected.
    EXPECT_EQ(state->AgilityPenSlot, pen().slots.front());
    EXPECT_TRUE(db().EntryExists("ChampionshipAnimals", rescuedAnimal->AnimalID));
    EXPECT_EQ(rescuedAnimal->MyCage.get(), nullptr);
}

TEST_F(AgilityPenTest, ViewingAnAnimalPutsTheOthersAsideUntilTheyAreReset) {
    const std::vector<KelAnimal*> animals = cagedAnimals(3);
    for (KelAnimal* a : animals) ASSERT_TRUE(pen().MoveAnimalFromCageToEmptyAgilitySlot(a));
    // A tilted viewing point: only its heading reaches the animal.
    pen().animalAdoptionPoint->transform().setEulerAngles({20.f, 90.f, 10.f});
    const engine::Vector3 viewing = pen().animalAdoptionPoint->transform().position();
    const engine::Vector3 aside = pen().otherAnimalPointWhileAdoption->transform().position();

    // The second pass repeats the call for the animal already on the viewing point. It must
    // succeed again and leave the same positions.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_TRUE(pen().TryMoveAnimalToAdoptionPointAndHideOtherAnimals(animals[1]));
        EXPECT_LT(distance(at(animals[1]), viewing), 1e-3f);
        const engine::Vector3 angles = animals[1]->MyModel->gameObject().transform().rotation().toEuler();
        // Adding 360 and taking the remainder folds a full turn to 0: (360 + 360) mod 360 is 0.
        EXPECT_NEAR(std::fmod(angles.x + 360.f, 360.f), 0.f, 0.01f);
        EXPECT_NEAR(std::fmod(angles.z + 360.f, 360.f), 0.f, 0.01f);
        EXPECT_NEAR(angles.y, 90.f, 0.01f);
        for (KelAnimal* other : {animals[0], animals[2]}) EXPECT_LT(distance(at(other), aside), 1e-3f);
        EXPECT_EQ(pen().AnimalOnAdoptionPoint(), animals[1]);
    }
    EXPECT_FALSE(pen().TryMoveAnimalToAdoptionPointAndHideOtherAnimals(nullptr));
    // The three pen animals have no cage, so cagedAnimals(4) returns four others. Its last one is
    // a real animal that does not stand in the pen.
    EXPECT_FALSE(pen().TryMoveAnimalToAdoptionPointAndHideOtherAnimals(cagedAnimals(4).back()));

    pen().ResetAnimalsPositions();
    EXPECT_EQ(pen().AnimalOnAdoptionPoint(), nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_LT(distance(at(animals[i]), pen().slots[i]->Point()->transform().position()), 1e-3f);
}

TEST_F(AgilityPenTest, ALabelClickOpensTheDetailsOnlyForAnAnimalOfThePen) {
    const std::vector<KelAnimal*> animals = cagedAnimals(2);
    ASSERT_TRUE(pen().MoveAnimalFromCageToEmptyAgilitySlot(animals[0]));
    auto& calls = gm().uiController->calls;
    // Moving the animal in may have recorded calls, and the check below needs an empty list to
    // start from.
    calls.clear();
    pen().OnAnimalNameLabelClicked(animals[1]);
    EXPECT_TRUE(calls.empty());
    gm().uiController->shelterMenu->agilityPenAnimalNameLabelsByAnimals[animals[0]]->OnClick();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "ShowChampionshipAnimalDetails"), calls.end());
}

TEST_F(AgilityPenTest, TheAdvisorCountersAreSavedAndComeBack) {
    // This value is kept as a flag, so calling it twice still leaves plain true. The counter below
    // adds up, and its three calls must come back as 3.
    pen().RegisterShowedTrainForAgility();
    pen().RegisterShowedTrainForAgility();
    pen().RegisterMaxedAnimalWhichCanParticipateInChampionship();
    pen().RegisterMaxedAnimalWhichCanParticipateInChampionship();
    pen().RegisterMaxedAnimalWhichCanParticipateInChampionship();
    frames(2);
    quitGame();
    startMainScene();
    // pen() is looked up again after the restart, so these values come from the save and not from
    // the controller that was shut down.
    EXPECT_TRUE(pen().ShowedFirstTrainForAgilityChampionshipOnMaxedAnimal);
    EXPECT_EQ(pen().MaxedAnimalsCountWhichCanParticipateInChampionship, 3);
}

}  // namespace
