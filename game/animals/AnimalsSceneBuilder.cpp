/*
 * Wires up the controllers that the game manager already holds and creates the world objects the
 * animal code needs. BuildRoster adds the save adapters and ends by calling
 * BuildAdoptionAndPhotos, so calling that one separately as well would add its adapters twice.
 * BuildBodies works on its own: it loads the species, makes the dirt materials and places the
 * activity points, the out-of-bounds guard and the band-aid decal. Results are handed over by
 * writing fields on the controllers, which therefore have to exist before any of these methods
 * runs.
 */
#include "game/animals/AnimalsSceneBuilder.h"
#include "game/animals/KelAnimalModel.h"

#include "engine/core/di_container.h"
#include "engine/core/paths.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/paint.h"
#include "engine/render/renderer.h"
#include "engine/scene/audio.h"
#include "engine/scene/camera.h"
#include "engine/scene/camera_gestures.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/pen/KelChampionshipAnimalsDatabaseLinking.h"
#include "game/animals/AnimalOutOfBoundsDetector.h"
#include "game/animals/AnimalOutOfBoundsDetectorController.h"
#include "game/animals/KelAdoptionController.h"
#include "game/animals/KelAdoptionControllerDatabaseLinking.h"
#include "game/animals/KelAdoptionHistoryController.h"
#include "game/animals/KelAdoptionHistoryControllerDatabaseLinking.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelAnimalPositionController.h"
#include "game/animals/KelAnimalsDatabaseLinking.h"
#include "game/animals/KelOutfitsDatabaseLinking.h"
#include "game/animals/KelPhotoModeController.h"
#include "game/animals/KelPhotoModeControllerDatabaseLinking.h"
#include "game/animals/KelSpeciesController.h"
#include "game/animals/KelWaitingAnimalController.h"
#include "game/animals/KelWaitingAnimalsControllerDatabaseLinking.h"
#include "game/care/KelMinigameController.h"
#include "game/care/KelParticleSystem.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"
#include <memory>
#include <string>
#include <vector>

using engine::GameObject;

void AnimalsSceneBuilder::BuildRoster(KelGameManager* gm) {
    gm->animalController->databaseLinking =
        gm->animalController->gameObject().addComponent<KelAnimalsDatabaseLinking>();
    // The outfits adapter reads after the animals adapter: it looks the animals up.
    gm->animalController->OutfitsDatabaseLinking =
        gm->animalController->gameObject().addComponent<KelOutfitsDatabaseLinking>();
    // The agility adapter too: it looks the animals up and puts their state on their bodies.
    gm->animalController->ChampionshipAnimalsDatabaseLinking =
        gm->animalController->gameObject().addComponent<KelChampionshipAnimalsDatabaseLinking>();
    BuildAdoptionAndPhotos(gm);
    gm->waitingAnimalController->WaitingAnimalIcons = {"WaitingAnimalCat", "WaitingAnimalDog", "WaitingAnimalRabbit",
                                                        "WaitingAnimalOther", "WaitingAnimalRare"};
    gm->waitingAnimalController->databaseLink =
        gm->waitingAnimalController->gameObject().addComponent<KelWaitingAnimalsControllerDatabaseLinking>();
}

void AnimalsSceneBuilder::BuildAdoptionAndPhotos(KelGameManager* gm) {
    auto* adoption = gm->adoptionController;
    // If the adopter text cannot be loaded, no candidates are added here and the rest of the setup
    // still runs.
    if (const auto adopters = engine::Resources::loadText(KelAdoptionController::CandidatesResource))
        adoption->LoadCandidates(*adopters);
    adoption->databaseLink = adoption->gameObject().addComponent<KelAdoptionControllerDatabaseLinking>();
    // Stored as a function and not run here. A call makes a fresh effect object under the parent
    // it is given. The lambda captures nothing, so it stays valid after this method has returned.
    adoption->adoptionEffectTemplate = [](GameObject* parent) {
        GameObject* effect = GameObject::create("AdoptionEffect", parent);
        effect->addComponent<KelParticleSystem>();
        return effect;
    };
    auto* history = gm->adoptionHistoryController;
    history->databaseLinking = history->gameObject().addComponent<KelAdoptionHistoryControllerDatabaseLinking>();
    auto* photos = gm->photoModeController;
    photos->databaseLinking = photos->gameObject().addComponent<KelPhotoModeControllerDatabaseLinking>();
}

