/*
 * Describes the running care minigame as JSON, with screen points a script can touch or drag.
 * Describe takes the kind and progress from the minigame controller, then adds the fields of
 * whichever minigame object exists. World positions go through Screen, which projects them with
 * the animal detail camera, and Unpainted boils a partly painted texture down to a short list of
 * points. Tools is independent of a running minigame and lists the default and unlocked tools.
 * Values that cannot be had at the moment mostly come out as JSON null.
 */
#include "app/MinigameInspector.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/screen.h"
#include "engine/render/paint.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalModel.h"
#include "game/care/KelBallMinigame.h"
#include "game/care/KelBandageMinigame.h"
#include "game/care/KelCareMinigame.h"
#include "game/care/KelCleanMinigame.h"
#include "game/care/KelExamineMinigame.h"
#include "game/care/KelMinigameController.h"
#include "game/care/KelPetMinigame.h"
#include "game/care/KelUIBandageMinigameMenu.h"
#include "game/care/KelUIStandartMinigameMenu.h"
#include "game/care/KelWalkMinigame.h"
#include "game/care/KelWashMinigame.h"
#include "game/core/MinigameKinds.h"
#include "game/care/WashMinigameCrosshair.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/core/MinigameType.h"
#include "game/shelter/KelCage.h"

using nlohmann::ordered_json;

namespace {

engine::Camera* Camera() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm && gm->cameraController ? gm->cameraController->GetAnimalDetailCamera() : nullptr;
}

// Rounds to whole pixels, halves away from zero: (12.5, 7.2) gives [13, 7]. The entries are stored
// as integers, which the later get<long>() calls rely on.
ordered_json Point(engine::Vector2 p) { return ordered_json::array({std::lround(p.x), std::lround(p.y)}); }

ordered_json Screen(engine::Vector3 world) {
    engine::Camera* c = Camera();
    if (!c) return nullptr;
    const engine::Vector3 s = c->worldToScreenPoint(world);
    // A depth of zero or less means the point is not in front of the camera, so its x and y would
    // mislead. A point in front but beyond the screen's edges is still returned.
    if (s.z <= 0.f) return nullptr;
    return Point({s.x, s.y});
}

ordered_json Optional(const std::optional<engine::Vector2>& p) { return p ? Point(*p) : ordered_json(nullptr); }

// The screen points of the parts of a painted texture not yet painted up to
// `threshold`, over a 4 x 4 split of its grid (each point the middle of the
// unpainted cells of that part), most unpainted first.
ordered_json Unpainted(const engine::PaintableTexture* t, float threshold, float height) {
    // Without a texture the result is an empty array, not null, so callers can loop over it
    // directly.
    ordered_json out = ordered_json::array();
    if (!t) return out;
    struct Part {
        int left;
        float x, z;
    };
    std::vector<Part> parts;
    for (int by = 0; by < 4; ++by)
        for (int bx = 0; bx < 4; ++bx) {
            Part p{0, 0, 0};
            // Multiplying before dividing lets the parts cover every cell exactly once even when
            // the size is no multiple of 4: a height of 10 splits at 0, 2, 5, 7 and 10.
            for (int y = by * t->height() / 4; y < (by + 1) * t->height() / 4; ++y)
                for (int x = bx * t->width() / 4; x < (bx + 1) * t->width() / 4; ++x)
                    if (t->coverage(x, y) < threshold) {
                        const engine::Vector2 c = t->cellCenter(x, y);
                        // The second coordinate of a cell centre is world z, as the grid lies
                        // flat; the caller supplies the one height used for all points.
                        ++p.left, p.x += c.x, p.z += c.y;
                    }
            // Skipping parts with nothing left also avoids dividing by zero, including for the
            // empty parts of a grid narrower than 4 cells. Cells with x 1, 2 and 6 give a point at
            // x 3, which need not be an unpainted cell itself.
            if (p.left) parts.push_back({p.left, p.x / p.left, p.z / p.left});
        }
    // A stable sort keeps parts with equal counts in grid order, so the same paint state gives the
    // same list.
    std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.left > b.left; });
    for (const Part& p : parts) {
        const ordered_json s = Screen({p.x, height, p.z});
        // Points that cannot be projected are dropped, so the list may be shorter than the parts
        // found but never holds null.
        if (!s.is_null()) out.push_back(s);
    }
    return out;
}

