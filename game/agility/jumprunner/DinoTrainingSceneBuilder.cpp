/*
 * Builds the dino training scene in code: the track templates, the world, the camera and the
 * views, all wired into one KelDinoTrainingSceneController. Register ties Build to the scene's
 * name, so the objects are made when that scene loads. Build reads the track layout first, since
 * the controller's settings and the templates come from it. WireMainScene is separate and works on
 * the main scene: it tells the training controller what to switch off while the track is shown.
 * Views and effects start inactive and wait for their controllers.
 */
#include "game/agility/jumprunner/DinoTrainingSceneBuilder.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/jumprunner/KelDinoTrainingController.h"
#include "game/agility/jumprunner/KelDinoTrainingObstacle.h"
#include "game/agility/jumprunner/KelDinoTrainingObstaclesWay.h"
#include "game/agility/jumprunner/KelDinoTrainingSceneController.h"
#include "game/agility/jumprunner/KelDinoTrainingUIController.h"
#include "game/agility/jumprunner/KelDinoTrainingUICountingView.h"
#include "game/agility/jumprunner/KelDinoTrainingUIRunView.h"
#include "game/agility/jumprunner/KelDinoTrainingUISummaryView.h"
#include "game/agility/jumprunner/KelDinoTrainingUITutorialView.h"
#include "game/agility/jumprunner/KelDinoTrainingVirtualCamera.h"
#include "game/animals/KelAnimalController.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/rescue/car/KelCarController.h"
#include "game/tutorial/KelTutorialController.h"
#include "game/ui/UIBuildKit.h"
#include "game/ui/UIButton.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace uikit;

