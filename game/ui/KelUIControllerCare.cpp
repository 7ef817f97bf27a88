/*
 * Takes the player from an animal's stat screen into a care minigame and out again. Food, water,
 * snack and medicine hand a stat action to minigameMenu with Prepare and open the pre-minigame
 * window; ball, clean and wash prepare the same way, then open a tool list or go straight on with
 * a default tool. The matching start method closes that screen, calls ShowPrepared and starts the
 * minigame in the controller, so Prepare has to come first. Bandage, examine, walk and petting
 * have no stop in between: they show and start in one call.
 */
#include "game/ui/KelUIController.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/messenger.h"
#include "engine/scene/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "game/agility/pen/KelNutriment.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalPositionController.h"
#include "game/care/KelMinigameController.h"
#include "game/care/KelTool.h"
#include "game/care/KelUIMinigameMenu.h"
#include "game/care/KelUIPreMinigameMenu.h"
#include "game/care/KelUIStandartMinigameMenu.h"
#include "game/care/KelUIStatsMenu.h"
#include "game/care/KelUIToolSelectMenu.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageCustomisationController.h"
#include "game/tutorial/KelTutorialController.h"
#include "game/ui/KelUIControllerSteps.h"
#include "game/ui/KelUIRightMenu.h"
#include "game/ui/KelUITopMenu.h"
#include "game/ui/UIMasterCanvas.h"

using BUI::ShowCanvasMode;
using namespace uisteps;

// ---- care road: stats menu, item and tool choice, minigame start ----

void KelUIController::ShowStatsMenu(StatType statType, KelAnimal* animal) {
    Record("ShowStatsMenu");
    RunSteps([&] {
        require(topMenu, "topMenu").Show(true);
        require(rightMenu, "rightMenu").Show();
        ShowBottomMenu(false, false);
        require(masterCanvas, "masterCanvas").Show("UI_StatsMenu", ShowCanvasMode::SingleAsync);
        require(cameras(), "cameraController").TurnOnAnimalDetailsCamera();
        require(statsMenu, "statsMenu").ShowMenu(statType, animal);
        // Comes after the details camera is on, because for food, hygiene and fun this call moves
        // that camera to the animal. With a null animal the menu is still shown and only the move
        // is skipped.
        MoveCameraToProperStatLocation(statType, animal, 1);
        SetActiveScreen(UIScreen::StatsMenu);
    });
}

void KelUIController::HideStatsMenu(bool returnAnimal) {
    Record("HideStatsMenu");
    RunSteps([&] {
        HideBottomMenu();
        require(statsMenu, "statsMenu").HideMenu(returnAnimal);
    });
}

// Places the animal first and points the camera second, so the camera heads for where the animal
// is being sent. Health uses a fixed camera point and returns early; food, hygiene and fun break
// out of the switch to share the camera move at the end. A stat without a case moves nothing.
void KelUIController::MoveCameraToProperStatLocation(StatType statType, KelAnimal* animal, float movementTime) {
    Record("MoveCameraToProperStatLocation");
    RunSteps([&] {
        // Leaves only the lambda, and does so before the controllers are required, so a null
        // animal needs neither of them.
        if (!animal) return;
        KelAnimalPositionController& place = require(positions(), "animalPositionController");
        KelCameraController& c = require(cameras(), "cameraController");
        switch (statType) {
            case StatType::Health: {
                place.MoveAnimalToHealthPoint(animal, true);
                c.MoveCameraToHealthPoint(movementTime);
                KelAnimalModel* body = animal->MyModel.get();
                // Only models that ask for it change the field of view here, in half the travel
                // time. ShowStatsMenu passes 1, so the change takes 0.5; movementTime is a float,
                // so the division keeps the fraction.
                if (body && body->ChangeCameraFovOnHealthLocation())
                    c.ChangeCameraFov(body->CameraFovOnHealthLocation(), movementTime / 2);
                return;
            }
            case StatType::Food:
                // An animal in the agility pen is fed where it stands. Returning instead of
                // breaking also skips the camera move and the field-of-view reset below.
                if (animal->IsInAgilityPen()) return;
                place.MoveAnimalToCage(animal, true);
                break;
            case StatType::Hygiene: place.MoveAnimalToCage(animal, true); break;
            case StatType::Fun: place.MoveAnimalToFunPoint(animal, true); break;
            default: return;
        }
        c.MoveAnimalDetailsCameraToAnimal(animal, movementTime);
        // Undoes a field of view that an earlier visit to the health point may have set; the
        // health case returns before this line and keeps its own.
        c.SetCameraDefaultFov();
    });
}

