/*
 * Builds the pet in one pass: the template makes the body, the spawn point gives its pose, the
 * coat replaces its material, and a CatchMinigameAnimal is then added and wired up. An empty
 * template or a null body ends the pass before anything is added. The other inputs are optional,
 * and a missing one just skips its step.
 */
#include "game/rescue/catch/CatchMinigameAnimalFactory.h"

#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelAnimalModel.h"
#include "game/rescue/catch/CatchMinigameAnimal.h"
#include "game/rescue/catch/CatchMinigameAudioController.h"
#include "game/rescue/catch/CatchMinigameInjectables.h"
#include "game/rescue/catch/CatchMinigameSceneInstaller.h"
#include "game/rescue/catch/CatchMinigameSnackController.h"

using Id = CatchMinigameInjectables;

CatchMinigameAnimal* CatchMinigameAnimalFactory::Create(const KelAnimalSo::Template& modelTemplate, engine::MaterialPtr coat) {
    if (!modelTemplate) return nullptr;
    engine::GameObject* body = modelTemplate(&gameObject());
    if (!body) return nullptr;
    // Without a spawn point the body stays wherever the template put it.
    if (animalSpawnPoint) {
        body->transform().setPosition(animalSpawnPoint->transform().position());
        body->transform().setRotation(animalSpawnPoint->transform().rotation());
    }
    if (auto* model = body->getComponentInChildren<KelAnimalModel>(true); model && coat)
        KelAnimalFactory::SetSelectedAnimalMaterial(model->MeshRenderer(), coat);
    // The references below are assigned after addComponent returns, so code that runs during that
    // call still sees them null.
    auto* pet = body->addComponent<CatchMinigameAnimal>();
    // With no container the points, camera and panel stay null, but the two scene lookups further
    // down still run.
    if (sceneContainer) {
        pet->HidePoint = sceneContainer->resolve<engine::GameObject>(Id::AnimalHidingPoint);
        pet->WaitPoint = sceneContainer->resolve<engine::GameObject>(Id::AnimalWaitPoint);
        pet->EscapePoint = sceneContainer->resolve<engine::GameObject>(Id::AnimalEscapePoint);
        pet->MinigameCamera = sceneContainer->resolve<engine::Camera>(Id::MinigameCamera);
        pet->GoodJobPanel = sceneContainer->resolve<engine::GameObject>(Id::GoodJobPanel);
        if (const auto* elements = CatchMinigamePremiumShopElementsInstaller::Elements(*sceneContainer))
            pet->PremiumShopElements = *elements;
    }
    if (engine::Scene* scene = gameObject().scene()) {
        pet->SnackController = scene->findObjectOfType<CatchMinigameSnackController>(true);
        pet->catchMinigameAudioController = scene->findObjectOfType<CatchMinigameAudioController>(true);
    }
    return pet;
}
