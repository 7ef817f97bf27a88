// The screen controller's rescue screens: the map, its species search, the car-upgrade menu and
// the screen after a new car has driven in.
#include "engine/core/log.h"
#include "game/animals/KelAnimalController.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/rescue/car/KelUIUpgradeCarMenu.h"
#include "game/rescue/map/KelUIMapMenu.h"
#include "game/rescue/map/KelUIMapSearchScreen.h"
#include "game/ui/KelUIBottomMenu.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUIControllerSteps.h"
#include "game/ui/KelUIRightMenu.h"
#include "game/ui/KelUIShelterMenu.h"
#include "game/ui/KelUITopMenu.h"
#include "game/ui/UIMasterCanvas.h"

using BUI::ShowCanvasMode;
using namespace uisteps;

namespace {
// The HUD parts a screen over the shelter or the map switches together.
void setHudParts(KelUIController& ui, bool shown) {
    // Only the top menu may be missing here; the right menu is switched either way.
    if (ui.topMenu) {
        SetCornerButtonsActive(*ui.topMenu, shown);
        ui.topMenu->SetLevelLabelActive(shown);
    }
    if (shown) ui.ShowRightMenu();
    else ui.HideRightMenu();
}
}  // namespace

void KelUIController::ShowMapMenu(bool modifyMasterCanvas) {
    Record(modifyMasterCanvas ? "ShowMapMenu(true)" : "ShowMapMenu(false)");
    RunSteps([&] {
        BUI::UIMasterCanvas& master = require(masterCanvas, "masterCanvas");
        ShowTopMenu(true);
        ShowRightMenu();
        ShowBottomMenu(true, false);
        // The map's canvas stays as it is when the search over it closes.
        if (modifyMasterCanvas || !master.IsVisible("UI_MapMenu")) master.Show("UI_MapMenu", ShowCanvasMode::SingleSync);
        require(rightMenu, "rightMenu").SelectButton(RightMenuOption::Map);
        require(mapMenu, "mapMenu").Show();
        // The roster is optional: without it the map still opens, and no animals are sent back.
        if (KelAnimalController* animals = roster()) animals->ReturnAllAnimalsToCages();
        SetActiveScreen(UIScreen::MapMenu);
    });
}

void KelUIController::HideMapMenu() {
    Record("HideMapMenu");
    HideBottomMenu();
    if (mapMenu) mapMenu->Hide();
}

void KelUIController::ShowMapSearchMenu() {
    Record("ShowMapSearchMenu");
    RunSteps([&] {
        HideRightMenu();
        KelUITopMenu& top = require(topMenu, "topMenu");
        SetCornerButtonsActive(top, false);
        top.SetLevelLabelActive(false);
        // The canvas first: a tutorial step the new screen shows goes over it.
        require(masterCanvas, "masterCanvas").Show("UI_MapSearchMenu", ShowCanvasMode::Additive);
        SetActiveScreen(UIScreen::MapSearchMenu);
    });
}

void KelUIController::HideMapSearchMenu() {
    if (mapMenu && mapMenu->SearchScreen) mapMenu->SearchScreen->gameObject().setActive(false);
    if (masterCanvas) masterCanvas->Hide("UI_MapSearchMenu");
    // Closing the search also closes the map and the bottom menu, so a caller that wants the map
    // back has to call ShowMapMenu afterwards.
    HideMapMenu();
}

void KelUIController::ShowCarUpgradeMenu(std::function<void()> onBackClicked, UIScreen from) {
    Record("ShowCarUpgradeMenu");
    RunSteps([&] {
        // From the shelter or the map the whole HUD is still up and has to go. ShowMapSearchMenu
        // has already hidden the right menu, corner buttons and level label, so coming from there
        // only the bottom menu is left.
        if (from == UIScreen::ShelterMenu || from == UIScreen::MapMenu) {
            setHudParts(*this, false);
            HideBottomMenu();
            if (shelterMenu) shelterMenu->HideMenu();
        } else if (from == UIScreen::MapSearchMenu) {
            HideBottomMenu();
        }
        require(UpgradeCarMenu, "UpgradeCarMenu").Show(std::move(onBackClicked), from);
        // Must be saved before SetActiveScreen changes it; otherwise BackFromCarUpgradeMenu would
        // return to CarUpgrade itself.
        lastActiveScreen = _activeScreen;
        SetActiveScreen(UIScreen::CarUpgrade);
        if (KelCameraController* c = cameras()) c->TurnOffShelter3DCamera();
    });
}

void KelUIController::HideCarUpgradeMenu() {
    Record("HideCarUpgradeMenu");
    RunSteps([&] {
        KelUIUpgradeCarMenu& menu = require(UpgradeCarMenu, "UpgradeCarMenu");
        // LastFrom decides what to restore, mirroring the branches in ShowCarUpgradeMenu. From
        // MapMenu the HUD returns with ShowBottomMenu(true, false), the same flags ShowMapMenu
        // uses; from ShelterMenu the second flag is true and the shelter menu is shown too. From
        // the search, only the bottom menu comes back.
        const UIScreen from = menu.LastFrom;
        if (from == UIScreen::ShelterMenu || from == UIScreen::MapMenu) {
            setHudParts(*this, true);
            ShowBottomMenu(true, from == UIScreen::ShelterMenu);
            if (shelterMenu && from == UIScreen::ShelterMenu) shelterMenu->ShowMenu();
        } else if (bottomMenu) {
            bottomMenu->Show();
        }
        menu.Hide();
        if (KelCameraController* c = cameras()) c->TurnOnShelter3DCamera();
    });
}

void KelUIController::BackFromCarUpgradeMenu() {
    // Restoring the active screen is left to this method: HideCarUpgradeMenu makes no
    // SetActiveScreen call of its own, so code that calls it directly must choose the next screen
    // itself.
    SetActiveScreen(lastActiveScreen);
    HideCarUpgradeMenu();
}

void KelUIController::ShowUpgradeCarCompleteScreen() {
    Record("ShowUpgradeCarCompleteScreen");
    RunSteps([&] { require(masterCanvas, "masterCanvas").Show("UI_UpgradeCarCompleteScreen", ShowCanvasMode::SingleSync); });
}