// Pre-minigame window (food, water, snack, medicine).

void KelUIController::ShowFoodPreMinigameContent(StatAction properAction, std::uint8_t amount, KelAnimal* animal) {
    // The action is moved into the menu, so properAction must not be used after this step. Food,
    // water and snack all prepare for StatType::Food, and medicine for StatType::Health; the
    // MinigameType passed to the window is what tells the first three apart.
    RunSteps([&] { require(minigameMenu, "minigameMenu").Prepare(std::move(properAction), amount, StatType::Food); });
    ShowPreMininigameWindow(MinigameType::Food, animal);
}

void KelUIController::ShowWaterPreMinigameContent(StatAction properAction, std::uint8_t amount, KelAnimal* animal) {
    RunSteps([&] { require(minigameMenu, "minigameMenu").Prepare(std::move(properAction), amount, StatType::Food); });
    ShowPreMininigameWindow(MinigameType::Water, animal);
}

void KelUIController::ShowSnackPreMinigameContent(StatAction properAction, std::uint8_t amount, KelAnimal* animal) {
    RunSteps([&] { require(minigameMenu, "minigameMenu").Prepare(std::move(properAction), amount, StatType::Food); });
    ShowPreMininigameWindow(MinigameType::Snack, animal);
}

void KelUIController::ShowMedicinePreMinigameContent(StatAction properAction, std::uint8_t amount,
                                                     KelAnimal* animal) {
    RunSteps(
        [&] { require(minigameMenu, "minigameMenu").Prepare(std::move(properAction), amount, StatType::Health); });
    ShowPreMininigameWindow(MinigameType::Medicine, animal);
}

// Expects Prepare to have run already: the window gets only the type and the animal, while the
// action and amount wait in minigameMenu until ShowPrepared. The corner buttons go off here and
// come back in ShowMinigameAfterPreMinigameScreen, so a new way out of the window has to restore
// them too.
void KelUIController::ShowPreMininigameWindow(MinigameType type, KelAnimal* animal) {
    Record("ShowPreMininigameWindow");
    RunSteps([&] {
        KelUITopMenu& top = require(topMenu, "topMenu");
        top.Show(true);
        require(masterCanvas, "masterCanvas").Show("UI_PreMinigameScreen", ShowCanvasMode::SingleSync);
        SetCornerButtonsActive(top, false);
        require(preMinigameMenu, "preMinigameMenu").Show(type, animal);
    });
}

void KelUIController::ShowMinigameAfterPreMinigameScreen() {
    Record("ShowMinigameAfterPreMinigameScreen");
    RunSteps([&] {
        KelUITopMenu& top = require(topMenu, "topMenu");
        // The buttons are switched back on before the bar is hidden, so the next screen that shows
        // the top menu does not inherit the window's disabled state.
        SetCornerButtonsActive(top, true);
        top.Hide();
        // Clears the window or tool list before the prepared menu appears. In the reverse order
        // HideAll could also take down a canvas that ShowPrepared had just put up.
        require(masterCanvas, "masterCanvas").HideAll();
        require(minigameMenu, "minigameMenu").ShowPrepared();
    });
}

// Starting after the window or the tool choice.

void KelUIController::StartAfterWindow(const std::string& operation, KelAnimal* animal, MinigameType type, bool bonus,
                                       const std::function<void(KelMinigameController&, KelUIStandartMinigameMenu*)>& start) {
    // Common path of the minigames that follow a window or a tool choice. The screen returned by
    // StartMinigame is handed to start, which makes the one controller call that differs between
    // them. For example, ShowFoodMinigameMenu(animal, true) closes the window, calls StartMinigame
    // with Food and bonus true, then StartFoodMinigame(screen, animal, true). The callbacks
    // capture their caller's arguments by reference, so start must be called before this method
    // returns and never stored.
    Record(operation);
    ShowMinigameAfterPreMinigameScreen();
    RunSteps([&] {
        KelUIStandartMinigameMenu* screen =
            require(minigameMenu, "minigameMenu").StartMinigame(animal, type, StatType::Health, bonus);
        start(require(minigames(), "minigameController"), screen);
    });
}

