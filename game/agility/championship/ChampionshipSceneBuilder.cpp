/*
 * Builds the championship's scene and courses in code, from simple shapes and JSON descriptions.
 * Register ties BuildScene to the scene's name, and BuildManager loads the settings and passes
 * them CourseModel, which wraps a course description in a function that builds the course when
 * called. Small helpers make single shapes, children and trigger boxes; larger ones combine them
 * into obstacles, spectators and rings, and buildCourse assembles a whole course and fills the
 * lists of its KelChampionshipLevel. Positions in the JSON are local to the object they hang
 * under, and missing values fall back to defaults.
 */
#include "game/agility/championship/ChampionshipSceneBuilder.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "game/agility/championship/CameraZoomTrigger.h"
#include "game/agility/championship/ChampionshipUIBuilder.h"
#include "game/agility/championship/KelChampionshipAudience.h"
#include "game/agility/championship/KelChampionshipAudienceController.h"
#include "game/agility/championship/KelChampionshipAudiencePlacement.h"
#include "game/agility/championship/KelChampionshipCameraController.h"
#include "game/agility/championship/KelChampionshipController.h"
#include "game/agility/championship/KelChampionshipControllerDatabaseLinking.h"
#include "game/agility/championship/KelChampionshipControllerSettings.h"
#include "game/agility/championship/KelChampionshipFinishLine.h"
#include "game/agility/championship/KelChampionshipHelpArrow.h"
#include "game/agility/championship/KelChampionshipJumpTrigger.h"
#include "game/agility/championship/KelChampionshipKnockPipeTrigger.h"
#include "game/agility/championship/KelChampionshipLevel.h"
#include "game/agility/championship/KelChampionshipNavMeshHelper.h"
#include "game/agility/championship/KelChampionshipObstacle.h"
#include "game/agility/championship/KelChampionshipObstaclePartTrigger.h"
#include "game/agility/championship/KelChampionshipPipeShakeTrigger.h"
#include "game/agility/championship/KelChampionshipRing.h"
#include "game/agility/championship/KelChampionshipSceneController.h"
#include "engine/ui/canvas.h"
#include "game/animals/KelAnimalModel.h"
#include "game/core/UICameraMarker.h"
#include "game/core/UICameraStack.h"

using engine::GameObject;
using engine::Vector3;
using nlohmann::json;

