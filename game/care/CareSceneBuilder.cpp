/*
 * Creates in code the objects that the care minigames work with. Tools, bowls and effects are
 * stored as templates, functions that make a new object under a given parent when called, while
 * the decal, paint, crosshair, walls and zoom are created at once. BuildMinigames equips the
 * tools, calls BuildMinigameTemplates and then sets up the bowls. Looks come from the shared world
 * model library, often with a plain shape for when a model cannot be added. The minigame
 * controller must exist beforehand, and so must the cages, whose floors are prepared in a single
 * pass at the end.
 */
#include "game/care/CareSceneBuilder.h"

#include "engine/core/di_container.h"
#include "engine/core/paths.h"
#include "engine/core/smooth_damp.h"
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
#include "game/care/BallWallsMover.h"
#include "game/care/KelBandageBandAid.h"
#include "game/care/KelBandageWaterDroplet.h"
#include "game/care/KelBowl.h"
#include "game/care/KelInputController.h"
#include "game/care/KelMinigameController.h"
#include "game/care/KelMinigameControllerDatabaseLinking.h"
#include "game/care/KelParticleLook.h"
#include "game/care/KelParticleSystem.h"
#include "game/care/KelToolCatalogue.h"
#include "game/care/KelWashDroplet.h"
#include "game/care/WashCameraZoom.h"
#include "game/care/WashMinigameCrosshair.h"
#include "game/core/KelCameraController.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageManager.h"
#include "game/shelter/ShelterSceneBuilder.h"
#include "game/core/WorldModelLibrary.h"
#include <algorithm>
#include <map>
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"
#include <memory>
#include <string>
#include <vector>

using engine::GameObject;

namespace {

// Draws `o` as the world model `model`; parts in the materials named in `instead` take the
// material given there (a tool's own colour).
bool look(GameObject* o, const char* model, const std::map<std::string, engine::MaterialPtr>& instead = {}) {
    // The result matters to callers: on false many of them add a plain shape, or leave the one
    // they already made switched on.
    return ShelterSceneBuilder::Models()->AddTo(model, o, instead);
}

// What a particle effect on `o` shows while it plays: pieces of the one-material model `model`.
void pieces(GameObject* o, const char* model, KelParticleLook::Motion motion, int count, float lifetime, float speed) {
    // Held in a local so that the library stays alive while meshes may refer into it.
    const std::shared_ptr<WorldModelLibrary> models = ShelterSceneBuilder::Models();
    const auto& meshes = models->MeshesOf(model);
    // Without a mesh no look is added, and the effect object simply has no pieces to show. Only
    // the first mesh and its material are used below, so a model with several materials would
    // appear in part.
    if (meshes.empty()) return;
    auto* show = o->addComponent<KelParticleLook>();
    show->mesh = meshes.front().second;
    show->material = models->Material(meshes.front().first);
    show->motion = motion;
    show->count = count;
    show->lifetime = lifetime;
    show->speed = speed;
}

// A renderer showing one droplet of water on `o`.
void droplet(GameObject* o) {
    const std::shared_ptr<WorldModelLibrary> models = ShelterSceneBuilder::Models();
    const auto& meshes = models->MeshesOf("Droplet");
    // The drop itself still exists in this case; it just gets no renderer.
    if (meshes.empty()) return;
    auto* r = o->addComponent<engine::Renderer>();
    r->setMesh(meshes.front().second);
    r->setSharedMaterial(0, models->Material(meshes.front().first));
}

}  // namespace

