/*
 * Describes the open catch scene so that a script can play it without looking at pixels. AddTo
 * finds the scene controller first and writes a null "catch" if there is none; the pet, snack
 * controller, views and tutorial are then reached from it. World positions go through Screen,
 * which gives a pixel pair or null, so a non-null point is one that lies on the screen. Some keys
 * depend on their controller: the throw counts and stages, and the progress, are left out when it
 * is missing, while most others fall back to null, false, 0 or an empty array.
 */
#include "app/CatchInspector.h"

#include <cmath>
#include <string>

#include "engine/core/screen.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "game/rescue/catch/CatchMinigameAnimal.h"
#include "game/rescue/catch/CatchMinigameProgressController.h"
#include "game/rescue/catch/CatchMinigameSceneController.h"
#include "game/rescue/catch/CatchMinigameSnackButton.h"
#include "game/rescue/catch/CatchMinigameSnackController.h"
#include "game/rescue/catch/CatchMinigameTutorial.h"
#include "game/rescue/catch/CatchMinigameUIConfirmExitView.h"
#include "game/rescue/catch/CatchMinigameUIGame.h"
#include "game/rescue/catch/CatchMinigameUILeftThrowsView.h"
#include "game/rescue/catch/CatchMinigameUITutorialView.h"
#include "game/rescue/catch/KelSnackSo.h"
#include "game/rescue/catch/KelThrowPoint.h"

using nlohmann::ordered_json;
using AnimalState = CatchMinigameAnimal::CatchAnimalState;
using SnackState = CatchMinigameSnackController::SnackStates;

namespace {

// The switch has no default, so a compiler that checks enum switches can point at a state added
// later without a name. A value outside the enum gives an empty string. The overload for snack
// states works the same way.
const char* Name(AnimalState s) {
    switch (s) {
        case AnimalState::GoingToHide: return "GoingToHide";
        case AnimalState::Hiding: return "Hiding";
        case AnimalState::GoingToSnack: return "GoingToSnack";
        case AnimalState::EatingSnack: return "EatingSnack";
        case AnimalState::AngryAtSnack: return "AngryAtSnack";
        case AnimalState::MovingAway: return "MovingAway";
        case AnimalState::WaitingForNextSnack: return "WaitingForNextSnack";
        case AnimalState::RunningAway: return "RunningAway";
        case AnimalState::WaitingForShop: return "WaitingForShop";
        case AnimalState::Caught: return "Caught";
    }
    return "";
}

const char* Name(SnackState s) {
    switch (s) {
        case SnackState::None: return "None";
        case SnackState::Waiting: return "Waiting";
        case SnackState::Aiming: return "Aiming";
        case SnackState::Flying: return "Flying";
        case SnackState::OnGround: return "OnGround";
    }
    return "";
}

// Rounds to whole pixels, so 287.6 becomes 288.
ordered_json Point(float x, float y) { return ordered_json::array({std::lround(x), std::lround(y)}); }

ordered_json Screen(const engine::Camera* camera, engine::Vector3 world) {
    if (!camera) return nullptr;
    const engine::Vector3 s = camera->worldToScreenPoint(world);
    // Depth has to be tested as well, because a point behind the camera can still project to x and
    // y inside the screen. The borders themselves count as inside.
    if (s.z <= 0.f || s.x < 0 || s.y < 0 || s.x > engine::Screen::width() || s.y > engine::Screen::height()) return nullptr;
    return Point(s.x, s.y);
}

bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }

}  // namespace

