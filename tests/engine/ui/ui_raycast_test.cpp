/*
 * Checks which graphics lie under a screen point, in what order, and which control a touch there
 * would reach. EventSystem::raycastAll gives the hits from top to bottom, topmostTarget the first
 * of them, and selectableAt the control found from that first hit upward through its parents. The
 * tests change canvases, rectangles, groups and components step by step, so each expectation
 * depends on the changes before it. The last test compares results kept between calls with ones
 * computed again after a change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "tests/engine/ui_test_fixture.h"

using namespace engine;

namespace {

// Gives the tests a shared point and rectangle: middle lies inside full, so any image laid out
// with full on an unscaled canvas is a candidate there.
class RaycastTest : public enginetest::UiTest {
protected:
    static std::vector<std::string> namesAt(Vector2 p) {
        std::vector<std::string> out;
        // Keeps the order of raycastAll, topmost first, so that comparing with a list of names
        // checks the stacking as well as the hits.
        for (Graphic* g : EventSystem::raycastAll(p)) out.push_back(g->gameObject().name());
        return out;
    }
    using Names = std::vector<std::string>;
    const Vector2 middle{960, 540};
    const Rect full{0, 0, 1920, 1080};
};

TEST_F(RaycastTest, CanvasesStackBySortingOrderThenHierarchy) {
    GameObject* a = makeCanvas("A", 5);
    makeImage(a, "ImageA", full);
    GameObject* b = makeCanvas("B", 0);
    makeImage(b, "ImageB", full);
    GameObject* c = makeCanvas("C", 0);
    makeImage(c, "ImageC", full);

    // A has the highest order. B and C are equal, so the one created later, C, lies over B.
    EXPECT_EQ(namesAt(middle), (Names{"ImageA", "ImageC", "ImageB"}));
    b->getComponent<Canvas>()->setSortingOrder(10);
    EXPECT_EQ(namesAt(middle), (Names{"ImageB", "ImageA", "ImageC"}));
    b->getComponent<Canvas>()->setSortingOrder(0);
    c->setAsFirstSibling();  // equal order: later in the hierarchy is on top
    EXPECT_EQ(namesAt(middle), (Names{"ImageA", "ImageB", "ImageC"}));
    EXPECT_EQ(EventSystem::topmostTarget(middle)->gameObject().name(), "ImageA");

    // A canvas of a scene loaded later lies over an equal one of an earlier scene.
    Scene* extra = SceneManager::createScene("Extra");
    // Has to come before the canvas is made, because new objects go into the active scene.
    SceneManager::setActiveScene(extra);
    GameObject* d = makeCanvas("D", 0);
    makeImage(d, "ImageD", full);
    // D has order 0 like B and C but belongs to the later scene, so it comes before both and still
    // behind A with its order 5.
    EXPECT_EQ(namesAt(middle), (Names{"ImageA", "ImageD", "ImageB", "ImageC"}));
}

TEST_F(RaycastTest, InsideACanvasLaterDepthFirstIsOnTop) {
    GameObject* canvas = makeCanvas("Canvas");
    Image* parent = makeImage(canvas, "Parent", {0, 0, 1000, 1000});
    // Child coordinates start at the parent's lower-left corner. Child covers 100 to 300 and
    // Sibling 250 to 350, so (260, 260) lies in both and in Parent.
    makeImage(&parent->gameObject(), "Child", {100, 100, 200, 200});
    makeImage(&parent->gameObject(), "EmptyChild", {0, 0, 0, 0});  // empty: never hit
    makeImage(canvas, "Sibling", {250, 250, 100, 100});

    EXPECT_EQ(namesAt({260, 260}), (Names{"Sibling", "Child", "Parent"}));
    EXPECT_EQ(namesAt({150, 150}), (Names{"Child", "Parent"}));
    EXPECT_EQ(namesAt({900, 900}), (Names{"Parent"}));
    EXPECT_EQ(namesAt({1500, 900}), (Names{}));
    // Moving the parent moves its whole subtree in the order: Child, which was under Sibling, is
    // now over it together with Parent.
    parent->gameObject().setAsLastSibling();
    EXPECT_EQ(namesAt({260, 260}), (Names{"Child", "Parent", "Sibling"}));
}

TEST_F(RaycastTest, OnlyCanvasesWithAnEnabledRaycasterTakeTouches) {
    GameObject* top = makeCanvas("Top", 10);
    makeImage(top, "TopImage", full);
    // The last argument leaves out the raycaster, so this canvas is passed over despite the
    // highest order, 20.
    GameObject* bare = makeCanvas("Bare", 20, false);
    makeImage(bare, "BareImage", full);
    GameObject* low = makeCanvas("Low", 0);
    makeImage(low, "LowImage", full);

    EXPECT_EQ(namesAt(middle), (Names{"TopImage", "LowImage"}));
    // Raycaster, canvas and object are switched off in turn, the first two switched on again
    // before the next step, so each is shown to be enough to take the canvas out.
    top->getComponent<GraphicRaycaster>()->setEnabled(false);
    EXPECT_EQ(namesAt(middle), (Names{"LowImage"}));
    top->getComponent<GraphicRaycaster>()->setEnabled(true);
    top->getComponent<Canvas>()->setEnabled(false);
    EXPECT_EQ(namesAt(middle), (Names{"LowImage"}));
    top->getComponent<Canvas>()->setEnabled(true);
    top->setActive(false);
    EXPECT_EQ(namesAt(middle), (Names{"LowImage"}));
    bare->addComponent<GraphicRaycaster>();
    // Top is still inactive from the step before, which is why only the newly hit Bare and Low
    // remain.
    EXPECT_EQ(namesAt(middle), (Names{"BareImage", "LowImage"}));
}

TEST_F(RaycastTest, CandidatesMustBeActiveEnabledTargetsWithARectangle) {
    GameObject* canvas = makeCanvas("Canvas");
    Image* image = makeImage(canvas, "Image", full);
    auto* label = makeRect(canvas, "Label", full)->addComponent<TextLabel>();
    // An image on an object without a RectTransform has no area to hit, so it is missing from
    // every list below.
    auto* noRect = GameObject::create("NoRect", canvas)->addComponent<Image>();
    (void)noRect;

    EXPECT_EQ(namesAt(middle), (Names{"Image"}));  // labels take no touches by default
    label->setRaycastTarget(true);
    EXPECT_EQ(namesAt(middle), (Names{"Label", "Image"}));
    // The two graphics leave by different ways, one disabled and one no longer a target, and the
    // list becomes empty.
    label->setEnabled(false);
    image->setRaycastTarget(false);
    EXPECT_EQ(namesAt(middle), (Names{}));
    image->setRaycastTarget(true);
    image->gameObject().setActive(false);
    EXPECT_FALSE(EventSystem::isPointerOverUI(middle));
    image->gameObject().setActive(true);
    image->setAlpha(0);  // transparent still takes touches
    EXPECT_TRUE(EventSystem::isPointerOverUI(middle));
    // One pixel left of the screen edge, where the full image starts at x 0.
    EXPECT_FALSE(EventSystem::isPointerOverUI({-1, 10}));
}

TEST_F(RaycastTest, AClickBlockerSwallowsTheButtonsBelow) {
    GameObject* menu = makeCanvas("Menu", 0);
    Button* button = makeButton(menu, "Button", {100, 100, 200, 100});
    GameObject* popup = makeCanvas("Popup", 1);
    Image* blocker = makeImage(popup, "Blocker", full);
    blocker->setColor(Color::clear);

    // The blocker is fully transparent but still the topmost target. The search for a control
    // starts from it alone and goes up its parents, so it finds none and does not go on to the
    // button underneath.
    EXPECT_EQ(EventSystem::topmostTarget({150, 150}), blocker);
    EXPECT_EQ(EventSystem::selectableAt({150, 150}), nullptr);
    blocker->setRaycastTarget(false);
    EXPECT_EQ(EventSystem::selectableAt({150, 150}), button);
    // Right of the button's edge at x 300, so the earlier hit came from the button's own
    // rectangle.
    EXPECT_EQ(EventSystem::selectableAt({350, 150}), nullptr);
}

TEST_F(RaycastTest, SelectableComesFromTheTargetOrItsNearestParent) {
    GameObject* canvas = makeCanvas("Canvas");
    Button* outer = makeButton(canvas, "Outer", {0, 0, 800, 800});
    Image* icon = makeImage(&outer->gameObject(), "Icon", {10, 10, 50, 50});
    Button* inner = makeButton(&outer->gameObject(), "Inner", {400, 400, 100, 100});
    makeImage(&inner->gameObject(), "InnerIcon", {0, 0, 50, 50});

    // The icon is hit first but is no control itself, so the search goes up to the button that
    // holds it.
    EXPECT_EQ(EventSystem::selectableAt({20, 20}), outer);
    EXPECT_EQ(EventSystem::topmostTarget({20, 20}), icon);
    // InnerIcon covers 400 to 450 in canvas units and Inner 400 to 500. The first point therefore
    // reaches Inner through its icon and the second through its own image; Outer, further up, is
    // not reached.
    EXPECT_EQ(EventSystem::selectableAt({420, 420}), inner);
    EXPECT_EQ(EventSystem::selectableAt({480, 480}), inner);

    // A non-interactable control does not hand the touch to its parent.
    inner->setInteractable(false);
    // The search ends at the nearest enabled control even if that one cannot be used, so pressing
    // a greyed-out button does not trigger the one around it.
    EXPECT_EQ(EventSystem::selectableAt({420, 420}), nullptr);
    // A disabled one does.
    inner->setInteractable(true);
    inner->setEnabled(false);
    EXPECT_EQ(EventSystem::selectableAt({420, 420}), outer);
}

TEST_F(RaycastTest, CanvasGroupsGateRaycastsAndInteraction) {
    GameObject* canvas = makeCanvas("Canvas");
    // Below and Above cover the same area, so the answer at p tells whether a touch was taken by
    // the upper button, swallowed, or let through.
    Button* below = makeButton(canvas, "Below", {0, 0, 500, 500});
    GameObject* panel = makeRect(canvas, "Panel", {0, 0, 500, 500});
    auto* outerGroup = panel->addComponent<CanvasGroup>();
    GameObject* inner = makeRect(panel, "Inner", {0, 0, 500, 500});
    auto* innerGroup = inner->addComponent<CanvasGroup>();
    Button* above = makeButton(inner, "Above", {0, 0, 500, 500});
    const Vector2 p{100, 100};

    EXPECT_EQ(EventSystem::selectableAt(p), above);

    outerGroup->setInteractable(false);  // still hit, but not usable: swallows the touch
    EXPECT_FALSE(above->isInteractableInHierarchy());
    EXPECT_EQ(EventSystem::topmostTarget(p), above->getComponent<Image>());
    EXPECT_EQ(EventSystem::selectableAt(p), nullptr);
    // Cuts the inner group off from the groups above it, so the outer group's setting no longer
    // reaches the button.
    innerGroup->setIgnoreParentGroups(true);
    EXPECT_EQ(EventSystem::selectableAt(p), above);
    innerGroup->setIgnoreParentGroups(false);
    outerGroup->setEnabled(false);  // a disabled group counts for nothing
    EXPECT_EQ(EventSystem::selectableAt(p), above);
    outerGroup->setEnabled(true);
    outerGroup->setInteractable(true);

    innerGroup->setBlocksRaycasts(false);  // the touch falls through to what lies below
    EXPECT_EQ(EventSystem::selectableAt(p), below);
    innerGroup->setBlocksRaycasts(true);
    // The inner group blocks raycasts again, but one group on the way up that does not is enough
    // to let the touch through.
    outerGroup->setBlocksRaycasts(false);
    EXPECT_EQ(EventSystem::selectableAt(p), below);

    // Alphas multiply down the tree.
    outerGroup->setAlpha(0.5f);
    innerGroup->setAlpha(0.5f);
    above->getComponent<Image>()->setAlpha(0.8f);
    // 0.5 for each of the two groups times 0.8 for the image itself is 0.2. At the panel only the
    // outer group counts, hence 0.5 on the next line.
    EXPECT_NEAR(above->getComponent<Image>()->effectiveAlpha(), 0.2f, 1e-6f);
    EXPECT_NEAR(CanvasGroup::alphaAt(*panel), 0.5f, 1e-6f);
    // Values above 1 are cut to 1, since a larger factor would make children more opaque than
    // their own alpha.
    innerGroup->setAlpha(2.f);
    EXPECT_FLOAT_EQ(innerGroup->alpha(), 1.f);
}

TEST_F(RaycastTest, HitTestsFollowTheCanvasScaleAndTheRectangleScale) {
    // The factor is 1280 / 1920 = 2/3, so the canvas rectangle 300 to 600 by 300 to 450 becomes
    // the pixel range given at the button. The points tested lie close to its edges on both sides.
    Screen::setSize(1280, 720);
    GameObject* canvas = makeCanvas("Canvas");
    Button* button = makeButton(canvas, "Button", {300, 300, 300, 150});  // 200..400 x 200..300 px
    EXPECT_EQ(EventSystem::selectableAt({210, 210}), button);
    EXPECT_EQ(EventSystem::selectableAt({190, 210}), nullptr);
    EXPECT_EQ(EventSystem::selectableAt({399, 299}), button);
    EXPECT_EQ(EventSystem::selectableAt({401, 250}), nullptr);
    button->transform().setLocalScale({0.5f, 0.5f, 1});  // pivot lower-left: 200..300 x 200..250 px
    EXPECT_EQ(EventSystem::selectableAt({290, 240}), button);
    // This point was inside before the button shrank, so an out-of-date rectangle would still
    // report a hit.
    EXPECT_EQ(EventSystem::selectableAt({310, 240}), nullptr);
}

// Kept canvases, graphics and rectangles against a computation from scratch,
// after each kind of change the kept results depend on.
TEST_F(RaycastTest, KeptHitTestResultsMatchAFreshComputationAfterEveryChange) {
    GameObject* back = makeCanvas("Back", 0);
    GameObject* front = makeCanvas("Front", 1);
    GameObject* panel = makeRect(back, "Panel", {100, 100, 900, 600});
    Image* wide = makeImage(panel, "Wide", {0, 0, 800, 300});
    Image* small = makeImage(panel, "Small", {50, 50, 200, 200});
    Button* button = makeButton(front, "Button", {500, 200, 400, 300});
    Image* loose = makeImage(front, "Loose", {1200, 500, 300, 300});
    GameObject* holder = makeRect(front, "Holder", {0, 0, 1920, 1080});

    auto names = [](const std::vector<Graphic*>& hits) {
        std::string out;
        // Paths are used rather than names, so that a graphic that has moved to another parent
        // shows up as a difference.
        for (const Graphic* g : hits) out += g->gameObject().path() + ";";
        return out;
    };
    // Samples 20 columns by 12 rows, 240 points. Each entry holds the whole stack of hits and,
    // after a star, the control found there if there is one, so both kinds of query are compared.
    auto grid = [&] {
        std::vector<std::string> out;
        for (int x = 25; x < 1920; x += 95)
            for (int y = 25; y < 1080; y += 95) {
                const Vector2 p{static_cast<float>(x), static_cast<float>(y)};
                const Selectable* s = EventSystem::selectableAt(p);
                out.push_back(names(EventSystem::raycastAll(p)) + (s ? "*" + s->gameObject().name() : ""));
            }
        return out;
    };
    // The changes build on each other and are not undone, so their order matters. The button is
    // destroyed near the end, and no later change may use it.
    struct Change {
        const char* what;
        std::function<void()> apply;
    } changes[] = {
        {"moved rectangle", [&] { small->rectTransform()->setAnchoredPosition({600, 300}); }},
        {"resized rectangle", [&] { wide->rectTransform()->setSizeDelta({300, 900}); }},
        {"stretched", [&] { loose->rectTransform()->stretch(); }},
        {"scaled parent", [&] { panel->transform().setLocalScale({0.5f, 1.5f, 1}); }},
        {"turned parent", [&] { panel->transform().setLocalEulerAngles({0, 0, 30}); }},
        {"pivot", [&] { button->gameObject().getComponent<RectTransform>()->setPivot({0.5f, 0.5f}); }},
        {"deactivated", [&] { panel->setActive(false); }},
        {"reactivated", [&] { panel->setActive(true); }},
        {"reparented", [&] { small->gameObject().setParent(holder); }},
        {"sibling order", [&] { loose->gameObject().setAsLastSibling(); }},
        {"canvas order", [&] { back->getComponent<Canvas>()->setSortingOrder(5); }},
        {"raycaster off", [&] { front->getComponent<GraphicRaycaster>()->setEnabled(false); }},
        {"raycaster on", [&] { front->getComponent<GraphicRaycaster>()->setEnabled(true); }},
        {"graphic off", [&] { wide->setEnabled(false); }},
        {"not a target", [&] { loose->setRaycastTarget(false); }},
        {"new graphic", [&] { makeImage(holder, "Fresh", {0, 0, 400, 400}); }},
        {"destroyed", [&] { GameObject::destroyImmediate(&button->gameObject()); }},
        {"canvas nested", [&] { front->setParent(panel); }},
        {"canvas scaler", [&] { back->getComponent<CanvasScaler>()->setReferenceResolution({960, 540}); }},
        {"screen size", [&] { Screen::setSize(1280, 720); }},
    };
    // This first pass also fills the kept results, so the first change already has something that
    // could be out of date.
    std::vector<std::string> before = grid();
    for (const Change& c : changes) {
        c.apply();
        // Must be read before structureChanged(), which drops the kept results. Read afterwards,
        // both grids would be fresh and the comparison could not fail.
        const std::vector<std::string> kept = grid();
        SceneVersion::structureChanged();  // everything computed again
        const std::vector<std::string> fresh = grid();
        EXPECT_EQ(kept, fresh) << c.what;
        // Without this check a change that misses all sample points would pass even if the kept
        // results ignored it.
        EXPECT_NE(kept, before) << c.what << " changed nothing the test can see";
        // The next change is measured against the state left by this one, not against the start.
        before = fresh;
    }
}

}  // namespace