// The minigame screen offers its end: its Finish button (or the bandage's Next button) is shown.
bool EndOffered() {
    // Tests the whole hierarchy, so a button under a hidden parent does not count as shown.
    const auto shown = [](const engine::GameObject* o) { return o && o->activeInHierarchy(); };
    for (const KelUIStandartMinigameMenu* menu : engine::SceneManager::findObjectsOfType<KelUIStandartMinigameMenu>()) {
        if (shown(menu->FinishButton)) return true;
        // Only the bandage menu has a Next button, hence the cast; other menus yield null and are
        // passed over.
        if (const auto* bandage = dynamic_cast<const KelUIBandageMinigameMenu*>(menu); bandage && shown(bandage->NextButton))
            return true;
    }
    return false;
}

// What the player sees: CanFinish once the game offers the end, whatever the progress reads.
const char* Phase(unsigned progress) {
    if (EndOffered()) return "CanFinish";
    return progress == 0 ? "Start" : "InProgress";
}

}  // namespace

ordered_json MinigameInspector::Describe() {
    KelGameManager* gm = KelGameManager::instance.get();
    KelMinigameController* mc = gm ? gm->minigameController : nullptr;
    if (!mc || mc->RunningMinigame() == MinigameType::Null) return nullptr;
    ordered_json m;
    m["type"] = MinigameTypeName(mc->RunningMinigame());
    // Without a running object the keys progress, goal and phase are left out altogether.
    if (const KelCareMinigame* running = mc->RunningMinigameObject()) {
        const auto value = static_cast<unsigned>(running->ProgressValue());
        m["progress"] = value;
        m["goal"] = static_cast<unsigned>(running->ProgressGoal());
        m["phase"] = Phase(value);
    }
    KelAnimal* animal = mc->animal;
    // With no model, position and height fall back to zero, so the projections below still have a
    // value to work on.
    const engine::Vector3 body = animal && animal->MyModel ? animal->MyModel->transform().position() : engine::Vector3{};
    const float height = animal && animal->MyModel && animal->MyModel->MyAnimalController()
                             ? animal->MyModel->MyAnimalController()->height()
                             : 0.f;
    const float screenHeight = static_cast<float>(engine::Screen::height());

    // The first minigame object that exists decides which fields are added; the rest of the chain
    // is not looked at.
    if (const auto& walk = mc->walkMinigame) {
        m["counter"] = walk->WalkCounter();
    } else if (mc->petMinigame) {
        // Aims at 0.6 of the animal's height above the model's position: a height of 0.5 adds 0.3.
        m["animal"] = Screen(body + engine::Vector3{0, height * 0.6f, 0});
    } else if (const auto& ball = mc->ballMinigame) {
        m["ballReady"] = ball->BallReady();
        m["throws"] = ball->CurrentMaxProgress() / KelBallMinigame::capStep;
        engine::GameObject* held = ball->CurrentBall();
        // The ball's position is given only while it is ready to be thrown; otherwise the point is
        // null even if a ball object exists.
        m["ball"] = held && ball->BallReady() ? Screen(held->transform().position()) : ordered_json(nullptr);
    } else if (const auto& clean = mc->cleanMinigame) {
        m["painted"] = clean->SweptShare();
        engine::GameObject* dirt = clean->Cage() ? clean->Cage()->GetDirt() : nullptr;
        // The threshold is the clean minigame's own, and the points lie at the height of the dirt
        // object.
        m["dirt"] = Unpainted(dirt ? dirt->getComponent<engine::PaintableTexture>() : nullptr,
                              KelCleanMinigame::dirtThreshold, dirt ? dirt->transform().position().y : 0.f);
    } else if (const auto& wash = mc->washMinigame) {
        m["painted"] = wash->WashedShare();
        // The water aims 0.2 of the screen above the finger: touch there to hit the middle of the coat.
        ordered_json target = Screen(body + engine::Vector3{0, height * 0.8f, 0});
        // Screen y grows upward, so the finger goes below the aim: on a screen 1080 pixels high, y
        // 700 becomes 700 - 216 = 484. The null test must come first, because reading a number
        // from a null entry throws.
        if (!target.is_null()) target[1] = target[1].get<long>() - std::lround(0.2f * screenHeight);
        m["hoseTarget"] = target;
        // The coverage that counts as washed depends on the species; index 0 stands in when there
        // is no animal.
        const auto species = KelWashMinigame::ValuesFor(animal ? static_cast<int>(animal->Species()) : 0);
        ordered_json dirt = Unpainted(animal && animal->MyModel ? animal->MyModel->WashPaintableTexture() : nullptr,
                                      species.counterThreshold, body.y + height);
        // Applies the same finger offset as hoseTarget. No null test is needed, since Unpainted
        // returns real points only.
        for (auto& p : dirt) p[1] = p[1].get<long>() - std::lround(0.2f * screenHeight);
        m["dirt"] = dirt;
        // The prediction is dereferenced only after it is reported fresh; an old or absent one
        // gives null.
        m["landing"] = mc->WashCrossHair && mc->WashCrossHair->HasFreshPrediction() ? Point(*mc->WashCrossHair->LastPrediction)
                                                                                   : ordered_json(nullptr);
    } else if (const auto& examine = mc->examineMinigame) {
        m["ready"] = examine->AllowInteractions();
        m["location"] = examine->CurrentLocation();
        // While interactions are blocked the target is null, so a script should wait for "ready"
        // before touching.
        m["target"] = examine->AllowInteractions() ? Point(examine->TargetScreenPoint()) : ordered_json(nullptr);
    } else if (const auto& bandage = mc->bandageMinigame) {
        m["stage"] = bandage->FirstStageCompleted() ? "bandAid" : "rinse";
        m["ready"] = bandage->SetUpDone();
        const auto wound = bandage->WoundSurfacePoint();
        m["wound"] = wound ? Screen(*wound) : ordered_json(nullptr);
        // The hose matters only in the rinse stage. Afterwards this is null, as it is when no
        // finger position is found for the wound.
        m["hoseTarget"] = bandage->FirstStageCompleted() ? ordered_json(nullptr) : Optional(bandage->FingerForWound());
    }
    return m;
}

ordered_json MinigameInspector::Tools() {
    KelGameManager* gm = KelGameManager::instance.get();
    KelMinigameController* mc = gm ? gm->minigameController : nullptr;
    if (!mc) return nullptr;
    // Generic so that one body serves the three tool lists, whatever their element types.
    const auto kind = [](const auto& tools, int defaultIndex) {
        ordered_json k;
        // The sign is tested before the cast, since a negative index would turn into a huge
        // unsigned one. With 3 tools, both -1 and 3 give null.
        k["default"] = defaultIndex >= 0 && static_cast<std::size_t>(defaultIndex) < tools.size()
                           ? ordered_json(tools[static_cast<std::size_t>(defaultIndex)].ID())
                           : ordered_json(nullptr);
        ordered_json unlocked = ordered_json::array();
        for (const auto& t : tools)
            if (t.Unlocked()) unlocked.push_back(t.ID());
        k["unlocked"] = unlocked;
        return k;
    };
    ordered_json t;
    t["brooms"] = kind(mc->CleanBrooms, mc->defaultBroom);
    t["hoses"] = kind(mc->WashHoses, mc->defaultHose);
    t["toys"] = kind(mc->BallToys, mc->defaultBall);
    return t;
}