void AnimalsSceneBuilder::BuildBodies(KelGameManager* gm) {
    // The factory reads the model catalogue when it is created; the bodies go under "Animals".
    gm->animalFactory->AnimalContainer = GameObject::create("Animals");
    // The species come from the factory's catalogue resource, so both work from the same text.
    // Without that text the species controller is left untouched and building goes on.
    if (const auto catalogue = engine::Resources::loadText(KelAnimalFactory::CatalogueResource))
        gm->SpeciesController->LoadFromCatalogue(*catalogue);

    // One cage-dirt material per dirt level, 1 to 5, darker as the cage gets dirtier.
    for (int level = 1; level <= 5; ++level) {
        // Level 1 gives a shade of 0.44 and level 5 gives 0.20, whose colour is (0.32, 0.20,
        // 0.10). The formula has room for level 6, but at level 7 the blue part would drop to
        // -0.02. Materials are pushed in level order, so level n is at index n - 1 as long as the
        // list starts empty.
        const float shade = 0.5f - 0.06f * static_cast<float>(level);
        gm->animalController->CleanDirtMaterials.push_back(engine::Material::make(
            engine::Material("CageDirt" + std::to_string(level), {shade + 0.12f, shade, shade - 0.1f, 1.f})));
    }

    // Activity points: clinic, bath, pen and the photo corner.
    GameObject* pointsRoot = GameObject::create("AnimalActivityPoints");
    // Makes a named, otherwise empty object under the root and returns it, so that a controller
    // can keep it as a place marker.
    const auto point = [pointsRoot](const char* name, engine::Vector3 position) {
        GameObject* p = GameObject::create(name, pointsRoot);
        p->transform().setPosition(position);
        return p;
    };
    auto* positions = gm->animalPositionController;
    positions->HealthSpawnPoint = point("HealthSpawnPoint", {20.f, 0.f, 10.f});
    positions->WashSpawnPoint = point("WashSpawnPoint", {20.f, 0.f, 0.f});
    positions->FunSpawnPoint = point("FunSpawnPoint", {-2.f, 0.f, -12.f});
    positions->PhotoSpawnPoints = {point("PhotoSpawnPoint0", {10.f, 0.f, -10.f}),
                                   point("PhotoSpawnPoint1", {11.5f, 0.f, -10.f}),
                                   point("PhotoSpawnPoint2", {13.f, 0.f, -10.f})};

    // The out-of-bounds guard below the pen floor, on only during the ball and walk minigames.
    GameObject* detector = GameObject::create("AnimalOutOfBoundsDetector");
    detector->transform().setPosition({0.f, -3.f, 0.f});
    auto* detectorBox = detector->addComponent<engine::BoxCollider>();
    // A wide, thin slab at y = -3: 400 units across in x and z but 1 unit high.
    detectorBox->setSize({400.f, 1.f, 400.f});
    detectorBox->setIsTrigger(true);
    detector->addComponent<AnimalOutOfBoundsDetector>();
    // The controller gets an object of its own, because on the detector's object it would be
    // switched off together with the detector. Its pointer is set after addComponent returns; the
    // null check in SetDetectorActive covers a call made before that.
    GameObject::create("AnimalOutOfBoundsDetectorController")
        ->addComponent<AnimalOutOfBoundsDetectorController>()
        ->animalOutOfBoundsDetector = detector;

    // The band-aid decal drawn over a bandaged wound.
    auto* bandAid = GameObject::create("BandAidDecal", &gm->minigameController->gameObject())
                        ->addComponent<engine::PaintDecal>();
    bandAid->textureName = "BandAid";
    // Uses the animal model's own wound size, so the decal follows if that constant changes.
    bandAid->size = KelAnimalModel::WoundDecalSize;
    gm->minigameController->BandageDecal = bandAid;
}
