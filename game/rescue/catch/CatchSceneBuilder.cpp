/*
 * Turns the authored "catch_scenes" data into playable scenes whose objects are all made and wired
 * in code. Load fills two lists once, the scene records and their looks keyed by scene id; Scenes,
 * Find and Build all go through it, and Reset empties both. Register gives the scene manager one
 * callback per record, and that callback runs Build when the scene is opened. Build makes the
 * world, then the controllers, then the interface, which needs the controllers and the snack list
 * in place. The parts reach each other through plain pointers set here, and everything hangs under
 * one root object, which is moved to its final place near the end.
 */
#include "game/rescue/catch/CatchSceneBuilder.h"

#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/smooth_damp.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/care/KelParticleLook.h"
#include "game/care/KelParticleSystem.h"
#include "game/core/KelAudioSoundSo.h"
#include "game/core/UICameraMarker.h"
#include "game/core/UICameraStack.h"
#include "game/rescue/catch/CatchMinigameAnimalFactory.h"
#include "game/rescue/catch/CatchMinigameAudioController.h"
#include "game/rescue/catch/CatchMinigameCameraZoom.h"
#include "game/rescue/catch/CatchMinigameHandController.h"
#include "game/rescue/catch/CatchMinigameParticlesController.h"
#include "game/rescue/catch/CatchMinigameProgressController.h"
#include "game/rescue/catch/CatchMinigameSceneController.h"
#include "game/rescue/catch/CatchMinigameSceneInstaller.h"
#include "game/rescue/catch/CatchMinigameSnack.h"
#include "game/rescue/catch/CatchMinigameSnackButton.h"
#include "game/rescue/catch/CatchMinigameSnackController.h"
#include "game/rescue/catch/CatchMinigameTutorial.h"
#include "game/rescue/catch/CatchMinigameUIConfirmExitView.h"
#include "game/rescue/catch/CatchMinigameUIGame.h"
#include "game/rescue/catch/CatchMinigameUILeftSnackPanel.h"
#include "game/rescue/catch/CatchMinigameUILeftThrowsView.h"
#include "game/rescue/catch/CatchMinigameUITutorialView.h"
#include "game/rescue/catch/CatchTrajectoryLine.h"
#include "game/rescue/catch/KelSnackSo.h"
#include "game/rescue/catch/KelThrowRegion.h"
#include "game/core/WorldModelLibrary.h"
#include "game/ui/KelUITopMenu.h"
#include "game/ui/UIBuildKit.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIElement.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using nlohmann::json;