namespace {

// One obstacle as read from the layout. The defaults here repeat the fallbacks in ReadWay, so
// change both together.
struct ObstacleRow {
    bool big = false;
    float before = 4.f, after = 1.f;
};
// One track: its obstacles in running order, with the free stretch before the first and after the
// last.
struct WayLayout {
    float firstObstaclePosition = 5.f;
    float endPointDistanceFromLastObstacle = 5.f;
    std::vector<ObstacleRow> obstacles;
};
// The whole layout with usable defaults. A missing or broken resource leaves these values in
// place, which gives a tutorial track without obstacles and no other tracks.
struct Layout {
    nlohmann::json scene = nlohmann::json::object();
    WayLayout tutorial;
    std::vector<WayLayout> ways;
    Vector3 smallSize{0.5f, 0.7f, 1.2f}, bigSize{2.4f, 1.f, 1.6f};
};

WayLayout ReadWay(const nlohmann::json& j) {
    WayLayout w;
    w.firstObstaclePosition = j.value("firstObstaclePosition", 5.f);
    w.endPointDistanceFromLastObstacle = j.value("endPointDistanceFromLastObstacle", 5.f);
    // The list itself is required: at() throws when "obstacles" is missing, and LoadLayout catches
    // it. The fields of each obstacle are optional.
    for (const auto& o : j.at("obstacles"))
        w.obstacles.push_back({o.value("big", false), o.value("before", 4.f), o.value("after", 1.f)});
    return w;
}

Vector3 ReadSize(const nlohmann::json& j, Vector3 fallback) {
    // Anything but three entries, including the null passed for a missing size, keeps the
    // fallback. An entry that is not a number throws instead.
    if (!j.is_array() || j.size() != 3) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

// Never throws for a missing or malformed layout; it logs the problem and returns what has been
// read so far.
Layout LoadLayout() {
    Layout l;
    const auto text = engine::Resources::loadText("dino_training");
    if (!text) {
        engine::Log::error("The training tracks \"dino_training\" are missing");
        return l;
    }
    try {
        const auto j = nlohmann::json::parse(*text);
        l.scene = j.value("scene", nlohmann::json::object());
        l.tutorial = ReadWay(j.at("tutorialWay"));
        // Each track is added once it has been read completely. If the third one is malformed, the
        // first two stay, and the obstacle sizes keep their defaults because they are read later.
        for (const auto& w : j.at("ways")) l.ways.push_back(ReadWay(w));
        if (j.contains("obstacleSizes")) {
            // Each size falls back on its own, so a layout may give just "small" or just "big".
            l.smallSize = ReadSize(j["obstacleSizes"].value("small", nlohmann::json()), l.smallSize);
            l.bigSize = ReadSize(j["obstacleSizes"].value("big", nlohmann::json()), l.bigSize);
        }
    } catch (const std::exception& e) {
        engine::Log::error(std::string("The training tracks cannot be read (") + e.what() + ")");
    }
    return l;
}

// Makes a new material on each call. Code that draws many equal boxes calls it once and shares the
// pointer.
engine::MaterialPtr Paint(const char* name, engine::Color c) { return engine::Material::make(engine::Material(name, c)); }

// A box standing on its object's origin.
engine::Renderer* Box(GameObject* o, Vector3 size, engine::MaterialPtr material) {
    auto* r = o->addComponent<engine::Renderer>();
    r->setSize(size);
    r->setCenter({0, size.y * 0.5f, 0});
    r->setSharedMaterial(0, std::move(material));
    return r;
}

// One obstacle: a hurdle (small) or a long low wall (big), with its collider on the obstacles' layer.
KelDinoTrainingObstacle* Obstacle(GameObject* way, int index, const ObstacleRow& row, const Layout& l) {
    GameObject* o = GameObject::create((row.big ? "BigObstacle" : "Obstacle") + std::to_string(index), way);
    // The scene controller's obstacle mask is built from this same layer, so an obstacle on
    // another layer would not be in it.
    o->setLayer(DinoTrainingSceneBuilder::ObstaclesLayer);
    const Vector3 size = row.big ? l.bigSize : l.smallSize;
    // The obstacle's position is its near edge, so that the track's distances are the gaps the animal jumps.
    auto* collider = o->addComponent<engine::BoxCollider>();
    collider->setSize(size);
    // Moves the box by half its length, so it spans x from 0 to size.x. The default small
    // obstacle, 0.5 long, has its centre at 0.25 and its base on the ground.
    collider->setCenter({size.x * 0.5f, size.y * 0.5f, 0});
    auto* look = GameObject::create("Look", o);
    // Box centres its shape in x, so the look needs the same half length as the collider to cover
    // it exactly.
    look->transform().setLocalPosition({size.x * 0.5f, 0, 0});
    Box(look, size, Paint(row.big ? "DinoTrainingBigObstacle" : "DinoTrainingObstacle",
                          row.big ? engine::Color(0.85f, 0.35f, 0.25f, 1) : engine::Color(0.95f, 0.75f, 0.2f, 1)));
    auto* obstacle = o->addComponent<KelDinoTrainingObstacle>();
    obstacle->collider = engine::Ref<engine::Collider>(collider);
    obstacle->isBigObstacle = row.big;
    // The distances are only stored here; they belong to the track's layout and do not move the
    // object at this point.
    obstacle->distanceBeforeThisObstacle = row.before;
    obstacle->distanceAfterThisObstacle = row.after;
    return obstacle;
}

// Returns a function that builds the track under a given parent, so one layout can be built as
// often as needed and nothing exists until it is called.
KelDinoTrainingSceneController::ObstaclesWayTemplate WayTemplate(const WayLayout& w, const Layout& l, const char* name) {
    // The layouts are captured by copy because Build's own Layout is gone when the scene
    // controller calls this. The name is kept as a bare pointer and must therefore be a string
    // literal or live as long.
    return [w, l, name](GameObject* parent) -> KelDinoTrainingObstaclesWay* {
        GameObject* root = GameObject::create(name, parent);
        auto* way = root->addComponent<KelDinoTrainingObstaclesWay>();
        GameObject* start = GameObject::create("StartPoint", root);
        // The animal faces along the track (+x).
        start->transform().setLocalRotation(engine::Quaternion::fromEuler(0, 90, 0));
        way->startPoint = engine::Ref<GameObject>(start);
        way->endPoint = engine::Ref<GameObject>(GameObject::create("EndPoint", root));
        // The obstacles are created in layout order as children of the track's root, and the index
        // goes into their names.
        for (std::size_t i = 0; i < w.obstacles.size(); ++i) Obstacle(root, static_cast<int>(i), w.obstacles[i], l);
        way->firstObstaclePosition = w.firstObstaclePosition;
        way->endPointDistanceFromLastObstacle = w.endPointDistanceFromLastObstacle;
        // Called after the obstacles exist and both track distances are set; keep these two calls
        // below all of that, in this order.
        way->GetObstacles();
        way->OrderObstacles();
        // The finish: a gate at the end point, the second win effect above it.
        GameObject* gate = GameObject::create("FinishGate", way->endPoint.get());
        // The two posts stand 0.9 to either side, near the edges of the lane, which is 2 wide. As
        // children of the end point they go wherever it is placed.
        gate->transform().setLocalPosition({0.f, 0.f, 0.9f});
        Box(gate, {0.25f, 2.2f, 0.25f}, Paint("DinoTrainingGate", {1, 1, 1, 1}));
        GameObject* gate2 = GameObject::create("FinishGate2", way->endPoint.get());
        gate2->transform().setLocalPosition({0.f, 0.f, -0.9f});
        Box(gate2, {0.25f, 2.2f, 0.25f}, Paint("DinoTrainingGate", {1, 1, 1, 1}));
        GameObject* win = GameObject::create("WinParticlesPoint", way->endPoint.get());
        // Just above the posts, which are 2.2 high.
        win->transform().setLocalPosition({0.f, 2.4f, 0.f});
        way->winParticlesPoint = engine::Ref<GameObject>(win);
        return way;
    };
}

// A coloured sphere that serves as an effect. It is created without a parent and inactive, so it
// can be placed freely and shown when needed.
GameObject* Effect(const char* name, engine::Color c, float size) {
    GameObject* o = GameObject::create(name);
    auto* r = o->addComponent<engine::Renderer>(engine::RendererShape::Sphere);
    r->setSize({size, size, size});
    r->setCenter({0, size * 0.5f, 0});
    r->setSharedMaterial(0, Paint(name, c));
    o->setActive(false);
    return o;
}

// Creates the ground, scenery, camera and effects, and gives the scene controller its references
// to the camera and the effects. The track runs along +x with its lane centred on z 0, and the
// obstacles are not made here.
void BuildWorld(KelDinoTrainingSceneController& scene) {
    GameObject* world = GameObject::create("DinoTrainingWorld");
    GameObject* ground = GameObject::create("Ground", world);
    ground->setLayer(DinoTrainingSceneBuilder::GroundLayer);
    auto* collider = ground->addComponent<engine::BoxCollider>();
    collider->setSize({600.f, 1.f, 40.f});
    // Puts the top of the collider at y 0 and its length from x -20 to 580, so the ground starts
    // well behind the track's origin.
    collider->setCenter({280.f, -0.5f, 0.f});
    GameObject* grass = GameObject::create("Grass", ground);
    // Box stands on its object's origin, so a box 1 high placed at -1 has its top at 0, level with
    // the collider.
    grass->transform().setLocalPosition({280.f, -1.f, 0.f});
    Box(grass, {600.f, 1.f, 40.f}, Paint("DinoTrainingGrass", {0.45f, 0.72f, 0.35f, 1}));
    GameObject* lane = GameObject::create("Lane", ground);
    // Raised by 0.02 over the grass, since two surfaces at the same height would flicker.
    lane->transform().setLocalPosition({280.f, -0.98f, 0.f});
    Box(lane, {600.f, 1.f, 2.f}, Paint("DinoTrainingLane", {0.78f, 0.62f, 0.42f, 1}));
    // Fence posts behind the lane, one a metre, so the run reads as speed.
    const auto post = Paint("DinoTrainingFence", {0.55f, 0.38f, 0.22f, 1});
    for (int x = -6; x < 260; x += 2) {
        GameObject* p = GameObject::create("Post", world);
        p->transform().setLocalPosition({static_cast<float>(x), 0.f, 2.5f});
        Box(p, {0.12f, 0.8f, 0.12f}, post);
    }
    GameObject* rail = GameObject::create("Rail", world);
    // Centred at 127 with a length of 266, the rail runs from x -6 to 260, the same bounds as the
    // loop for the posts. Change them together.
    rail->transform().setLocalPosition({127.f, 0.55f, 2.5f});
    Box(rail, {266.f, 0.1f, 0.06f}, post);
    GameObject* sky = GameObject::create("Sky", world);
    // The wall starts 20 below the ground and reaches up to 380. At z 30 it lies behind the fence
    // and the clouds.
    sky->transform().setLocalPosition({280.f, -20.f, 30.f});
    Box(sky, {900.f, 400.f, 1.f}, Paint("DinoTrainingSky", {0.62f, 0.82f, 0.96f, 1}));

    // Clouds up the sky: a leap into the air reads as height against them.
    const auto cloud = Paint("DinoTrainingCloud", {1, 1, 1, 0.9f});
    for (int i = 0; i < 48; ++i) {
        GameObject* c = GameObject::create("Cloud", world);
        // The remainders scatter the clouds without random numbers, so the sky is the same on each
        // load. Cloud 1 lands at x 33, y 59 and cloud 2 at x 0, y 112. As 37 and 70 share no
        // factor, the 48 clouds all get different x positions.
        const float x = static_cast<float>((i * 37) % 70) - 4.f;
        const float y = 6.f + static_cast<float>((i * 53) % 110);
        // Three depths, 12, 14 and 16, between the fence and the sky.
        c->transform().setLocalPosition({x, y, 12.f + static_cast<float>(i % 3) * 2.f});
        // Four widths in turn, from 2.4 to 4.2.
        Box(c, {2.4f + static_cast<float>(i % 4) * 0.6f, 0.7f, 0.3f}, cloud);
    }

    GameObject* cameraObject = GameObject::create("DinoTrainingCamera");
    cameraObject->setTag("MainCamera");
    auto* camera = cameraObject->addComponent<engine::Camera>();
    camera->setFieldOfView(45.f);
    // Over the shelter's cameras while the scene is open.
    camera->setDepth(20);
    // Far enough to take in the sky wall behind the track.
    camera->setFarClipPlane(500.f);
    scene.virtualCamera = engine::Ref<KelDinoTrainingVirtualCamera>(cameraObject->addComponent<KelDinoTrainingVirtualCamera>());

    // The effects stay outside the world object; the scene controller reaches them through these
    // references.
    scene.jumpParticles = engine::Ref<GameObject>(Effect("JumpParticles", {1, 1, 1, 0.8f}, 0.2f));
    scene.hitParticles = engine::Ref<GameObject>(Effect("HitParticles", {1, 0.45f, 0.2f, 0.9f}, 0.35f));
    scene.winParticles = engine::Ref<GameObject>(Effect("WinParticles", {1, 0.85f, 0.2f, 1}, 0.35f));
    scene.winParticles2 = engine::Ref<GameObject>(Effect("WinParticles2", {1, 0.95f, 0.5f, 1}, 0.6f));
}

// The run view: the progress bar at the top with the distance on its left and the time on its right.
KelDinoTrainingUIRunView* BuildRunView(GameObject* canvas) {
    GameObject* o = stretched(canvas, "RunView");
    auto* view = o->addComponent<KelDinoTrainingUIRunView>();
    // The bar is 900 wide around the centre, so it ends at 450 on each side. The texts, centred at
    // 600 to the left and right, start beyond that.
    GameObject* bar = imageRect(o, "ProgressBar", "BarBackground", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}}, {0, -50}, {900, 44});
    GameObject* fill = GameObject::create("Fill", bar);
    auto* fillRect = fill->addComponent<engine::RectTransform>();
    // Both horizontal anchors at 0 and no extra size make the fill start with no width. Moving the
    // right anchor sets the progress: at 0.5 the fill covers 450 of the bar's 900.
    fillRect->setAnchors({0, 0}, {0, 1});
    fillRect->setSizeDelta({0, 0});
    image(fill, "BarNominal");
    view->sliderRect = engine::Ref<engine::RectTransform>(fillRect);
    view->distanceText = engine::Ref<engine::TextLabel>(text(o, "DistanceText", "", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}}, {-600, -50}, {240, 60}, 44));
    view->timeText = engine::Ref<engine::TextLabel>(text(o, "TimeText", "", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}}, {600, -50}, {260, 60}, 44));
    o->setActive(false);
    return view;
}

