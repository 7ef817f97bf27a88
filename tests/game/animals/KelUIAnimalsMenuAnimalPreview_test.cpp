// Portraits of the animals list: rendered ahead of time while the shelter is
// idle, kept while the list opens and closes, rendered again once what they
// show changes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../GameFixture.h"
#include "engine/render/render_texture.h"
#include "engine/scene/camera.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalModel.h"
#include "game/animals/KelAnimalOutfitController.h"
#include "game/animals/KelUIAnimalsMenu.h"
#include "game/animals/KelUIAnimalsMenuAnimalPreview.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/core/KelCameraController.h"
#include "game/rescue/map/KelMapController.h"
#include "game/shelter/KelAnimalPenCustomisationController.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageManager.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUIRightMenu.h"

namespace {

class AnimalPortraitsTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        camera = gm().cameraController->GetAnimalTextureRenderCamera();
        ASSERT_NE(camera, nullptr);
        camera->setTargetSize(48, 40);  // small, so the renders stay quick
        for (const auto& a : gm().animalController->animals)
            if (a->IsInNormalCage()) roster.push_back(a.get());
        ASSERT_GE(roster.size(), 2u);
        frames(60);  // the dirt and wounds grow to what the needs call for, and hold
    }
    // The picture each card of the open list shows.
    std::vector<const engine::Texture2D*> shownPictures() {
        std::vector<const engine::Texture2D*> out;
        for (const auto& card : gm().uiController->animalMenu->AnimalPreviewContent->Cards())
            if (engine::GameObject* picture = card ? card->find("Picture") : nullptr)
                if (auto* image = picture->getComponent<engine::Image>()) out.push_back(image->texture().get());
        return out;
    }

    engine::Camera* camera = nullptr;
    std::vector<KelAnimal*> roster;
};

TEST_F(AnimalPortraitsTest, PortraitsAreRenderedAheadOneAFrameAndKeptAcrossOpeningsOfTheList) {
    const auto rendered = [&] {
        int n = 0;
        for (KelAnimal* a : roster) n += !a->MyTexture.stale();
        return n;
    };
    EXPECT_EQ(rendered(), static_cast<int>(roster.size())) << "rendered while the shelter was idle";
    for (KelAnimal* a : roster) a->RenderPortraitWhenShown();
    EXPECT_EQ(rendered(), 0);
    frames(1);
    EXPECT_EQ(rendered(), 1) << "one portrait a frame";
    frames(static_cast<int>(roster.size()));

    std::vector<engine::Texture2D*> kept;
    for (KelAnimal* a : roster) {
        ASSERT_TRUE(a->MyTexture.held()) << a->AnimalID << ": rendered while the shelter was idle";
        EXPECT_FALSE(a->MyTexture.stale()) << a->AnimalID;
        EXPECT_FALSE(*a->MyTexture == engine::Texture2D(48, 40, engine::kDefaultSkyColor))
            << a->AnimalID << ": the body shows";
        kept.push_back(a->MyTexture.get());
    }

    for (int opening = 0; opening < 2; ++opening) {
        gm().uiController->ShowAnimalsMenu();
        const std::vector<const engine::Texture2D*> shown = shownPictures();
        ASSERT_GE(shown.size(), roster.size());
        for (std::size_t i = 0; i < roster.size(); ++i) {
            EXPECT_EQ(roster[i]->MyTexture.get(), kept[i]) << roster[i]->AnimalID << ": not rendered again";
            EXPECT_EQ(shown[i], kept[i]) << roster[i]->AnimalID << ": the card shows the kept portrait";
        }
        gm().uiController->rightMenu->OnShelterButtonClicked();
        frames(2);
        for (std::size_t i = 0; i < roster.size(); ++i)
            EXPECT_EQ(roster[i]->MyTexture.get(), kept[i]) << roster[i]->AnimalID << ": kept when the list closes";
    }
}

