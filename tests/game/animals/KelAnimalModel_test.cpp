// Animal bodies: material slots, layer, coat dirt, wounds, walking and the
// moves to the shelter's activity points.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AnimalFixture.h"
#include "engine/core/log.h"
#include "engine/core/messenger.h"
#include "engine/physics/locomotion.h"
#include "engine/physics/physics.h"
#include "engine/render/paint.h"
#include "game/animals/AnimalAnimationHelper.h"
#include "game/animals/AnimalOutOfBoundsDetector.h"
#include "game/animals/AnimalOutOfBoundsDetectorController.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelAnimalModel.h"
#include "game/animals/KelAnimalPositionController.h"
#include "game/core/BallMinigameEvent.h"
#include "game/core/KelWalkMinigameEvent.h"
#include "game/core/KelGameManager.h"
#include "game/core/MoveAnimalEvent.h"
#include "game/shelter/KelCage.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Sets up just enough of a game for animal bodies: a manager, a factory and a position controller
// with three points. Tests get an animal from Animal, act on its model or through positions, and
// compare the entries its locomotion logged. published counts the move events sent since SetUp
// subscribed.
class BodyTest : public animaltest::AnimalTest {
protected:
    void SetUp() override {
        AnimalTest::SetUp();
        engine::Physics::clear();
        gm = GameObject::create("GameManager")->addComponent<KelGameManager>();
        KelGameManager::instance = gm;
        factory = gm->animalFactory = GameObject::create("AnimalFactory")->addComponent<KelAnimalFactory>();
        positions = gm->animalPositionController =
            GameObject::create("Positions")->addComponent<KelAnimalPositionController>();
        const auto point = [](const char* name, Vector3 p) {
            GameObject* o = GameObject::create(name);
            o->transform().setPosition(p);
            return o;
        };
        positions->FunSpawnPoint = point("Fun", {-2, 0, -12});
        positions->HealthSpawnPoint = point("Health", {20, 0, 10});
        positions->WashSpawnPoint = point("Wash", {20, 0, 0});
        moves = engine::Messenger::global().subscribe<MoveAnimalEvent>([this](const MoveAnimalEvent&) { ++published; });
    }
    void TearDown() override {
        // The animals go first, while the scene and the physics their bodies stand in are still
        // there; the base class is torn down last, the reverse of SetUp.
        animals.clear();
        engine::Physics::clear();
        AnimalTest::TearDown();
    }

    // The fixture owns the animal, and the plain pointer returned stays good until TearDown.
    // Growing the vector moves the owners, not the animals, so a test may hold several.
    KelAnimal* Animal(const std::string& model, int texture = 0) {
        animals.emplace_back(factory->CreateAnimalWithSpecificModelAndTexture(AnimalStartingCondition::Green, model,
                                                                               texture));
        return animals.back().get();
    }
    KelCage* Cage(float yaw, Vector3 spawn = {5, 0, 5}) {
        GameObject* o = GameObject::create("Cage");
        o->transform().setEulerAngles({0, yaw, 0});
        auto* cage = o->addComponent<KelCage>();
        cage->SpawnPosition = spawn;
        return cage;
    }
    static std::vector<std::string> Log(KelAnimal* a) { return a->MyModel->MyAnimalController()->log(); }
    static bool Logged(KelAnimal* a, const std::string& entry) {
        const auto log = Log(a);
        return std::find(log.begin(), log.end(), entry) != log.end();
    }

    KelGameManager* gm = nullptr;
    KelAnimalFactory* factory = nullptr;
    KelAnimalPositionController* positions = nullptr;
    std::vector<std::unique_ptr<KelAnimal>> animals;
    engine::Subscription moves;
    int published = 0;
};

}  // namespace