// Builds the result panel with all its variants at once: both ribbons, the bonus group, and the
// video mark and price on the train again button. The view gets a reference to each, so it can
// choose what to show.
KelDinoTrainingUISummaryView* BuildSummaryView(GameObject* canvas) {
    GameObject* o = stretched(canvas, "SummaryView");
    backdrop(o);
    auto* view = o->addComponent<KelDinoTrainingUISummaryView>();
    GameObject* p = rect(o, "Panel", kCenter, {0, -20}, {980, 700});
    image(p, "PopupPanel", true);
    const auto ribbon = [&](const char* name, const char* key, const char* sprite) {
        // Anchored to the panel's top edge with a centred pivot, so the ribbon lies half above the
        // panel. Both ribbons take the same place and only one should be visible.
        GameObject* r = imageRect(p, name, sprite, {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}}, {0, 0}, {760, 130});
        text(r, "Title", key, kCenter, {0, 6}, {700, 110}, 56);
        return r;
    };
    view->successRibbon = engine::Ref<GameObject>(ribbon("SuccessRibbon", "UI.DINOTRAINING_SUCCESS", "DinoTrainingSuccessRibbon"));
    view->failRibbon = engine::Ref<GameObject>(ribbon("FailRibbon", "UI.DINOTRAINING_FAIL", "DinoTrainingFailRibbon"));
    // Offsets with this anchor run from the panel's top edge to the element's centre, so a y of
    // -130 means 130 below the edge.
    const Anchor top{{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}};
    view->distanceText = engine::Ref<engine::TextLabel>(text(p, "DistanceText", "", top, {0, -130}, {800, 60}, 46));
    view->timeText = engine::Ref<engine::TextLabel>(text(p, "TimeText", "", top, {0, -200}, {800, 60}, 46));
    text(p, "TrainingLevelTitle", "UI.TRAINING_LEVEL", top, {0, -275}, {800, 50}, 38);
    GameObject* bar = imageRect(p, "TrainingLevelBar", "BarBackground", top, {-60, -345}, {560, 56});
    GameObject* fill = stretched(bar, "TrainingLevelFill");
    auto* fillImage = image(fill, "BarNominal");
    // Unlike the run view's bar, this fill keeps its full size and is cut by the image's fill
    // amount, so the view needs the image and not its rectangle.
    fillImage->setImageType(engine::ImageType::Filled);
    fillImage->setFillMethod(engine::FillMethod::Horizontal);
    view->trainingLevelFill = engine::Ref<engine::Image>(fillImage);
    view->trainingLevelPercentText = engine::Ref<engine::TextLabel>(text(bar, "TrainingLevelPercentText", "", kCenter, {0, 0}, {300, 56}, 38));
    view->gainTrainingLevelText = engine::Ref<engine::TextLabel>(text(p, "GainTrainingLevelText", "", top, {300, -345}, {160, 60}, 44));
    // Title and amount share one parent, so a result without a bonus can hide both in one step.
    GameObject* bonus = rect(p, "BonusGainTrainingLevelGroup", top, {0, -420}, {800, 60});
    text(bonus, "BonusTitle", "UI.BONUS", kCenter, {-90, 0}, {300, 60}, 38);
    view->bonusGainTrainingLevelGroup = engine::Ref<GameObject>(bonus);
    view->bonusGainTrainingLevelGroupText = engine::Ref<engine::TextLabel>(text(bonus, "BonusGainText", "", kCenter, {110, 0}, {160, 60}, 44));
    const Anchor bottom{{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}};
    auto* leave = button(p, "LeaveButton", "UI.LEAVE", bottom, {-220, 100}, {360, 110}, nullptr);
    leave->OnClickAudioClip = nullptr;
    view->leaveButton = engine::Ref<BUI::UIButton>(leave);
    // The button gets no label of its own, because the text added below sits 30 to the right to
    // leave room for the mark or the price.
    auto* again = button(p, "TrainAgainButton", "", bottom, {220, 100}, {360, 110}, nullptr);
    again->OnClickAudioClip = nullptr;
    text(&again->gameObject(), "Label", "UI.TRAINAGAIN", kCenter, {30, 0}, {260, 100}, 34);
    view->trainAgainVideoMark = engine::Ref<GameObject>(imageRect(&again->gameObject(), "VideoIcon", "VideoIcon", kCenter, {-130, 0}, {70, 70}));
    // Sits at the same spot as the video icon, so the two are alternatives and would overlap if
    // both were shown.
    view->trainAgainCostText = engine::Ref<engine::TextLabel>(text(&again->gameObject(), "CostText", "", kCenter, {-130, 0}, {90, 70}, 36));
    view->trainAgainButton = engine::Ref<BUI::UIButton>(again);
    o->setActive(false);
    return view;
}