void CareSceneBuilder::BuildMinigames(KelGameManager* gm) {
    auto* minigames = gm->minigameController;
    minigames->databaseLink = minigames->gameObject().addComponent<KelMinigameControllerDatabaseLinking>();

    // The catalogue comes from the authored data; each tool gets a simple model of its colour.
    KelToolCatalogue catalogue = KelToolCatalogue::Load();
    const auto solid = [](GameObject* o, engine::RendererShape shape, engine::Vector3 size, engine::Color color,
                          const std::string& material) {
        auto* r = o->addComponent<engine::Renderer>(shape);
        r->setSize(size);
        // Half the longest side serves as the radius: the ball's 0.1 gives 0.05, the same as its
        // collider.
        r->setRadius(std::max({size.x, size.y, size.z}) * 0.5f);
        r->setSharedMaterial(0, engine::Material::make(engine::Material(material, color)));
        return r;
    };
    // Taken by reference, because the template has to end up in the catalogue's own entry and not
    // in a copy.
    for (KelBroom& b : catalogue.brooms) {
        const engine::Color color = catalogue.ColorOf(b.ID());
        // Helper, id and colour are captured by value, since the template is called after this
        // loop's variables are gone.
        b._toolPrefab = [solid, id = b.ID(), color](GameObject* parent) {
            GameObject* broom = GameObject::create(id, parent);
            // Parts in the material "ToolColor" take this tool's colour. Success returns at once,
            // so the plain handle and head are made only when the model could not be added.
            if (look(broom, "Broom", {{"ToolColor", engine::Material::make(engine::Material(id, color))}})) return broom;
            solid(GameObject::create("Handle", broom), engine::RendererShape::Box, {0.03f, 0.9f, 0.03f}, color, id);
            solid(GameObject::create("Head", broom), engine::RendererShape::Box, {0.3f, 0.08f, 0.1f}, color, id + "Head");
            return broom;
        };
    }
    for (KelHose& h : catalogue.hoses) {
        const engine::Color color = catalogue.ColorOf(h.ID());
        h._toolPrefab = [solid, id = h.ID(), color](GameObject* parent) {
            GameObject* hose = GameObject::create(id, parent);
            // No early return here, unlike the broom: the water emitter below is needed with
            // either look.
            if (!look(hose, "Hose", {{"ToolColor", engine::Material::make(engine::Material(id, color))}}))
                solid(hose, engine::RendererShape::Capsule, {0.05f, 0.05f, 0.25f}, color, id);
            GameObject* water = GameObject::create("Particles", hose);
            // Half of the plain shape's 0.25 length is 0.125, so 0.18 puts the water in front of
            // the hose.
            water->transform().setLocalPosition({0.f, 0.f, 0.18f});
            water->addComponent<KelParticleSystem>();
            pieces(water, "Droplet", KelParticleLook::Motion::Spray, 14, 0.5f, 2.4f);
            return hose;
        };
    }
    for (KelToy& t : catalogue.toys) {
        const engine::Color color = catalogue.ColorOf(t.ID());
        t._toolPrefab = [solid, id = t.ID(), color](GameObject* parent) {
            GameObject* ball = GameObject::create(id, parent);
            solid(ball, engine::RendererShape::Sphere, {0.1f, 0.1f, 0.1f}, color, id);
            // The ball's seam.
            if (GameObject* seam = GameObject::create("Seam", ball)) {
                // The seam is a second sphere flattened into a band: 0.104 times the y scale of
                // 0.12 is about 0.0125. Its radius of 0.052 is 0.002 more than the ball's, so it
                // shows above the surface instead of being buried in it.
                auto* r = seam->addComponent<engine::Renderer>(engine::RendererShape::Sphere);
                r->setSize({0.104f, 0.012f, 0.104f});
                r->setRadius(0.052f);
                seam->transform().setLocalScale({1.f, 0.12f, 1.f});
                r->setSharedMaterial(0, ShelterSceneBuilder::Models()->Material("White"));
            }
            // The collider has the drawn ball's radius, and the seam gets none, so the ball rolls
            // as a plain sphere.
            ball->addComponent<engine::SphereCollider>()->setRadius(0.05f);
            auto* body = ball->addComponent<engine::Rigidbody>();
            body->setMass(20.f);
            body->setDrag(1.f);
            return ball;
        };
    }
    // The lists are moved out of the local catalogue, so the templates have to be set before this
    // point, and ColorOf is not needed any more.
    minigames->CleanBrooms = std::move(catalogue.brooms);
    minigames->WashHoses = std::move(catalogue.hoses);
    minigames->BallToys = std::move(catalogue.toys);
    minigames->startDefaultCleanBroomId = catalogue.startDefaultBroom;
    minigames->startDefaultHoseId = catalogue.startDefaultHose;
    minigames->startDefaultBallId = catalogue.startDefaultBall;

    BuildMinigameTemplates(gm);

    // Fallback bowls: a dish with a content disc that sinks as the animal eats.
    const auto bowlTemplate = [](std::string name, engine::Color color, float size) {
        // Returns the real template with name, colour and size copied in, because the parameters
        // of this outer call are gone when a bowl is made.
        return [name, color, size](GameObject* parent) {
            GameObject* object = GameObject::create(name, parent);
            auto* dish = object->addComponent<engine::Renderer>();
            dish->setSize({size, size * 0.4f, size});
            // The centre lies at half the dish's height, which puts its bottom at the object's
            // origin: for a size of 0.22 the dish spans 0 to 0.088.
            dish->setCenter({0.f, size * 0.2f, 0.f});
            dish->setSharedMaterial(0, engine::Material::make(engine::Material(name, {0.85f, 0.85f, 0.9f, 1.f})));
            // A round dish with a rim; its colour is the bowl's own, what fills it the food's.
            const auto dishColor = engine::Material::make(engine::Material(name, {0.85f, 0.85f, 0.9f, 1.f}));
            const auto contentColor = engine::Material::make(engine::Material(name + "Content", color));
            GameObject* shape = GameObject::create("Dish", object);
            shape->transform().setLocalScale({size * 0.5f, size, size * 0.5f});
            // The plain dish is made first and switched off only once the model is there, so the
            // bowl is visible either way. The content below follows the same pattern.
            if (look(shape, "BowlDish", {{"BowlColor", dishColor}})) dish->setEnabled(false);
            GameObject* content = GameObject::create("Content", object);
            auto* fill = content->addComponent<engine::Renderer>();
            fill->setSize({size * 0.85f, 0.02f, size * 0.85f});
            fill->setSharedMaterial(0, contentColor);
            // A child of the content object, so the model surface moves along when that object is
            // moved; the bowl needs to know just the one object.
            GameObject* surface = GameObject::create("Surface", content);
            surface->transform().setLocalScale({size * 0.5f, 0.2f, size * 0.5f});
            if (look(surface, "BowlContent", {{"ContentColor", contentColor}})) fill->setEnabled(false);
            auto* bowl = object->addComponent<KelBowl>();
            bowl->_minBowlContentHeight = 0.02f;
            // For a size of 0.22 the content ranges from 0.02 to 0.077, which stays below the
            // dish's top at 0.088; for 0.26 it is 0.091 below 0.104.
            bowl->_maxBowlContentHeight = size * 0.35f;
            bowl->BowlContent = content;
            GameObject* crumbs = GameObject::create("Particles", object);
            // The same 0.4 of the size as the dish's height, so the crumbs start at the rim.
            crumbs->transform().setLocalPosition({0.f, size * 0.4f, 0.f});
            crumbs->addComponent<KelParticleSystem>();
            pieces(crumbs, "DirtPuff", KelParticleLook::Motion::Burst, 6, 0.5f, 0.8f);
            return object;
        };
    };
    struct BowlKind {
        MinigameType type;
        const char* name;
        engine::Color content;
        const char* sprite;
    };
    // One row for each bowl minigame; the loop below turns a row into a default and a premium
    // bowl.
    const BowlKind bowls[] = {
        {MinigameType::Food, "FoodBowl", {0.55f, 0.35f, 0.2f, 1.f}, "BowlFood"},
        {MinigameType::Water, "WaterBowl", {0.35f, 0.6f, 0.9f, 1.f}, "BowlWater"},
        {MinigameType::Snack, "SnackBowl", {0.8f, 0.55f, 0.3f, 1.f}, "BowlSnack"},
        {MinigameType::Medicine, "MedicineBowl", {0.9f, 0.4f, 0.5f, 1.f}, "BowlMedicine"},
    };
    for (const BowlKind& kind : bowls) {
        KelMinigameBowlSettings::BowlSettings record;
        record.DefaultBowl = bowlTemplate(kind.name, kind.content, 0.22f);
        // The premium bowl differs in size and name, not in content colour. The word goes in front
        // of the object's name but behind the sprite's: "PremiumFoodBowl" and "BowlFoodPremium".
        record.PremiumBowl = bowlTemplate(std::string("Premium") + kind.name, kind.content, 0.26f);
        record.DefaultBowlSprite = kind.sprite;
        record.PremiumBowlSprite = std::string(kind.sprite) + "Premium";
        minigames->bowlSettings.FallbackBowlSettings[kind.type] = std::move(record);
    }
}

