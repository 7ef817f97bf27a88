#include "game/care/CareSceneBuilder.h"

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
#include "game/care/KelBowl.h"
#include "game/care/KelMinigameController.h"
#include "game/care/KelMinigameControllerDatabaseLinking.h"
#include "game/care/KelParticleSystem.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"
#include <memory>
#include <string>
#include <vector>

using engine::GameObject;

void CareSceneBuilder::BuildMinigames(KelGameManager* gm) {
    auto* minigames = gm->minigameController;
    minigames->databaseLink = minigames->gameObject().addComponent<KelMinigameControllerDatabaseLinking>();

    // The catalogue: the basic tool of each kind is owned in a new game.
    const auto broom = [](const char* id, std::int32_t cost, std::uint32_t rating, float radius) {
        KelBroom b(id, std::string("TOOL.") + id, cost == 0, cost);
        b._rating = rating;
        b._radius = radius;
        b._audioClipName = "Broom01";
        return b;
    };
    const auto hose = [](const char* id, std::int32_t cost, std::uint32_t rating, float speed) {
        KelHose h(id, std::string("TOOL.") + id, cost == 0, cost);
        h._rating = rating;
        h._particleStartSpeed = speed;
        return h;
    };
    const auto toy = [](const char* id, std::int32_t cost, std::uint32_t rating, float speed) {
        KelToy t(id, std::string("TOOL.") + id, cost == 0, cost);
        t._rating = rating;
        t._minigameSpeed = speed;
        return t;
    };
    minigames->CleanBrooms = {broom("BroomBasic", 0, 1, 0.08f), broom("BroomSoft", 40, 2, 0.1f),
                              broom("BroomMagic", 120, 3, 0.12f)};
    minigames->WashHoses = {hose("HoseBasic", 0, 1, 4.2f), hose("HoseFoam", 40, 2, 4.8f),
                            hose("HoseRainbow", 120, 3, 5.4f)};
    minigames->BallToys = {toy("BallBasic", 0, 1, 1.f), toy("BallTennis", 40, 2, 1.25f),
                           toy("BallGlow", 120, 3, 1.5f)};
    minigames->startDefaultCleanBroomId = "BroomBasic";
    minigames->startDefaultHoseId = "HoseBasic";
    minigames->startDefaultBallId = "BallBasic";

    // Fallback bowls: a dish with a content disc that sinks as the animal eats.
    const auto bowlTemplate = [](std::string name, engine::Color color, float size) {
        return [name, color, size](GameObject* parent) {
            GameObject* object = GameObject::create(name, parent);
            auto* dish = object->addComponent<engine::Renderer>();
            dish->setSize({size, size * 0.4f, size});
            dish->setCenter({0.f, size * 0.2f, 0.f});
            dish->setSharedMaterial(0, engine::Material::make(engine::Material(name, {0.85f, 0.85f, 0.9f, 1.f})));
            GameObject* content = GameObject::create("Content", object);
            auto* fill = content->addComponent<engine::Renderer>();
            fill->setSize({size * 0.85f, 0.02f, size * 0.85f});
            fill->setSharedMaterial(0, engine::Material::make(engine::Material(name + "Content", color)));
            auto* bowl = object->addComponent<KelBowl>();
            bowl->_minBowlContentHeight = 0.02f;
            bowl->_maxBowlContentHeight = size * 0.35f;
            bowl->BowlContent = content;
            GameObject::create("Particles", object)->addComponent<KelParticleSystem>();
            return object;
        };
    };
    struct BowlKind {
        MinigameType type;
        const char* name;
        engine::Color content;
        const char* sprite;
    };
    const BowlKind bowls[] = {
        {MinigameType::Food, "FoodBowl", {0.55f, 0.35f, 0.2f, 1.f}, "BowlFood"},
        {MinigameType::Water, "WaterBowl", {0.35f, 0.6f, 0.9f, 1.f}, "BowlWater"},
        {MinigameType::Snack, "SnackBowl", {0.8f, 0.55f, 0.3f, 1.f}, "BowlSnack"},
        {MinigameType::Medicine, "MedicineBowl", {0.9f, 0.4f, 0.5f, 1.f}, "BowlMedicine"},
    };
    for (const BowlKind& kind : bowls) {
        KelMinigameBowlSettings::BowlSettings record;
        record.DefaultBowl = bowlTemplate(kind.name, kind.content, 0.22f);
        record.PremiumBowl = bowlTemplate(std::string("Premium") + kind.name, kind.content, 0.26f);
        record.DefaultBowlSprite = kind.sprite;
        record.PremiumBowlSprite = std::string(kind.sprite) + "Premium";
        minigames->bowlSettings.FallbackBowlSettings[kind.type] = std::move(record);
    }
    minigames->heartParticleEffectPrefab = [](GameObject* parent) {
        GameObject* hearts = GameObject::create("HeartParticles", parent);
        hearts->addComponent<KelParticleSystem>()->Play();
        return hearts;
    };
}