KelDinoTrainingUICountingView* BuildCountingView(GameObject* canvas) {
    GameObject* o = stretched(canvas, "CountingView");
    auto* view = o->addComponent<KelDinoTrainingUICountingView>();
    auto* t = text(o, "CountingDownText", "", kCenter, {0, 80}, {600, 240}, 160);
    // The label is hidden apart from its view, so both must be activated before a number can be
    // seen.
    t->gameObject().setActive(false);
    view->countingDownText = engine::Ref<engine::TextLabel>(t);
    o->setActive(false);
    return view;
}

// Builds one group per hint, each with a text, tap circles and a hand. The groups and the view all
// start hidden, so showing a hint takes both the view and its group.
KelDinoTrainingUITutorialView* BuildTutorialView(GameObject* canvas) {
    GameObject* o = stretched(canvas, "TutorialView");
    auto* view = o->addComponent<KelDinoTrainingUITutorialView>();
    // Writes its results straight into the view's fields. The number of circles must not exceed
    // the slots given: the loop stops before a null slot only because the callers with one circle
    // pass 1.
    const auto group = [&](const char* name, const char* key, int circles, engine::Ref<GameObject>& groupRef,
                           engine::Ref<GameObject>& hand, engine::Ref<GameObject>* c0, engine::Ref<GameObject>* c1) {
        GameObject* g = rect(o, name, kCenter, {0, -120}, {900, 420});
        text(g, "Hint", key, kCenter, {0, 150}, {900, 90}, 54);
        engine::Ref<GameObject>* slots[] = {c0, c1};
        for (int i = 0; i < circles; ++i)
            *slots[i] = engine::Ref<GameObject>(imageRect(g, "Circle" + std::to_string(i), "DinoTrainingTapCircle", kCenter,
                                                          {static_cast<float>(i) * 60.f, -40}, {220, 220}));
        hand = engine::Ref<GameObject>(imageRect(g, "Hand", "HintHand", kCenter, {60, -120}, {160, 160}));
        groupRef = engine::Ref<GameObject>(g);
        g->setActive(false);
    };
    group("TapToStartGroup", "UI.TAPTOSTART", 1, view->tapToStartGroup, view->tapToStartHand, &view->tapToStartCircle, nullptr);
    group("TapToJumpGroup", "UI.TAPTOJUMP", 1, view->tapToJumpGroup, view->tapToJumpHand, &view->tapToJumpCircle, nullptr);
    group("DoubleTapToJumpHigherGroup", "UI.DOUBLETAPTOJUMPHIGHER", 2, view->doubleTapToJumpHigherGroup,
          view->doubleTapToJumpHigherHand, &view->doubleTapToJumpHigherCircle0, &view->doubleTapToJumpHigherCircle1);
    o->setActive(false);
    return view;
}

