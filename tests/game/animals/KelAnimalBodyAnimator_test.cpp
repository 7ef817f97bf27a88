// A generated body moves as its locomotion's states say and keeps its pieces in
// the trunk's coat and dirt.
#include <gtest/gtest.h>

#include <algorithm>

#include "AnimalFixture.h"
#include "engine/physics/locomotion.h"
#include "engine/render/renderer.h"
#include "game/animals/AnimalAnimationHelper.h"
#include "game/animals/KelAnimalBodyAnimator.h"
#include "game/animals/KelAnimalBodyTemplate.h"
#include "game/animals/KelAnimalModel.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Builds one beagle body from the catalogue for each test. The tests change the state of its
// locomotion or move its root, let frames run and read the joints.
class BodyAnimatorTest : public animaltest::AnimalTest {
protected:
    void SetUp() override {
        AnimalTest::SetUp();
        // Kept as a copy so the tests can state their limits in leg lengths instead of fixed
        // heights.
        plan = KelAnimalBodyPlan::Catalogue().at("DogBeagle");
        body.Plan = std::make_shared<const KelAnimalBodyPlan>(plan);
        root = body.Create(nullptr, "DogBeagle");
        // The shape holds each joint's rest rotation, the zero from which turned() measures.
        shape = body.BodyShape("DogBeagle");
        locomotion = root->getComponent<engine::AnimalLocomotion>();
        // A tenth of a second runs first, so that each test takes its starting values from a body
        // already in motion.
        seconds(0.1);
    }
    void TearDown() override {
        GameObject::destroyImmediate(root);
        AnimalTest::TearDown();
    }
    engine::Transform& joint(const std::string& path) { return root->find(path)->transform(); }
    // How far a joint is turned from its rest, in degrees.
    float turned(const std::string& path, const std::string& name) {
        for (const auto& j : shape->Joints)
            if (j.Name == name) return Quaternion::angle(j.Rotation, joint(path).localRotation());
        return -1.f;
    }
    // The largest turn of a joint over `time` seconds.
    float widest(const std::string& path, const std::string& name, double time) {
        float most = 0.f;
        // Counts 60 frames to the second, so 2.0 seconds are 120 readings.
        for (int i = 0; i < static_cast<int>(time * 60); ++i) {
            driver.runFrames(1);
            most = std::max(most, turned(path, name));
        }
        return most;
    }

    KelAnimalBodyPlan plan;
    KelAnimalBodyTemplate body;
    std::shared_ptr<const KelAnimalBodyShape> shape;
    GameObject* root = nullptr;
    engine::AnimalLocomotion* locomotion = nullptr;
};

TEST_F(BodyAnimatorTest, SittingAndLyingDownLowerTheTrunkAndStandingRaisesItAgain) {
    const float standing = joint("Mesh").localPosition().y;
    locomotion->setState(AnimalAnimationHelper::Sit, true);
    seconds(1.5);
    const float sitting = joint("Mesh").localPosition().y;
    // The trunk must sink by more than 0.3 leg lengths for sitting and by a further 0.2 for lying
    // down, which makes more than half a leg length in all.
    EXPECT_LT(sitting, standing - plan.LegLength * 0.3f);
    EXPECT_GT(turned("Mesh", "Mesh"), 15.f) << "the chest does not rise";
    // Sitting and lying down are separate states, so the first is switched off before the second
    // goes on.
    locomotion->setState(AnimalAnimationHelper::Sit, false);
    locomotion->setState(AnimalAnimationHelper::LieDown, true);
    seconds(1.5);
    EXPECT_LT(joint("Mesh").localPosition().y, sitting - plan.LegLength * 0.2f);
    locomotion->setState(AnimalAnimationHelper::LieDown, false);
    seconds(1.5);
    EXPECT_NEAR(joint("Mesh").localPosition().y, standing, plan.LegLength * 0.05f);
}

