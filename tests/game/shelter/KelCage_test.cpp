/*
 * Exercises a single cage: its name labels and nameplate, the dirt that is painted away, the
 * cleaning position, the first person need bars and the cached preview picture. Tests create a
 * cage through the shared fixture, change it through its own methods, and observe the child
 * objects and components that those methods drive. Several results depend on time, so frames or
 * seconds are run between a change and its check. Dirt, occupancy and the preview carry over from
 * one call to the next, which makes the order of steps within a test matter.
 */
#include "game/shelter/KelCage.h"

#include <gtest/gtest.h>

#include <memory>

#include "CageFixture.h"
#include "engine/scene/camera.h"
#include "game/fpp/FPPToggle.h"

namespace {

using cagetest::CageTest;
using engine::GameObject;
using engine::Vector3;

// The child and its label are used without a null check, so a cage lacking that child crashes the
// test instead of failing an expectation.
std::string labelText(KelCage* cage, const char* name) {
    return cage->gameObject().find(name)->getComponent<engine::TextLabel>()->text();
}

TEST_F(CageTest, AssignAnimalNamesTheCageAndRegistersOneNameplateWithTheSpeciesIcon) {
    KelCage* cage = makeCage(nullptr, 3, Species::Cat);
    KelAnimal* mittens = animal(Species::Cat, "Mittens");
    cage->AssignAnimal(mittens);

    EXPECT_TRUE(cage->isOccupied);
    EXPECT_EQ(cage->Animal, mittens);
    EXPECT_EQ(labelText(cage, "JustAnimalName"), "Mittens");
    EXPECT_EQ(labelText(cage, "FPPAnimalName"), "Mittens");
    // Plates are looked up by the address of the cage's object, so a cage can have no more than
    // one entry.
    ASSERT_EQ(menu->cageNamePlates.count(&cage->gameObject()), 1u);
    GameObject* plate = menu->cageNamePlates.at(&cage->gameObject()).plate.get();
    EXPECT_EQ(plate->getComponentInChildren<engine::TextLabel>(true)->text(), "Mittens");
    EXPECT_EQ(plate->find("Icon")->getComponent<engine::Image>()->spriteName(), "IconCat");

    cage->UpdateAnimalName("Whiskers");
    EXPECT_EQ(labelText(cage, "JustAnimalName"), "Whiskers");
    EXPECT_EQ(labelText(cage, "FPPAnimalName"), "Whiskers");
    EXPECT_EQ(plate->getComponentInChildren<engine::TextLabel>(true)->text(), "Whiskers");

    // The animal leaves; freeing the cage forgets it, and the next animal gets the only plate.
    cage->isOccupied = false;
    EXPECT_EQ(cage->Animal, nullptr);
    KelAnimal* rex = animal(Species::Dog, "Rex");
    EXPECT_NO_THROW(cage->AssignAnimal(rex));
    // A frame passes before the plates are counted, so that the holder is seen with the old plate
    // gone and just the new one left.
    frames(1);
    ASSERT_EQ(menu->cageNamePlates.count(&cage->gameObject()), 1u);
    // The plate is fetched again because the earlier pointer referred to the first animal's plate,
    // which may no longer exist.
    plate = menu->cageNamePlates.at(&cage->gameObject()).plate.get();
    EXPECT_EQ(plate->getComponentInChildren<engine::TextLabel>(true)->text(), "Rex");
    EXPECT_EQ(plate->find("Icon")->getComponent<engine::Image>()->spriteName(), "IconDog");
    EXPECT_EQ(menu->NameplateHolder->childCount(), 1);
}

TEST_F(CageTest, DirtLevelShowsThatLevelsMaterialOnAFreshCopyAndCleaningHoldsItUnlessForced) {
    KelCage* cage = makeCage(nullptr, 1, Species::Dog);
    GameObject* dirt = cage->GetDirt();
    ASSERT_NE(dirt, nullptr);
    auto* renderer = dirt->getComponent<engine::Renderer>();
    auto* paintable = dirt->getComponent<engine::PaintableTexture>();
    auto* counter = dirt->getComponent<engine::PaintChangeCounter>();
    auto* cloner = dirt->getComponent<engine::MaterialCloner>();
    const auto& materials = gm->animalController->CleanDirtMaterials;

    cage->SetDirtLevel(3, false);
    ASSERT_TRUE(dirt->activeSelf());
    // Levels count from 1 and materials from 0, so level 3 shows materials[2] and level 5 shows
    // materials[4].
    EXPECT_EQ(renderer->sharedMaterial(0)->name(), materials[2]->name());
    EXPECT_NE(renderer->sharedMaterial(0), materials[2]);  // painted on its own copy
    const int copies = cloner->cloneCount();
    const auto revision = counter->revision();

    // Part of it is wiped; a new level starts over with a clear texture.
    paintable->paintCells([](float, float) { return true; }, 1.f);
    EXPECT_FLOAT_EQ(cage->CheckDirtLevel(), 0.f);
    cage->SetDirtLevel(5, false);
    EXPECT_EQ(renderer->sharedMaterial(0)->name(), materials[4]->name());
    // One level change makes exactly one new material copy and raises the paint revision by one,
    // so wiping progress from the old level cannot carry over.
    EXPECT_EQ(cloner->cloneCount(), copies + 1);
    EXPECT_EQ(counter->revision(), revision + 1);
    EXPECT_FLOAT_EQ(cage->CheckDirtLevel(), 1.f);

    struct Step {
        bool cleaning;
        int level;
        bool force;
        bool shownAfter;
    };
    // Visibility carries over between steps: the second stays hidden because the first hid the
    // dirt, and the fourth stays shown because the third showed it.
    const Step steps[] = {
        {false, 0, false, false},  // level 0 hides
        {true, 3, false, false},   // ignored while cleaning
        {false, 2, false, true},
        {true, 0, false, true},    // still ignored
        {true, 0, true, false},    // the clean minigame's skip hides it anyway
    };
    for (const Step& s : steps) {
        // The flag has to be set before the call, since SetDirtLevel looks at it to decide whether
        // an unforced change is ignored.
        cage->cleaningInProgress = s.cleaning;
        cage->SetDirtLevel(s.level, s.force);
        EXPECT_EQ(dirt->activeSelf(), s.shownAfter) << "level " << s.level << " cleaning " << s.cleaning;
    }
}

TEST_F(CageTest, DirtCountsCellsBelowTheThresholdAsNotYetWiped) {
    KelCage* cage = makeCage(nullptr, 1, Species::Dog);
    cage->SetDirtLevel(1, false);
    auto* paintable = cage->GetDirt()->getComponent<engine::PaintableTexture>();
    // Half the 4 x 4 grid at 0.9, a quarter at 0.6, the rest untouched.
    int i = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x, ++i) {
            const float strength = i < 8 ? 0.9f : (i < 12 ? 0.6f : 0.f);
            // The predicate matches no cell, so the centre passed last picks the one cell to
            // paint. That gives 8 cells at 0.9, 4 at 0.6 and 4 unpainted.
            if (strength > 0)
                paintable->paintCells([] (float, float) { return false; }, strength, paintable->cellCenter(x, y));
        }
    cage->SetDirtThreshold(0.8f);
    // At threshold 0.8 the cells at 0.6 and the unpainted ones still count as dirty: 8 of 16. At
    // 0.5 only the unpainted ones do: 4 of 16.
    EXPECT_FLOAT_EQ(cage->CheckDirtLevel(), 0.5f);
    cage->SetDirtThreshold(0.5f);
    EXPECT_FLOAT_EQ(cage->CheckDirtLevel(), 0.25f);
    // Hidden dirt must read as 0, although four cells were still below the threshold a moment ago.
    cage->SetDirtLevel(0, true);
    EXPECT_FLOAT_EQ(cage->CheckDirtLevel(), 0.f);
}