namespace {

// Keeps falling snacks on the ground while the scene is open.
class CatchSceneFloor : public engine::Component {
protected:
    // The plane setting is global to the physics, so the value found here is remembered first.
    // Reading it after the set would always remember true and leave the plane on for the next
    // scene.
    void onEnable() override {
        previous = engine::Physics::groundPlane();
        engine::Physics::setGroundPlane(true);
    }
    // Puts back the remembered value instead of false, so a plane that was already on before this
    // scene stays on.
    void onDisable() override { engine::Physics::setGroundPlane(previous); }

private:
    bool previous = false;
};

// The defaults here serve twice: they replace a colour that is missing or malformed in the data,
// and a default-made SceneLook is the whole look, without props, of the built-in park and
// backyard.
struct SceneLook {
    Color sky{0.62f, 0.83f, 0.94f, 1};
    Color ground{0.49f, 0.70f, 0.26f, 1};
    std::vector<WorldModelLibrary::Placement> props;
};

// Where a catch scene stands in the world: away from the shelter's objects.
constexpr Vector3 SceneOffset{0, 0, 400};

// Made on first use and kept until the program ends. Callers outside get references into this
// list, so its entries must not be cleared or moved while such a reference is in use.
std::vector<KelCatchAnimalSceneSo>& List() {
    static std::vector<KelCatchAnimalSceneSo> list;
    return list;
}
// Keyed by the scene's Id, not its SceneName. Load writes an entry for each record it adds to the
// list, so the two change together.
std::map<std::string, SceneLook>& Looks() {
    static std::map<std::string, SceneLook> looks;
    return looks;
}

// Accepts just the form #RRGGBB and returns an opaque colour: "#336699" gives 51, 102 and 153 out
// of 255, which is 0.2, 0.4, 0.6. A text of another length or without the leading # gives the
// fallback.
Color Hex(const std::string& text, Color fallback) {
    if (text.size() != 7 || text[0] != '#') return fallback;
    // Reads the two hex digits that start at position i. stoi throws when it finds no number
    // there, as in "zz", and the catch below then returns the whole fallback, so a colour is not
    // mixed from both.
    const auto byte = [&](int i) { return static_cast<float>(std::stoi(text.substr(static_cast<std::size_t>(i), 2), nullptr, 16)) / 255.f; };
    try {
        return {byte(1), byte(3), byte(5), 1};
    } catch (const std::exception&) {
        return fallback;
    }
}

// The sky colour travels inside the material, and Build reads it back from there to paint the
// backdrop. The ambient sound is left unset, so a built-in scene has no sound unless its caller
// adds one.
KelCatchAnimalSceneSo Made(const std::string& id, const std::string& scene, Color sky) {
    KelCatchAnimalSceneSo so;
    so.Id = id;
    so.SceneName = scene;
    so.SkyboxMaterial = std::make_shared<engine::Material>("Sky" + id, sky);
    return so;
}

// Fills the list and the looks from the data, then adds built-in scenes until there is a park and
// at least two scenes. With no readable data both built-in scenes are added.
void Load() {
    auto& list = List();
    // A filled list marks the data as loaded. This works because the steps at the end leave at
    // least two entries, so even a failed load is not repeated until Reset.
    if (!list.empty()) return;
    const auto text = engine::Resources::loadText("catch_scenes");
    // With exceptions turned off, malformed text yields a discarded value and a missing resource
    // yields null. Neither is an object, so both end in the error branch below.
    const json doc = text ? json::parse(*text, nullptr, false) : json();
    // The object test must come first, because value() throws when it is called on anything but an
    // object.
    if (doc.is_object() && doc.value("scenes", json()).is_array())
        for (const json& s : doc["scenes"]) {
            // An entry without a text id and a text scene name is skipped without a log line; the
            // remaining entries are still read.
            if (!s.is_object() || !s.value("id", json()).is_string() || !s.value("scene", json()).is_string()) continue;
            const std::string id = s["id"].get<std::string>();
            // The first entry with an id wins. A second one would overwrite the look of the first,
            // as looks are keyed by id, and Find would still return the first record.
            bool known = false;
            for (const auto& so : list) known = known || so.Id == id;
            if (known) continue;
            SceneLook look;
            // A missing colour arrives as an empty text, fails the length test in Hex and so keeps
            // the default that the look already holds.
            look.sky = Hex(s.value("sky", std::string()), look.sky);
            look.ground = Hex(s.value("ground", std::string()), look.ground);
            // A prop is written as a model name, a position and a turn about the vertical axis.
            // For example ["Tree", [2, 0, 6], 90] stands at (2, 0, 6) with the rotation (0, 90,
            // 0). Entries of another shape are skipped.
            for (const json& p : s.value("props", json::array()))
                if (p.is_array() && p.size() == 3 && p[0].is_string() && p[1].is_array() && p[1].size() == 3 && p[2].is_number())
                    look.props.push_back({p[0].get<std::string>(), {p[1][0].get<float>(), p[1][1].get<float>(), p[1][2].get<float>()},
                                          {0, p[2].get<float>(), 0}});
            KelCatchAnimalSceneSo so = Made(id, s["scene"].get<std::string>(), look.sky);
            so.AmbientSoundKey = s.value("ambient", std::string());
            Looks()[id] = look;
            list.push_back(std::move(so));
        }
    else
        engine::Log::error("The catch scenes (catch_scenes) could not be read; the built-in park and backyard are used");
    // The poster rules need the park and at least one other scene.
    const auto has = [&](const std::string& id) {
        for (const auto& so : list)
            if (so.Id == id) return true;
        return false;
    };
    // The park goes to the front, which gives it the first build index in Register and shifts the
    // others up by one. A park that comes from the data keeps its place in the file.
    if (!has(KelCatchAnimalSceneSo::DefaultSceneId)) {
        engine::Log::warning("The catch scenes have no \"Park\": the built-in park is added");
        list.insert(list.begin(), Made(KelCatchAnimalSceneSo::DefaultSceneId, "CatchAnimalPark", SceneLook{}.sky));
        Looks()[KelCatchAnimalSceneSo::DefaultSceneId] = SceneLook{};
    }
    // The park is certain to be present by now, so a list of one holds nothing else, and adding
    // the backyard cannot create a second entry with the same id.
    if (list.size() < 2) {
        engine::Log::warning("The catch scenes hold only one scene: the built-in backyard is added");
        list.push_back(Made("Backyard", "CatchAnimalBackyard", Color{0.96f, 0.84f, 0.65f, 1}));
        Looks()["Backyard"] = SceneLook{};
    }
}

// One library is loaded on first use and shared by all catch scenes. Reset leaves it alone.
// Callbacks that run after Build, such as the hand template, reach it through this function and
// need not capture it.
std::shared_ptr<WorldModelLibrary>& Models() {
    static std::shared_ptr<WorldModelLibrary> models;
    if (!models) models = std::make_shared<WorldModelLibrary>(WorldModelLibrary::Load());
    return models;
}

// Gives a new material on each call, even for a repeated name, so recolouring one object leaves
// the others as they are.
engine::MaterialPtr Paint(const std::string& name, Color c) { return std::make_shared<engine::Material>(name, c); }

// The position is a world position even when there is a parent. A point created at {x, 0, z} under
// a region that already stands at z therefore stays at z instead of landing at 2z.
GameObject* Node(const std::string& name, Vector3 at, GameObject* parent = nullptr) {
    GameObject* o = GameObject::create(name, parent);
    o->transform().setPosition(at);
    return o;
}

// Sets up the renderer and its first material only. The caller gives the size or radius through
// the returned pointer.
engine::Renderer* Shape(GameObject* o, engine::RendererShape shape, Color c, const std::string& name) {
    auto* r = o->addComponent<engine::Renderer>(shape);
    r->setMaterial(0, Paint(name, c));
    return r;
}

// ---- snacks ----

// A snack model: the snack object with its body, pivot, model, line and streak.
GameObject* MakeSnack(const KelSnackSo& so, GameObject* parent) {
    GameObject* root = GameObject::create("Snack" + so.Id, parent);
    // Gravity starts off, so a new snack stays where it is placed instead of dropping at once.
    root->addComponent<engine::Rigidbody>()->setUseGravity(false);
    auto* snack = root->addComponent<CatchMinigameSnack>();
    snack->pivot = GameObject::create("Pivot", root);
    snack->renderer = GameObject::create("Model", root);
    snack->isMultiple = so.IsMultiple;
    snack->mainTrailRenderer = root->addComponent<CatchSnackTrail>();
    GameObject::create("Trajectory", root)->addComponent<CatchTrajectoryLine>();
    // The handful is four separate pieces, each with its own collider and trail, so that they can
    // fly apart. The renderers and partsTrailRenderers lists are filled for this model alone.
    // Whether a snack counts as multiple comes from its data, not from this test.
    if (so.Model == "Treats") {
        const Vector3 at[] = {{-0.05f, 0, 0}, {0.05f, 0, 0}, {0, 0.04f, 0.04f}, {0, -0.02f, -0.05f}};
        for (int i = 0; i < 4; ++i) {
            // Node puts the part at the world origin, so the local position has to be set after
            // it; the other way round the offset from the model would be lost.
            GameObject* part = Node("Treat" + std::to_string(i), {}, snack->renderer);
            part->transform().setLocalPosition(at[i]);
            Shape(part, engine::RendererShape::Sphere, Color{0.72f, 0.45f, 0.2f, 1}, "Treat")->setRadius(0.035f);
            part->addComponent<engine::SphereCollider>()->setRadius(0.035f);
            snack->renderers.push_back(part);
            snack->partsTrailRenderers.push_back(part->addComponent<CatchSnackTrail>());
        }
        return root;
    }
    GameObject* piece = GameObject::create("Piece", snack->renderer);
    piece->setTag("Snack");
    if (so.Model == "Sausage") {
        auto* r = Shape(piece, engine::RendererShape::Capsule, Color{0.78f, 0.22f, 0.18f, 1}, "Sausage");
        r->setRadius(0.035f);
        r->setHeight(0.2f);
        // Lays the upright capsule on its side. The turn is on the piece and not on the picture
        // alone, so the collider turns with it and keeps matching what is seen.
        piece->transform().setLocalEulerAngles({0, 0, 90});
        auto* c = piece->addComponent<engine::CapsuleCollider>();
        c->setRadius(0.035f);
        c->setHeight(0.2f);
    } else {
        // Every model name other than the two tested above ends here, so an unknown name still
        // gives a snack that can be seen and hit. The collider repeats the drawn size; change both
        // together.
        auto* r = Shape(piece, engine::RendererShape::Box, Color{0.86f, 0.62f, 0.32f, 1}, "Biscuit");
        r->setSize({0.14f, 0.04f, 0.09f});
        piece->addComponent<engine::BoxCollider>()->setSize({0.14f, 0.04f, 0.09f});
    }
    return root;
}

// ---- world ----

KelThrowRegion* Region(GameObject* parent, int stage, float z, std::initializer_list<float> xs, float radius) {
    // The stage number only goes into the object's name. The order of the stages is set by the
    // list that Build makes from the returned regions.
    GameObject* o = Node("ThrowRegion" + std::to_string(stage), {0, 0, z}, parent);
    auto* region = o->addComponent<KelThrowRegion>();
    engine::MeshBuilder disc("ThrowMarker");
    // A flat ring lying in the marker's xy plane, 1/3.5 across so that its scale (3.5 r) makes it r.
    disc.addCylinder({0, 0, 0}, 1.f / 3.5f, 1.f / 3.5f, 0.02f, engine::Quaternion::fromEuler(90, 0, 0), 32);
    // All points of this region share the one mesh; they can differ in scale and material, but not
    // in shape.
    const engine::MeshPtr mesh = disc.build();
    int i = 0;
    for (float x : xs) {
        GameObject* p = Node("ThrowPoint" + std::to_string(i++), {x, 0, z}, o);
        auto* point = p->addComponent<KelThrowPoint>();
        point->radius = radius;
        point->pivot = GameObject::create("Pivot", p);
        GameObject* marker = GameObject::create("Marker", p);
        // The disc was built standing in the xy plane, so this second quarter turn lays it flat on
        // the ground. Dropping either turn, here or in the mesh, leaves the ring upright.
        marker->transform().setLocalEulerAngles({90, 0, 0});
        marker->transform().setLocalPosition({0, 0.02f, 0});
        auto* r = marker->addComponent<engine::Renderer>();
        r->setMesh(mesh);
        r->setMaterial(0, Paint("ThrowMarker", Color{1.f, 0.93f, 0.35f, 0.85f}));
        point->renderer = r;
        // Called after the radius and the renderer are set, since the marker's size depends on the
        // one and is shown by the other.
        point->UpdateRenderer();
        region->throwPoints.push_back(point);
    }
    return region;
}

// The particle system is added before the model is looked up, so callers can fetch it from the
// object even when the model has no meshes. In that case only the look is left out.
void Particles(GameObject* o, const char* model, KelParticleLook::Motion motion) {
    auto* system = o->addComponent<KelParticleSystem>();
    (void)system;
    const auto& meshes = Models()->MeshesOf(model);
    if (meshes.empty()) return;
    auto* look = o->addComponent<KelParticleLook>();
    // Just the first mesh of the model is used, together with the material stored under the name
    // paired with it. Further meshes of a model with several parts would not appear.
    look->mesh = meshes.front().second;
    look->material = Models()->Material(meshes.front().first);
    look->motion = motion;
    look->count = 6;
    look->lifetime = 0.9f;
    look->speed = 0.7f;
}

// ---- interface ----

using uikit::Anchor;

BUI::UIButton* Button(GameObject* parent, const std::string& name, const std::string& sprite, const std::string& label,
                      Anchor a, Vector2 pos, Vector2 size, float fontSize = 34) {
    BUI::UIButton* b = uikit::button(parent, name, "", a, pos, size, nullptr);
    // Relies on uikit::button having put an Image on the button's object; the result is used
    // without a test.
    b->gameObject().getComponent<engine::Image>()->setSpriteName(sprite);
    // Buttons that show just a picture pass an empty label and get no text child. Otherwise the
    // text fills the button's whole size.
    if (!label.empty()) uikit::text(&b->gameObject(), "Label", label, uikit::kCenter, {0, 0}, size, fontSize);
    return b;
}

// Makes the element grow from nothing when shown and shrink to nothing when hidden, each in a
// quarter of a second.
void Pop(BUI::UIElement* e) {
    e->EnableAnimationsIn = e->EnableAnimationsOut = true;
    for (auto* set : {&e->AnimationsIn, &e->AnimationsOut}) {
        set->BaseAnimationScale.Enabled = true;
        set->BaseAnimationScale.Duration = 0.25f;
        set->BaseAnimationScale.HiddenScale = {0.f, 0.f, 0.f};
    }
}

// Returns the full screen object and not the panel, so a view placed on it can switch off the
// backdrop and the panel together. Callers look the panel up by the name "Panel", which must
// therefore stay.
GameObject* Dialog(GameObject* canvas, const std::string& name, Vector2 size) {
    GameObject* screen = uikit::stretched(canvas, name);
    uikit::backdrop(screen);
    GameObject* panel = uikit::rect(screen, "Panel", uikit::kCenter, {0, 0}, size);
    uikit::image(panel, "PopupPanel", true);
    return screen;
}

engine::TextLabel* Paragraph(GameObject* panel, const std::string& key, Vector2 pos, Vector2 size, float fontSize) {
    engine::TextLabel* t = uikit::text(panel, "Text", key, uikit::kCenter, pos, size, fontSize);
    t->setColor(Color{0.3f, 0.22f, 0.14f, 1});
    return t;
}

CatchMinigameSnackButton* SnackButton(GameObject* container, int index, CatchMinigameUIGame* ui,
                                      CatchMinigameSnackController* snacks) {
    // The row is laid out for three snacks: indices 0, 1 and 2 stand at -300, 0 and 300, with gaps
    // of 30 between buttons 270 wide. A fourth would stand at 600, beyond the 940 wide container.
    const float x = (static_cast<float>(index) - 1.f) * 300.f;
    GameObject* o = uikit::rect(container, "SnackButton" + std::to_string(index), uikit::kCenter, {x, 0}, {270, 300});
    auto* frame = uikit::image(o, "CatchSnackFrame", true);
    auto* engineButton = o->addComponent<engine::Button>();
    auto* ui_button = o->addComponent<BUI::UIButton>();
    ui_button->OnClickAnimation = BUI::UIButton::OnClickAnimationType::Scale;
    auto* b = o->addComponent<CatchMinigameSnackButton>();
    // The handler keeps a plain pointer to the snack button. Both components sit on the same
    // object, so they share its lifetime.
    ui_button->OnClick.connect([b] { b->BuySnack(); });
    b->button = engineButton;
    b->frameImage = frame;
    b->gameUI = ui;
    b->SnackController = snacks;
    b->SnackImage = uikit::image(uikit::rect(o, "Picture", uikit::kCenter, {0, 30}, {130, 130}), "CatchSnackBiscuit");
    GameObject* label = uikit::rect(o, "NameLabel", uikit::kCenter, {0, -65}, {240, 56});
    b->labelImage = uikit::image(label, "CatchSnackLabel");
    b->SnackNameText = uikit::text(label, "Name", "", uikit::kCenter, {0, 0}, {230, 52}, 28);
    // Builds one price row. With both currencies the money icon is at -105 and its number at -45,
    // then left moves on by 120, so the coin icon is at 15 and its number at 75. A single currency
    // starts at -50 with its number at 10.
    const auto price = [&](const char* name, bool money, bool coins) {
        GameObject* group = uikit::rect(o, name, uikit::kCenter, {0, -118}, {250, 50});
        float left = money && coins ? -105.f : -50.f;
        if (money) {
            uikit::imageRect(group, "MoneyIcon", "MoneyIcon", uikit::kCenter, {left, 0}, {40, 40});
            engine::TextLabel* t = uikit::text(group, "Money", "", uikit::kCenter, {left + 60, 0}, {80, 44}, 30);
            t->setColor(Color{0.2f, 0.35f, 0.1f, 1});
            // The money number appears in two rows, the money row and the combined one, so this
            // list ends up with two labels that must show the same price. The coin list works the
            // same way.
            b->MoneyTexts.push_back(t);
            left += 120.f;
        }
        if (coins) {
            uikit::imageRect(group, "CoinIcon", "GoldCoinIcon", uikit::kCenter, {left, 0}, {40, 40});
            engine::TextLabel* t = uikit::text(group, "Coins", "", uikit::kCenter, {left + 60, 0}, {80, 44}, 30);
            t->setColor(Color{0.5f, 0.33f, 0.f, 1});
            b->CoinsTexts.push_back(t);
        }
        return group;
    };
    // The key is the pair of money and coins. The three rows share one spot, so they are meant to
    // be shown one at a time; no row exists for a snack that costs neither.
    b->PriceParent[{true, false}] = price("PriceMoney", true, false);
    b->PriceParent[{false, true}] = price("PriceCoins", false, true);
    b->PriceParent[{true, true}] = price("PriceBoth", true, true);
    return b;
}

// Expects the snack list to be filled and the scene installer to exist already, because it makes
// one button per snack and hands the installer its "good job" banner. It also completes the
// tutorial and the progress controller with the objects they show.
void BuildInterface(GameObject* sceneRoot, CatchMinigameSceneController* controller, CatchMinigameSnackController* snacks,
                    CatchMinigameTutorial* tutorial, CatchMinigameProgressController* progress) {
    GameObject* canvas = uikit::rootCanvas(sceneRoot, "UI_CatchMinigame", 5);
    auto* ui = canvas->addComponent<CatchMinigameUIGame>();
    ui->MinigameCanvas = canvas;
    ui->catchMinigameSnackController = snacks;
    controller->catchMinigameUIGame = ui;

    // The balances and their add buttons, the catch progress and the throws, along the top.
    GameObject* stats = uikit::rect(canvas, "StatDisplay", uikit::kTopLeft, {0, 0}, {1920, 170});
    ui->StatDisplay = stats->addComponent<BUI::UIElement>();
    Pop(ui->StatDisplay);
    auto* top = stats->addComponent<KelUITopMenu>();
    top->CatchMinigameMode = true;
    top->CatchUI = ui;
    const auto balance = [&](const char* name, const char* sprite, const char* icon, float x) {
        GameObject* label = uikit::imageRect(stats, name, sprite, uikit::kTopLeft, {x, -30}, {300, 80});
        engine::TextLabel* t = uikit::text(label, "Text", "", uikit::kCenter, {20, 0}, {200, 70}, 40);
        t->setColor(Color{1, 1, 1, 1});
        GameObject* i = uikit::imageRect(label, "icon", icon, uikit::kCenter, {-120, 0}, {70, 70});
        (void)i;
        return label;
    };
    top->moneyLabel = balance("MoneyLabel", "MoneyLabel", "MoneyIcon", 40);
    top->goldCoinsLabel = balance("GoldCoinsLabel", "GoldCoinsLabel", "GoldCoinIcon", 400);
    ui->addMoneyButton = Button(top->moneyLabel, "AddMoneyButton", "CatchAddButton", "", uikit::kRight, {30, 0}, {64, 64});
    ui->addCoinsButton = Button(top->goldCoinsLabel, "AddCoinsButton", "CatchAddButton", "", uikit::kRight, {30, 0}, {64, 64});
    GameObject* bar = uikit::imageRect(stats, "ProgressBar", "BarBackground", uikit::Anchor{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}}, {100, -40}, {520, 56});
    GameObject* fill = uikit::stretched(bar, "Fill");
    progress->ProgressBar = uikit::image(fill, "CatchProgressFill");
    // A filled image is revealed from one side by its fill amount, so progress can be shown
    // without resizing the picture or its frame.
    progress->ProgressBar->setImageType(engine::ImageType::Filled);
    progress->ProgressBar->setFillMethod(engine::FillMethod::Horizontal);
    uikit::imageRect(bar, "Paw", "IconFun", uikit::kCenter, {-290, 0}, {76, 76});
    // This position is provisional and is replaced once the exit button is made. That button takes
    // 30 + 110 = 140 units from the right edge, so the final -170 leaves a gap of 30.
    GameObject* throws = uikit::rect(stats, "LeftSnackPanel", uikit::kTopRight, {-190, -30}, {380, 120});
    auto* left = throws->addComponent<CatchMinigameUILeftSnackPanel>();
    left->text = uikit::text(throws, "Text", "", uikit::kCenter, {0, 28}, {380, 50}, 34);
    // One slot per default throw, 70 apart: -70, 0, 70 and so on. The row is centred for three
    // throws; another count needs a new starting offset.
    for (int i = 0; i < CatchMinigameSnackController::DefaultThrowsCount; ++i) {
        GameObject* slot = uikit::rect(throws, "Slot" + std::to_string(i), uikit::kCenter, {-70.f + 70.f * static_cast<float>(i), -30}, {56, 56});
        uikit::imageRect(slot, "Icon", "CatchSnackBiscuit", uikit::kCenter, {0, 0}, {56, 56});
        left->snackSlots.push_back(slot);
    }