TEST_F(BodyAnimatorTest, WalkingSwingsTheLegsInDiagonalPairsAndTrottingWider) {
    // Moves the root by hand, speed / 60 per frame, so that 2 seconds at speed 1 cover 2 units. No
    // speed is passed to the locomotion: the legs have to follow from the movement itself.
    const auto walk = [this](float speed, double time) {
        float most = 0.f;
        for (int i = 0; i < static_cast<int>(time * 60); ++i) {
            root->transform().setPosition(root->transform().position() + Vector3{0, 0, speed / 60.f});
            driver.runFrames(1);
            most = std::max(most, turned("Mesh/LegFrontLeft", "LegFrontLeft"));
            // The left front leg and the right hind leg step together, the other pair the other way.
            EXPECT_NEAR(joint("Mesh/LegFrontLeft").localRotation().x, joint("Mesh/LegHindRight").localRotation().x, 1e-4f);
        }
        return most;
    };
    // Measured before the first step, while the body has not moved at all.
    EXPECT_LT(widest("Mesh/LegFrontLeft", "LegFrontLeft", 1.0), 1.f) << "the legs move while it stands";
    const float walking = walk(1.f, 2.0);
    EXPECT_GT(walking, 15.f);
    // Reads only the pose of the last frame, wherever in the stride that falls, so it asks for no
    // more than a small difference between the pairs.
    EXPECT_GT(std::abs(joint("Mesh/LegFrontLeft").localRotation().x - joint("Mesh/LegFrontRight").localRotation().x), 1e-3f);
    // The run combines the sprint flag with three times the speed, and its swing must be over 5
    // degrees wider than the walk's.
    locomotion->setSprint(true);
    EXPECT_GT(walk(3.f, 2.0), walking + 5.f);
}

TEST_F(BodyAnimatorTest, AHappyAnimalWagsItsTailHarderAndAnEatingOneLowersItsHead) {
    const float calm = widest("Mesh/Tail", "Tail", 2.0);
    locomotion->setState(AnimalAnimationHelper::Fun, true);
    // Half a second passes before measuring, so the window covers the happy wag and not the change
    // to it.
    seconds(0.5);
    EXPECT_GT(widest("Mesh/Tail", "Tail", 2.0), calm + 15.f);
    locomotion->setState(AnimalAnimationHelper::Fun, false);

    const float head = joint("Mesh/Head").localRotation().x;
    AnimalAnimationHelper::StartEatAnimation(locomotion);
    seconds(1.0);
    EXPECT_GT(turned("Mesh/Head", "Head"), 25.f);
    EXPECT_NE(joint("Mesh/Head").localRotation().x, head);
}

TEST_F(BodyAnimatorTest, ThePiecesWearTheTrunksCoatItsAccentAndItsDirt) {
    auto* trunk = root->find("Mesh")->getComponent<engine::Renderer>();
    auto coat = std::make_shared<engine::Material>("Coat", engine::Color{0.7f, 0.45f, 0.2f, 1.f});
    // The accent is a colour property of the coat material, not a material of its own.
    coat->setColor(KelAnimalBodyAnimator::AccentColorProperty, engine::Color{0.1f, 0.1f, 0.1f, 1.f});
    trunk->setSharedMaterial(KelAnimalModel::CoatSlot, coat);
    // The same material in both slots means a clean coat.
    trunk->setSharedMaterial(KelAnimalModel::DirtSlot, coat);
    // The pieces take over the trunk's materials when a frame runs, so each change to the trunk
    // needs one before it can be checked.
    driver.runFrames(1);
    auto* tail = root->find("Mesh/Tail/Coat")->getComponent<engine::Renderer>();  // coat
    auto* saddle = root->find("Mesh/Accent")->getComponent<engine::Renderer>(); // the black saddle
    auto* eyes = root->find("Mesh/Head/Eyes")->getComponent<engine::Renderer>();
    ASSERT_TRUE(tail && saddle && eyes);
    // The tail shares the trunk's coat object itself, while the saddle has to show the accent
    // colour instead.
    EXPECT_EQ(tail->sharedMaterial(KelAnimalModel::CoatSlot), coat);
    EXPECT_EQ(saddle->color(), (engine::Color{0.1f, 0.1f, 0.1f, 1.f}));
    EXPECT_EQ(tail->sharedMaterial(KelAnimalModel::DirtSlot), coat) << "a clean coat shows no dirt";

    auto dirt = std::make_shared<engine::Material>("Dirt", engine::Color{0.45f, 0.35f, 0.25f, 0.6f});
    trunk->setSharedMaterial(KelAnimalModel::DirtSlot, dirt);
    driver.runFrames(1);
    EXPECT_EQ(tail->sharedMaterial(KelAnimalModel::DirtSlot), dirt);
    EXPECT_EQ(saddle->sharedMaterial(KelAnimalModel::DirtSlot), dirt);
    // With a single material, the eyes have no second slot in which dirt could appear.
    EXPECT_EQ(eyes->materialCount(), 1) << "the eyes get dirty";

    trunk->setSharedMaterial(KelAnimalModel::DirtSlot, coat);  // washed
    driver.runFrames(1);
    // The saddle's dirt slot must return to the saddle's own coat. The trunk's coat there would
    // lay the main colour over the accent.
    EXPECT_EQ(saddle->sharedMaterial(KelAnimalModel::DirtSlot), saddle->sharedMaterial(KelAnimalModel::CoatSlot));
}

}  // namespace
