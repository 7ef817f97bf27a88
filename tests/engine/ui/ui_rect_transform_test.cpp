/*
 * Checks how a RectTransform gets its place from anchors, pivot, anchored position and size, and
 * how that place carries over to canvas units, screen pixels and hit tests. Rectangles are built
 * under a canvas, or once without one, and their results compared with numbers worked out by hand.
 * A rectangle is laid out inside its nearest parent rectangle, and the canvas scaler then gives
 * the factor from canvas units to pixels. Several tests change a parent, the scaler or the screen
 * afterwards and read the same objects again, so results must follow without rebuilding the scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/ui_test_fixture.h"

using namespace engine;
using enginetest::rectNear;

namespace {

class RectLayoutTest : public enginetest::UiTest {};

// One layout and its expected result. The name also becomes the name of the created object.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // canvasRect on a 1920 x 1080 canvas
};

// The size is the span between the anchors plus sizeDelta, and the pivot sits at its fraction of
// that span plus anchoredPosition. For the stretch with margins, the width is 1920 - 40 = 1880 and
// the pivot x is 960 - 10 = 950, so the left edge is 950 - 940 = 10.
TEST_F(RectLayoutTest, ChildOfCanvasFromAnchorsPivotAndSize) {
    const LayoutCase cases[] = {
        {"centre point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {910, 490, 100, 100}},
        {"lower-left point", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {200, 50}, {10, 20, 200, 50}},
        {"upper-right point, pivot there", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 40}, {1810, 1030, 100, 40}},
        {"top-left pivot at the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 50}, {960, 490, 100, 50}},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1920, 1080}},
        {"stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {-40, -60}, {10, 20, 1880, 1020}},
        {"horizontal band", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-100, 80}, {50, 500, 1820, 80}},
        {"bottom band, pivot low", {0, 0}, {1, 0.25f}, {0.5f, 0}, {0, 30}, {0, 0}, {0, 30, 1920, 270}},
    };
    GameObject* canvas = makeCanvas("Canvas");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* rt = GameObject::create(c.name, canvas)->addComponent<RectTransform>();
        rt->setAnchors(c.anchorMin, c.anchorMax);
        rt->setPivot(c.pivot);
        rt->setAnchoredPosition(c.anchoredPosition);
        rt->setSizeDelta(c.sizeDelta);
        EXPECT_TRUE(rectNear(rt->canvasRect(), c.expected));
        EXPECT_TRUE(rectNear(rt->screenRect(), c.expected));  // one pixel per unit here
        // rect() is local to the pivot.
        const Rect local = rt->rect();
        EXPECT_NEAR(local.width, c.expected.width, 0.01f);
        // The pivot is the origin of the local rectangle. With pivot {0, 1} and size 100 x 50 it
        // starts at x 0, y -50.
        EXPECT_NEAR(local.x, -c.pivot.x * c.expected.width, 0.01f);
        EXPECT_NEAR(local.y, -c.pivot.y * c.expected.height, 0.01f);
    }
}

TEST_F(RectLayoutTest, ChildrenFollowAStretchedParent) {
    GameObject* canvas = makeCanvas("Canvas");
    auto* panelObject = GameObject::create("Panel", canvas);
    auto* panel = panelObject->addComponent<RectTransform>();
    panel->stretch();
    // On a stretched rectangle the offsets are margins from the parent's lower-left and
    // upper-right corners, and the upper ones are negative to go inward: 1920 - 200 = 1720 wide.
    panel->setOffsetMin({100, 100});
    panel->setOffsetMax({-100, -100});
    ASSERT_TRUE(rectNear(panel->canvasRect(), {100, 100, 1720, 880}));

    auto* lowerHalfObject = GameObject::create("LowerHalf", panelObject);
    auto* lowerHalf = lowerHalfObject->addComponent<RectTransform>();
    lowerHalf->setAnchors({0, 0}, {1, 0.5f});
    // With a delta of 0 the size is just the anchor span, here the full width and half of the
    // panel's 880 height.
    lowerHalf->setSizeDelta({0, 0});
    EXPECT_TRUE(rectNear(lowerHalf->canvasRect(), {100, 100, 1720, 440}));

    auto* dot = GameObject::create("Dot", lowerHalfObject)->addComponent<RectTransform>();
    dot->setSizeDelta({20, 20});
    // Anchors and pivot are left at their defaults, the middle. The centre of the lower half is
    // (960, 320), less half of the 20 x 20 size.
    EXPECT_TRUE(rectNear(dot->canvasRect(), {950, 310, 20, 20}));

    // Moving the parent's edge moves the children; a layer without a rectangle is skipped.
    panel->setOffsetMin({300, 100});
    EXPECT_TRUE(rectNear(lowerHalf->canvasRect(), {300, 100, 1520, 440}));
    EXPECT_TRUE(rectNear(dot->canvasRect(), {1050, 310, 20, 20}));
    auto* plain = GameObject::create("Plain", lowerHalfObject);
    auto* deep = GameObject::create("Deep", plain)->addComponent<RectTransform>();
    deep->stretch();
    // The object between the two has no RectTransform, so the nearest rectangle further up serves
    // as the parent.
    EXPECT_TRUE(rectNear(deep->canvasRect(), lowerHalf->canvasRect()));
}

TEST_F(RectLayoutTest, ScaleAppliesAroundThePivotAndToChildren) {
    GameObject* canvas = makeCanvas("Canvas");
    auto* boxObject = GameObject::create("Box", canvas);
    auto* box = boxObject->addComponent<RectTransform>();
    box->setSizeDelta({200, 100});
    boxObject->transform().setLocalScale({2, 2, 1});
    // The box is centred at (960, 540) and doubles to 400 x 200 around that point, so its corner
    // moves to (760, 440).
    EXPECT_TRUE(rectNear(box->canvasRect(), {760, 440, 400, 200}));
    EXPECT_NEAR(box->rect().width, 200, 0.01f);  // the local rectangle is unscaled

    // A child in the upper-right corner of the box lands in the scaled corner.
    auto* corner = GameObject::create("Corner", boxObject)->addComponent<RectTransform>();
    corner->setAnchors({1, 1}, {1, 1});
    corner->setPivot({1, 1});
    corner->setSizeDelta({50, 50});
    // The corner's pivot sits at the box's scaled upper-right corner, (1160, 640), and its own 50
    // units are doubled as well.
    EXPECT_TRUE(rectNear(corner->canvasRect(), {1060, 540, 100, 100}));

    EXPECT_TRUE(box->containsScreenPoint({770, 450}));
    EXPECT_FALSE(box->containsScreenPoint({750, 450}));
    EXPECT_TRUE(corner->containsScreenPoint({1150, 630}));
    EXPECT_FALSE(corner->containsScreenPoint({1050, 630}));

    // With a lower-left pivot the box grows up and to the right.
    box->setPivot({0, 0});
    // The pivot still sits at the anchor in the middle of the canvas, so changing it moves the box
    // and not the pivot point.
    EXPECT_TRUE(rectNear(box->canvasRect(), {960, 540, 400, 200}));

    // A zero scale holds no point.
    boxObject->transform().setLocalScale({0, 1, 1});
    // The box has collapsed to a line at x 960, and the point lies right on it. It is still no
    // hit: with a scale of 0 there is no way back from screen to local coordinates.
    EXPECT_FALSE(box->containsScreenPoint({960, 600}));
}

TEST_F(RectLayoutTest, RotationTurnsTheRectangleAndItsHitArea) {
    GameObject* canvas = makeCanvas("Canvas");
    auto* barObject = GameObject::create("Bar", canvas);
    auto* bar = barObject->addComponent<RectTransform>();
    bar->setSizeDelta({200, 100});
    barObject->transform().setLocalEulerAngles({0, 0, 90});
    // canvasRect is the upright box around the turned rectangle, so after a quarter turn width and
    // height change places around the same centre.
    EXPECT_TRUE(rectNear(bar->canvasRect(), {910, 440, 100, 200}, 0.05f));
    // This point is 90 above the centre, inside only because of the turn, and the next is 70 to
    // the side, inside only without it. A test against the unturned rectangle would get both
    // wrong.
    EXPECT_TRUE(bar->containsScreenPoint({960, 630}));
    EXPECT_FALSE(bar->containsScreenPoint({1030, 540}));
    const Vector2 centre = bar->screenCenter();
    EXPECT_NEAR(centre.x, 960, 0.05f);
    EXPECT_NEAR(centre.y, 540, 0.05f);
}

TEST_F(RectLayoutTest, OffsetsMoveOneCornerAndKeepTheOther) {
    GameObject* canvas = makeCanvas("Canvas");
    auto* rt = GameObject::create("R", canvas)->addComponent<RectTransform>();
    rt->setPivot({0.25f, 0.75f});
    rt->setAnchoredPosition({40, 30});
    rt->setSizeDelta({200, 100});
    // offsetMin is the position less pivot times size: 40 - 0.25 * 200 = -10 and 30 - 0.75 * 100 =
    // -45. Adding the size gives offsetMax, {190, 55}.
    EXPECT_EQ(rt->offsetMin(), (Vector2{-10, -45}));
    EXPECT_EQ(rt->offsetMax(), (Vector2{190, 55}));

    const Rect before = rt->canvasRect();
    // The lower-left corner goes out by 50 each way and the opposite one stays, so both size and
    // anchored position have to change, given a pivot inside the rectangle.
    rt->setOffsetMin({-60, -95});
    Rect after = rt->canvasRect();
    EXPECT_NEAR(after.xMax(), before.xMax(), 0.01f);
    EXPECT_NEAR(after.yMax(), before.yMax(), 0.01f);
    EXPECT_NEAR(after.xMin(), before.xMin() - 50, 0.01f);
    EXPECT_NEAR(after.yMin(), before.yMin() - 50, 0.01f);
    EXPECT_EQ(rt->offsetMin(), (Vector2{-60, -95}));

    rt->setOffsetMax({210, 75});
    const Rect last = rt->canvasRect();
    EXPECT_NEAR(last.xMin(), after.xMin(), 0.01f);
    EXPECT_NEAR(last.yMin(), after.yMin(), 0.01f);
    // From the first 200 x 100, the lower corner added 50 and the upper one 20 on each axis.
    EXPECT_NEAR(last.width, 270, 0.01f);
    EXPECT_NEAR(last.height, 170, 0.01f);

    // setSize keeps the anchors and gives the asked size, also when stretched.
    rt->setAnchors({0, 0}, {0.5f, 1});
    // The anchors now span 960 x 1080, so sizeDelta has to become {-660, -1060} to give 300 x 20.
    // Storing the asked size as the delta would make it far too large.
    rt->setSize({300, 20});
    EXPECT_NEAR(rt->rect().width, 300, 0.01f);
    EXPECT_NEAR(rt->rect().height, 20, 0.01f);
}

// A screen size and match value with the expected factor and canvas size. A match of 0 goes by the
// width, 1 by the height, and values between blend the two.
struct ScreenCase {
    int width, height;
    float match;
    float factor;
    Vector2 canvasSize;
};

// At 2436 x 1125 the ratios are 2436 / 1920 = 1.26875 and 1125 / 1080 = 1.04167. Halfway, the
// factor is the root of their product, 1.14962, and not their mean, 1.155. The canvas size is the
// screen divided by the factor, which is why its shape follows the screen.
TEST_F(RectLayoutTest, ScalerMapsTheReferenceResolutionToTheScreen) {
    const ScreenCase cases[] = {
        {1920, 1080, 0.0f, 1.0f, {1920, 1080}},
        {1920, 1080, 1.0f, 1.0f, {1920, 1080}},
        {1280, 720, 0.0f, 2.f / 3.f, {1920, 1080}},
        {1280, 720, 0.5f, 2.f / 3.f, {1920, 1080}},
        {2436, 1125, 0.0f, 1.26875f, {1920, 886.70f}},
        {2436, 1125, 1.0f, 1.0416667f, {2338.56f, 1080}},
        {2436, 1125, 0.5f, 1.1496150f, {2118.96f, 978.59f}},
    };
    // One scene serves all cases, so each one also checks that the change of screen and match
    // reaches existing rectangles.
    GameObject* canvasObject = makeCanvas("Canvas");
    auto* scaler = canvasObject->getComponent<CanvasScaler>();
    auto* canvas = canvasObject->getComponent<Canvas>();
    auto* full = GameObject::create("Full", canvasObject)->addComponent<RectTransform>();
    full->stretch();
    auto* badge = makeRect(canvasObject, "Badge", {100, 100, 100, 100})->getComponent<RectTransform>();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " + std::to_string(c.match));
        Screen::setSize(c.width, c.height);
        scaler->setMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler->scaleFactor(), c.factor, 1e-4f);
        EXPECT_NEAR(canvas->size().x, c.canvasSize.x, 0.05f);
        EXPECT_NEAR(canvas->size().y, c.canvasSize.y, 0.05f);
        EXPECT_NEAR(full->scaleFactor(), c.factor, 1e-4f);
        // A stretched rectangle covers the screen; a fixed one grows with the factor.
        EXPECT_TRUE(rectNear(full->screenRect(), {0, 0, float(c.width), float(c.height)}, 0.05f));
        // The badge spans 100 to 200 canvas units on both axes, so its edges, centre and test
        // points in pixels are those numbers times f.
        const float f = c.factor;
        EXPECT_TRUE(rectNear(badge->screenRect(), {100 * f, 100 * f, 100 * f, 100 * f}, 0.05f));
        EXPECT_TRUE(badge->containsScreenPoint({150 * f, 150 * f}));
        EXPECT_FALSE(badge->containsScreenPoint({99 * f, 150 * f}));
        // Screen and canvas points convert both ways.
        const Vector2 cp = badge->screenToCanvasPoint({500, 300});
        EXPECT_NEAR(cp.x, 500 / f, 0.01f);
        EXPECT_NEAR(cp.y, 300 / f, 0.01f);
        const Vector2 back = badge->canvasToScreenPoint(cp);
        EXPECT_NEAR(back.x, 500, 0.01f);
        EXPECT_NEAR(back.y, 300, 0.01f);
        const Vector2 centre = badge->screenCenter();
        EXPECT_NEAR(centre.x, 150 * f, 0.05f);
        EXPECT_NEAR(centre.y, 150 * f, 0.05f);
    }
}

TEST_F(RectLayoutTest, ConstantScaleWithoutScalerAndWithoutCanvas) {
    GameObject* canvasObject = GameObject::create("Plain");
    canvasObject->addComponent<Canvas>();  // no rectangle, no scaler: one pixel per unit
    Screen::setSize(1280, 720);
    auto* full = GameObject::create("Full", canvasObject)->addComponent<RectTransform>();
    full->stretch();
    EXPECT_TRUE(rectNear(full->screenRect(), {0, 0, 1280, 720}));

    auto* scaler = canvasObject->addComponent<CanvasScaler>();
    scaler->setScaleMode(CanvasScaleMode::ConstantPixelSize);
    scaler->setScaleFactor(2);
    // In this mode the factor is the given 2 whatever the screen, so 1280 x 720 pixels hold 640 x
    // 360 units, and the stretched rectangle still fills the screen in pixels.
    EXPECT_TRUE(rectNear(full->canvasRect(), {0, 0, 640, 360}));
    EXPECT_TRUE(rectNear(full->screenRect(), {0, 0, 1280, 720}));
    scaler->setEnabled(false);
    // A disabled scaler counts as none, so the canvas goes back to one pixel per unit although the
    // scaler still holds 2.
    EXPECT_FLOAT_EQ(full->scaleFactor(), 1.f);

    // Outside any canvas the screen is the parent, in pixels.
    auto* loose = GameObject::create("Loose")->addComponent<RectTransform>();
    loose->setSizeDelta({100, 100});
    EXPECT_EQ(loose->canvas(), nullptr);
    // Centred on the 1280 x 720 screen: 640 - 50 = 590 and 360 - 50 = 310.
    EXPECT_TRUE(rectNear(loose->screenRect(), {590, 310, 100, 100}));
}

TEST_F(RectLayoutTest, NestedCanvasIsLaidOutInsideItsRoot) {
    GameObject* rootObject = makeCanvas("Root");
    Screen::setSize(1280, 720);
    auto* innerObject = makeRect(rootObject, "Inner", {100, 100, 400, 200});
    auto* inner = innerObject->addComponent<Canvas>();
    EXPECT_FALSE(inner->isRootCanvas());
    EXPECT_EQ(inner->rootCanvas(), rootObject->getComponent<Canvas>());
    // The inner canvas takes the root's factor, 1280 / 1920, unchanged; applying it a second time
    // would give 4/9.
    EXPECT_NEAR(inner->scaleFactor(), 2.f / 3.f, 1e-5f);
    auto* child = GameObject::create("Child", innerObject)->addComponent<RectTransform>();
    child->stretch();
    // The child fills the inner canvas's own rectangle, not the screen, and its place is still
    // measured from the root canvas's corner.
    EXPECT_TRUE(rectNear(child->canvasRect(), {100, 100, 400, 200}));
    // canvas() gives the nearest canvas, which here is not the root.
    EXPECT_EQ(child->canvas(), inner);
}

}  // namespace