TEST_F(BodyTest, NewBodyHasItsSlotsLayerControllersAndCameraAnchor) {
    KelAnimal* a = Animal("DogBeagle", 1);
    ASSERT_NE(a, nullptr);
    KelAnimalModel* model = a->MyModel.get();
    engine::Renderer* renderer = model->MeshRenderer();
    ASSERT_NE(renderer, nullptr);
    // The slots have fixed roles: 0 is the coat, 1 the coat dirt, 2 the wounds. The two paintable
    // textures checked further down must point at slots 1 and 2, or washing and bandaging would
    // paint on the wrong layer.
    ASSERT_EQ(renderer->materialCount(), 3);
    EXPECT_EQ(renderer->sharedMaterial(0), factory->AnimalMaterials["DogBeagle"][1]);
    EXPECT_EQ(renderer->sharedMaterial(1), renderer->sharedMaterial(0)) << "a clean coat shows the coat in slot 1";
    ASSERT_NE(renderer->sharedMaterial(2), nullptr);
    EXPECT_EQ(renderer->sharedMaterial(2)->name(), "WoundOverlay");

    GameObject& body = model->gameObject();
    EXPECT_EQ(body.layer(), 13);
    for (auto* collider : body.getComponentsInChildren<engine::Collider>(true))
        EXPECT_EQ(collider->gameObject().layer(), 13);
    // The loop above passes on an empty list, so this makes sure there were colliders to check.
    EXPECT_FALSE(body.getComponentsInChildren<engine::Collider>(true).empty());
    EXPECT_NE(body.find("CameraAnchorPoint"), nullptr);
    EXPECT_NE(model->MyAnimalController(), nullptr);
    EXPECT_NE(model->MyAIController(), nullptr);
    EXPECT_NE(body.getComponentInChildren<engine::NavMeshAgent>(true), nullptr);
    ASSERT_NE(model->WashPaintableTexture(), nullptr);
    EXPECT_EQ(model->WashPaintableTexture()->slot(), 1);
    ASSERT_NE(model->BandagePaintableTexture(), nullptr);
    EXPECT_EQ(model->BandagePaintableTexture()->slot(), 2);
    EXPECT_FALSE(model->WoundLocations.empty());

    // First frame: resting states and painting off.
    seconds(0.05);
    EXPECT_TRUE(model->MyAnimalController()->isStateOn(AnimalAnimationHelper::Idle));
    EXPECT_FALSE(model->MyAnimalController()->isStateOn(AnimalAnimationHelper::Locomotion));
    EXPECT_FALSE(model->BandagePaintableTexture()->enabled());
}

TEST_F(BodyTest, CoatDirtUsesACopyOfTheLevelsMaterial) {
    KelAnimal* a = Animal("CatTabby");
    KelAnimalModel* model = a->MyModel.get();
    engine::Renderer* renderer = model->MeshRenderer();
    // Levels count from 1 and the list from 0, so level 3 shows entry 2, while level 0 gives slot
    // 1 the coat again.
    const engine::MaterialPtr asset = factory->Animals.at("CatTabby").WashDirtMaterials[2];

    // While the flag is set SetDirtLevel leaves slot 1 as it is, so a level that changes in the
    // middle of a wash can't replace what is being painted.
    model->washingInProgress = true;
    model->SetDirtLevel("CatTabby", 3);
    EXPECT_EQ(renderer->sharedMaterial(1), renderer->sharedMaterial(0)) << "ignored while washing";
    model->washingInProgress = false;

    model->SetDirtLevel("CatTabby", 3);
    const engine::MaterialPtr shown = renderer->sharedMaterial(1);
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, asset);
    EXPECT_EQ(shown->name(), asset->name());
    // Red 1 is the marker that must not turn up in the asset, so the check needs an asset whose
    // own red isn't 1 already.
    shown->setColor({1, 0, 0, 1});
    EXPECT_NE(asset->color().r, 1.f) << "painting the copy leaves the asset alone";

    model->SetDirtLevel("CatTabby", 0);
    EXPECT_EQ(renderer->sharedMaterial(1), renderer->sharedMaterial(0));
}

TEST_F(BodyTest, WoundKeepsItsSlotAndAngleWhileItGrows) {
    KelAnimal* a = Animal("DogBeagle");
    KelAnimalModel* model = a->MyModel.get();
    model->SetWoundLevel(1, "DogBeagle");
    ASSERT_GE(model->CurrentWoundSlot, 0);
    // The first wound picks a slot and an angle, and growth must keep both, or the wound would
    // jump to another place on the body. Level 0 resets the slot to -1, which stands for no wound.
    const int slot = model->CurrentWoundSlot;
    const float angle = model->CurrentWoundAngle;
    EXPECT_GE(angle, 0.f);
    EXPECT_LE(angle, 180.f);
    EXPECT_EQ(model->decalsDrawn(), 1);
    EXPECT_GT(model->BandagePaintableTexture()->paintedRatio(), 0.f);

    model->SetWoundLevel(2, "DogBeagle");
    EXPECT_EQ(model->CurrentWoundSlot, slot);
    EXPECT_EQ(model->CurrentWoundAngle, angle);
    auto* decal = model->WoundLocations[static_cast<std::size_t>(slot)]->getComponent<engine::PaintDecal>();
    const float height = model->MyAnimalController()->height();
    // The decal grows with the level and the body's size on top of a base of 0.5. For a height of
    // 0.5 and a scale of 1, level 2 gives 0.2 * 2 * 0.5 * 1 + 0.5 = 0.7, where level 1 would give
    // 0.6 by the same sum.
    EXPECT_FLOAT_EQ(decal->scale, 0.2f * 2 * height * model->transform().localScale().x + 0.5f);
    EXPECT_EQ(model->decalsDrawn(), 2);
    // Even the deepest wound is a patch on a flank, not the whole trunk painted over.
    model->SetWoundLevel(KelAnimal::MaxWoundLevel, "DogBeagle");
    EXPECT_GT(model->BandagePaintableTexture()->paintedRatio(), 0.f);
    EXPECT_LT(model->BandagePaintableTexture()->paintedRatio(), 0.5f);

    model->SetWoundLevel(0, "DogBeagle");
    EXPECT_EQ(model->CurrentWoundSlot, -1);
    EXPECT_EQ(model->BandagePaintableTexture()->paintedRatio(), 0.f);

    // A model whose catalogue disables bandages never shows a wound.
    KelAnimal* croc = Animal("Crocodile");
    // Several levels are tried, and the count of decals must stay 0 as well, so a wound drawn
    // without taking a slot is caught too.
    for (int level : {1, 3, 6}) croc->MyModel->SetWoundLevel(level, "Crocodile");
    EXPECT_EQ(croc->MyModel->CurrentWoundSlot, -1);
    EXPECT_EQ(croc->MyModel->decalsDrawn(), 0);
}