void KelUIController::ShowFoodMinigameMenu(KelAnimal* animal, bool superFood) {
    // The super flag travels twice: as bonus to the menu and inside the callback to the
    // controller. Both have to get the same value, or screen and minigame would disagree; water,
    // snack and medicine follow the same pattern.
    StartAfterWindow("ShowFoodMinigameMenu", animal, MinigameType::Food, superFood,
                     [&](KelMinigameController& m, KelUIStandartMinigameMenu* s) { m.StartFoodMinigame(s, animal, superFood); });
}

void KelUIController::ShowWaterMinigameMenu(KelAnimal* animal, bool superWater) {
    StartAfterWindow("ShowWaterMinigameMenu", animal, MinigameType::Water, superWater,
                     [&](KelMinigameController& m, KelUIStandartMinigameMenu* s) { m.StartWaterMinigame(s, animal, superWater); });
}

void KelUIController::ShowSnackMinigameMenu(KelAnimal* animal, bool superSnack) {
    StartAfterWindow("ShowSnackMinigameMenu", animal, MinigameType::Snack, superSnack,
                     [&](KelMinigameController& m, KelUIStandartMinigameMenu* s) { m.StartSnackMinigame(s, animal, superSnack); });
}

void KelUIController::ShowMedicineMinigameMenu(KelAnimal* animal, bool superMedicine) {
    StartAfterWindow("ShowMedicineMinigameMenu", animal, MinigameType::Medicine, superMedicine,
                     [&](KelMinigameController& m, KelUIStandartMinigameMenu* s) {
                         m.StartMedicineMinigame(s, animal, superMedicine);
                     });
}

// Ball, clean and wash each have two overloads, one taking a position in the controller's tool
// list and one taking a tool ID. Both record the same operation name, so the record does not show
// which was used. These minigames have no super variant, so bonus is false.
void KelUIController::ShowBallMinigameMenu(KelAnimal* animal, int toolIndex) {
    StartAfterWindow("ShowBallMinigameMenu", animal, MinigameType::Ball, false,
                     [&](KelMinigameController& m, KelUIStandartMinigameMenu* s) { m.StartBallMinigame(s, animal, toolIndex); });
}

void KelUIController::ShowBallMinigameMenu(KelAnimal* animal, const std::string& toolId) {
    StartAfterWindow("ShowBallMinigameMenu", animal, MinigameType::Ball, false,
                     [&](KelMinigameController& m, KelUIStandartMinigameMenu* s) { m.StartBallMinigame(s, animal, toolId); });
}

void KelUIController::ShowCleaningMinigameMenu(KelAnimal* animal, int toolIndex) {
    StartAfterWindow("ShowCleaningMinigameMenu", animal, MinigameType::Clean, false,
                     [&](KelMinigameController& m, KelUIStandartMinigameMenu* s) { m.StartCleanMinigame(s, animal, toolIndex); });
}

void KelUIController::ShowCleaningMinigameMenu(KelAnimal* animal, const std::string& toolId) {
    StartAfterWindow("ShowCleaningMinigameMenu", animal, MinigameType::Clean, false,
                     [&](KelMinigameController& m, KelUIStandartMinigameMenu* s) { m.StartCleanMinigame(s, animal, toolId); });
}

void KelUIController::ShowWashMinigameMenu(KelAnimal* animal, int toolIndex) {
    StartAfterWindow("ShowWashMinigameMenu", animal, MinigameType::Wash, false,
                     [&](KelMinigameController& m, KelUIStandartMinigameMenu* s) { m.StartWashMinigame(s, animal, toolIndex); });
}

void KelUIController::ShowWashMinigameMenu(KelAnimal* animal, const std::string& toolId) {
    StartAfterWindow("ShowWashMinigameMenu", animal, MinigameType::Wash, false,
                     [&](KelMinigameController& m, KelUIStandartMinigameMenu* s) { m.StartWashMinigame(s, animal, toolId); });
}

void KelUIController::ShowNutrimentMinigameMenu(KelAnimal* animal, const KelNutriment& nutriment) {
    Record("ShowNutrimentMinigameMenu");
    // Nutriment has no stat action of its own, but ShowMinigameAfterPreMinigameScreen ends in
    // ShowPrepared. Preparing a null action with amount 0 replaces whatever an earlier minigame
    // had prepared.
    RunSteps([&] { require(minigameMenu, "minigameMenu").Prepare(nullptr, 0, StatType::Food); });
    ShowMinigameAfterPreMinigameScreen();
    HideRightMenu();
    RunSteps([&] {
        KelUIStandartMinigameMenu* screen = require(minigameMenu, "minigameMenu")
                                                .StartMinigame(animal, MinigameType::Nutriment, StatType::Health,
                                                               nutriment.IsSuper);
        require(minigames(), "minigameController").StartNutrimentMinigame(screen, animal, nutriment.IsSuper);
    });
}