namespace {

// A missing key arrives here as a null value and yields the fallback, as does an array with fewer
// than three entries. Entries past the third are ignored. A text entry inside the array is not
// covered by the fallback: get<float> throws on it.
Vector3 vec(const json& j, Vector3 fallback = {0, 0, 0}) {
    if (!j.is_array() || j.size() < 3) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

engine::MaterialPtr paint(const std::string& name, engine::Color color) {
    return engine::Material::make(engine::Material(name, color));
}

// A shape drawn on its object around `center`.
engine::Renderer* shape(GameObject* o, engine::RendererShape kind, Vector3 size, Vector3 center, engine::MaterialPtr material) {
    // Size, radius and height are set whatever the kind, so one call serves boxes, spheres and
    // capsules. The radius is half the x size: a body of {0.45, 0.9, 0.45} gets radius 0.225 and
    // height 0.9.
    auto* r = o->addComponent<engine::Renderer>(kind);
    r->setSize(size);
    r->setRadius(size.x * 0.5f);
    r->setHeight(size.y);
    r->setCenter(center);
    r->setSharedMaterial(0, std::move(material));
    return r;
}

// The position is relative to the parent, so a piece made this way moves and turns with it.
GameObject* child(GameObject* parent, const std::string& name, Vector3 position) {
    GameObject* o = GameObject::create(name, parent);
    o->transform().setLocalPosition(position);
    return o;
}

// The box reports overlaps and does not block movement. Size and centre are in the object's own
// space, so a centre at half the height stands the box on the object's origin.
engine::BoxCollider* trigger(GameObject* o, Vector3 size, Vector3 center) {
    auto* box = o->addComponent<engine::BoxCollider>();
    box->setSize(size);
    box->setCenter(center);
    box->setIsTrigger(true);
    return box;
}

// buildCourse keeps one static instance of this set, so the pieces of all courses share these
// materials. Changing one of them during play would recolour everything that uses it.
struct Paints {
    engine::MaterialPtr grass = paint("ChampionshipGrass", {0.42f, 0.66f, 0.3f, 1});
    engine::MaterialPtr path = paint("ChampionshipPath", {0.78f, 0.68f, 0.5f, 1});
    engine::MaterialPtr white = paint("ChampionshipWhite", {0.95f, 0.95f, 0.95f, 1});
    engine::MaterialPtr red = paint("ChampionshipRed", {0.85f, 0.2f, 0.18f, 1});
    engine::MaterialPtr blue = paint("ChampionshipBlue", {0.2f, 0.4f, 0.85f, 1});
    engine::MaterialPtr yellow = paint("ChampionshipYellow", {0.98f, 0.8f, 0.15f, 1});
    engine::MaterialPtr orange = paint("ChampionshipOrange", {0.98f, 0.55f, 0.1f, 1});
    engine::MaterialPtr wood = paint("ChampionshipWood", {0.55f, 0.38f, 0.22f, 1});
    engine::MaterialPtr skin = paint("ChampionshipSkin", {0.93f, 0.76f, 0.6f, 1});
};

// The hoop of a tyre jump: a frame with a ring of beads around the part.
void tyreFrame(GameObject* o, const Paints& p, Vector3 at) {
    // Posts and top bar take only x and z from the part and have fixed heights, so the frame
    // stands on the obstacle's base however high the part is.
    for (float x : {-1.1f, 1.1f}) shape(child(o, "Post", {at.x + x, 0, at.z}), engine::RendererShape::Box, {0.15f, 1.9f, 0.15f}, {0, 0.95f, 0}, p.wood);
    shape(child(o, "TopBar", {at.x, 1.9f, at.z}), engine::RendererShape::Box, {2.35f, 0.15f, 0.15f}, {0, 0, 0}, p.wood);
    // Sixteen beads, 22.5 degrees apart, form an upright circle of radius 0.7 around the part's
    // centre. Bead 0 sits at x + 0.7 and bead 4 straight above the centre; odd beads are orange,
    // even ones blue.
    for (int i = 0; i < 16; ++i) {
        const float a = static_cast<float>(i) * 6.2831853f / 16.f;
        shape(child(o, "Tyre", {at.x + 0.7f * std::cos(a), at.y + 0.7f * std::sin(a), at.z}), engine::RendererShape::Sphere,
              {0.32f, 0.32f, 0.32f}, {0, 0, 0}, i % 2 ? p.orange : p.blue);
    }
}

// One obstacle of the course.
KelChampionshipObstacle* obstacle(GameObject* course, const json& d, const Paints& p) {
    GameObject* o = child(course, d.value("name", std::string("Obstacle")), vec(d.value("position", json())));
    // Parts, ring points, jumps and pipes are placed in the obstacle's local space, so this one
    // turn carries them all and the JSON can describe an obstacle as if it had no yaw.
    o->transform().setEulerAngles({0, d.value("yaw", 0.f), 0});
    auto* obstacle = o->addComponent<KelChampionshipObstacle>();
    // A type other than "Jump", or none at all, becomes Default.
    obstacle->obstacleType = d.value("type", std::string()) == "Jump" ? KelChampionshipObstacle::ObstacleTypes::Jump
                                                                      : KelChampionshipObstacle::ObstacleTypes::Default;
    const Vector3 size = vec(d.value("size", json()), {4, 3, 4});
    // Raised by half its height, the volume stands on the obstacle's base: the default height of 3
    // gives a centre at 1.5 and a box from 0 to 3.
    trigger(o, size, {0, size.y * 0.5f, 0});
    int index = 0;
    for (const json& part : d.value("parts", json::array())) {
        GameObject* po = child(o, "Part" + std::to_string(index++), vec(part.value("position", json())));
        auto* pt = po->addComponent<KelChampionshipObstaclePartTrigger>();
        // Unlike the obstacle's volume, a part's box is centred on its position, so the JSON gives
        // the middle of the box.
        pt->collider = trigger(po, vec(part.value("size", json()), {1, 1, 1}), {0, 0, 0});
        obstacle->partTriggers.push_back(pt);
        // The frame hangs under the obstacle and not under the part, so it needs the part's local
        // position to line up with it.
        if (d.value("frame", std::string()) == "ring") tyreFrame(o, p, po->transform().localPosition());
        if (d.value("frame", std::string()) == "poles") {
            const Vector3 at = po->transform().localPosition();
            // The index was already raised when the part was named. The first part therefore sees
            // 1 and gets a red pole at x - 0.7; the second sees 2 and gets a white pole at x +
            // 0.7.
            const float side = index % 2 ? -1.f : 1.f;
            shape(child(o, "Pole", {at.x + side * 0.7f, 0, at.z}), engine::RendererShape::Capsule, {0.12f, 1.2f, 0.12f},
                  {0, 0.6f, 0}, index % 2 ? p.red : p.white);
        }
    }
    index = 0;
    for (const json& ring : d.value("rings", json::array())) {
        // This is an empty marker with a scale. The highlight rings themselves are built once for
        // the scene, in BuildScene, and not for each obstacle.
        GameObject* point = child(o, "RingPoint" + std::to_string(index++), vec(ring.value("point", json())));
        obstacle->ringPositions.push_back({point, ring.value("scale", 1.f)});
    }
    for (const json& jump : d.value("jumps", json::array())) {
        // Jump triggers get a box and no renderer, so they cannot be seen on the course.
        GameObject* jo = child(o, "JumpTrigger", vec(jump.value("position", json())));
        trigger(jo, vec(jump.value("size", json()), {2, 1, 0.5f}), {0, 0, 0});
        obstacle->jumpTriggers.push_back(jo->addComponent<KelChampionshipJumpTrigger>());
    }
    for (const json& pipe : d.value("pipes", json::array())) {
        const float length = pipe.value("length", 2.5f);
        GameObject* bar = child(o, "Pipe", vec(pipe.value("position", json())));
        trigger(bar, {length, 0.12f, 0.12f}, {0, 0, 0});
        // The trigger box already lies along x, but a capsule's height runs upright, so the
        // visible bar is a child turned 90 degrees about z. Turning the pipe object itself would
        // turn its trigger as well.
        GameObject* look = child(bar, "Bar", {0, 0, 0});
        look->transform().setLocalEulerAngles({0, 0, 90});
        shape(look, engine::RendererShape::Capsule, {0.1f, length, 0.1f}, {0, 0, 0}, p.red);
        obstacle->knockPipeTriggers.push_back(bar->addComponent<KelChampionshipKnockPipeTrigger>());
        // The stands are 0.1 beyond half the length: the default of 2.5 puts them at x -1.35 and
        // 1.35. They hang under the obstacle, so they stay where they are if the bar moves.
        for (float x : {-length * 0.5f - 0.1f, length * 0.5f + 0.1f})
            shape(child(o, "Stand", {x, 0, bar->transform().localPosition().z}), engine::RendererShape::Box,
                  {0.12f, 1.3f, 0.12f}, {0, 0.65f, 0}, p.white);
    }
    return obstacle;
}

// A spectator: a body that bounces with its state and a head on it.
KelChampionshipAudience* spectator(GameObject* parent, const Paints& p) {
    GameObject* o = GameObject::create("Spectator", parent);
    // The body is separate from the spectator's object, so it can move while the object stays on
    // its seat. The head hangs under the body and follows it.
    GameObject* body = child(o, "Body", {0, 0, 0});
    auto* audience = o->addComponent<KelChampionshipAudience>();
    audience->skinnedMeshRenderer = shape(body, engine::RendererShape::Capsule, {0.45f, 0.9f, 0.45f}, {0, 0.45f, 0}, p.blue);
    shape(child(body, "Head", {0, 1.05f, 0}), engine::RendererShape::Sphere, {0.36f, 0.36f, 0.36f}, {0, 0, 0}, p.skin);
    // The spectator is returned switched off; whoever places it has to switch it on.
    o->setActive(false);
    return audience;
}

GameObject* buildCourse(const json& d, GameObject* parent) {
    // Made when the first course is built and kept from then on. It has to outlive this call,
    // because the audience template below uses it later.
    static const Paints p;
    GameObject* course = parent ? GameObject::create("Course", parent) : GameObject::create("Course");
    auto* level = course->addComponent<KelChampionshipLevel>();

    const json ground = d.value("ground", json::object());
    const Vector3 gsize = vec(ground.value("size", json()), {34, 0, 62});
    GameObject* g = child(course, "Ground", {0, 0, 0});
    // Layer and tag must match what BuildScene gives the scene controller; both places read the
    // same constants, so change the constants and not one use.
    g->setLayer(ChampionshipSceneBuilder::GroundLayer);
    g->setTag(ChampionshipSceneBuilder::GroundTag);
    // This collider is solid: it does not go through the trigger helper as the other volumes of
    // the course do.
    auto* box = g->addComponent<engine::BoxCollider>();
    // The slab is 0.2 thick and centred at -0.1, which puts its top at y = 0. Only x and z of the
    // described size are used.
    box->setSize({gsize.x, 0.2f, gsize.z});
    box->setCenter({0, -0.1f, 0});
    shape(g, engine::RendererShape::Box, {gsize.x, 0.2f, gsize.z}, {0, -0.1f, 0}, p.grass);
    // The run's lane, a little lighter than the grass.
    shape(child(course, "Lane", {0, 0.005f, 0}), engine::RendererShape::Box, {16.f, 0.01f, gsize.z - 6.f}, {0, 0, 0}, p.path);

    // Without a spawn entry an empty object stands in for it, and the animal's point ends up at
    // the course's origin with no turn.
    GameObject* spawn = child(course, "AnimalSpawnPoint", vec(d.value("spawn", json::object()).value("position", json())));
    spawn->transform().setEulerAngles({0, d.value("spawn", json::object()).value("yaw", 0.f), 0});
    level->animalSpawnPoint = spawn;

    const json finish = d.value("finish", json::object());
    GameObject* f = child(course, "FinishLine", vec(finish.value("position", json())));
    const Vector3 fsize = vec(finish.value("size", json()), {7, 2, 1.2f});
    trigger(f, fsize, {0, fsize.y * 0.5f, 0});
    level->finishLine = f->addComponent<KelChampionshipFinishLine>();
    // Eight tiles fill the width and are placed by their centres. A width of 7 gives tiles of
    // 0.875 with centres from -3.0625 to 3.0625, red first and then alternating with white.
    for (int i = 0; i < 8; ++i)
        shape(child(f, "Check", {-fsize.x * 0.5f + fsize.x * (static_cast<float>(i) + 0.5f) / 8.f, 0.01f, 0}),
              engine::RendererShape::Box, {fsize.x / 8.f, 0.02f, 0.6f}, {0, 0, 0}, i % 2 ? p.white : p.red);
    for (float x : {-fsize.x * 0.5f, fsize.x * 0.5f})
        shape(child(f, "Post", {x, 0, 0}), engine::RendererShape::Box, {0.2f, 2.6f, 0.2f}, {0, 1.3f, 0}, p.white);
    shape(child(f, "Banner", {0, 2.5f, 0}), engine::RendererShape::Box, {fsize.x, 0.5f, 0.1f}, {0, 0, 0}, p.yellow);

    auto* helper = course->addComponent<KelChampionshipNavMeshHelper>();
    level->navMeshHelper = helper;
    for (const json& o : d.value("obstacles", json::array())) level->obstacles.push_back(obstacle(course, o, p));
    // This has to follow the obstacle loop, which creates the knock pipes; earlier there would be
    // none to find.
    helper->FindKnockPipeTriggers();

    // Wobbling pipes belong to the course and not to an obstacle. They are added to no list here,
    // so each depends on its own trigger component.
    for (const json& pipe : d.value("wobblingPipes", json::array())) {
        GameObject* o = child(course, "WobblingPipe", vec(pipe.value("position", json())));
        trigger(o, {0.5f, 1.6f, 0.5f}, {0, 0.8f, 0});
        shape(o, engine::RendererShape::Capsule, {0.18f, 1.6f, 0.18f}, {0, 0.8f, 0}, p.yellow);
        o->addComponent<KelChampionshipPipeShakeTrigger>();
    }
    for (const json& zoom : d.value("zoomVolumes", json::array())) {
        GameObject* o = child(course, "CameraZoomTrigger", vec(zoom.value("position", json())));
        // The volume is centred on its position, so the default height of 2 reaches 1 above and 1
        // below it.
        trigger(o, vec(zoom.value("size", json()), {4, 2, 4}), {0, 0, 0});
        o->addComponent<CameraZoomTrigger>();
    }

    auto* crowd = course->addComponent<KelChampionshipAudienceController>();
    level->audienceController = crowd;
    crowd->audienceRatio = d.value("audienceRatio", 0.5f);
    // These shirt materials are made anew for each course, unlike the shared paints.
    for (const engine::Color c : {engine::Color{0.2f, 0.4f, 0.85f, 1}, engine::Color{0.85f, 0.2f, 0.18f, 1},
                                  engine::Color{0.2f, 0.7f, 0.3f, 1}, engine::Color{0.95f, 0.75f, 0.15f, 1},
                                  engine::Color{0.6f, 0.3f, 0.75f, 1}})
        crowd->audienceMaterialVariants.push_back(paint("SpectatorShirt", c));
    // No spectator is made here: the controller gets a function that makes one under a given
    // object. The lambda can use p without capturing it because p is static.
    crowd->audienceTemplate = [](GameObject* under) { return spectator(under, p); };
    int stand = 0;
    for (const json& s : d.value("stands", json::array())) {
        GameObject* o = child(course, "Stand" + std::to_string(stand++), vec(s.value("position", json())));
        o->transform().setEulerAngles({0, s.value("yaw", 0.f), 0});
        const int rows = s.value("rows", 3), seats = s.value("seats", 10);
        // Seats are 1.2 apart, so ten seats make a bench 12 long, with seat centres from -5.4 to
        // 5.4.
        const float length = static_cast<float>(seats) * 1.2f;
        for (int r = 0; r < rows; ++r) {
            // Each row is 0.6 higher and 1.2 further back. Three rows have heights 0.35, 0.95 and
            // 1.55 at z 0, -1.2 and -2.4. A bench is a block from the base up to its seat height,
            // so the rows form steps.
            const float y = 0.35f + 0.6f * static_cast<float>(r), z = -1.2f * static_cast<float>(r);
            shape(child(o, "Bench", {0, 0, z}), engine::RendererShape::Box, {length, y, 1.1f}, {0, y * 0.5f, 0}, p.wood);
            for (int i = 0; i < seats; ++i) {
                GameObject* seat = child(o, "Seat", {-length * 0.5f + 0.6f + 1.2f * static_cast<float>(i), y, z});
                // The seats of all stands go into one list, stand by stand and front row first.
                crowd->audiencePlacements.push_back(seat->addComponent<KelChampionshipAudiencePlacement>());
            }
        }
    }
    return course;
}

// A highlight ring: two flat discs and three thin circles of beads, and a hand that points at it.
KelChampionshipRing* ring(GameObject* parent, int index) {
    // Static, so all rings share these two materials.
    static const engine::MaterialPtr glow = paint("RingGlow", {1.f, 0.9f, 0.2f, 0.45f});
    static const engine::MaterialPtr rim = paint("RingRim", {1.f, 1.f, 1.f, 0.9f});
    GameObject* o = GameObject::create("HighlightRing" + std::to_string(index), parent);
    auto* r = o->addComponent<KelChampionshipRing>();
    r->p = child(o, "Effect", {0, 0, 0});
    r->parts[0] = child(r->p, "p1", {0, 0.02f, 0});
    shape(r->parts[0], engine::RendererShape::Sphere, {5.2f, 0.02f, 5.2f}, {0, 0, 0}, glow)->setSize({5.2f, 0.02f, 5.2f});
    // Scaling the object to a fiftieth of its height flattens the sphere into a disc.
    r->parts[0]->transform().setLocalScale({1, 0.02f, 1});
    r->parts[1] = child(r->p, "p2", {0, 0.03f, 0});
    shape(r->parts[1], engine::RendererShape::Sphere, {3.6f, 0.02f, 3.6f}, {0, 0, 0}, glow);
    r->parts[1]->transform().setLocalScale({1, 0.02f, 1});
    // Parts 2 to 4 are the bead circles; their object names count from 1, so they read p3 to p5.
    // The middle one has radius 1.8 and the other two 2.6, so those two coincide until something
    // moves or scales one of them. The 24 beads of a circle are 15 degrees apart.
    for (int k = 2; k < 5; ++k) {
        r->parts[static_cast<std::size_t>(k)] = child(r->p, "p" + std::to_string(k + 1), {0, 0.05f, 0});
        const float radius = k == 3 ? 1.8f : 2.6f;
        for (int i = 0; i < 24; ++i) {
            const float a = static_cast<float>(i) * 6.2831853f / 24.f;
            shape(child(r->parts[static_cast<std::size_t>(k)], "Bead", {radius * std::cos(a), 0, radius * std::sin(a)}),
                  engine::RendererShape::Sphere, {0.22f, 0.22f, 0.22f}, {0, 0, 0}, rim);
        }
    }
    // The hand hangs directly under the ring's object, apart from the discs and beads, so it can
    // be shown or hidden without touching them.
    r->hand = child(o, "Hand", {0, 0.5f, 0});
    shape(child(r->hand, "Finger", {0, 1.2f, 0}), engine::RendererShape::Capsule, {0.25f, 0.9f, 0.25f}, {0, 0, 0},
          paint("HandSkin", {1.f, 0.85f, 0.7f, 1}));
    // Hand and ring are switched off separately, so switching the ring on does not bring up the
    // hand.
    r->hand->setActive(false);
    o->setActive(false);
    return r;
}

// The camera is made without a parent, so no other object's movement is added to that of its
// follow component.
GameObject* camera(const char* name, Vector3 offset, Vector3 lookOffset, float fov) {
    GameObject* o = GameObject::create(name);
    auto* cam = o->addComponent<engine::Camera>();
    cam->setDepth(5);
    cam->setFieldOfView(fov);
    auto* follow = o->addComponent<KelChampionshipCameraController::Follow>();
    follow->offset = offset;
    follow->lookOffset = lookOffset;
    // The stack is added only when a UI camera marker is found; otherwise the camera is left
    // without one.
    if (UICameraMarker* marker = engine::SceneManager::findObjectOfType<UICameraMarker>(true)) {
        auto* stack = o->addComponent<UICameraStack>();
        stack->Camera = cam;
        stack->UICameras = {marker};
    }
    return o;
}

}  // namespace

KelChampionshipLevelSo::CourseModel ChampionshipSceneBuilder::CourseModel(const json& course) {
    // The description is captured by value, since the function may be called after the JSON
    // document it came from is gone. Each call builds a new course.
    return [course](GameObject* parent) { return buildCourse(course, parent); };
}

void ChampionshipSceneBuilder::Register() {
    // Registering creates no objects; BuildScene runs when the scene is loaded.
    engine::SceneManager::registerScene(SceneIndex, KelChampionshipController::ChampionshipSceneName,
                                        [](engine::Scene&) { BuildScene(); });
}

void ChampionshipSceneBuilder::BuildManager(KelChampionshipController& manager) {
    const auto text = engine::Resources::loadText("championship");
    // If the text cannot be loaded, Load receives an empty string. CourseModel is passed as a
    // function pointer, which lets the settings make course models without depending on this
    // builder. The list of objects to hide is filled separately, by ListObjectsToHide.
    manager.settings = KelChampionshipControllerSettings::Load(text.value_or(std::string{}), &CourseModel);
    manager.gameObject().addComponent<KelChampionshipControllerDatabaseLinking>();
}

void ChampionshipSceneBuilder::ListObjectsToHide(KelChampionshipController& manager) {
    // Clearing first lets a repeated call replace the list without duplicates. The result is a
    // snapshot: a root object created later is missing until the next call. With no scene the list
    // stays empty.
    manager.objectsToHide.clear();
    engine::Scene* main = manager.gameObject().scene();
    if (!main) return;
    for (GameObject* root : main->rootObjects()) {
        const bool drawn = !root->getComponentsInChildren<engine::Renderer>(true).empty();
        // The choice is made for whole root objects: one camera, canvas or animal anywhere beneath
        // a root keeps everything under it switched on.
        const bool kept = !root->getComponentsInChildren<engine::Camera>(true).empty() ||
                          !root->getComponentsInChildren<engine::Canvas>(true).empty() ||
                          !root->getComponentsInChildren<KelAnimalModel>(true).empty();
        if (drawn && !kept) manager.objectsToHide.push_back(root);
    }
}

void ChampionshipSceneBuilder::BuildScene() {
    // Rings, help arrow, tap marker and dust hang under this object. The cameras are roots of
    // their own and the screens hang under the controller, so switching the world off leaves both
    // alone.
    GameObject* world = GameObject::create("ChampionshipWorld");
    GameObject* root = GameObject::create("ChampionshipSceneController");
    auto* scene = root->addComponent<KelChampionshipSceneController>();
    scene->worldRoot = world;
    // This is a bit mask and not a layer number: layer 9 becomes 512.
    scene->groundLayer = 1 << GroundLayer;
    scene->groundTag = GroundTag;

    auto* cameras = root->addComponent<KelChampionshipCameraController>();
    cameras->runCamera = camera("ChampionshipRunCamera", {0, 5.f, -6.5f}, {0, 0.4f, 2.5f}, cameras->defaultRunCameraFov);
    cameras->animalDetailCamera = camera("ChampionshipDetailCamera", {1.2f, 0.8f, 1.8f}, {0, 0.35f, 0}, 40.f);
    // Both cameras have the same depth, so only the run camera starts switched on.
    cameras->animalDetailCamera->setActive(false);
    scene->cameraController = cameras;

    for (int i = 0; i < 3; ++i) scene->highlightRings.push_back(ring(world, i));
    GameObject* arrow = GameObject::create("HelpArrow", world);
    static const engine::MaterialPtr arrowPaint = paint("HelpArrow", {1.f, 0.85f, 0.1f, 1});
    // The arrow is built lying flat and pointing along z; its shaft runs from 0.6 to 1.8 ahead of
    // the object's origin.
    shape(child(arrow, "Shaft", {0, 0.05f, 1.2f}), engine::RendererShape::Box, {0.35f, 0.06f, 1.2f}, {0, 0, 0}, arrowPaint);
    // The two halves of the head start 0.25 to each side and turn inwards by 40 degrees. Half
    // their length, 0.4, times the sine of 40 degrees is about 0.26, so their front ends meet on
    // the centre line and form the tip.
    for (float side : {-1.f, 1.f}) {
        GameObject* head = child(arrow, "Head", {side * 0.25f, 0.05f, 1.85f});
        head->transform().setLocalEulerAngles({0, side * -40.f, 0});
        shape(head, engine::RendererShape::Box, {0.18f, 0.06f, 0.8f}, {0, 0, 0}, arrowPaint);
    }
    scene->helpArrow = arrow->addComponent<KelChampionshipHelpArrow>();
    arrow->setActive(false);

    // The hand is a child of the marker, so switching the marker off hides circle and hand
    // together.
    GameObject* marker = GameObject::create("TapMarker", world);
    shape(child(marker, "Circle", {0, 0, 0}), engine::RendererShape::Sphere, {1.2f, 0.02f, 1.2f}, {0, 0, 0},
          paint("TapMarker", {1.f, 1.f, 1.f, 0.6f}))
        ->gameObject()
        .transform()
        .setLocalScale({1, 0.02f, 1});
    scene->clickHand = child(marker, "Hand", {0, 1.75f, 0});
    shape(scene->clickHand, engine::RendererShape::Capsule, {0.2f, 0.7f, 0.2f}, {0, 0, 0}, paint("TapHand", {1.f, 0.85f, 0.7f, 1}));
    scene->clickParticleSystem = marker;
    marker->setActive(false);
    // This object is created without a renderer and, unlike the arrow and the marker, stays
    // switched on.
    scene->smokeParticleSystem = GameObject::create("RunDust", world);

    scene->championshipUIController = ChampionshipUIBuilder::BuildSceneUI(root);
}
