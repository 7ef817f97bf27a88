// Every startable kind driven through the minigame interface: the object the
// controller polls, the moves it forwards, the skips it logs and the stop's
// turn of the animal, as the care rules give them per kind.
#include "game/core/MinigameKinds.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "engine/core/log.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalData.h"
#include "game/animals/KelAnimalModel.h"
#include "game/care/KelBallMinigame.h"
#include "game/care/KelBandageMinigame.h"
#include "game/care/KelCareMinigame.h"
#include "game/care/KelCleanMinigame.h"
#include "game/care/KelExamineMinigame.h"
#include "game/care/KelFoodAndMedicineMinigame.h"
#include "game/care/KelMinigameController.h"
#include "game/care/KelPetMinigame.h"
#include "game/care/KelUIBandageMinigameMenu.h"
#include "game/care/KelUIExamineMinigameMenu.h"
#include "game/care/KelUIMinigameMenu.h"
#include "game/care/KelUIStandartMinigameMenu.h"
#include "game/care/KelWalkMinigame.h"
#include "game/care/KelWashMinigame.h"
#include "game/ui/KelUIController.h"

namespace {

// The tests tell a dropped call from a handled one by looking for this text in the captured log,
// so it has to match the logged wording. If the wording drifted, the checks that expect silence
// would still pass and only those that expect the message would fail.
constexpr const char* NotImplemented = "Not implemented minigame type";

// Brings up the main scene and borrows its first animal. start() and objectOf() are the two
// per-kind tables the tests compare: one gives the way in, the other the field that should hold
// the resulting object.
class MinigameKindsTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        frames(2);
        // front() on an empty list is undefined, and a fatal failure in SetUp also keeps the test
        // body from running with a null animal.
        ASSERT_FALSE(gm().animalController->animals.empty());
        animal = gm().animalController->animals.front().get();
    }
    KelMinigameController& mc() { return *gm().minigameController; }
    KelUIMinigameMenu& hub() { return *gm().uiController->minigameMenu; }

    // Starts the kind the way its screen does.
    void start(MinigameType type) {
        KelUIMinigameMenu& s = hub();
        // Clean, Wash and Ball also name a tool by its id. There is no default branch, so a
        // compiler that warns about unhandled enum values points here when a kind is added.
        switch (type) {
            case MinigameType::Examine: mc().StartExamineMinigame(s.ExamineMinigameMenu, animal); break;
            case MinigameType::Medicine: mc().StartMedicineMinigame(s.MedicineMinigameMenu, animal, false); break;
            case MinigameType::Bandage: mc().StartBandageMinigame(s.BandageMinigameMenu, animal); break;
            case MinigameType::Food: mc().StartFoodMinigame(s.FoodMinigameMenu, animal, false); break;
            case MinigameType::Water: mc().StartWaterMinigame(s.WaterMinigameMenu, animal, false); break;
            case MinigameType::Snack: mc().StartSnackMinigame(s.SnackMinigameMenu, animal, false); break;
            case MinigameType::Clean: mc().StartCleanMinigame(s.CleanMinigameMenu, animal, "BroomBasic"); break;
            case MinigameType::Wash: mc().StartWashMinigame(s.WashMinigameMenu, animal, "HoseBasic"); break;
            case MinigameType::Walk: mc().StartWalkMinigame(s.WalkMinigameMenu, animal); break;
            case MinigameType::Pet: mc().StartPetMinigame(s.PetMinigameMenu, animal); break;
            case MinigameType::Ball: mc().StartBallMinigame(s.BallMinigameMenu, animal, "BallBasic"); break;
            case MinigameType::Nutriment: mc().StartNutrimentMinigame(s.NutrimentMinigameMenu, animal, false); break;
            case MinigameType::BandageStageTwo:
            // FAIL() returns from start() only, and it compiles here because start() returns void.
            // The calling test carries on and has to notice by itself that nothing runs.
            case MinigameType::Null: FAIL() << "no start of its own"; break;
        }
    }
    // The kind's own object field, as the care rules name it.
    KelCareMinigame* objectOf(MinigameType type) {
        // The five feeding and medicine kinds share one object field, so a matching pointer cannot
        // tell Food from Water. The test therefore compares RunningMinigame() with the kind as
        // well.
        switch (type) {
            case MinigameType::Examine: return mc().examineMinigame.get();
            case MinigameType::Bandage: return mc().bandageMinigame.get();
            case MinigameType::Clean: return mc().cleanMinigame.get();
            case MinigameType::Wash: return mc().washMinigame.get();
            case MinigameType::Walk: return mc().walkMinigame.get();
            case MinigameType::Pet: return mc().petMinigame.get();
            case MinigameType::Ball: return mc().ballMinigame.get();
            case MinigameType::Medicine:
            case MinigameType::Food:
            case MinigameType::Water:
            case MinigameType::Snack:
            case MinigameType::Nutriment: return mc().foodStatAndMedicineMinigames.get();
            case MinigameType::BandageStageTwo:
            case MinigameType::Null: break;
        }
        // Reached for the kinds that start() refuses and for values outside the enum.
        return nullptr;
    }

    // Borrowed from the animal controller's list, so it is valid only while that animal stays in
    // the list.
    KelAnimal* animal = nullptr;
};