namespace {
// The cage floors' layer (bit 20 of the input controller's floor mask).
constexpr int CageFloorLayer = 20;
// Layer 20 corresponds to the mask 1 << 20, or 1048576. If one of the two is changed alone, the
// build stops here; otherwise floor rays would silently miss the floors.
static_assert(KelInputController::CageFloorLayerMask == 1 << CageFloorLayer);

// A particle effect that plays for `seconds` and is then gone.
// Its pieces: `model` moving as `motion` says.
KelMinigameController::Template effect(const char* name, float seconds, const char* model = "Sparkle",
                                       KelParticleLook::Motion motion = KelParticleLook::Motion::Burst) {
    // name and model are kept as bare pointers, so callers must pass texts that outlive the
    // template, such as the literals used here.
    return [name, seconds, model, motion](GameObject* parent) {
        GameObject* o = GameObject::create(name, parent);
        auto* p = o->addComponent<KelParticleSystem>();
        p->duration = seconds;
        // A time of 0 or less means the effect is not removed by itself; its pieces then get a
        // lifetime of 0.8 seconds, as the next lines show.
        p->destroyOnFinish = seconds > 0.f;
        p->Play();
        pieces(o, model, motion, 6, seconds > 0.f ? seconds : 0.8f, motion == KelParticleLook::Motion::Rise ? 0.5f : 0.8f);
        return o;
    };
}
}  // namespace