void CatchInspector::AddTo(ordered_json& j) {
    CatchMinigameSceneController* controller = engine::SceneManager::findObjectOfType<CatchMinigameSceneController>();
    if (!controller) {
        j["catch"] = nullptr;
        return;
    }
    ordered_json c;
    c["scene"] = controller->gameObject().scene() ? controller->gameObject().scene()->name() : std::string();
    c["sceneId"] = controller->SceneSo.Id;
    CatchMinigameUIGame* ui = controller->catchMinigameUIGame;
    c["tutorialView"] = ui && Shown(ui->tutorialView);
    c["throwsOffer"] = ui && Shown(ui->leftThrowsView);
    c["confirmExit"] = ui && Shown(ui->confirmExitView);
    const CatchMinigameAnimal* pet = controller->Animal();
    c["pet"] = pet ? ordered_json(Name(pet->State)) : ordered_json(nullptr);
    // Follows the pet's first hiding animation, not its state, so it can be true while "pet" names
    // something other than Hiding.
    c["hidden"] = pet && pet->FirstHidingAnimationCompleted();
    c["eaten"] = pet ? pet->EatenSnacks() : 0;
    CatchMinigameSnackController* snacks = controller->snackController;
    const engine::Camera* camera = snacks ? snacks->camera : nullptr;
    if (snacks) {
        c["throwsLeft"] = snacks->LeftThrows;
        c["snack"] = Name(snacks->SnackState);
        const KelSnackSo* bought = snacks->LastBoughtSnack();
        // The last bought snack can still be set while the state is None, so the state must agree
        // before it is reported as in hand.
        c["snackInHand"] = bought && snacks->SnackState != SnackState::None ? ordered_json(bought->Id) : ordered_json(nullptr);
        c["stage"] = snacks->CurrentThrowRegionIndex();
        c["stages"] = snacks->ThrowRegionsCount();
    }
    // Progress is capped at 1 and rounded to thousandths: 0.1236 becomes 0.124 and 1.2 becomes 1.
    if (const auto* progress = controller->gameObject().scene()->findObjectOfType<CatchMinigameProgressController>(true))
        c["progress"] = std::round(std::min(progress->TotalProgress(), 1.f) * 1000.f) / 1000.f;
    // A throw: press at `throwFrom`, move to `throwTo`, hold a second, let go there. The pull aims at
    // the middle of the current throw point (half power, straight down).
    const bool canThrow = snacks && snacks->SnackState == SnackState::Waiting;
    // On a 1280 by 720 screen the press is at (640, 288) and the release at (640, 101). The pull
    // of 187 is in pixels and does not scale with the screen.
    const float x = engine::Screen::width() * 0.5f, y = engine::Screen::height() * 0.4f;
    c["throwFrom"] = canThrow ? Point(x, y) : ordered_json(nullptr);
    c["throwTo"] = canThrow ? Point(x, y - 187.f) : ordered_json(nullptr);
    const KelThrowPoint* target = snacks ? snacks->CurrentThrowPoint() : nullptr;
    // Null has several causes here: no throw point, one that is not visible, no camera, or a
    // position off the screen.
    c["throwPoint"] = target && target->IsVisible() ? Screen(camera, target->transform().position()) : ordered_json(nullptr);
    // Stroking: drag back and forth around this point while the pet eats on the last stage.
    c["petTouch"] = pet && pet->CanBePetting() ? Screen(camera, pet->Node().position() + engine::Vector3{0, 0.3f, 0})
                                               : ordered_json(nullptr);
    ordered_json buttons = ordered_json::array();
    if (controller->catchMinigameTutorial)
        for (CatchMinigameSnackButton* b : controller->catchMinigameTutorial->SnackButtonsArray()) {
            ordered_json e;
            // A button without a snack has a null id and both prices 0, so check the id before
            // reading 0 as a price.
            e["id"] = b->Snack() ? ordered_json(b->Snack()->Id) : ordered_json(nullptr);
            e["priceMoney"] = b->Snack() ? b->Snack()->PriceMoney : 0;
            e["priceCoins"] = b->Snack() ? b->Snack()->PriceCoins : 0;
            e["path"] = b->gameObject().path();
            buttons.push_back(e);
        }
    c["snackButtons"] = buttons;
    j["catch"] = c;
}