// Minigames without a window: the minigame menu shows at once.

void KelUIController::ShowBandageMinigameMenu(StatAction action, std::uint8_t amount, KelAnimal* animal) {
    // Show takes the action directly, so there is no Prepare and no window to close. Bandage and
    // examine ignore the screen StartMinigame returns and give the controller their own menu from
    // minigameMenu; walk and petting pass the returned screen on.
    Record("ShowBandageMinigameMenu");
    RunSteps([&] {
        KelUIMinigameMenu& menu = require(minigameMenu, "minigameMenu");
        menu.Show(std::move(action), amount, StatType::Health);
        menu.StartMinigame(animal, MinigameType::Bandage, StatType::Health, false);
        require(minigames(), "minigameController").StartBandageMinigame(menu.BandageMinigameMenu, animal);
    });
}

void KelUIController::ShowExamineMinigameMenu(StatAction action, std::uint8_t amount, KelAnimal* animal) {
    Record("ShowExamineMinigameMenu");
    RunSteps([&] {
        KelUIMinigameMenu& menu = require(minigameMenu, "minigameMenu");
        menu.Show(std::move(action), amount, StatType::Health);
        menu.StartMinigame(animal, MinigameType::Examine, StatType::Health, false);
        require(minigames(), "minigameController").StartExamineMinigame(menu.ExamineMinigameMenu, animal);
    });
}

void KelUIController::ShowWalkMinigameMenu(StatAction action, std::uint8_t amount, KelAnimal* animal) {
    Record("ShowWalkMinigameMenu");
    RunSteps([&] {
        KelUIMinigameMenu& menu = require(minigameMenu, "minigameMenu");
        menu.Show(std::move(action), amount, StatType::Fun);
        KelUIStandartMinigameMenu* screen = menu.StartMinigame(animal, MinigameType::Walk, StatType::Fun, false);
        require(minigames(), "minigameController").StartWalkMinigame(screen, animal);
    });
}

void KelUIController::ShowPettingMinigameMenu(StatAction action, std::uint8_t amount, KelAnimal* animal) {
    Record("ShowPettingMinigameMenu");
    RunSteps([&] {
        KelUIMinigameMenu& menu = require(minigameMenu, "minigameMenu");
        menu.Show(std::move(action), amount, StatType::Fun);
        KelUIStandartMinigameMenu* screen = menu.StartMinigame(animal, MinigameType::Pet, StatType::Fun, false);
        require(minigames(), "minigameController").StartPetMinigame(screen, animal);
    });
}

// Tool choice (ball, clean, wash).

void KelUIController::ShowBallMinigameToolSelectionMenu(StatAction action, std::uint8_t amount, KelAnimal* animal) {
    Record("ShowBallMinigameToolSelectionMenu");
    // Ball always offers the list: unlike clean and wash, it checks no tutorial state and moves
    // neither the animal nor the camera first.
    RunSteps([&] { require(minigameMenu, "minigameMenu").Prepare(std::move(action), amount, StatType::Fun); });
    ShowToolMenu(MinigameType::Ball, animal);
}

void KelUIController::ShowCleanToolSelectionMenu(StatAction action, std::uint8_t amount, KelAnimal* animal) {
    Record("ShowCleanToolSelectionMenu");
    // Both results are declared outside the steps because the choice is made after them, by
    // methods that run steps of their own. If the steps stop early, showList stays false and
    // defaultBroom empty, so neither the list nor the minigame opens.
    bool showList = false;
    std::string defaultBroom;
    RunSteps([&] {
        require(positions(), "animalPositionController").MoveAnimalToCleanPoint(animal);
        // A missing animal or an animal without a cage gives a null cage; the camera call then
        // gets a null target and HideCageUpgrades a null cage.
        KelCage* cage = animal ? animal->MyCage.get() : nullptr;
        require(cameras(), "cameraController").MoveAnimalDetailsCameraToTarget(cage ? cage->CameraAnchor.get() : nullptr, 1);
        KelGameManager* gm = KelGameManager::instance.get();
        if (gm && gm->cageCustomisationController) gm->cageCustomisationController->HideCageUpgrades(cage);
        require(minigameMenu, "minigameMenu").Prepare(std::move(action), amount, StatType::Hygiene);
        KelTutorialController* t = tutorial();
        // The list appears only once the main tutorial chain is complete. Before that, or with no
        // tutorial controller, the player goes straight into cleaning with the default broom.
        showList = t && t->IsTutorialCompleted(TutorialChain::Main);
        if (!showList) {
            KelMinigameController& m = require(minigames(), "minigameController");
            // defaultBroom is a position in CleanBrooms, and at() throws when it lies outside the
            // list. A negative value is caught as well, since the cast turns -1 into the largest
            // size_t.
            defaultBroom = m.CleanBrooms.at(static_cast<std::size_t>(m.defaultBroom)).ID();
        }
    });
    if (showList)
        ShowToolMenu(MinigameType::Clean, animal);
    else if (!defaultBroom.empty())
        ShowCleaningMinigameMenu(animal, defaultBroom);
}