TEST_F(AnimalPortraitsTest, APortraitIsRenderedAgainOnceWhatItShowsChanges) {
    const struct {
        const char* what;
        std::function<void(KelAnimal&)> change;
    } cases[] = {
        {"coat dirt", [](KelAnimal& a) { a.SetDirtLevel(a.cleanDirt, static_cast<std::uint8_t>(a.washDirt + 1)); }},
        {"wound", [](KelAnimal& a) { a.woundLevel = static_cast<std::uint8_t>(a.woundLevel + 1); }},
        {"coat", [](KelAnimal& a) { a.TextureIndex += 1; }},
        {"outfit",
         [](KelAnimal& a) {
             KelAnimalOutfitController* outfit = a.MyModel->MyOutfitController;
             ASSERT_NE(outfit, nullptr);
             ASSERT_GT(outfit->GetOutfitsCount(), 0);
             const KelOutfit* item = outfit->GetOutfit(0);
             if (outfit->EquippedItem(item->outfitSlot()) == item)
                 outfit->UnequipItem(item->outfitSlot());
             else
                 ASSERT_TRUE(outfit->EquipItem(item));
         }},
    };
    KelAnimal& animal = *roster.front();
    KelAnimal& other = *roster.back();
    const engine::Texture2D* otherPortrait = other.MyTexture.get();
    for (const auto& c : cases) {
        const std::shared_ptr<engine::Texture2D> before = animal.MyTexture.texture();  // held, so a new one lies elsewhere
        ASSERT_NE(before, nullptr) << c.what;
        c.change(animal);
        EXPECT_TRUE(animal.MyTexture.stale()) << c.what;
        // The next read, a screen's or the idle shelter's, renders it again; the one after does not.
        const engine::Texture2D* read = animal.MyTexture.get();
        EXPECT_NE(read, before.get()) << c.what << ": a fresh render";
        EXPECT_FALSE(animal.MyTexture.stale()) << c.what;
        EXPECT_EQ(animal.MyTexture.get(), read) << c.what;
    }
    EXPECT_EQ(other.MyTexture.get(), otherPortrait) << "an animal that did not change keeps its portrait";
}

// The empty cages' pictures on the list: rendered ahead while the shelter is idle, kept while
// nothing in the cage changes, rendered again when something does.
TEST_F(AnimalPortraitsTest, EmptyCagePicturesAreKeptUntilTheCageChanges) {
    KelCageManager& cages = *gm().cageManager;
    while (cages.GetEmptyCages().size() < 2) ASSERT_TRUE(cages.EnableNewCageInTheBackground());
    frames(2 * 12 + 4);  // idle: one picture a frame, the cages in turn
    const std::vector<KelCage*> empty = cages.GetEmptyCages();
    std::vector<const engine::Texture2D*> kept;
    for (KelCage* cage : empty) {
        EXPECT_FALSE(cage->PreviewStale(camera)) << cage->ID << ": rendered while the shelter was idle";
        kept.push_back(cage->texture.get());
    }
    frames(60);
    // The empty cages' cards of the open list, in order.
    const auto shownCagePictures = [&] {
        std::vector<const engine::Texture2D*> shown = shownPictures();
        return std::vector<const engine::Texture2D*>(shown.end() - static_cast<std::ptrdiff_t>(empty.size()), shown.end());
    };
    for (int opening = 0; opening < 2; ++opening) {
        gm().uiController->ShowAnimalsMenu();
        EXPECT_EQ(shownCagePictures(), kept) << "opening " << opening << ": the kept pictures, none rendered again";
        gm().uiController->rightMenu->OnShelterButtonClicked();
        frames(2);
    }

    const struct {
        const char* what;
        std::function<void(KelCage&)> change;
    } cases[] = {
        {"dirt shown", [](KelCage& c) { c.SetDirtLevel(2, true); }},
        {"bowls hidden", [](KelCage& c) { c.gameObject().find("CageBowls")->setActive(false); }},
    };
    KelCage& cage = *empty.front();
    for (const auto& c : cases) {
        ASSERT_FALSE(cage.PreviewStale(camera)) << c.what;
        const std::shared_ptr<engine::Texture2D> before = cage.texture;  // held, so a new one lies elsewhere
        c.change(cage);
        EXPECT_TRUE(cage.PreviewStale(camera)) << c.what;
        gm().uiController->ShowAnimalsMenu();
        const std::vector<const engine::Texture2D*> shown = shownCagePictures();
        EXPECT_NE(shown.front(), before.get()) << c.what << ": a fresh render";
        EXPECT_EQ(shown.front(), cage.texture.get()) << c.what;
        EXPECT_EQ(shown.back(), kept.back()) << c.what << ": a cage that did not change keeps its picture";
        gm().uiController->rightMenu->OnShelterButtonClicked();
        frames(2);
    }
}