// Creates the canvas and the UI controller, fills that controller with the four views, and gives
// it to the scene controller last, when it is complete.
void BuildViews(KelDinoTrainingSceneController& scene) {
    GameObject* canvas = rootCanvas(nullptr, "UI_DinoTraining", 20);
    GameObject* uiObject = GameObject::create("DinoTrainingUI", canvas);
    // The views stretch within this object, so it has to fill the canvas itself first.
    uiObject->addComponent<engine::RectTransform>()->stretch();
    auto* ui = uiObject->addComponent<KelDinoTrainingUIController>();
    ui->runView = engine::Ref<KelDinoTrainingUIRunView>(BuildRunView(uiObject));
    ui->tutorialView = engine::Ref<KelDinoTrainingUITutorialView>(BuildTutorialView(uiObject));
    ui->countingView = engine::Ref<KelDinoTrainingUICountingView>(BuildCountingView(uiObject));
    ui->summaryView = engine::Ref<KelDinoTrainingUISummaryView>(BuildSummaryView(uiObject));
    scene.uiController = engine::Ref<KelDinoTrainingUIController>(ui);
}

// The main scene's controllers (the game manager's references) stay on whatever they hold.
bool IsController(const GameObject& o) {
    for (const char* suffix : {"Controller", "Manager", "Factory"}) {
        const std::string s = suffix;
        // The length is compared first, since the subtraction would wrap around for a shorter
        // name. For "CarController", 13 letters less 10 gives 3, and the rest matches
        // "Controller".
        if (o.name().size() >= s.size() && o.name().compare(o.name().size() - s.size(), s.size(), s) == 0) return true;
    }
    return false;
}

}  // namespace