TEST_F(BodyTest, WalkingGoesThroughTheLocomotionLog) {
    KelAnimal* a = Animal("DogBeagle");
    // Emptied first, so the comparison holds just what these calls write: the state goes on before
    // the goal is set, and the sprint follows.
    a->MyModel->MyAnimalController()->clearLog();
    a->MyModel->MoveAnimalToTarget(Vector3{3, 0, 0});
    a->MyModel->AllowRunning(true);
    EXPECT_EQ(Log(a), (std::vector<std::string>{"state 1 on", "goTo (3,0,0)", "sprint on"}));
    seconds(2);
    EXPECT_NEAR(a->MyModel->transform().position().x, 3.f, 0.05f);
    a->MyModel->StopAnimalMovement();
    EXPECT_TRUE(Logged(a, "stopAI"));
    EXPECT_TRUE(Logged(a, "sprint off"));
}

TEST_F(BodyTest, MovesToActivityPointsPublishAndSetStates) {
    KelAnimal* a = Animal("DogBeagle");
    KelCage* cage = Cage(0, {5, 0, 5});
    a->MyCage = cage;
    const int before = published;

    a->MyModel->MyAnimalController()->clearLog();
    positions->MoveAnimalToFunPoint(a);
    EXPECT_EQ(a->MyModel->transform().position(), (Vector3{-2, 0, -12}));
    EXPECT_NEAR(a->MyModel->transform().eulerAngles().y, 90.f, 1e-3f);
    // The states of the activity go on before state 0 goes off, here and at the health point, so
    // there is no moment in between with none of them on.
    EXPECT_EQ(Log(a), (std::vector<std::string>{"state 11 on", "state 3 on", "state 0 off"}));

    a->MyModel->MyAnimalController()->clearLog();
    positions->MoveAnimalToHealthPoint(a);
    EXPECT_EQ(a->MyModel->transform().position(), (Vector3{20, 0, 10}));
    EXPECT_EQ(Log(a), (std::vector<std::string>{"state 12 on", "state 0 off"}));

    a->MyModel->MyAnimalController()->clearLog();
    positions->MoveAnimalToCage(a);
    EXPECT_EQ(a->MyModel->transform().position(), (Vector3{5, 0, 5}));
    // The way back to the cage clears states 11, 12 and 13 without regard to which was on: 13 was
    // not logged as switched on by the moves above and is cleared all the same. State 0 ends up on
    // and active again.
    EXPECT_EQ(Log(a), (std::vector<std::string>{"state 11 off", "state 12 off", "state 13 off", "state 0 on",
                                                "state 1 off", "state 3 off", "state 0 active"}));
    EXPECT_EQ(published - before, 3);

    // The wash yaw follows the cage's yaw.
    struct Case {
        float cageYaw;
        bool inCage;
        float expected;
    };
    // A single offset doesn't fit these rows: 88 becomes 358, which is 88 - 90 + 360, but 180
    // becomes 270, which is 180 + 90. An animal without a cage gets yaw 0.
    for (const Case& c : {Case{88, true, 358}, Case{180, true, 270}, Case{0, false, 0}}) {
        a->MyCage = c.inCage ? Cage(c.cageYaw) : nullptr;
        positions->MoveAnimalToWashPoint(a, false);
        EXPECT_NEAR(a->MyModel->transform().eulerAngles().y, c.expected, 1e-2f) << c.cageYaw;
        EXPECT_EQ(a->MyModel->transform().position(), (Vector3{20, 0, 0}));
    }
}

