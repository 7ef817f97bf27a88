// What a player sees of an animal on its details screen: the dirt of its coat
// shows until it is washed off, a wound shows red and a band-aid over it in its
// own light colour. Pictures come from the game's renderer; the animal's place on
// the screen from the driver's view.
#include <gtest/gtest.h>

#include <functional>

#include "../game/GameFixture.h"
#include "app/Screenshot.h"
#include "app/ViewInspector.h"
#include "engine/core/screen.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/paint.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalModel.h"
#include "game/ui/KelUIController.h"

namespace {

using engine::Rgba32;

class AnimalLooksTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Screen::setSize(480, 270);
        startMainScene();
        frames(40);
        ASSERT_FALSE(gm().animalController->animals.empty());
        animal = gm().animalController->animals.front().get();
        ASSERT_TRUE(animal->MyModel);
        gm().uiController->ShowAnimalDetailsMenu(animal->AnimalID);
        frames(150);  // the camera settles in front of the animal
        const engine::Camera* camera = engine::GlRenderer::viewCamera();
        ASSERT_TRUE(camera);
        const auto r = ViewInspector::ScreenRect(*camera, animal->MyModel->gameObject());
        ASSERT_TRUE(r) << "the animal is not in the view";
        rect = *r;
    }

    // The animal's rectangle of the frame drawn now.
    std::vector<Rgba32> picture() {
        const engine::RgbaImage& frame = SharedFrameRenderer().render();
        std::vector<Rgba32> out;
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y)
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x)
                out.push_back(frame.atScreen(x, y));
        return out;
    }
    // The share of pixels of two pictures of the rectangle that differ plainly.
    static double changed(const std::vector<Rgba32>& a, const std::vector<Rgba32>& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
            const int d = std::abs(engine::redOf(a[i]) - engine::redOf(b[i])) +
                          std::abs(engine::greenOf(a[i]) - engine::greenOf(b[i])) +
                          std::abs(engine::blueOf(a[i]) - engine::blueOf(b[i]));
            if (d > 60) ++n;
        }
        return a.empty() ? 0.0 : static_cast<double>(n) / static_cast<double>(a.size());
    }
    static int count(const std::vector<Rgba32>& p, const std::function<bool(Rgba32)>& test) {
        int n = 0;
        for (Rgba32 c : p) n += test(c) ? 1 : 0;
        return n;
    }

    KelAnimal* animal = nullptr;
    ViewInspector::Rect rect;
};

TEST_F(AnimalLooksTest, TheCoatsDirtShowsAndGoesWhenWashed) {
    // A white coat, so that the brown dirt stands out.
    animal->MyModel->MeshRenderer()->setSharedMaterial(KelAnimalModel::CoatSlot,
                                                       std::make_shared<engine::Material>("White", engine::Color::white));
    animal->SetDirtLevel(0, 0);
    frames(1);
    const auto clean = picture();
    animal->SetDirtLevel(0, 5);
    frames(1);
    const auto dirty = picture();
    EXPECT_GT(changed(clean, dirty), 0.03) << "the dirt does not show";

    // The hose washes the whole coat: the wash minigame paints the wash texture.
    KelAnimalModel& body = *animal->MyModel;
    body.SetP3DComponentsActive(true);
    ASSERT_TRUE(body.WashPaintableTexture());
    body.WashPaintableTexture()->paintCells([](float, float) { return true; }, 1.f);
    frames(1);
    const auto washed = picture();
    EXPECT_GT(changed(dirty, washed), 0.03) << "washing leaves the coat as it was";
    body.SetP3DComponentsActive(false);

    // The wash done, the animal is clean all over, as before.
    animal->SetDirtLevel(0, 0);
    frames(1);
    EXPECT_LT(changed(clean, picture()), 0.01);
}

TEST_F(AnimalLooksTest, AWoundShowsRedAndABandAidOverItLight) {
    const auto red = [](Rgba32 c) {
        return engine::redOf(c) > 90 && engine::redOf(c) > engine::greenOf(c) * 3 && engine::redOf(c) > engine::blueOf(c) * 3;
    };
    const auto bandAid = [](Rgba32 c) { return engine::redOf(c) > 170 && engine::greenOf(c) > 140 && engine::blueOf(c) > 100; };
    const auto before = picture();
    const int lightBefore = count(before, bandAid);
    KelAnimalModel& body = *animal->MyModel;
    body.LoadWound(4, 0, 30.f, animal->ModelName);
    frames(12);
    const auto wounded = picture();
    EXPECT_GT(count(wounded, red), count(before, red) + 20) << "the wound does not show";

    body.LoadBandage(4, 0, 30.f);
    frames(12);
    const auto bandaged = picture();
    EXPECT_LT(count(bandaged, red), count(wounded, red) / 4) << "the wound shows through the band-aid";
    EXPECT_GT(count(bandaged, bandAid), lightBefore + 20) << "the band-aid does not show";
}

}  // namespace