void KelUIController::ShowWashToolSelectionMenu(StatAction action, std::uint8_t amount, KelAnimal* animal) {
    Record("ShowWashToolSelectionMenu");
    bool showList = false;
    std::string defaultHose;
    RunSteps([&] {
        require(positions(), "animalPositionController").MoveAnimalToWashPoint(animal, true);
        require(cameras(), "cameraController").MoveAnimalDetailsCameraToAnimal(animal, 1);
        require(minigameMenu, "minigameMenu").Prepare(std::move(action), amount, StatType::Hygiene);
        KelTutorialController* t = tutorial();
        // Wash has one condition more than clean: while the agility tutorial is active the list is
        // skipped even if the main chain is complete, and washing starts with the default hose.
        showList = t && t->IsTutorialCompleted(TutorialChain::Main) && !t->IsAgilityTutorialActive;
        if (!showList) {
            KelMinigameController& m = require(minigames(), "minigameController");
            defaultHose = m.WashHoses.at(static_cast<std::size_t>(m.defaultHose)).ID();
        }
    });
    if (showList)
        ShowToolMenu(MinigameType::Wash, animal);
    else if (!defaultHose.empty())
        ShowWashMinigameMenu(animal, defaultHose);
}

// Callers must have prepared the action already, because picking a tool leads to a start method
// that shows what was prepared.
void KelUIController::ShowToolMenu(MinigameType type, KelAnimal* animal) {
    Record("ShowToolMenu");
    RunSteps([&] {
        HideRightMenu();
        KelUITopMenu& top = require(topMenu, "topMenu");
        top.Show(true);
        SetCornerButtonsActive(top, false);
        top.SetLevelLabelActive(false);
        require(masterCanvas, "masterCanvas").Show("UI_ToolSelectMenu", ShowCanvasMode::SingleSync);
        KelMinigameController& m = require(minigames(), "minigameController");
        // Holds pointers into the controller's own lists, not copies, so they stay valid only
        // while those lists keep their elements in place. Tools are added in list order, so a
        // default of 2 means the same tool here as in the controller. A type other than ball, wash
        // or clean leaves the list empty and the default at 0.
        std::vector<KelTool*> tools;
        int defaultTool = 0;
        if (type == MinigameType::Ball) {
            m.CreateBallToysTextures();
            for (auto& t : m.BallToys) tools.push_back(&t);
            defaultTool = m.defaultBall;
        } else if (type == MinigameType::Wash) {
            m.CreateWashHosesTextures();
            for (auto& t : m.WashHoses) tools.push_back(&t);
            defaultTool = m.defaultHose;
        } else if (type == MinigameType::Clean) {
            m.CreateCleanBroomsTextures();
            for (auto& t : m.CleanBrooms) tools.push_back(&t);
            defaultTool = m.defaultBroom;
        }
        require(toolSelectMenu, "toolSelectMenu").SetUp(tools, defaultTool, animal, type);
    });
}

void KelUIController::HideMinigameMenu() {
    Record("HideMinigameMenu");
    RunSteps([&] {
        require(minigameMenu, "minigameMenu").Hide();
        require(minigames(), "minigameController").StopCurrentMinigame();
    });
}

void KelUIController::ShowFinishedNutrimentView() {
    Record("ShowFinishedNutrimentView");
    // Shown additively, so the screens below stay up. Each part is checked for null separately:
    // without a canvas the sound still plays, and without audio the view still opens.
    if (masterCanvas) masterCanvas->Show("UI_FinishedNutrimentView", ShowCanvasMode::Additive);
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->audioController) gm->audioController->PlaySFX("UIApply");
}
