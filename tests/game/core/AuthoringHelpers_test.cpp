/*
 * Checks two helper components that rewrite other objects' settings in place: one scales capsule
 * colliders, the other copies one material's look onto another. Each test sets known values, calls
 * the helper once it is set up and reads the results straight away, without running frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../GameFixture.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "game/core/KelTestMaterialChange.h"
#include "game/core/MultiplyColliders.h"

namespace {

class AuthoringHelpersTest : public gametest::GameTest {};

TEST_F(AuthoringHelpersTest, CapsulesRescaleOnTheObjectOrTheWholeTree) {
    engine::SceneManager::createScene("Authoring");
    // One pass for the object alone and one for the whole tree. The factor 2 applies to centre,
    // radius and height alike, so a radius of 0.5 becomes 1 and a height of 2 becomes 4, while the
    // child's radius changes only in the second pass.
    for (bool alsoChildren : {false, true}) {
        engine::GameObject* root = engine::GameObject::create("Body");
        engine::GameObject* leg = engine::GameObject::create("Leg", root);
        auto* own = root->addComponent<engine::CapsuleCollider>();
        auto* child = leg->addComponent<engine::CapsuleCollider>();
        own->setCenter({1, 2, 3});
        own->setRadius(0.5f);
        own->setHeight(2);
        auto* box = root->addComponent<engine::BoxCollider>();
        box->setCenter({1, 1, 1});
        root->addComponent<MultiplyColliders>()->Multiply(2, alsoChildren);
        EXPECT_EQ(own->center(), (engine::Vector3{2, 4, 6}));
        EXPECT_FLOAT_EQ(own->radius(), 1);
        EXPECT_FLOAT_EQ(own->height(), 4);
        EXPECT_FLOAT_EQ(child->radius(), alsoChildren ? 1.f : 0.5f) << alsoChildren;
        EXPECT_EQ(box->center(), (engine::Vector3{1, 1, 1})) << "only capsules change";
    }
}

TEST_F(AuthoringHelpersTest, TargetMaterialTakesTheReferencesLookButKeepsItsName) {
    auto target = std::make_shared<engine::Material>("Target", engine::Color(1, 0, 0, 1));
    // The reference lacks this value. It must be gone afterwards, which shows that the properties
    // are replaced and not merged.
    target->setFloat("_OnlyOnTarget", 3);
    auto reference = std::make_shared<engine::Material>("Reference", engine::Color(0, 0, 1, 1));
    reference->setTextureName("Fur");
    reference->setFloat("_Glossiness", 0.4f);
    engine::SceneManager::createScene("Authoring");
    auto* change = engine::GameObject::create("Change")->addComponent<KelTestMaterialChange>();
    change->ChangeTargetMaterialToLookLikeReference();  // nothing set: nothing happens
    change->targetMaterial = target;
    change->referenceMaterial = reference;
    change->ChangeTargetMaterialToLookLikeReference();
    EXPECT_EQ(target->name(), "Target");
    EXPECT_EQ(target->color(), engine::Color(0, 0, 1, 1));
    EXPECT_EQ(target->textureName(), "Fur");
    EXPECT_FLOAT_EQ(target->getFloat("_Glossiness"), 0.4f);
    EXPECT_FALSE(target->hasFloat("_OnlyOnTarget"));
}

}  // namespace