// Only records how to build the scene. It must run before the scene is loaded by its name.
void DinoTrainingSceneBuilder::Register() {
    engine::SceneManager::registerScene(SceneIndex, KelDinoTrainingController::DinoTrainingSceneName,
                                        [](engine::Scene&) { Build(); });
}

// Fills a new scene. The scene controller is created first, because the world and the views are
// attached to its fields.
void DinoTrainingSceneBuilder::Build() {
    const Layout l = LoadLayout();
    GameObject* root = GameObject::create("DinoTraining");
    auto* scene = root->addComponent<KelDinoTrainingSceneController>();
    const nlohmann::json& s = l.scene;
    // Masks hold one bit per layer, so the layer number is shifted and not stored as it is: layer
    // 3 would give 8.
    scene->obstaclesLayerMask = 1 << ObstaclesLayer;
    scene->animalGroundLayerMask = 1 << GroundLayer;
    // The component's own value is the fallback, so a setting missing from the layout leaves the
    // default declared there.
    scene->rayHeight = s.value("rayHeight", scene->rayHeight);
    scene->rayDistance = s.value("rayDistance", scene->rayDistance);
    scene->longRayDistance = s.value("longRayDistance", scene->longRayDistance);
    scene->doubleJumpEnabled = s.value("doubleJumpEnabled", scene->doubleJumpEnabled);
    scene->speedUpEnabled = s.value("speedUpEnabled", scene->speedUpEnabled);
    scene->changeGravity = s.value("changeGravity", scene->changeGravity);
    scene->newGravityValue = s.value("newGravityValue", scene->newGravityValue);
    // A missing sound key becomes an empty string, and missing win sounds an empty list, whatever
    // the component held before.
    scene->jumpSoundKey = s.value("jumpSoundKey", std::string());
    scene->hitSoundKey = s.value("hitSoundKey", std::string());
    scene->failSoundKey = s.value("failSoundKey", std::string());
    scene->winSoundKeys = s.value("winSoundKeys", std::vector<std::string>());
    // These are templates and not finished tracks; the scene controller calls them to have a track
    // built.
    scene->tutorialObstaclesWay = WayTemplate(l.tutorial, l, "TutorialObstaclesWay");
    // Keeps the order of the layout, so an index into obstaclesWays is also the index of the track
    // in the resource.
    for (std::size_t i = 0; i < l.ways.size(); ++i) scene->obstaclesWays.push_back(WayTemplate(l.ways[i], l, "ObstaclesWay"));
    BuildWorld(*scene);
    BuildViews(*scene);
}