// The expected behaviour of one kind. For example Nutriment holds false, true, true: its move is
// logged and dropped, its skip is logged too, and its stop leaves the animal turned as it was.
struct KindCase {
    MinigameType type;
    bool takesTouchMoves;  // else a move is logged and dropped
    bool skipIsLogged;
    bool keepsRotation;    // else the stop turns the animal to (0, 0, 0)
};

// The care rules per kind (the controller's poll, move, skip and stop).
const KindCase Kinds[] = {
    {MinigameType::Examine, true, false, true},    {MinigameType::Medicine, false, false, true},
    {MinigameType::Bandage, true, false, true},    {MinigameType::Food, false, false, false},
    {MinigameType::Water, false, false, false},    {MinigameType::Snack, false, false, false},
    {MinigameType::Clean, true, false, false},     {MinigameType::Wash, true, false, false},
    {MinigameType::Walk, false, false, false},     {MinigameType::Pet, true, false, false},
    {MinigameType::Ball, true, false, false},      {MinigameType::Nutriment, false, true, true},
};

// All twelve kinds run one after another in the same scene on the same animal. Each round has to
// end with the stop, so that the next start finds no minigame running.
TEST_F(MinigameKindsTest, EachKindRunsItsOwnObjectThroughTheInterfaceAndTheStopTurnsTheAnimalByItsRule) {
    for (const KindCase& c : Kinds) {
        // Adds the kind's name to every failure in this round, as the checks below do not print it
        // themselves.
        SCOPED_TRACE(MinigameTypeName(c.type));
        start(c.type);
        ASSERT_EQ(mc().RunningMinigame(), c.type);
        KelCareMinigame* object = mc().RunningMinigameObject();
        // The object is dereferenced below, so a null has to end the test here.
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object, objectOf(c.type));
        EXPECT_FALSE(object->CanFinish());
        EXPECT_GT(object->ProgressGoal(), 0.f);
        frames(3);

        {
            // Each step captures the log in a block of its own, so a message from the move is not
            // counted for the skip or the stop.
            engine::LogCapture log;
            mc().MoveMinigameObject({0, 0, 0}, {0, 0, 0}, {10, 10});
            EXPECT_EQ(log.contains(NotImplemented), !c.takesTouchMoves);
        }
        {
            engine::LogCapture log;
            mc().SkipMinigame();
            EXPECT_EQ(log.contains(NotImplemented), c.skipIsLogged);
        }

        KelAnimalModel* model = animal->MyModel.get();
        ASSERT_NE(model, nullptr);
        // A quarter turn about y is far from both allowed mistakes: its dot product with the
        // identity is cos 45°, about 0.707, so a kept rotation and a reset one cannot pass for
        // each other.
        const engine::Quaternion turned = engine::Quaternion::fromEuler({0, 90, 0});
        model->transform().setRotation(turned);
        {
            engine::LogCapture log;
            mc().StopCurrentMinigame();
            EXPECT_FALSE(log.contains(NotImplemented));
        }
        const engine::Quaternion target = c.keepsRotation ? turned : engine::Quaternion::identity;
        // The dot product of two unit quaternions is the cosine of half the angle between them.
        // Above 0.9999 leaves about 1.6 degrees for rounding.
        EXPECT_GT(engine::Quaternion::dot(model->transform().rotation(), target), 0.9999f);
        EXPECT_EQ(mc().RunningMinigameObject(), nullptr);
        frames(2);
    }
}