    // Hangs on the canvas and not on the stats row, so it does not scale or vanish with that row's
    // show and hide animation.
    BUI::UIButton* exit = Button(canvas, "ExitButton", "CatchExitButton", "", uikit::kTopRight, {-30, -30}, {110, 110});
    exit->gameObject().addComponent<engine::CanvasGroup>();
    ui->exitButton = exit;
    // Below the balances: the throws display sits left of the exit button.
    throws->getComponent<engine::RectTransform>()->setAnchoredPosition({-170, -30});

    BUI::UIButton* whistle = Button(canvas, "WhistleButton", "CatchWhistleButton", "", uikit::kBottomRight, {-60, 60}, {170, 170});
    whistle->gameObject().addComponent<engine::CanvasGroup>();
    Pop(whistle);
    ui->summonButton = whistle;

    // The snack panel, below the screen until a snack may be bought.
    GameObject* panel = uikit::rect(canvas, "SnackPanel", uikit::Anchor{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}, {0, -420}, {960, 360});
    uikit::image(panel, "TrayBackground");
    uikit::text(panel, "Title", "UI.SELECTSNACK", uikit::Anchor{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}}, {0, -6}, {600, 50}, 34)
        ->setColor(Color{0.35f, 0.25f, 0.15f, 1});
    GameObject* buttons = uikit::rect(panel, "SnackButtons", uikit::kCenter, {0, -20}, {940, 310});
    // The interface gets the rectangle so that it can slide the panel. At rest the bottom edge is
    // at -420 and the height is 360, which puts the top edge 60 units below the screen.
    ui->SnackPanel = panel->getComponent<engine::RectTransform>();
    // Buttons are matched to snacks by index, so the snack list must keep its order once the
    // interface has been built.
    for (int i = 0; i < static_cast<int>(snacks->snackSos.size()); ++i) SnackButton(buttons, i, ui, snacks);
    tutorial->snackButtonsContainer = buttons;

    GameObject* hand = uikit::rect(canvas, "TutorialHand", uikit::kBottomLeft, {0, 0}, {80, 80});
    // Makes the hand's position refer to a spot 30 percent across and 90 percent up the picture,
    // so that spot, not the centre, lands on the target.
    hand->getComponent<engine::RectTransform>()->setPivot({0.3f, 0.9f});
    uikit::image(hand, "HintHand");
    tutorial->TutorialHand = hand;

    GameObject* goodJob = uikit::rect(canvas, "GoodJob", uikit::kCenter, {0, 200}, {800, 160});
    uikit::image(goodJob, "TitleRibbon");
    uikit::text(goodJob, "Text", "UI.GOODJOB", uikit::kCenter, {0, 6}, {760, 120}, 64);
    // The result is used without a test, so the installer must already be in the controller's
    // scene when the interface is built.
    controller->gameObject().scene()->findObjectOfType<CatchMinigameSceneInstaller>(true)->GoodJob = goodJob;

    // The explanation at the start.
    GameObject* tutorialScreen = Dialog(canvas, "TutorialView", {1000, 620});
    GameObject* tp = tutorialScreen->find("Panel");
    Paragraph(tp, "UI.CATCH_TUTORIAL_TITLE", {0, 220}, {900, 90}, 52);
    Paragraph(tp, "UI.CATCH_TUTORIAL_TEXT", {0, 20}, {880, 300}, 36);
    auto* tutorialView = tutorialScreen->addComponent<CatchMinigameUITutorialView>();
    tutorialView->continueButton = Button(tp, "ContinueButton", "CardTitleActive", "UI.OK", uikit::kCenter, {0, -220}, {320, 110});
    // Hook comes after the button is assigned, here and in the two dialogs below, because it can
    // work only with the buttons the view holds by then.
    tutorialView->Hook();
    ui->tutorialView = tutorialView;

    // The offer of more throws.
    GameObject* throwsScreen = Dialog(canvas, "LeftThrowsView", {1000, 600});
    GameObject* lp = throwsScreen->find("Panel");
    Paragraph(lp, "UI.CATCH_NO_THROWS", {0, 170}, {880, 180}, 42);
    auto* leftThrows = throwsScreen->addComponent<CatchMinigameUILeftThrowsView>();
    leftThrows->yesPremiumButton = Button(lp, "YesPremiumButton", "CardTitleActive", "", uikit::kCenter, {-200, -30}, {330, 120});
    uikit::imageRect(&leftThrows->yesPremiumButton->gameObject(), "Coin", "GoldCoinIcon", uikit::kCenter, {-60, 0}, {64, 64});
    // The price is left empty here, as it is not known while the interface is being built.
    leftThrows->coinsPriceText = uikit::text(&leftThrows->yesPremiumButton->gameObject(), "Price", "", uikit::kCenter, {30, 0}, {120, 80}, 46);
    leftThrows->yesAdButton = Button(lp, "YesAdButton", "CardTitleActive", "", uikit::kCenter, {200, -30}, {330, 120});
    uikit::imageRect(&leftThrows->yesAdButton->gameObject(), "Video", "VideoIcon", uikit::kCenter, {0, 0}, {80, 80});
    leftThrows->noButton = Button(lp, "NoButton", "NotNowButton", "UI.NO", uikit::kCenter, {0, -200}, {280, 100});
    leftThrows->noButtonCanvasGroup = leftThrows->noButton->gameObject().addComponent<engine::CanvasGroup>();
    leftThrows->Hook();
    // Switching off the whole screen hides its backdrop too. This dialog and the one for leaving
    // start hidden, while the tutorial is left active.
    throwsScreen->setActive(false);
    ui->leftThrowsView = leftThrows;

    // "Leave?"
    GameObject* exitScreen = Dialog(canvas, "ConfirmExitView", {900, 480});
    GameObject* ep = exitScreen->find("Panel");
    Paragraph(ep, "UI.CATCH_LEAVE", {0, 90}, {800, 200}, 42);
    auto* confirm = exitScreen->addComponent<CatchMinigameUIConfirmExitView>();
    confirm->yesButton = Button(ep, "YesButton", "CardTitleActive", "UI.YES", uikit::kCenter, {-170, -140}, {280, 110});
    confirm->noButton = Button(ep, "NoButton", "NotNowButton", "UI.NO", uikit::kCenter, {170, -140}, {280, 110});
    confirm->Hook();
    exitScreen->setActive(false);
    ui->confirmExitView = confirm;
}

}  // namespace

