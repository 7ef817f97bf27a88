/*
 * Exercises KelAnimal against a real body, model and cage built by the fixture, or with no model
 * at all where only the numbers matter. The tests follow an animal through its places (cage, pen
 * slot, map), its dirt and wound levels, and the care actions that close needs. Needs and stats
 * live in a KelAnimalData held by shared pointer, so a test can change or read them through its
 * own copy of the pointer while the animal uses them. Dirt and wounds move only when a check
 * method is called, so the tests call the checks in loops until the level rests.
 */
#include "game/animals/KelAnimal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimalFixture.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "game/agility/pen/KelAgilityPenSlot.h"
#include "game/agility/pen/KelAnimalChampionshipController.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelCage.h"

namespace {

using engine::GameObject;

// A caged animal with a body that carries a championship component.
class KelAnimalTest : public animaltest::AnimalTest {
protected:
    KelAnimalModel* model = nullptr;
    KelCage* cage = nullptr;
    GameObject* body = nullptr;

    void SetUp() override {
        AnimalTest::SetUp();
        body = GameObject::create("Body");
        model = body->addComponent<KelAnimalModel>();
        model->MyChampionshipController = body->addComponent<KelAnimalChampionshipController>();
        GameObject* cageObject = GameObject::create("Cage");
        cage = cageObject->addComponent<KelCage>();
        // The id and the spawn position are distinctive values that the tests later expect from
        // CageId() and from the body's transform.
        cage->ID = 4;
        cage->SpawnPosition = {3, 0, -2};
    }