// Walks through both stages with 60 points each. The check right after NextStage shows that the
// points of the first stage do not count as the goal of the second.
TEST_F(MinigameKindsTest, TheBandageCanFinishOnlyAtTheGoalOfItsSecondStage) {
    start(MinigameType::Bandage);
    // Taken after the start, which provides the object, and last used before the stop.
    KelBandageMinigame& bandage = *mc().bandageMinigame;
    bandage.IncreaseProgress(60);
    EXPECT_FALSE(bandage.CanFinish());  // the rinse is done: Next, not Finish
    bandage.NextStage();
    EXPECT_FALSE(bandage.CanFinish());
    bandage.IncreaseProgress(60);
    EXPECT_TRUE(bandage.CanFinish());
    mc().StopCurrentMinigame();
}

TEST_F(MinigameKindsTest, AValueOutsideTheKindsIsNamedUnknownAndItsStopIsLoggedButStillTold) {
    EXPECT_STREQ(MinigameTypeName(static_cast<MinigameType>(14)), "Unknown");
    EXPECT_STREQ(MinigameTypeName(static_cast<MinigameType>(-1)), "Unknown");
    std::vector<MinigameType> finished;
    // The callback collects every finished kind in order, so the comparison below also catches an
    // event that is sent twice.
    mc().RegisterMinigameFinishedEvent([&](MinigameType t) { finished.push_back(t); });
    const auto outside = static_cast<MinigameType>(20);
    // The general start takes the value as it is, without a screen, which is how a kind that
    // start() cannot name gets to run.
    ASSERT_TRUE(mc().StartMinigame(animal, outside));
    engine::LogCapture log;
    mc().MoveMinigameObject({0, 0, 0}, {0, 0, 0}, {0, 0});
    mc().StopCurrentMinigame();
    EXPECT_TRUE(log.contains(NotImplemented));
    // Exactly one entry is expected, holding the same value 20 that was started.
    EXPECT_EQ(finished, std::vector<MinigameType>{outside});
    EXPECT_EQ(mc().RunningMinigame(), MinigameType::Null);
}

// Prepare alone is not enough here: the map is read only after ShowPrepared has enabled the hub.
TEST_F(MinigameKindsTest, TheScreenHubHasTwelveScreensAndNoneForTheSecondBandageStageOrNull) {
    hub().Prepare(nullptr, 0, StatType::Health);
    hub().ShowPrepared();  // the hub builds its map when it is enabled
    const auto& menus = hub().MinigameMenu;
    EXPECT_EQ(menus.size(), 12u);
    EXPECT_FALSE(menus.count(MinigameType::BandageStageTwo));
    EXPECT_FALSE(menus.count(MinigameType::Null));
    // A set drops repeated pointers, so twelve entries left in it mean that no two kinds share a
    // screen. The size of the map alone would not show that.
    std::set<KelUIStandartMinigameMenu*> distinct;
    for (const auto& [type, screen] : menus) {
        EXPECT_NE(screen, nullptr) << MinigameTypeName(type);
        distinct.insert(screen);
    }
    EXPECT_EQ(distinct.size(), 12u);
    EXPECT_EQ(menus.at(MinigameType::Examine), hub().ExamineMinigameMenu);
    EXPECT_EQ(menus.at(MinigameType::Bandage), hub().BandageMinigameMenu);
}

// Needs no scene, as the record is built directly. The eleven are 3 + 3 + 2 + 3 over the four
// stats; Nutriment belongs to none of these lists.
TEST(MinigameKinds, TheAnimalRecordHoldsTheElevenCareNeedsUnderTheirStatsInOrder) {
    const KelAnimalData data(Species::Dog, "Rex", 100, 100, 100, 100, 3, 3, 3, 3);
    // Gives an empty list when the record has no needs for the stat, so a missing stat fails as a
    // plain mismatch. The vectors are compared element by element, which makes the order part of
    // the check.
    const auto typesOf = [&](StatType stat) {
        std::vector<MinigameType> types;
        if (const auto* needs = data.MinigamesOf(stat))
            for (const auto& [type, open] : *needs) types.push_back(type);
        return types;
    };
    using T = MinigameType;
    EXPECT_EQ(typesOf(StatType::Health), (std::vector<T>{T::Examine, T::Medicine, T::Bandage}));
    EXPECT_EQ(typesOf(StatType::Food), (std::vector<T>{T::Food, T::Water, T::Snack}));
    EXPECT_EQ(typesOf(StatType::Hygiene), (std::vector<T>{T::Clean, T::Wash}));
    EXPECT_EQ(typesOf(StatType::Fun), (std::vector<T>{T::Walk, T::Pet, T::Ball}));
}

}  // namespace