// Clears both lists together so that the next Scenes, Find or Build reads the data again. A
// reference obtained earlier from Find is invalid after this. Scenes already registered keep
// working from their own copies.
void CatchSceneBuilder::Reset() {
    List().clear();
    Looks().clear();
}

const std::vector<KelCatchAnimalSceneSo>& CatchSceneBuilder::Scenes() {
    Load();
    return List();
}

// The reference points into the loaded list and holds until Reset, so copy the record to keep it
// longer.
const KelCatchAnimalSceneSo& CatchSceneBuilder::Find(const std::string& id) {
    const auto& list = Scenes();
    for (const auto& so : list)
        if (so.Id == id) return so;
    engine::Log::warning("No catch scene \"" + id + "\": the park is used");
    for (const auto& so : list)
        if (so.Id == KelCatchAnimalSceneSo::DefaultSceneId) return so;
    // Load ensures that a park is present, so this line is a last resort that is reached only if
    // that rule changes.
    return list.front();
}

// Indices follow the list order from FirstSceneIndex on: with just the two built-in scenes the
// park gets 40 and the backyard 41.
void CatchSceneBuilder::Register() {
    int index = FirstSceneIndex;
    for (const KelCatchAnimalSceneSo& so : Scenes()) {
        // The callback runs later, when the scene is opened, and by then the list may have been
        // cleared. It therefore holds its own copy of the record instead of a reference to the
        // entry.
        const KelCatchAnimalSceneSo copy = so;
        engine::SceneManager::registerScene(index++, so.SceneName, [copy](engine::Scene&) { Build(copy); });
    }
}