// The pen's picture, which the build menu shows, is rendered ahead while the shelter is idle:
// the menu opens without a render, and a changed pen is rendered again ahead.
TEST_F(AnimalPortraitsTest, ThePensPictureIsReadyBeforeTheBuildMenuOpens) {
    KelAnimalPenCustomisationController& pen = *gm().penCustomizationController;
    frames(4);
    ASSERT_NE(pen.penTexture, nullptr) << "rendered while the shelter was idle";
    const std::shared_ptr<engine::Texture2D> ready = pen.penTexture;
    gm().uiController->ShowBuildMenu();
    frames(2);
    EXPECT_EQ(pen.penTexture, ready) << "not rendered again when the menu opens";
    gm().uiController->ShowShelterMenu();
    pen.textureDirty = true;  // as a new pen option does
    frames(40);
    EXPECT_NE(pen.penTexture, ready);
    EXPECT_FALSE(pen.textureDirty);
}

// The map's animals are made with their bodies hidden and no portrait, so that a boot renders
// none of them: the shelter renders them ahead while idle (a location then opens with them
// ready), and a first read renders one still waiting. The body shows for the render only.
TEST_F(AnimalPortraitsTest, MapAnimalsPortraitsWaitForTheIdleShelterOrTheFirstRead) {
    std::vector<KelAnimal*> mapAnimals;
    for (const auto& slot : gm().mapController->locationSlots)
        if (slot.available && slot.location)
            for (const AnimalSlot& a : slot.location->localAnimalSlots)
                if (a.animal) mapAnimals.push_back(a.animal.get());
    ASSERT_FALSE(mapAnimals.empty()) << "the boot fills the map's locations";
    frames(static_cast<int>(mapAnimals.size()) + 20);
    for (KelAnimal* a : mapAnimals) {
        EXPECT_FALSE(a->MyTexture.waiting()) << a->ModelName << ": rendered while the shelter was idle";
        EXPECT_TRUE(a->MyTexture.held()) << a->ModelName;
        EXPECT_FALSE(a->MyModel->gameObject().activeSelf()) << a->ModelName << ": hidden again after the render";
    }

    std::shared_ptr<KelAnimal> made = MakeMapAnimalHandle(
        gm().animalFactory->CreateAnimalOutsideOfShelter(Species::Dog, AnimalStartingCondition::Green));
    ASSERT_NE(made, nullptr);
    const engine::GameObject& body = made->MyModel->gameObject();
    EXPECT_FALSE(body.activeSelf());
    EXPECT_TRUE(made->MyTexture.waiting()) << "not rendered when made";
    const engine::Texture2D* portrait = made->MyTexture.get();
    ASSERT_NE(portrait, nullptr) << "rendered by the first read";
    EXPECT_FALSE(*portrait == engine::Texture2D(48, 40, engine::kDefaultSkyColor)) << "the body shows in it";
    EXPECT_FALSE(body.activeSelf()) << "hidden again after the render";
    EXPECT_EQ(made->MyTexture.get(), portrait) << "kept";
}

}  // namespace