TEST_F(CageTest, AssignAnimalShowsTheAnimalsCageDirt) {
    KelCage* cage = makeCage(nullptr, 1, Species::Dog);
    cage->AssignAnimal(animal(Species::Dog, "Biscuit", 2));
    EXPECT_TRUE(cage->GetDirt()->activeSelf());
    EXPECT_EQ(cage->GetDirt()->getComponent<engine::Renderer>()->sharedMaterial(0)->name(), "CleanDirt2");
    // The second animal is assigned without freeing the cage first; its dirt level of 0 must hide
    // what the first animal's level 2 showed.
    cage->AssignAnimal(animal(Species::Dog, "Tidy", 0));
    EXPECT_FALSE(cage->GetDirt()->activeSelf());
}

TEST_F(CageTest, CleanPositionMirrorsTheAnchorOffsetInWorldSpace) {
    struct Case {
        Vector3 cagePosition;
        float cageYaw;
        Vector3 anchorLocal;
        Vector3 expected;
    };
    // Worked through for the first case: x is 1 + 2 * 2 = 5, y stays 0 whatever the anchor's
    // height, and z is 2 - 4 / 2 = 0.
    const Case cases[] = {
        // x: spawn + 2 dx; y: spawn; z: spawn - dz / 2.
        {{1, 0, 2}, 0, {2, 5, 4}, {5, 0, 0}},
        {{-3, 1, 0}, 0, {-1, 0, -2}, {-5, 1, 1}},
        // Turned by 90 degrees the local +x offset lies along world -z.
        {{0, 0, 0}, 90, {2, 0, 0}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        // The cage is created unbuilt, and its position, yaw and anchor are set before Enable, so
        // it is built from the placement the case describes.
        KelCage* cage = makeCage(nullptr, 1, Species::Dog, false);
        cage->transform().setPosition(c.cagePosition);
        cage->transform().setEulerAngles({0, c.cageYaw, 0});
        cage->gameObject().find("CameraAnchor")->transform().setLocalPosition(c.anchorLocal);
        cage->Enable();
        const Vector3 p = cage->CleanPosition();
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(p.z, c.expected.z, 1e-4f);
    }
}

TEST_F(CageTest, FirstPersonViewShowsNeedBarsOnlyForAnOccupiedCage) {
    // The switch exists before the cage starts running frames, because the cage looks for it by
    // itself and is never handed a pointer.
    auto* fpp = GameObject::create("FPPToggle")->addComponent<FPPToggle>();
    KelCage* cage = makeCage(nullptr, 1, Species::Dog);
    cage->AssignAnimal(animal(Species::Dog, "Rex"));
    GameObject* topLabel = cage->gameObject().find("JustAnimalName");
    GameObject* fppLabel = cage->gameObject().find("FPPAnimalName");
    GameObject* hygieneBar = cage->gameObject().find("HygieneBar");
    GameObject* funIcon = cage->gameObject().find("FunIcon");

    frames(3);  // top view: finds the switch, keeps the top label
    EXPECT_TRUE(topLabel->activeSelf());
    EXPECT_FALSE(fppLabel->activeSelf());
    EXPECT_FALSE(hygieneBar->activeSelf());

    fpp->fppEnabled = true;
    driver.runSeconds(2.2);  // at least one refresh interval (1 to 2 s)
    EXPECT_FALSE(topLabel->activeSelf());
    EXPECT_TRUE(fppLabel->activeSelf());
    EXPECT_TRUE(hygieneBar->activeSelf());
    EXPECT_TRUE(funIcon->activeSelf());
    auto* bar = hygieneBar->getComponent<KelUIBar>();
    EXPECT_TRUE(bar->flashingEnabled);
    EXPECT_EQ(bar->flashingThreshold, 5);
    EXPECT_FLOAT_EQ(bar->flashTime, 0.5f);
    EXPECT_TRUE(bar->flash);  // hygiene 4 is below the floor

    cage->isOccupied = false;  // adopted
    // The bars follow the occupancy at the next refresh, not at once, so the wait again has to
    // exceed the longest interval of 2 seconds.
    driver.runSeconds(2.2);
    EXPECT_FALSE(hygieneBar->activeSelf());
    EXPECT_FALSE(funIcon->activeSelf());
    // The name label depends on the view alone, so it stays visible for an empty cage while bars
    // and icons go.
    EXPECT_TRUE(fppLabel->activeSelf());

    fpp->fppEnabled = false;
    // A single frame is enough here: the labels switch with the view and do not wait for the
    // refresh interval.
    frames(1);
    EXPECT_TRUE(topLabel->activeSelf());
    EXPECT_FALSE(fppLabel->activeSelf());
}

TEST_F(CageTest, EmptyCagePreviewIsKeptUntilItChangesAndReleasesTheCamera) {
    KelCage* cage = makeCage(nullptr, 1, Species::Dog);
    GameObject* rig = GameObject::create("AnimalPhotoCamera");
    GameObject* cameraObject = GameObject::create("Camera", rig);
    auto* camera = cameraObject->addComponent<engine::Camera>();
    camera->setTargetSize(16, 8);
    cameraObject->setActive(false);

    // Held weakly on purpose of the check: the picture stays alive only through the cage's own
    // reference, so expired() tells when the cage has let it go.
    std::weak_ptr<engine::Texture2D> first = cage->GetEmptyCageTexture(camera);
    ASSERT_FALSE(first.expired());
    EXPECT_EQ(first.lock()->width(), 16);
    EXPECT_EQ(first.lock()->height(), 8);
    // Taking the picture leaves the camera detached from its rig and switched off, so a caller
    // that needs it under the rig must attach it again.
    EXPECT_EQ(cameraObject->parent(), nullptr);
    EXPECT_FALSE(cameraObject->activeSelf());

    // Kept while nothing it shows changes; a new picture size renders afresh and lets the old one go.
    EXPECT_EQ(cage->GetEmptyCageTexture(camera), first.lock());
    camera->setTargetSize(16, 4);
    // This one is held strongly, so DestroyTexture below clears the cage's reference while the
    // picture itself lives on in this variable.
    std::shared_ptr<engine::Texture2D> second = cage->GetEmptyCageTexture(camera);
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(second->height(), 4);
    EXPECT_EQ(cage->texture, second);
    cage->DestroyTexture();
    EXPECT_EQ(cage->texture, nullptr);
}

}  // namespace