// Connects the training controller to the main scene: its settings, the objects to hide, and two
// functions that reach the tutorial, the animals and the car. Call it when the main scene's root
// objects exist and the game manager's references are set, because both are read here once.
// Without a training controller it does nothing.
void DinoTrainingSceneBuilder::WireMainScene(KelGameManager& gm) {
    KelDinoTrainingController* trainer = gm.dinoTrainingController;
    if (!trainer) return;
    trainer->settings = KelDinoTrainingControllerSettings::Load();
    // The shelter's world and its cameras go while the track is shown; the controllers stay, and so
    // do the screens that must be answered and the scene transition's covering.
    std::vector<engine::Ref<GameObject>> off;
    // Added by reference, because the loop below looks only at root objects and would miss a rig
    // that lies deeper or has no renderer.
    if (gm.cameraController && gm.cameraController->shelterCameraRig)
        off.emplace_back(gm.cameraController->shelterCameraRig);
    if (engine::Scene* main = trainer->gameObject().scene())
        for (GameObject* rootObject : main->rootObjects()) {
            // Of the UI root only the child "MasterCanvas" is switched off; its other children
            // stay visible.
            if (rootObject->name() == "UI") {
                for (GameObject* canvas : rootObject->children())
                    if (canvas->name() == "MasterCanvas") off.emplace_back(canvas);
            } else if (rootObject->getComponentInChildren<engine::Renderer>(true) &&
                       !rootObject->getComponentInChildren<engine::Canvas>(true) && !IsController(*rootObject)) {
                off.emplace_back(rootObject);
            }
        }
    trainer->objectsToDisableWhenLoadScene = off;
    KelTutorialController* tutorial = gm.tutorialController;
    // Captures the controller pointer and reads the flag at each call, so a tutorial that starts
    // later is noticed. Without a tutorial controller the answer is false.
    trainer->isAgilityTutorialActive = [tutorial] { return tutorial && tutorial->IsAgilityTutorialActive; };
    KelAnimalController* animals = gm.animalController;
    KelCarController* car = gm.carController;
    trainer->setActiveShelterAnimalsAndCar = [animals, car](bool active) {
        // The car is switched through its placement point, and the animals through their own
        // controller. Either may be absent without affecting the other.
        if (car && car->carPlacementPoint) car->carPlacementPoint->setActive(active);
        if (animals) animals->SetActiveMainSceneObjectOnChangeScene(active);
    };
}
