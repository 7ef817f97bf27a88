#include "engine/render/gl_gpu.h"

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "tests/engine/engine_fixture.h"

using namespace engine;

namespace {

class CollectActiveTest : public enginetest::EngineTest {};

// The renderers a frame draws are found without collecting them object by object, in the order the
// scene's own search gives: depth first, components in order, inactive branches left out.
TEST_F(CollectActiveTest, FindsWhatTheScenesSearchFindsInItsOrder) {
    GameObject* a = GameObject::create("A");
    a->addComponent<Renderer>();
    GameObject* hidden = GameObject::create("Hidden");
    hidden->setParent(a);
    hidden->addComponent<Renderer>();
    GameObject* under = GameObject::create("UnderHidden");
    under->setParent(hidden);
    under->addComponent<Renderer>();
    hidden->setActive(false);
    GameObject* two = GameObject::create("Two");
    two->setParent(a);
    Renderer* first = two->addComponent<Renderer>();
    two->addComponent<Renderer>()->setEnabled(false);  // found: a switched-off component is still there
    GameObject::create("B")->addComponent<Renderer>(RendererShape::Sphere);
    GameObject::create("C");

    std::vector<Renderer*> found{first};  // what was there is replaced
    gl::collectActive(found);
    EXPECT_EQ(found, SceneManager::findObjectsOfType<Renderer>());
    EXPECT_EQ(found.size(), 4u);
}

}  // namespace
