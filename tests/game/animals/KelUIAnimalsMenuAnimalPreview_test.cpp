// Portraits of the animals list: rendered when the list reads them, the same
// pixels as a render at once and as a render of the same view on its own, let go when the
// list closes.
#include <gtest/gtest.h>

#include "../GameFixture.h"
#include "engine/camera.h"
#include "engine/render_texture.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalModel.h"
#include "game/core/KelCameraController.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUIRightMenu.h"

namespace {

class AnimalPortraitsTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        frames(60);
        camera = gm().cameraController->GetAnimalTextureRenderCamera();
        ASSERT_NE(camera, nullptr);
        camera->setTargetSize(48, 40);  // small, so the renders stay quick
        for (const auto& a : gm().animalController->animals) roster.push_back(a.get());
        ASSERT_FALSE(roster.empty());
    }
    // The portrait view of `animal` rendered on its own, the camera placed as for a portrait.
    engine::Texture2D plainPortrait(KelAnimal& animal) {
        engine::GameObject& rig = camera->gameObject();
        rig.setParent(animal.MyModel->gameObject().find("CameraAnchorPoint"));
        rig.setActive(true);
        rig.transform().setLocalPosition({0, 0, 0});
        rig.transform().setLocalRotation(engine::Quaternion::identity);
        animal.MyModel->HideWoundMaterial();  // portraits show no wounds
        engine::Texture2D out = engine::renderCamera(*camera, camera->pixelWidth(), camera->pixelHeight());
        animal.MyModel->RestoreWoundMaterial();
        rig.setParent(nullptr);
        rig.setActive(false);
        return out;
    }

    engine::Camera* camera = nullptr;
    std::vector<KelAnimal*> roster;
};

TEST_F(AnimalPortraitsTest, TheListRendersPortraitsWhenItShowsThemAndLetsThemGoWhenItCloses) {
    for (KelAnimal* a : roster) {
        EXPECT_TRUE(a->MyTexture.waiting()) << a->AnimalID << ": nothing is rendered at start";
        EXPECT_FALSE(a->MyTexture.held()) << a->AnimalID;
    }
    // What a render at once gives, and a render of the same view on its own, with the
    // animals where the list puts them.
    gm().animalController->ReturnAllAnimalsToCages();
    std::vector<engine::Texture2D> atOnce, plain;
    for (KelAnimal* a : roster) {
        a->CreateATextureBasedOnModel(camera);
        atOnce.push_back(*a->MyTexture);
        plain.push_back(plainPortrait(*a));
    }

    gm().uiController->ShowAnimalsMenu();
    for (std::size_t i = 0; i < roster.size(); ++i) {
        KelAnimal* a = roster[i];
        ASSERT_TRUE(a->MyTexture.held()) << a->AnimalID << ": the list read it";
        EXPECT_TRUE(*a->MyTexture == atOnce[i]) << a->AnimalID;
        EXPECT_TRUE(*a->MyTexture == plain[i]) << a->AnimalID;
        EXPECT_FALSE(*a->MyTexture == engine::Texture2D(48, 40, engine::kDefaultSkyColor))
            << a->AnimalID << ": the body shows";
    }

    gm().uiController->rightMenu->OnShelterButtonClicked();
    frames(1);
    for (KelAnimal* a : roster) {
        EXPECT_FALSE(a->MyTexture.held()) << a->AnimalID << ": let go with the list";
        ASSERT_TRUE(a->MyTexture) << a->AnimalID << ": a later read renders it again";
        EXPECT_EQ(a->MyTexture->width(), 48);
    }
}

}  // namespace