    // Passing the data by shared pointer lets a test keep its own handle and still see what the
    // animal changes. Model and cage are the fixture's, so two caged animals in one test would
    // share them.
    std::unique_ptr<KelAnimal> caged(std::shared_ptr<KelAnimalData> d) {
        return std::make_unique<KelAnimal>(std::move(d), model, cage, "7", "Dog", 1);
    }
};

TEST_F(KelAnimalTest, CagedAnimalStandsAtItsCageAndSavesItsCageId) {
    auto animal = caged(data(100, 100, 100, 100));
    EXPECT_TRUE(cage->isOccupied);
    EXPECT_TRUE(animal->IsInNormalCage());
    EXPECT_FALSE(animal->IsInAgilityPen());
    EXPECT_EQ(animal->CageId(), 4);
    // Construction with a cage already moves the body to the spawn position; no separate placing
    // call is made.
    EXPECT_EQ(body->transform().position(), (engine::Vector3{3, 0, -2}));
    EXPECT_EQ(animal->Name(), "Rex");
    EXPECT_EQ(animal->Species(), Species::Dog);
}

TEST_F(KelAnimalTest, MovingIntoAnAgilityPenSlotFreesTheCage) {
    auto animal = caged(data(100, 100, 100, 100));
    // A null slot is ignored, so the animal keeps its cage instead of ending up nowhere.
    animal->SetInAgilityPenSlot(nullptr);
    EXPECT_TRUE(animal->IsInNormalCage());
    auto* slot = GameObject::create("Slot")->addComponent<KelAgilityPenSlot>();
    animal->SetInAgilityPenSlot(slot);
    EXPECT_FALSE(cage->isOccupied);
    EXPECT_FALSE(animal->IsInNormalCage());
    EXPECT_TRUE(animal->IsInAgilityPen());
    // In a slot the id is a fixed marker instead of the cage's 4, so a reader of CageId() must not
    // treat it as a cage number.
    EXPECT_EQ(animal->CageId(), KelAnimal::AnimalNotInCageButInAgilityPenSlotCageId);
}

TEST_F(KelAnimalTest, DirtGrowsOneStepAtATimeTowardTheHygieneDeficit) {
    // Hygiene 70 leaves a deficit of 30. A level grows while (clean + wash) x 10 is below it: 0
    // gives clean 1, 10 gives wash 1, 20 gives clean 2, and 30 stops the next wash. The order of
    // the checks decides which kind gets the last step.
    auto d = data(100, 100, 70, 100);
    d->LoadHygieneMingamesActive(true, true);
    auto animal = caged(d);
    animal->CheckForCleanDirt();
    animal->CheckForWashDirt();
    EXPECT_EQ(animal->GetDirtLevels(), (std::pair<std::uint8_t, std::uint8_t>{1, 1}));
    animal->CheckForCleanDirt();
    animal->CheckForWashDirt();
    EXPECT_EQ(animal->cleanDirt, 2);
    EXPECT_EQ(animal->washDirt, 1);
    for (int i = 0; i < 5; ++i) {
        animal->CheckForCleanDirt();
        animal->CheckForWashDirt();
    }
    EXPECT_EQ(animal->cleanDirt, 2) << "(2 + 1) x 10 is not below 30";
    EXPECT_EQ(animal->washDirt, 1);

    // Closing the Wash need makes the next wash check drop that dirt to 0 at once, while the clean
    // dirt keeps its level.
    animal->DeactivateMinigame(StatType::Hygiene, MinigameType::Wash);
    animal->CheckForWashDirt();
    EXPECT_EQ(animal->washDirt, 0);
    EXPECT_EQ(animal->cleanDirt, 2);
}

TEST_F(KelAnimalTest, DirtStopsAtFiveEachAndTheCageStepNeedsACage) {
    // Hygiene 0 gives a deficit of 100, enough for both kinds to reach five: 5 + 5 is 10, and 10 x
    // 10 is no longer below 100.
    auto d = data(100, 100, 0, 100);
    auto animal = caged(d);
    // Both needs must be open before the loops, because a closed need keeps its dirt at 0.
    ASSERT_TRUE(animal->IsMinigameActive(StatType::Hygiene, MinigameType::Clean));
    ASSERT_TRUE(animal->IsMinigameActive(StatType::Hygiene, MinigameType::Wash));
    for (int i = 0; i < 20; ++i) {
        animal->CheckForCleanDirt();
        animal->CheckForWashDirt();
    }
    EXPECT_EQ(animal->cleanDirt, 5);
    EXPECT_EQ(animal->washDirt, 5);

    // Without a cage the clean dirt has nowhere to lie and stays 0, while the wash dirt belongs to
    // the animal and takes one step per check.
    KelAnimal outside(data(100, 100, 0, 100), nullptr, "Dog", 0);
    for (int i = 0; i < 3; ++i) {
        outside.CheckForCleanDirt();
        outside.CheckForWashDirt();
    }
    EXPECT_EQ(outside.cleanDirt, 0);
    EXPECT_EQ(outside.washDirt, 3);
}

TEST_F(KelAnimalTest, WoundSettlesAtTheSizeItsHealthCallsFor) {
    struct Case {
        std::uint8_t health;
        std::uint8_t settled;
    };
    // The settled level does not simply rise as health falls: 100 and 66 both rest at 6, while 90
    // rests at 2.
    const Case cases[] = {{100, 6}, {90, 2}, {80, 4}, {50, 3}, {20, 3}, {5, 5}, {66, 6}};
    for (const Case& c : cases) {
        auto d = data(100, 100, 100, 100);
        // Health and the Bandage mark are set by hand before the animal is built, so each case
        // depends on these two values alone. The animal has no model, which the wound checks must
        // tolerate.
        d->animalStatus.Health = c.health;
        d->SetMinigameState(MinigameType::Bandage, true);
        KelAnimal animal(d, nullptr, "Dog", 0);
        // Ten checks give the level time to come to rest; the table holds the resting value, not
        // the steps on the way.
        for (int i = 0; i < 10; ++i) animal.CheckForWoundLevel();
        EXPECT_EQ(animal.woundLevel, c.settled) << "health " << int{c.health};
        animal.DeactivateMinigame(StatType::Health, MinigameType::Bandage);
        animal.CheckForWoundLevel();
        EXPECT_EQ(animal.woundLevel, 0) << "healed once the mark is cleared";
    }
}

TEST_F(KelAnimalTest, WoundAndBandageReachTheBody) {
    auto animal = caged(data(100, 100, 100, 100));
    animal->SetWoundLevel(3, 1, 45.f, false);
    // The stats come back in the order SetWoundLevel takes them: level, slot, angle, bandage.
    EXPECT_EQ(animal->GetWoundStats(), (std::tuple<std::uint8_t, int, float, bool>{3, 1, 45.f, false}));
    animal->SetWoundLevel(3, 1, 45.f, true);
    EXPECT_TRUE(model->HasBandAid);

    // A model whose catalogue disables bandages never keeps a wound level.
    GameObject* managerObject = GameObject::create("GameManager");
    KelGameManager* gm = managerObject->addComponent<KelGameManager>();
    gm->animalFactory = managerObject->addComponent<KelAnimalFactory>();
    // The catalogue entry is keyed by "Dog", the model name this animal was built with.
    gm->animalFactory->Animals["Dog"].DisabledMinigames = {MinigameType::Bandage};
    EXPECT_TRUE(animal->IsMinigameForceDisabled(MinigameType::Bandage));
    EXPECT_FALSE(animal->IsMinigameForceDisabled(MinigameType::Wash));
    // The call asks for level 4, but a force-disabled Bandage turns any requested level into 0.
    animal->SetWoundLevel(4, 1, 45.f, false);
    EXPECT_EQ(animal->woundLevel, 0);
}

TEST_F(KelAnimalTest, HireHelpClosesEveryNeedAndCoversTheWound) {
    auto d = data(20, 20, 20, 20);
    auto animal = caged(d);
    animal->SetDirtLevel(3, 2);
    animal->SetWoundLevel(2, 0, 10.f, false);
    animal->DisableAllMinigames();
    for (StatType stat : {StatType::Health, StatType::Food, StatType::Hygiene, StatType::Fun})
        for (const auto& need : *d->MinigamesOf(stat)) EXPECT_FALSE(need.second);
    EXPECT_EQ(animal->GetDirtLevels(), (std::pair<std::uint8_t, std::uint8_t>{0, 0}));
    // The wound was set without a bandage, so the one on the body comes from DisableAllMinigames.
    EXPECT_TRUE(model->HasBandAid);
    EXPECT_EQ(d->WoundLevel, 0);
    // A further check must not reopen the wound, since the Bandage need is now closed.
    animal->CheckForWoundLevel();
    EXPECT_EQ(animal->woundLevel, 0);
}

// Debug mode offers every care action whatever the animal needs: finishing one
// the animal does not need must leave it unharmed.
TEST_F(KelAnimalTest, CareActionWithoutThatNeedChangesNothingHarmful) {
    auto d = data(100, 100, 100, 100);
    auto animal = caged(d);
    ASSERT_EQ(model->CurrentWoundSlot, -1);
    // The two casts add values outside the four named stats; looking them up must answer false and
    // deactivating them must do nothing.
    const StatType stats[] = {StatType::Health, StatType::Food, StatType::Hygiene, StatType::Fun,
                              static_cast<StatType>(4), static_cast<StatType>(-1)};
    for (StatType stat : stats)
        for (int m = 0; m <= static_cast<int>(MinigameType::Nutriment); ++m) {
            const auto minigame = static_cast<MinigameType>(m);
            EXPECT_FALSE(animal->IsMinigameActive(stat, minigame));
            animal->DeactivateMinigame(stat, minigame);
        }
    // An out-of-range stat must open no need either, which the loop below confirms.
    d->ActivateRandomMinigame(static_cast<StatType>(4));
    d->CheckForStatMinigameThresholdActivation(static_cast<StatType>(4));
    for (StatType stat : {StatType::Health, StatType::Food, StatType::Hygiene, StatType::Fun})
        for (const auto& need : *d->MinigamesOf(stat)) EXPECT_FALSE(need.second);
    // Bandage finished on an animal without a wound.
    const auto [level, slot, angle, bandage] = animal->GetWoundStats();
    EXPECT_EQ(level, 0);
    EXPECT_FALSE(bandage);
    // Level 0 goes back with the bandage flag true, as when the action ends. With no wound to
    // cover, the body must show no band-aid.
    animal->SetWoundLevel(level, slot, angle, true);
    // Health is already 100, so 255 more must clamp and not wrap.
    animal->IncreaseAnimalHealth(255);
    animal->RestoreWoundsAndBandages();
    EXPECT_EQ(animal->woundLevel, 0);
    EXPECT_EQ(model->CurrentWoundSlot, -1);
    EXPECT_FALSE(model->HasBandAid);
    // Repeated checks would let a need opened by mistake show up as a wound or dirt.
    for (int i = 0; i < 3; ++i) {
        animal->CheckForWoundLevel();
        animal->CheckForWashDirt();
        animal->CheckForCleanDirt();
    }
    EXPECT_EQ(animal->woundLevel, 0);
    EXPECT_EQ(animal->GetDirtLevels(), (std::pair<std::uint8_t, std::uint8_t>{0, 0}));
    EXPECT_EQ(animal->Status().Health, 100);
    EXPECT_EQ(d->WoundLevel, 0);
    EXPECT_EQ(d->WashDirtLevel(), 0);
    EXPECT_EQ(d->CleanDirtLevel(), 0);
}

TEST_F(KelAnimalTest, RescuedCopySharesDataAndBodyAndTakesACageLater) {
    auto d = data(100, 100, 100, 100, "Bella");
    KelAnimal onMap(d, model, "Dog", 2);
    EXPECT_TRUE(onMap.AnimalID.empty());
    EXPECT_FALSE(onMap.IsInNormalCage());
    // The copy gains an id but points at the same data and model, so what is changed through one
    // is seen through the other.
    KelAnimal copy("12", onMap);
    EXPECT_EQ(copy.myData, onMap.myData);
    EXPECT_EQ(copy.MyModel.get(), model);
    EXPECT_EQ(copy.TextureIndex, 2);
    copy.SetName("Luna");
    EXPECT_EQ(onMap.Name(), "Luna");

    // The capture has to exist before the call whose message it should hold.
    engine::LogCapture log;
    copy.SetCageForRescuedAnimal(nullptr);
    EXPECT_TRUE(log.contains("Cage is null", engine::LogLevel::Error));
    EXPECT_FALSE(copy.IsInNormalCage());
    // Giving the cage moves the shared body too, so the animal seen on the map now stands at the
    // cage.
    copy.SetCageForRescuedAnimal(cage);
    EXPECT_EQ(copy.CageId(), 4);
    EXPECT_EQ(body->transform().position(), (engine::Vector3{3, 0, -2}));
}

TEST_F(KelAnimalTest, PortraitIsRenderedAtTheCameraTargetSizeAndTheCameraIsPutAway) {
    GameObject::create("CameraAnchorPoint", body);
    auto* camera = GameObject::create("PortraitCamera")->addComponent<engine::Camera>();
    // Width and height differ so that swapping them would fail the test.
    camera->setTargetSize(32, 24);
    auto animal = caged(data(100, 100, 100, 100));
    animal->CreateATextureBasedOnModel(camera);
    // The assertion stops the test here, because the next lines dereference the texture.
    ASSERT_TRUE(animal->MyTexture);
    EXPECT_EQ(animal->MyTexture->width(), 32);
    EXPECT_EQ(animal->MyTexture->height(), 24);
    // The camera must end detached and inactive, so it neither follows the body nor keeps
    // rendering.
    EXPECT_EQ(camera->gameObject().parent(), nullptr);
    EXPECT_FALSE(camera->gameObject().activeSelf());
    animal->DestroyTexture();
    EXPECT_FALSE(animal->MyTexture);
}

}  // namespace
