#include "engine/render/pending_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/gl_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "tests/engine/render/view_fixture.h"

using namespace engine;

namespace {

constexpr int kW = 48;
constexpr int kH = 32;

struct Owner : Component {};

class PendingViewTest : public enginetest::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        if (!GlRenderer::shared().available()) GTEST_SKIP() << GlRenderer::shared().unavailableReason();
    }
    static int inFlight() { return GlRenderer::shared().viewsInFlight(); }
};

// A small scene of a few shapes; each case looks at it differently.
TEST_F(PendingViewTest, PixelsEqualTheViewRenderedAtOnce) {
    shape("Box", {0, 0, 5}, Color::red);
    shape("Ball", {1.5f, 0.5f, 6}, Color::green, RendererShape::Sphere, {1.2f, 1.2f, 1.2f});
    shape("Floor", {0, -1.2f, 6}, Color::white, RendererShape::Box, {6, 0.2f, 6});
    const struct Case {
        const char* what;
        Vector3 position, euler;
        int width, height;
        Color sky;
    } cases[] = {
        {"ahead", {0, 0, 0}, {0, 0, 0}, kW, kH, kDefaultSkyColor},
        {"turned, on black", {1, 1, -1}, {10, -12, 4}, kW, kH, Color::black},
        {"tall and narrow", {0, 0, 0}, {0, 5, 0}, 7, 41, kDefaultSkyColor},
        {"one pixel", {0, 0, 0}, {0, 0, 0}, 1, 1, kDefaultSkyColor},
        {"looking away", {0, 0, 0}, {0, 180, 0}, kW, kH, kDefaultSkyColor},
    };
    for (const Case& c : cases) {
        camera->transform().setPosition(c.position);
        camera->transform().setEulerAngles(c.euler);
        const Texture2D now = renderCamera(*camera, c.width, c.height, c.sky);
        PendingView later = renderCameraLater(*camera, c.width, c.height, c.sky);
        ASSERT_TRUE(later.valid()) << c.what;
        const Texture2D arrived = later.wait();
        EXPECT_EQ(arrived, now) << c.what;
        EXPECT_FALSE(later.valid()) << c.what << ": the pixels were handed over";
    }
}

// The view is what the scene showed when it was asked for, whatever moves afterwards, and its pixels
// come back through the fence on a later look (the sanitized runs draw without threads: they are there
// by the first look, but only a look reads them back).
TEST_F(PendingViewTest, ShowsTheSceneAsItWasWhenAskedFor) {
    Renderer* box = shape("Box", {0, 0, 5}, Color::red);
    const Texture2D before = renderCamera(*camera, kW, kH);
    PendingView later = renderCameraLater(*camera, kW, kH);
    EXPECT_EQ(inFlight(), 1) << "nothing was read back while the view was asked for";
    box->transform().setPosition({0, 40, 5});
    box->setMaterial(0, Material("Blue", Color::blue));
    frames(1);
    EXPECT_EQ(inFlight(), 1) << "the frame does not read it back for the view's owner";
    ASSERT_TRUE(later.arrived());
    EXPECT_EQ(inFlight(), 0);
    EXPECT_FALSE(later.pending());
    EXPECT_EQ(later.take(), before);
    EXPECT_NE(renderCamera(*camera, kW, kH), before) << "the scene did change after the view was asked for";
}

TEST_F(PendingViewTest, HandlesWithoutARender) {
    PendingView none;
    EXPECT_FALSE(none.valid());
    EXPECT_FALSE(none.pending());
    EXPECT_FALSE(none.arrived());
    EXPECT_TRUE(none.take().empty());
    EXPECT_TRUE(none.wait().empty());

    PendingView dropped = renderCameraLater(*camera, kW, kH);
    dropped.drop();
    EXPECT_FALSE(dropped.valid());
    {
        PendingView gone = renderCameraLater(*camera, kW, kH);
    }
    EXPECT_EQ(inFlight(), 0) << "views dropped or destroyed unread let go of their render";

    PendingView first = renderCameraLater(*camera, kW, kH);
    PendingView second = std::move(first);
    EXPECT_FALSE(first.valid());
    EXPECT_EQ(second.wait().width(), kW) << "a moved view carries the render";
    first = renderCameraLater(*camera, kW, kH);
    first = PendingView();
    EXPECT_EQ(inFlight(), 0) << "a view assigned over lets its render go";
}

// Owners that are called rather than asking: called once, in a later frame, and never once they are gone.
TEST_F(PendingViewTest, DeliversOnlyToOwnersThatLive) {
    shape("Box", {0, 0, 5}, Color::red);
    const Texture2D expected = renderCamera(*camera, kW, kH);
    GameObject* stays = GameObject::create("Stays");
    GameObject* goes = GameObject::create("Goes");
    int staysCalls = 0, goesCalls = 0;
    Texture2D got;
    renderCameraLater(*camera, kW, kH, kDefaultSkyColor, *stays->addComponent<Owner>(),
                      [&](Texture2D t) { ++staysCalls; got = std::move(t); });
    renderCameraLater(*camera, kW, kH, kDefaultSkyColor, *goes->addComponent<Owner>(),
                      [&](Texture2D) { ++goesCalls; });
    EXPECT_EQ(staysCalls, 0) << "nothing is called inside the request";
    EXPECT_EQ(ViewDeliveries::waiting(), 2u);
    GameObject::destroyImmediate(goes);
    frames(3);
    EXPECT_EQ(staysCalls, 1);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(goesCalls, 0);
    EXPECT_EQ(ViewDeliveries::waiting(), 0u);
    EXPECT_EQ(inFlight(), 0) << "the gone owner's render was dropped unread";

    // An owner destroyed in a frame still answers calls until its end; one gone by the next frame is not called.
    renderCameraLater(*camera, kW, kH, kDefaultSkyColor, *stays->getComponent<Owner>(), [&](Texture2D) { ++staysCalls; });
    GameObject::destroy(stays);
    EXPECT_EQ(staysCalls, 1);
    Runtime::instance().processDestroys();
    frames(2);
    EXPECT_EQ(staysCalls, 1);
    EXPECT_EQ(ViewDeliveries::waiting(), 0u);
}

// A renderer that goes before its views lets go of them; they arrive as their background.
TEST_F(PendingViewTest, ARendererGoneFirstLeavesItsViewsTheirSky) {
    shape("Box", {0, 0, 5}, Color::red);
    auto own = std::make_unique<GlRenderer>();
    ASSERT_TRUE(own->available());
    PendingView view = own->renderViewLater(*camera, kW, kH, Color::black);
    own.reset();
    ASSERT_TRUE(view.arrived());
    EXPECT_EQ(view.take(), Texture2D(kW, kH, Color::black));
    // The shared renderer still works after another one went.
    EXPECT_EQ(renderCameraLater(*camera, kW, kH).wait(), renderCamera(*camera, kW, kH));
}

}  // namespace
