/*
 * Checks that a cloned material shares nothing with its source, and that renderers using one
 * shared material get a private copy when they ask for it. The first test works on bare materials,
 * the second on renderers made inside the engine fixture. There a slot turns from shared to owned
 * through material() or setMaterial(), and back to shared through setSharedMaterial().
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "tests/engine/engine_fixture.h"

using namespace engine;

namespace {

TEST(MaterialTest, CloneIsIndependentOfItsSource) {
    Material source("Coat", Color::red);
    source.setTextureName("coat_01");
    source.setFloat("_Glossiness", 0.25f);
    source.setColor("_EmissionColor", Color::blue);

    MaterialPtr copy = source.clone();
    EXPECT_EQ(copy->name(), "Coat");
    EXPECT_EQ(copy->color(), Color::red);
    EXPECT_EQ(copy->textureName(), "coat_01");
    EXPECT_EQ(copy->getFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(copy->getColor("_EmissionColor"), Color::blue);

    copy->setColor(Color::green);
    copy->setTextureName("coat_02");
    copy->setFloat("_Glossiness", 0.75f);
    copy->setColor("_EmissionColor", Color::white);
    EXPECT_EQ(source.color(), Color::red);
    EXPECT_EQ(source.textureName(), "coat_01");
    EXPECT_EQ(source.getFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(source.getColor("_EmissionColor"), Color::blue);

    // The value is added after the clone was made, so a copy that still looked through to its
    // source would answer 0.5 here and not the fallback of -1.
    source.setFloat("_Cutoff", 0.5f);
    EXPECT_FALSE(copy->hasFloat("_Cutoff"));
    EXPECT_EQ(copy->getFloat("_Cutoff", -1.f), -1.f) << "missing values give the fallback";
    EXPECT_EQ(copy->getColor("_Missing", Color::gray), Color::gray);
}

class RendererMaterialTest : public enginetest::EngineTest {};

TEST_F(RendererMaterialTest, SharedSlotsCopyOnceWhenAskedForTheirOwnMaterial) {
    auto shared = std::make_shared<Material>("Dirt", Color::gray);
    Renderer* a = GameObject::create("A")->addComponent<Renderer>();
    Renderer* b = GameObject::create("B")->addComponent<Renderer>();
    // Slot 1 is filled while slot 0 is still empty, so the list has length 2 with a null first
    // entry. An index past the end, such as 7, also reads as null.
    a->setSharedMaterial(1, shared);
    b->setSharedMaterial(1, shared);
    EXPECT_EQ(a->materialCount(), 2) << "setting a slot grows the list";
    EXPECT_EQ(a->sharedMaterial(0), nullptr);
    EXPECT_EQ(a->sharedMaterial(7), nullptr);

    // This call makes the copy and puts it in slot 1 of a; the slot of b goes on pointing at the
    // shared material.
    MaterialPtr own = a->material(1);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_TRUE(a->ownsMaterial(1));
    EXPECT_EQ(a->material(1), own) << "copied only once";
    own->setColor(Color::red);
    EXPECT_EQ(shared->color(), Color::gray);
    EXPECT_EQ(b->sharedMaterial(1), shared);
    EXPECT_EQ(b->sharedMaterial(1)->color(), Color::gray);

    // Assigning a shared material ends the slot's ownership again.
    a->setSharedMaterial(1, shared);
    EXPECT_FALSE(a->ownsMaterial(1));
    a->setMaterial(0, Material("Coat", Color::blue));
    EXPECT_TRUE(a->ownsMaterial(0));
    EXPECT_EQ(a->color(), Color::blue) << "the drawn colour is slot 0's";
    EXPECT_EQ(b->color(), Color::white) << "no slot-0 material draws white";
}

}  // namespace