void CatchSceneBuilder::Build(const KelCatchAnimalSceneSo& so) {
    Load();
    // An id without a stored look, for example after a Reset followed by changed data, is built
    // with the default ground and no props.
    const SceneLook look = Looks().count(so.Id) ? Looks()[so.Id] : SceneLook{};
    // The root stays at the origin while the scene is assembled, so the coordinates below can be
    // read as local ones. It is shifted only after the interface is built, and the camera at z
    // -1.6 then ends up at 398.4. Shifting it earlier would leave the objects behind, because Node
    // sets world positions.
    GameObject* root = GameObject::create("CatchScene");
    root->addComponent<CatchSceneFloor>();

    // The ground and the props.
    GameObject* ground = Node("Ground", {0, -0.05f, 4}, root);
    // The box is 0.1 high and centred at -0.05, so its top face lies exactly at height 0, the
    // level at which the pet's points and the throw points are placed.
    Shape(ground, engine::RendererShape::Box, look.ground, "CatchGround")->setSize({80, 0.1f, 60});
    GameObject* sky = Node("Sky", {0, 8, 30}, root);
    // The sky is a thin wall at z 30 and not a real skybox. Its colour comes from the scene's
    // material, and from the look only if there is no material.
    Shape(sky, engine::RendererShape::Box, so.SkyboxMaterial ? so.SkyboxMaterial->color() : look.sky, "CatchSky")->setSize({90, 30, 0.2f});
    GameObject* path = Node("Path", {0, 0.005f, 3}, root);
    // The top of the path is at 0.005 + 0.005 = 0.01, just above the ground so that the two faces
    // do not flicker, and below the throw markers at 0.02.
    Shape(path, engine::RendererShape::Box, Color{0.85f, 0.76f, 0.55f, 1}, "CatchPath")->setSize({2.2f, 0.01f, 12});
    for (const auto& p : look.props)
        if (GameObject* prop = Models()->Build(p.model, root)) {
            prop->transform().setPosition(p.position);
            prop->transform().setEulerAngles(p.rotation);
        }

    // The camera, with the interface's cameras over it.
    GameObject* cameraObject = Node("CatchCamera", {0, 1.45f, -1.6f}, root);
    auto* camera = cameraObject->addComponent<engine::Camera>();
    camera->setDepth(5);
    camera->setFieldOfView(55);
    // The direction is the aim point minus the camera's position, (0, -1.2, 5.2), which looks down
    // by about 13 degrees. The camera's position is repeated here, so change both places together.
    cameraObject->transform().setRotation(engine::lookRotation(Vector3{0, 0.25f, 3.6f} - Vector3{0, 1.45f, -1.6f}));
    auto* stack = cameraObject->addComponent<UICameraStack>();
    stack->Camera = camera;
    // The search covers the loaded scenes, as the interface camera is not made here. Without one
    // the stack keeps its initial list.
    if (auto* marker = engine::SceneManager::findObjectOfType<UICameraMarker>(true)) stack->UICameras = {marker};

    // Where the pet goes.
    GameObject* points = Node("Points", {}, root);
    GameObject* spawn = Node("AnimalSpawnPoint", {0.3f, 0, 1.4f}, points);
    // Turns the pet round to face the camera, which stands on the negative z side of the spawn
    // point.
    spawn->transform().setEulerAngles({0, 180, 0});
    GameObject* hide = Node("AnimalHidePoint", {1.7f, 0, 5.6f}, points);
    GameObject* wait = Node("AnimalWaitPoint", {0.6f, 0, 4.9f}, points);
    GameObject* escape = Node("AnimalEscapePoint", {7, 0, 11}, points);
    GameObject* snackSpawn = Node("SnackSpawnPoint", {0, 1.2f, -1.1f}, points);

    // The stages, the farthest first.
    GameObject* regions = Node("ThrowRegions", {}, root);
    // The position in this list is the stage number. The distances are 4.3, 3.1 and 2.0, and the
    // radii shrink from 0.55 to 0.45 as the targets come nearer. The installer and the snack
    // controller both receive this list, so a change of order affects both.
    std::vector<KelThrowRegion*> stages{Region(regions, 0, 4.3f, {-0.9f, 0.1f, 1.0f}, 0.55f),
                                        Region(regions, 1, 3.1f, {-0.7f, 0.5f}, 0.5f),
                                        Region(regions, 2, 2.0f, {-0.4f, 0.4f}, 0.45f)};

    // The scene's container and what it holds.
    GameObject* context = Node("SceneContext", {}, root);
    auto* installer = context->addComponent<CatchMinigameSceneInstaller>();
    installer->AnimalSpawnPoint = spawn;
    installer->AnimalHidePoint = hide;
    installer->AnimalWaitPoint = wait;
    installer->AnimalEscapePoint = escape;
    installer->SnackSpawnPoints = {snackSpawn};
    installer->MinigameCamera = camera;
    installer->ThrowRegions = stages;
    auto* shopElements = context->addComponent<CatchMinigamePremiumShopElementsInstaller>();
    auto* sceneContext = context->addComponent<CatchMinigameSceneContext>();

    GameObject* controllers = Node("CatchMinigame", {}, root);
    auto* controller = controllers->addComponent<CatchMinigameSceneController>();
    controller->SceneSo = so;
    auto* audio = controllers->addComponent<CatchMinigameAudioController>();
    const auto& sounds = KelAudioSoundSo::LoadCatalogue("audio_sounds");
    // Finds a sound by its exact name and gives null for an unknown one, so the three fields below
    // may be null.
    const auto sound = [&](const char* name) -> KelAudioSoundSo* {
        for (KelAudioSoundSo* s : sounds.sfx)
            if (s && s->Name == name) return s;
        return nullptr;
    };
    audio->ThrowSnackSoundSo = sound("UIPop");
    audio->WhistleSoundSo = sound("CarDoubleHorn");
    audio->SuccessSoundSo = sound("MinigameCompleted");
    // A scene without an ambient key, or with one the catalogue does not know, gets no entry in
    // the map.
    if (!so.AmbientSoundKey.empty())
        if (KelAudioSoundSo* ambient = sound(so.AmbientSoundKey.c_str())) audio->AmbientByScene[so.Id] = ambient;
    controller->catchMinigameAudioController = audio;

    GameObject* factoryObject = Node("AnimalFactory", {}, root);
    auto* factory = factoryObject->addComponent<CatchMinigameAnimalFactory>();
    // The factory holds a pointer to the container inside the scene context, so the context must
    // live at least as long as the factory. Both hang under the same root.
    factory->sceneContainer = &sceneContext->Container();
    factory->animalSpawnPoint = spawn;
    controller->catchMinigameAnimalFactory = factory;

    GameObject* snackObject = Node("SnackController", {}, root);
    auto* snacks = snackObject->addComponent<CatchMinigameSnackController>();
    snacks->camera = camera;
    snacks->throwRegions = stages;
    snacks->catchMinigameAudioController = audio;
    snacks->defaultParabolaGradient = {Color{1, 1, 1, 0.95f}, Color{1, 1, 1, 0.25f}};
    // The parts of a handful burst apart gently, so that they land around the spot aimed at.
    snacks->multipleSnackExplodeForce = 0.6f;
    snacks->lastThrowParabolaGradient = {Color{1, 0.85f, 0.3f, 0.95f}, Color{1, 0.6f, 0.2f, 0.3f}};
    // Each snack is taken by value because a model builder is added to it. The builder captures
    // its copy before the assignment, so that copy does not contain the new builder itself. This
    // loop has to run before the interface is built, or the tray would have no buttons.
    for (KelSnackSo snack : KelSnackSo::LoadCatalogue()) {
        snack.ModelTemplate = [snack](GameObject* parent) { return MakeSnack(snack, parent); };
        snacks->snackSos.push_back(std::move(snack));
    }
    controller->snackController = snacks;

    auto* tutorial = controllers->addComponent<CatchMinigameTutorial>();
    tutorial->camera = camera;
    tutorial->snackController = snacks;
    GameObject* stroke = Node("StrokeMarker", {}, root);
    // The sphere is a child, so the tutorial can move or switch the outer object without touching
    // the drawn shape.
    GameObject* strokeDrawn = GameObject::create("Drawn", stroke);
    Shape(strokeDrawn, engine::RendererShape::Sphere, Color{1, 0.55f, 0.7f, 0.9f}, "StrokeMarker")->setRadius(0.06f);
    tutorial->strokeWorldUI = stroke;
    snacks->catchMinigameTutorial = tutorial;
    controller->catchMinigameTutorial = tutorial;

    auto* progress = controllers->addComponent<CatchMinigameProgressController>();
    progress->snackController = snacks;

    auto* zoom = controllers->addComponent<CatchMinigameCameraZoom>();
    zoom->MinigameCamera = camera;
    zoom->snackController = snacks;
    // Narrower than the camera's normal 55 degrees, so zooming in enlarges the centre of the view
    // by about 1.36 times without moving the camera.
    zoom->ZoomFOV = 42;

    auto* hand = controllers->addComponent<CatchMinigameHandController>();
    hand->HandTemplate = [](GameObject* parent) { return Models()->Build("PettingHand", parent); };

    GameObject* effects = Node("Effects", {}, root);
    auto* particles = effects->addComponent<CatchMinigameParticlesController>();
    GameObject* happy = Node("HappyParticles", {}, effects);
    Particles(happy, "Heart", KelParticleLook::Motion::Rise);
    particles->HappyParticles = happy->getComponent<KelParticleSystem>();
    GameObject* sad = Node("SadParticles", {}, effects);
    Particles(sad, "DirtPuff", KelParticleLook::Motion::Burst);
    particles->SadParticles = sad->getComponent<KelParticleSystem>();
    GameObject* finished = Node("FinishedParticles", {}, effects);
    Particles(finished, "Sparkle", KelParticleLook::Motion::Rise);
    particles->FinishedParticles = finished->getComponent<KelParticleSystem>();
    // Can be set without a test, because Particles adds the system even when the sparkle model is
    // missing.
    particles->FinishedParticles->duration = 2.f;

    GameObject* navigation = Node("NavigationSurface", {}, root);
    navigation->addComponent<FixNavmeshBS>()->navMeshSurface = navigation;

    // Runs after all the controllers exist and the snacks are loaded, since the interface stores
    // pointers to them and reads the snack list.
    BuildInterface(root, controller, snacks, tutorial, progress);
    // The park lies far from the shelter, which is behind the camera and the sky.
    root->transform().setPosition(SceneOffset);
    // The installer was created long before the buttons, so its list can be filled only now. A
    // button that does not exist is entered as null, which keeps the money button first and the
    // coin button second.
    shopElements->PremiumShopElements = {controller->catchMinigameUIGame->addMoneyButton ? &controller->catchMinigameUIGame->addMoneyButton->gameObject() : nullptr,
                                         controller->catchMinigameUIGame->addCoinsButton ? &controller->catchMinigameUIGame->addCoinsButton->gameObject() : nullptr};
}
