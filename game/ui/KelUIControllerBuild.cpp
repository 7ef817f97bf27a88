/*
 * Opens and closes the build, cage, decoration and upgrade screens by driving one master canvas
 * together with the cameras, the top menu and the side menus. A screen's canvas is shown before
 * its view is filled. Several show methods take away menu parts that a matching hide method puts
 * back, so the two sides have to change together. The active screen is also read as input: it
 * decides where the cage upgrade menu returns to and where confirming a finished decoration leads.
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
#include "game/animals/KelAnimal.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelAnimalPenCustomisationController.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageCustomisationController.h"
#include "game/shelter/KelCageManager.h"
#include "game/shelter/KelCustomisationSlot.h"
#include "game/shelter/KelUIBuildCageScreen.h"
#include "game/shelter/KelUIBuildMenu.h"
#include "game/shelter/KelUICageUpgradeMenu.h"
#include "game/shelter/KelUICageUpgradeSlotMenu.h"
#include "game/shelter/KelUIDecorationCompleteScreen.h"
#include "game/shelter/KelUINewCageReadyScreen.h"
#include "game/shelter/KelUINoRoomInShelterScreen.h"
#include "game/shelter/KelUIPenUpgradeMenu.h"
#include "game/shelter/KelUIPenUpgradeSlotMenu.h"
#include "game/ui/KelUIControllerSteps.h"
#include "game/ui/KelUITopMenu.h"
#include "game/ui/UIMasterCanvas.h"

using BUI::ShowCanvasMode;
using namespace uisteps;

// ---- build menu, cages, decorations and pen and cage upgrades ----

void KelUIController::ShowBuildMenu() {
    Record("ShowBuildMenu");
    RunSteps([&] {
        HideBottomMenu();
        require(masterCanvas, "masterCanvas").Show("UI_BuildMenu", ShowCanvasMode::SingleSync);
        require(buildMenu, "buildMenu").SetUp();
        SetActiveScreen(UIScreen::BuildMenu);
        require(cameras(), "cameraController").TurnOffShelter3DCamera();
    });
}

// Clears the whole canvas, not just UI_BuildMenu. The bottom menu and the shelter camera stay as
// ShowBuildMenu left them, so the next screen has to set them.
void KelUIController::HideBuildMenu() {
    Record("HideBuildMenu");
    if (masterCanvas) masterCanvas->HideAll();
}

void KelUIController::ShowBuildCageScreen() {
    KelGameManager* gm = KelGameManager::instance.get();
    // Building is refused from 12 active cages on: with 11 the test 11 > 11 fails and the build
    // screen opens. Without a game manager or cage manager building goes ahead. The test stands
    // before Record, so a refused call is recorded only as ShowNoRoomInShlterScreen.
    if (gm && gm->cageManager && gm->cageManager->NumberOfActiveCages() > 11) {
        ShowNoRoomInShlterScreen();
        return;
    }
    Record("ShowBuildCageScreen");
    RunSteps([&] {
        HideRightMenu();
        KelUITopMenu& top = require(topMenu, "topMenu");
        SetCornerButtonsActive(top, false);
        require(masterCanvas, "masterCanvas").Show("UI_BuildCageScreen", ShowCanvasMode::SingleAsync);
        require(buildCageScreen, "buildCageScreen").ShowScreen();
        SetActiveScreen(UIScreen::BuildCageScreen);
    });
}

void KelUIController::ShowNoRoomInShlterScreen() {
    Record("ShowNoRoomInShlterScreen");
    RunSteps([&] {
        HideRightMenu();
        KelUITopMenu& top = require(topMenu, "topMenu");
        SetCornerButtonsActive(top, false);
        require(masterCanvas, "masterCanvas").Show("UI_NoRoomInShelterScreen", ShowCanvasMode::SingleAsync);
        require(noRoomInShelterScreen, "noRoomInShelterScreen").ShowScreen();
        SetActiveScreen(UIScreen::NoRoomInShelterScreen);
    });
}

// Puts back the corner buttons and right menu that both the build and the no-room screen take
// away. It hides no canvas and sets no active screen; those are left to whatever is shown next.
void KelUIController::HideBuildCageScreen() {
    Record("HideBuildCageScreen");
    RunSteps([&] {
        require(cameras(), "cameraController").TurnOffShelter3DCamera();
        KelUITopMenu& top = require(topMenu, "topMenu");
        SetCornerButtonsActive(top, true);
        ShowRightMenu();
    });
}

void KelUIController::ShowNewCageReadyScreen(KelCage* c) {
    Record("ShowNewCageReadyScreen");
    // Stored before the steps, so it names this cage even if a later step does not complete. A
    // null cage is stored too and replaces the former one.
    lastCageScreenCage = c;
    RunSteps([&] {
        HideRightMenu();
        KelUITopMenu& top = require(topMenu, "topMenu");
        top.Show(true);
        SetCornerButtonsActive(top, false);
        require(masterCanvas, "masterCanvas").Show("UI_NewCageReadyScreen", ShowCanvasMode::SingleSync);
        require(newCageReadyScreen, "newCageReadyScreen").ShowScreen(c);
    });
}

void KelUIController::ShowDecorationCompletedScreen(KelBuildMenuItem* item) {
    Record("ShowDecorationCompletedScreen");
    RunSteps([&] {
        require(masterCanvas, "masterCanvas").Show("UI_DecorationCompleteScreen", ShowCanvasMode::SingleAsync);
        require(decorationCompleteScreen, "decorationCompleteScreen").ShowScreen(item);
    });
}

void KelUIController::ShowDecorationCompletedScreen(const KelCustomisationOption* item) {
    Record("ShowDecorationCompletedScreen");
    std::function<void()> confirm;
    // The choice rests on the screen active now, not on the one active at confirmation. Outside
    // photo mode confirm stays empty; calling an empty std::function throws, so it has to be
    // tested before use.
    if (_activeScreen == UIScreen::PhotoMode) confirm = [this] { ShowPhotoModeMenu(nullptr); };
    RunSteps([&] {
        require(masterCanvas, "masterCanvas").Show("UI_DecorationCompleteScreen", ShowCanvasMode::SingleAsync);
        require(decorationCompleteScreen, "decorationCompleteScreen").ShowScreen(item, confirm);
    });
}

void KelUIController::ShowDecorationCompletedScreen(const KelCustomisationOption* item, KelCage* c) {
    Record("ShowDecorationCompletedScreen");
    // The cage upgrade menu can stand between photo mode and this screen. Opened from photo mode,
    // ShowCageUpgradeMenu makes CageUpgradeScreen active and keeps PhotoMode in returnScreen, so
    // the first test fails and the second one catches it.
    const bool photoMode = _activeScreen == UIScreen::PhotoMode ||
                           (cageUpgradeMenu && cageUpgradeMenu->returnScreen == UIScreen::PhotoMode);
    // The callback can run after this method has returned, so it holds its own copy of the Ref and
    // tests it before opening the details. The controller itself is captured as a plain pointer
    // and has to outlive the callback.
    engine::Ref<KelCage> cage(c);
    std::function<void()> confirm = photoMode ? std::function<void()>([this] { ShowPhotoModeMenu(nullptr); })
                                              : std::function<void()>([this, cage] {
                                                    HideBuildCageScreen();
                                                    if (cage) ShowAnimalDetailsMenuFromShelter(cage.get());
                                                });
    RunSteps([&] {
        require(masterCanvas, "masterCanvas").Show("UI_DecorationCompleteScreen", ShowCanvasMode::SingleAsync);
        require(decorationCompleteScreen, "decorationCompleteScreen").ShowScreen(item, confirm);
    });
}

void KelUIController::ShowPenUpgradeMenu() {
    Record("ShowPenUpgradeMenu");
    RunSteps([&] {
        require(masterCanvas, "masterCanvas").Show("UI_PenUpgradeMenu", ShowCanvasMode::SingleSync);
        require(penUpgradeMenu, "penUpgradeMenu").SetUp();
        KelCameraController& c = require(cameras(), "cameraController");
        c.TurnOffActiveCamera();
        c.TurnOnShelter3DCamera();
        c.MoveShelterCameraToTarget(KelAnimalPenCustomisationController::PenCustomizationCameraPosition, 1);
        c.SetShelterCameraZoom(60, false);
        // HidePenUpgradeMenu makes the matching call with true, so the menu has to be left through
        // it for movement to be allowed again.
        c.AllowShelterCameraMovement(false);
        KelUITopMenu& top = require(topMenu, "topMenu");
        top.SetLevelLabelActive(false);
        top.SetMissionsButtonActive(false);
        HideRightMenu();
        HideBottomMenu();
    });
}

void KelUIController::HidePenUpgradeMenu() {
    Record("HidePenUpgradeMenu");
    RunSteps([&] {
        require(cameras(), "cameraController").AllowShelterCameraMovement(true);
        if (KelAnimalPenCustomisationController* pen = penCustomisation()) pen->HideAnimalPenUpgradeMarkers();
        KelUITopMenu& top = require(topMenu, "topMenu");
        top.SetLevelLabelActive(true);
        top.SetMissionsButtonActive(true);
        ShowRightMenu();
        ShowBottomMenu(true, true);
    });
}

void KelUIController::ShowPenSlotMenu(KelCustomisationSlot* slot) {
    Record("ShowPenSlotMenu");
    RunSteps([&] {
        require(masterCanvas, "masterCanvas").Show("UI_PenSlotMenu", ShowCanvasMode::SingleAsync);
        // A null slot, or one without a reference object, skips only the move; the zoom and SetUp
        // still run. A reference at (10, 0, 5) sends the camera to (6, 0, 8).
        if (slot && slot->SlotReference)
            require(cameras(), "cameraController")
                .MoveShelterCameraToTarget(slot->SlotReference->transform().position() + engine::Vector3{-4, 0, 3}, 1);
        require(cameras(), "cameraController").SetShelterCameraZoom(40, false);
        if (KelAnimalPenCustomisationController* pen = penCustomisation(); pen && slot) pen->SelectSlot(*slot);
        require(penUpgradeSlotMenu, "penUpgradeSlotMenu").SetUp(slot);
    });
}

void KelUIController::ShowCageUpgradeMenu(KelAnimal* a) {
    Record("ShowCageUpgradeMenu");
    // Read before the steps, because the first of them overwrites the active screen and the menu
    // needs the former one as its return screen.
    const UIScreen cameFrom = _activeScreen;
    RunSteps([&] {
        SetActiveScreen(UIScreen::CageUpgradeScreen);
        require(masterCanvas, "masterCanvas").Show("UI_CageUpgradeMenu", ShowCanvasMode::SingleAsync);
        KelUICageUpgradeMenu& menu = require(cageUpgradeMenu, "cageUpgradeMenu");
        menu.returnScreen = cameFrom;
        menu.SetUp(a);
        // With no animal or no cage the markers and the camera move are left out, but the menu
        // still opens.
        KelCage* cage = a ? a->MyCage.get() : nullptr;
        if (cage) {
            if (KelCageCustomisationController* cc = cageCustomisation()) cc->ShowCageUpgradeMarkers(cage);
            const engine::Vector3 at = cage->transform().position();
            const float anchorX = cage->CameraAnchor ? cage->CameraAnchor->transform().position().x : at.x;
            // The camera goes to the side of the cage where its anchor lies. With the cage at x 10
            // and the anchor at x 8, the difference -2 gives -1.4 and a target x of 8.6; without
            // an anchor the difference is 0, which gives 1.4 and 11.4.
            const float dx = anchorX - at.x < 0 ? -1.4f : 1.4f;
            KelCameraController& c = require(cameras(), "cameraController");
            c.MoveAnimalDetailsCameraToTarget(at + engine::Vector3{dx, 2, 0}, 0.5f, false);
            // Points against the cage's forward and lowers the y part: a forward of (0, 0, 1)
            // gives (0, -0.85, -1).
            c.TurnCameraInDirection(engine::Vector3{0, -0.85f, 0} - cage->transform().forward());
        }
        KelUITopMenu& top = require(topMenu, "topMenu");
        top.SetLevelLabelActive(false);
        top.SetMissionsButtonActive(false);
        HideRightMenu();
        HideBottomMenu();
    });
}

// Shows the menu again without SetUp and without writing returnScreen. Going through
// ShowCageUpgradeMenu instead would store the screen active at that moment and lose the one the
// menu was first opened from.
void KelUIController::ShowPreviousCageUpgradeMenu() {
    Record("ShowPreviousCageUpgradeMenu");
    RunSteps([&] {
        SetActiveScreen(UIScreen::CageUpgradeScreen);
        require(masterCanvas, "masterCanvas").Show("UI_CageUpgradeMenu", ShowCanvasMode::SingleSync);
        KelUITopMenu& top = require(topMenu, "topMenu");
        top.SetLevelLabelActive(false);
        top.SetMissionsButtonActive(false);
        HideRightMenu();
        HideBottomMenu();
    });
}

void KelUIController::HideCageUpgradeMenu(KelAnimal* a) {
    Record("HideCageUpgradeMenu");
    RunSteps([&] {
        // Without an animal the details camera stays where the upgrade menu put it; the markers
        // and menus are still reset.
        if (a) require(cameras(), "cameraController").MoveAnimalDetailsCameraToAnimal(a, 1);
        if (KelCageCustomisationController* cc = cageCustomisation()) cc->HideCageUpgradeMarkers();
        KelUITopMenu& top = require(topMenu, "topMenu");
        top.SetLevelLabelActive(true);
        top.SetMissionsButtonActive(true);
        ShowRightMenu();
        ShowBottomMenu(false, false);
    });
}

void KelUIController::ShowCageUpgradeSlotMenu(KelCustomisationSlot* slot, KelCage* c) {
    Record("ShowCageUpgradeSlotMenu");
    RunSteps([&] {
        require(masterCanvas, "masterCanvas").Show("UI_CageUpgradeSlotMenu", ShowCanvasMode::SingleAsync);
        require(cageUpgradeSlotMenu, "cageUpgradeSlotMenu").SetUp(slot, c);
    });
}
