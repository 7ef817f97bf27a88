#include "game/shelter/ShelterSceneBuilder.h"

#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/camera_gestures.h"
#include "engine/canvas.h"
#include "engine/di_container.h"
#include "engine/event_system.h"
#include "engine/localization.h"
#include "engine/material.h"
#include "engine/paint.h"
#include "engine/paths.h"
#include "engine/physics.h"
#include "engine/rect_transform.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
#include "game/animals/Species.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageManager.h"
#include "game/shelter/KelCageManagerDatabaseLinking.h"
#include "game/ui/KelUIBar.h"
#include "game/ui/KelUIController.h"
#include <memory>
#include <string>
#include <vector>

using engine::GameObject;

void ShelterSceneBuilder::BuildCages(KelGameManager* gm) {
    auto* cageManager = gm->cageManager;
    cageManager->gameObject().addComponent<KelCageManagerDatabaseLinking>();
    const auto floorMaterial = engine::Material::make(engine::Material("CageFloor", {0.62f, 0.6f, 0.56f, 1.f}));
    const auto dirtMaterial = engine::Material::make(engine::Material("CageDirt", {0.42f, 0.3f, 0.18f, 1.f}));

    // A cage place: floor, camera anchor, dirt overlay, two name labels and the first-person need bars.
    const auto makeCage = [&](GameObject* group, int id, Species preferred, engine::Vector3 localPosition) {
        GameObject* cageObject = GameObject::create("Cage" + std::to_string(id), group);
        cageObject->transform().setLocalPosition(localPosition);
        auto* cage = cageObject->addComponent<KelCage>();
        cage->ID = id;
        cage->PrefferedAnimalSpecies = preferred;

        auto* floor = GameObject::create("Floor", cageObject)->addComponent<engine::Renderer>();
        floor->setSize({3.f, 0.1f, 3.f});
        floor->setCenter({0.f, -0.05f, 0.f});
        floor->setSharedMaterial(0, floorMaterial);

        GameObject::create("CameraAnchor", cageObject)->transform().setLocalPosition({0.8f, 1.4f, -2.2f});

        GameObject* dirtRoot = GameObject::create("Cage Dirt", cageObject);
        GameObject* dirt = GameObject::create("Dirt", dirtRoot);
        dirt->transform().setLocalPosition({0.f, 0.01f, 0.f});
        auto* dirtRenderer = dirt->addComponent<engine::Renderer>();
        dirtRenderer->setSize({2.6f, 0.02f, 2.6f});
        dirtRenderer->setSharedMaterial(0, dirtMaterial);
        dirt->addComponent<engine::MaterialCloner>(0);
        dirt->addComponent<engine::PaintableTexture>(0, 32, 32);
        dirt->addComponent<engine::PaintChangeCounter>();
        dirt->setActive(false);

        GameObject* labels = GameObject::create("Labels", cageObject);
        labels->transform().setLocalPosition({0.f, 2.2f, 0.f});
        GameObject::create("JustAnimalName", labels)->addComponent<engine::TextLabel>();
        GameObject::create("FPPAnimalName", labels)->addComponent<engine::TextLabel>();

        GameObject* needs = GameObject::create("FPPNeeds", labels);
        needs->transform().setLocalPosition({0.f, 0.5f, 0.f});
        const char* stats[] = {"Health", "Food", "Hygiene", "Fun"};
        for (int i = 0; i < 4; ++i) {
            const std::string stat = stats[i];
            GameObject* icon = GameObject::create(stat + "Icon", needs);
            icon->addComponent<engine::RectTransform>()->setSizeDelta({24, 24});
            icon->addComponent<engine::Image>()->setSpriteName("StatIcon" + stat);
            icon->transform().setLocalPosition({-0.7f, -0.25f * static_cast<float>(i), 0.f});
            icon->setActive(false);
            GameObject* barObject = GameObject::create(stat + "Bar", needs);
            barObject->addComponent<engine::RectTransform>()->setSizeDelta({120, 16});
            barObject->transform().setLocalPosition({0.1f, -0.25f * static_cast<float>(i), 0.f});
            GameObject* foreground = GameObject::create("BarForeground", barObject);
            foreground->addComponent<engine::RectTransform>()->stretch();
            foreground->addComponent<engine::Image>();
            barObject->addComponent<KelUIBar>();
            barObject->setActive(false);
        }
        // Unbuilt until the save lists it.
        cageObject->setActive(false);
    };

    // Ids 0 to 3 are built in a new game; each group keeps room for the cages that the next purchases add
    // (dog enclosure 4th and 7th, cat enclosure 5th and 8th, building 6th and 9th to 12th).
    struct CageGroup {
        const char* name;
        engine::Vector3 position;
        Species preferred;
        std::vector<int> ids;
    };
    const CageGroup groups[] = {
        {"DogEnclosure", {-14.f, 0.f, 6.f}, Species::Dog, {1, 3, 4}},
        {"CatEnclosure", {-14.f, 0.f, -4.f}, Species::Cat, {0, 5, 6}},
        {"DogCagesBuilding", {4.f, 0.f, 2.f}, Species::Dog, {2, 7, 8, 9, 10, 11}},
    };
    GameObject* roots[3] = {};
    for (int g = 0; g < 3; ++g) {
        roots[g] = GameObject::create(groups[g].name);
        roots[g]->transform().setPosition(groups[g].position);
        const auto& ids = groups[g].ids;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const float column = static_cast<float>(i % 3);
            const float row = static_cast<float>(i / 3);
            makeCage(roots[g], ids[i], groups[g].preferred, {column * 3.5f, 0.f, -row * 4.f});
        }
    }
    cageManager->DogEnclosure = roots[0];
    cageManager->CatEnclosure = roots[1];
    cageManager->DogCagesBuilding = roots[2];
}