TEST_F(BodyTest, ForcedRotationLeavesControllersAloneWhenAlreadyThere) {
    KelAnimal* a = Animal("DogBeagle");
    a->MyModel->transform().setEulerAngles({0, 45, 0});
    a->MyModel->MyAnimalController()->clearLog();
    const int before = published;
    positions->ForceAnimalRotation(a, {0, 45, 0});
    // The event goes out even when the body already has the yaw, so a listener can't take it as
    // proof of a turn.
    EXPECT_EQ(published, before + 1);
    EXPECT_TRUE(Log(a).empty());

    positions->ForceAnimalRotation(a, {0, 120, 0});
    // The target is dropped and the AI switched off before the stop, so it can't send the body off
    // again meanwhile. The AI has to come back on last, or the animal would stay without it after
    // the turn.
    EXPECT_EQ(Log(a), (std::vector<std::string>{"clearTarget", "dropTarget", "ai off", "stop", "state 1 off", "ai on"}));
    EXPECT_NEAR(a->MyModel->transform().eulerAngles().y, 120.f, 1e-3f);
}

TEST_F(BodyTest, FallenBodyIsLiftedOnlyDuringBallOrWalkMinigames) {
    struct Case {
        float y;
        float expected;
    };
    GameObject* probe = GameObject::create("Probe");
    // The limit for lifting lies between -0.2, which is still lifted, and -0.15, which is not. A
    // lifted body lands at 0.1, not at 0, and keeps its x.
    for (const Case& c : {Case{-0.25f, 0.1f}, Case{-0.2f, 0.1f}, Case{-0.15f, -0.15f}}) {
        probe->transform().setPosition({1, c.y, 2});
        positions->FixAnimalVerticalPosition(probe);
        EXPECT_FLOAT_EQ(probe->transform().position().y, c.expected) << c.y;
        EXPECT_FLOAT_EQ(probe->transform().position().x, 1.f);
    }

    GameObject* detector = GameObject::create("Detector");
    // The trigger is 1 high and centred at y -3, so it spans -3.5 to -2.5, and the animal put at
    // -3 below stands inside it.
    detector->transform().setPosition({0, -3, 0});
    auto* box = detector->addComponent<engine::BoxCollider>();
    box->setSize({100, 1, 100});
    box->setIsTrigger(true);
    detector->addComponent<AnimalOutOfBoundsDetector>();
    // The controller sits on an object of its own, as the detector object gets switched off and
    // the controller must still react to events while that one is inactive.
    GameObject::create("Guard")->addComponent<AnimalOutOfBoundsDetectorController>()->animalOutOfBoundsDetector =
        detector;

    KelAnimal* a = Animal("DogBeagle");
    a->MyModel->transform().setPosition({0, -3, 0});
    seconds(0.1);
    EXPECT_FALSE(detector->activeSelf());
    EXPECT_FLOAT_EQ(a->MyModel->transform().position().y, -3.f) << "no minigame runs";

    engine::LogCapture log;
    // The animal was inside the box before the detector came on and hasn't moved since, so a body
    // already in the trigger has to be reported too.
    engine::Messenger::global().publish(BallMinigameEvent{nullptr, true});
    seconds(0.1);
    EXPECT_FLOAT_EQ(a->MyModel->transform().position().y, 0.1f);
    EXPECT_TRUE(log.contains("Collision with "));
    // The end of a walk switches the detector off even though a ball event switched it on, and at
    // once: no time passes before the check.
    engine::Messenger::global().publish(KelWalkMinigameEvent{false});
    EXPECT_FALSE(detector->activeSelf());
}

TEST(AnimalAnimationHelper, EatingRunsModeFourAbility4002) {
    GameObject* o = GameObject::create("Body");
    auto* locomotion = o->addComponent<engine::AnimalLocomotion>();
    AnimalAnimationHelper::StartEatAnimation(locomotion);
    EXPECT_EQ(locomotion->statesOn(), (std::vector<int>{0}));
    EXPECT_EQ(locomotion->activeState(), 0);
    EXPECT_EQ(locomotion->activeMode(), 4);
    EXPECT_EQ(locomotion->activeAbility(), 4002);
    AnimalAnimationHelper::StopEatAnimation(locomotion);
    // -1 stands for no running mode. Petting is started from there, so its ability 4003 is not a
    // remnant of eating.
    EXPECT_EQ(locomotion->activeMode(), -1);
    AnimalAnimationHelper::StartPetAnimation(locomotion);
    EXPECT_EQ(locomotion->activeAbility(), 4003);
    GameObject::destroyImmediate(o);
}