void CareSceneBuilder::BuildMinigameTemplates(KelGameManager* gm) {
    auto* minigames = gm->minigameController;
    minigames->heartParticleEffectPrefab = effect("HeartParticles", 1.f, "Heart", KelParticleLook::Motion::Rise);
    minigames->healthBurstParticleEffectPrefab = effect("HealthBurstParticles", 1.f);
    // The examine's emitter stays at its location until the next one replaces it.
    minigames->healthParticleEffectPrefab = [](GameObject* parent) {
        GameObject* o = GameObject::create("HealthParticles", parent);
        o->addComponent<KelParticleSystem>();
        pieces(o, "Sparkle", KelParticleLook::Motion::Rise, 6, 0.8f, 0.3f);
        return o;
    };
    minigames->cleanDirtParticleEffectPrefab = [](GameObject* parent) {
        GameObject* o = GameObject::create("DirtParticles", parent);
        // Neither duration nor destroyOnFinish is set, so this emitter keeps the defaults of
        // KelParticleSystem, unlike one made by effect.
        o->addComponent<KelParticleSystem>();
        pieces(o, "DirtPuff", KelParticleLook::Motion::Burst, 8, 0.6f, 1.f);
        return o;
    };
    minigames->pettingHandPrefab = [](GameObject* parent) {
        // The palm faces the hand's -z, which the minigame turns into the animal along the touched
        // surface's normal, fingers up. The template's scale is a dog's hand; a cat and a rabbit
        // get smaller ones.
        GameObject* hand = GameObject::create("PettingHand", parent);
        hand->transform().setLocalScale({4.5f, 4.5f, 4.5f});
        // The hand's scale applies to the plain box as well: 0.026 by 0.028 by 0.008 times 4.5 is
        // drawn as 0.117 by 0.126 by 0.036.
        if (!look(hand, "PettingHand")) hand->addComponent<engine::Renderer>()->setSize({0.026f, 0.028f, 0.008f});
        return hand;
    };
    minigames->stethoscopePrefab = [](GameObject* parent) {
        GameObject* s = GameObject::create("Stethoscope", parent);
        if (!look(s, "Stethoscope")) s->addComponent<engine::Renderer>(engine::RendererShape::Sphere)->setRadius(0.03f);
        return s;
    };
    minigames->waterDropletPrefab = [](GameObject* parent) {
        GameObject* drop = GameObject::create("WaterDroplet", parent);
        droplet(drop);
        drop->addComponent<engine::Rigidbody>();
        drop->addComponent<engine::PaintSphere>();
        drop->addComponent<KelWashDroplet>();
        return drop;
    };
    minigames->bandageHosePrefab = [](GameObject* parent) {
        GameObject* hose = GameObject::create("BandageHose", parent);
        if (!look(hose, "BandageHose"))
            hose->addComponent<engine::Renderer>(engine::RendererShape::Capsule)->setSize({0.03f, 0.03f, 0.15f});
        GameObject* water = GameObject::create("Particles", hose);
        // Just past half of the plain capsule's length, 0.15 / 2 = 0.075, so the spray begins at
        // its front end.
        water->transform().setLocalPosition({0.f, 0.f, 0.08f});
        water->addComponent<KelParticleSystem>();
        pieces(water, "Droplet", KelParticleLook::Motion::Spray, 10, 0.4f, 1.6f);
        return hose;
    };
    minigames->bandageWaterDropletPrefab = [](GameObject* parent) {
        GameObject* drop = GameObject::create("BandageWaterDroplet", parent);
        droplet(drop);
        drop->addComponent<engine::Rigidbody>();
        auto* d = drop->addComponent<KelBandageWaterDroplet>();
        // The drop carries templates, not finished effects, so nothing is spawned until one of
        // them is called. The splash lasts 0.5 seconds and the burst 1 second, and both then
        // remove themselves.
        d->waterSplashParticleEffect = effect("WaterSplash", 0.5f, "Droplet");
        d->healthBurstParticleEffect = effect("HealthBurstParticles", 1.f);
        return drop;
    };
    minigames->bandAidPrefab = [](GameObject* parent) {
        GameObject* aid = GameObject::create("BandAid", parent);
        if (!look(aid, "BandAid")) aid->addComponent<engine::Renderer>()->setSize({0.08f, 0.01f, 0.03f});
        auto* decal = aid->addComponent<engine::PaintDecal>();
        decal->textureName = "BandAid";
        aid->addComponent<KelBandageBandAid>();
        return aid;
    };

    // This decal is made once and kept by the controller, in addition to the one that each
    // band-aid brings along; both use the same texture name.
    GameObject* decal = GameObject::create("BandageDecal");
    minigames->BandageDecal = decal->addComponent<engine::PaintDecal>();
    minigames->BandageDecal->textureName = "BandAid";

    GameObject* paint = GameObject::create("CleanMinigamePaint");
    paint->addComponent<engine::PaintSphere>();
    // Starts inactive, so code that takes it from the controller has to activate it before use.
    paint->setActive(false);
    minigames->cleanMinigamePaint = paint;

    GameObject* crosshair = GameObject::create("WashCrosshair");
    minigames->WashCrossHair = crosshair->addComponent<WashMinigameCrosshair>();
    // Without a camera controller the crosshair is still created, but no camera is assigned here;
    // the wash zoom below follows the same rule.
    if (gm->cameraController) minigames->WashCrossHair->MinigameCamera = gm->cameraController->GetAnimalDetailCamera();

    // The ball game's side walls, shown while it runs and until a clean starts.
    GameObject* walls = GameObject::create("BallMinigameWalls");
    // The mover sits on an object of its own, outside the walls, so hiding them does not
    // deactivate the component that must show them again.
    auto* mover = GameObject::create("BallWallsMover")->addComponent<BallWallsMover>();
    mover->Walls = walls;
    for (const char* side : {"LeftWall", "RightWall"}) {
        GameObject* wall = GameObject::create(side, walls);
        // Thin in x and long in z, because BallWallsMover turns z along the edge of the view; the
        // ball therefore meets the broad side.
        wall->addComponent<engine::BoxCollider>()->setSize({0.1f, 3.f, 3.f});
        (std::string(side) == "LeftWall" ? mover->LeftWallSpinner : mover->RightWallSpinner) = wall;
    }
    walls->setActive(false);

    auto* zoom = GameObject::create("WashCameraZoom")->addComponent<WashCameraZoom>();
    zoom->DefaultCameraFOV = KelCameraController::animalDetailsCameraDefaultFov;
    if (gm->cameraController) zoom->WashCamera = gm->cameraController->GetAnimalDetailCamera();

    // The broom sweeps where the finger's ray meets a cage floor.
    for (KelCage* cage : engine::SceneManager::findObjectsOfType<KelCage>(true))
        if (GameObject* floor = cage->gameObject().find("Floor")) {
                floor->setLayer(CageFloorLayer);
                auto* box = floor->addComponent<engine::BoxCollider>();
                // The box is as high as the floor's top and centred at half that height, so it
                // reaches from 0 up to CageFloorTop and a ray from above hits it at the floor's
                // surface.
                box->setSize({3.f, ShelterSceneBuilder::CageFloorTop, 3.f});
                box->setCenter({0.f, ShelterSceneBuilder::CageFloorTop * 0.5f, 0.f});
                // The clean's camera looks down on the floor from the cage's camera anchor.
                if (GameObject* anchor = cage->gameObject().find("CameraAnchor"))
                    anchor->transform().setLocalRotation(engine::lookRotation(anchor->transform().localPosition() * -1.f));
            }
}
