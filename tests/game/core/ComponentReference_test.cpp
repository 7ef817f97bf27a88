#include "game/core/ComponentReference.h"

#include <gtest/gtest.h>

#include "../GameFixture.h"

namespace {

using engine::GameObject;

struct Label : engine::Component {};

class ComponentReferenceTest : public ::testing::Test {
protected:
    void SetUp() override { gametest::resetGameState(); }
    void TearDown() override { gametest::resetGameState(); }
    void frame() { driver.runFrames(1); }
    engine::HeadlessDriver driver{60};
};

// Where each way looks: the target only, the target and its active descendants, the target and its
// active ancestors.
TEST_F(ComponentReferenceTest, EachWayLooksWhereItSays) {
    GameObject* root = GameObject::create("Root");
    GameObject* middle = GameObject::create("Middle", root);
    GameObject* leaf = GameObject::create("Leaf", middle);
    auto* onRoot = root->addComponent<Label>();
    auto* onLeaf = leaf->addComponent<Label>();

    EXPECT_EQ(ComponentReference<Label>(middle, GetComponentWay::OnTarget).Component(), nullptr);
    EXPECT_EQ(ComponentReference<Label>(middle, GetComponentWay::OnTargetChildren).Component(), onLeaf);
    EXPECT_EQ(ComponentReference<Label>(middle, GetComponentWay::OnTargetParent).Component(), onRoot);
    EXPECT_EQ(ComponentReference<Label>(leaf, GetComponentWay::OnTarget).Component(), onLeaf);
    EXPECT_EQ(ComponentReference<Label>(leaf, GetComponentWay::OnTargetParent).Component(), onLeaf);

    leaf->setActive(false);
    EXPECT_EQ(ComponentReference<Label>(middle, GetComponentWay::OnTargetChildren).Component(), nullptr);
    EXPECT_EQ(ComponentReference<Label>(nullptr, GetComponentWay::OnTarget).Component(), nullptr);
}

// The component is cached; once the engine has destroyed it, the next read finds its replacement, and a
// read that finds nothing caches nothing.
TEST_F(ComponentReferenceTest, DestroyedComponentIsReplacedOnTheNextRead) {
    GameObject* target = GameObject::create("Target");
    auto* first = target->addComponent<Label>();
    ComponentReference<Label> reference(target, GetComponentWay::OnTarget);
    EXPECT_EQ(reference.Component(), first);

    engine::Component::destroy(first);
    frame();  // destroyed at the end of the frame
    EXPECT_EQ(reference.Component(), nullptr);

    auto* replacement = target->addComponent<Label>();
    EXPECT_EQ(reference.Component(), replacement);
    target->addComponent<Label>();  // a later one does not displace the cached one
    EXPECT_EQ(reference.Component(), replacement);
}

}  // namespace
