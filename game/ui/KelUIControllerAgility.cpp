// The screen controller's operations for the agility pen's screens.
#include "game/agility/pen/KelAgilityPenController.h"
#include "game/agility/pen/KelChampionshipAnimalsView.h"
#include "game/agility/pen/KelUIChampionshipCageAnimalDetailsView.h"
#include "game/agility/pen/KelUIGoToChampionshipView.h"
#include "game/agility/pen/KelUIGoToDinoTrainingView.h"
#include "game/agility/pen/KelUISelectNutrimentView.h"
#include "game/agility/pen/KelUITrainForAgilityChampionship.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUIControllerSteps.h"
#include "game/ui/KelUIRightMenu.h"
#include "game/ui/KelUITopMenu.h"
#include "game/ui/UIMasterCanvas.h"

using BUI::ShowCanvasMode;
using namespace uisteps;

namespace {
// Looks the pen up through the game manager on each call and keeps no pointer of its own. Returns
// null when there is no manager or the manager has no pen; callers that can do without the pen
// test the result, and the one that cannot passes it through require.
KelAgilityPenController* pen() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->AgilityPenController : nullptr;
}
}  // namespace

// ---- train for agility ----

void KelUIController::ShowTrainForAgilityChampionshipView(KelAnimal* animal) {
    Record("ShowTrainForAgilityChampionshipView");
    // The lambda captures the parameters by reference, so it is valid only while this method is
    // running; the same holds for the other RunSteps blocks here.
    RunSteps([&] {
        // The canvas first, so that a tutorial step the screen shows lies over it.
        require(masterCanvas, "masterCanvas").Show("UI_TrainForAgilityChampionship", ShowCanvasMode::Additive);
        SetActiveScreen(UIScreen::TrainForAgilityChampionship);
        require(trainForAgilityChampionshipView, "trainForAgilityChampionshipView").Setup(animal);
    });
}

// Opens the same screen with no animal, so the view's Setup is reached with null and cannot assume
// an animal.
void KelUIController::ShowTrainForAgilityChampionshipViewPreview() { ShowTrainForAgilityChampionshipView(nullptr); }

// Calls RestoreLastActiveScreen, then hides the canvas. HideTrainForAgilityChampionshipView does
// only the second half, so a caller that uses it alone has to see to the active screen itself.
void KelUIController::BackFromTrainForAgilityChampionshipView() {
    Record("BackFromTrainForAgilityChampionshipView");
    RestoreLastActiveScreen();
    HideTrainForAgilityChampionshipView();
}

void KelUIController::HideTrainForAgilityChampionshipView() {
    if (masterCanvas) masterCanvas->Hide("UI_TrainForAgilityChampionship");
}

// ---- championship details ----

void KelUIController::ShowChampionshipAnimalDetails(KelAnimal* animal) {
    Record("ShowChampionshipAnimalDetails");
    RunSteps([&] {
        SetActiveScreen(UIScreen::ChampionshipAnimalDetailsMenu);
        // The pen is optional here: without one no animal is moved and the details still open.
        // HideChampionshipAnimalDetails makes the matching ResetAnimalsPositions call.
        if (KelAgilityPenController* p = pen()) p->TryMoveAnimalToAdoptionPointAndHideOtherAnimals(animal);
        KelCameraController& c = require(cameras(), "cameraController");
        c.TurnOffShelter3DCamera();
        c.TurnOnAnimalDetailsCamera();
        // A null animal leaves the details camera where it stands, while Render below still
        // receives the null.
        if (animal) c.MoveAnimalDetailsCameraToAnimal(animal, 1);
        require(masterCanvas, "masterCanvas").Show("UI_ChampionshipCageAnimalDetails", ShowCanvasMode::SingleAsync);
        require(rightMenu, "rightMenu").Show();
        require(topMenu, "topMenu").Show(true);
        require(ChampionshipCageAnimalDetailsView, "ChampionshipCageAnimalDetailsView").Render(animal);
    });
}

// Reopens the details without naming an animal, through the Render overload that takes no
// argument. Cameras, pen and side menus are not touched, so they must already be as the screen
// needs them; the caller picks the canvas mode.
void KelUIController::ShowChampionshipAnimalDetailsWithLastAnimal(ShowCanvasMode mode) {
    Record("ShowChampionshipAnimalDetailsWithLastAnimal");
    RunSteps([&] {
        SetActiveScreen(UIScreen::ChampionshipAnimalDetailsMenu);
        require(masterCanvas, "masterCanvas").Show("UI_ChampionshipCageAnimalDetails", mode);
        require(ChampionshipCageAnimalDetailsView, "ChampionshipCageAnimalDetailsView").Render();
    });
}

// Resets the animals in the pen and hides the canvas. The active screen, cameras and menus stay as
// ShowChampionshipAnimalDetails set them, so whatever is shown next has to set its own.
void KelUIController::HideChampionshipAnimalDetails() {
    Record("HideChampionshipAnimalDetails");
    if (KelAgilityPenController* p = pen()) p->ResetAnimalsPositions();
    if (masterCanvas) masterCanvas->Hide("UI_ChampionshipCageAnimalDetails");
}

// ---- nutriments ----

void KelUIController::ShowSelectNutrimentView(KelAnimal* animal) {
    Record("ShowSelectNutrimentView");
    RunSteps([&] {
        // The canvas first, so that a tutorial step the screen shows lies over it.
        require(masterCanvas, "masterCanvas").Show("UI_SelectNutrimentView", ShowCanvasMode::Additive);
        SetActiveScreen(UIScreen::SelectNutriment);
        // Unlike the details screen, this one cannot do without the pen, because both nutriments
        // it renders come from the pen's settings. The canvas and the active screen have already
        // changed by the time the pen is asked for.
        const KelAgilityPenController& p = require(pen(), "AgilityPenController");
        require(selectNutrimentView, "selectNutrimentView")
            .Render(animal, p.Settings().NormalNutriment, p.Settings().SuperNutriment);
    });
}

void KelUIController::BackSelectNutrimentView() {
    Record("BackSelectNutrimentView");
    if (masterCanvas) masterCanvas->Hide("UI_SelectNutrimentView");
    RestoreLastActiveScreen();
}

void KelUIController::HideFinishedNutrimentView() {
    Record("HideFinishedNutrimentView");
    RunSteps([&] {
        require(masterCanvas, "masterCanvas").Hide("UI_FinishedNutrimentView");
        // Both menus are brought back here because ShowChampionshipAnimalDetailsWithLastAnimal
        // does not show them; in the other branch ShowChampionshipAnimalDetails shows them again.
        ShowTopMenu(true);
        ShowRightMenu();
        KelAgilityPenController* p = pen();
        // Null covers two cases, no pen and no animal on the adoption point, and both lead to the
        // last-animal branch.
        KelAnimal* viewed = p ? p->AnimalOnAdoptionPoint() : nullptr;
        // The animal fed is the one viewed; without one the details show their last animal.
        if (viewed)
            ShowChampionshipAnimalDetails(viewed);
        else
            ShowChampionshipAnimalDetailsWithLastAnimal(ShowCanvasMode::SingleAsync);
    });
}

// ---- pen full ----

void KelUIController::ShowNoEmptyAgilitySlotView() {
    Record("ShowNoEmptyAgilitySlotView");
    // The popup is added over the current screen without becoming the active one, so hiding it
    // needs no RestoreLastActiveScreen.
    if (masterCanvas) masterCanvas->Show("UI_NoEmptyAgilitySlotPopup", ShowCanvasMode::Additive);
}

void KelUIController::HideNoEmptyAgilitySlotView() {
    Record("HideNoEmptyAgilitySlotView");
    if (masterCanvas) masterCanvas->Hide("UI_NoEmptyAgilitySlotPopup");
}

// ---- championship animals ----

void KelUIController::ShowChampionshipAnimalsView() {
    Record("ShowChampionshipAnimalsView");
    RunSteps([&] {
        // The active screen is left untouched here too, which is why HideChampionshipAnimalsView
        // only hides the canvas.
        require(masterCanvas, "masterCanvas").Show("UI_ChampionshipAnimalsView", ShowCanvasMode::Additive);
        require(championshipAnimalsView, "championshipAnimalsView").Render();
    });
}

void KelUIController::HideChampionshipAnimalsView() {
    Record("HideChampionshipAnimalsView");
    if (masterCanvas) masterCanvas->Hide("UI_ChampionshipAnimalsView");
}

// ---- the entry and training confirmations ----

void KelUIController::ShowGoToChampionshipView(const std::string& animalName, ::Species animalSpecies,
                                               const std::string& animalSprite, int prize, int cost,
                                               int trainingLevelPercent, bool firstNutrimentChecked,
                                               bool firstTrainingChecked, std::function<void()> laterButtonClicked,
                                               std::function<void(int)> acceptButtonClicked) {
    Record("ShowGoToChampionshipView");
    RunSteps([&] {
        // The canvas first, so that a tutorial step the screen shows lies over it.
        require(masterCanvas, "masterCanvas").Show("UI_GoToChampionshipView", ShowCanvasMode::Additive);
        SetActiveScreen(UIScreen::GoToChampionship);
        KelUIGoToChampionshipView& view = require(goToChampionshipView, "goToChampionshipView");
        view.gameObject().setActive(true);
        // Both callbacks are replaced before Show runs, so Show does not run with those of an
        // earlier entry still in place. They are moved out of the parameters, which must not be
        // used again below.
        view.LaterButtonClicked = std::move(laterButtonClicked);
        view.AcceptButtonClicked = std::move(acceptButtonClicked);
        view.Show(animalName, animalSpecies, animalSprite, prize, cost, trainingLevelPercent, firstNutrimentChecked,
                  firstTrainingChecked);
    });
}

void KelUIController::BackFromGoToChampionshipView() {
    Record("BackFromGoToChampionshipView");
    RestoreLastActiveScreen();
    HideGoToChampionshipView();
}

void KelUIController::HideGoToChampionshipView() {
    if (masterCanvas) masterCanvas->Hide("UI_GoToChampionshipView");
}

void KelUIController::ShowGoToDinoTrainingView(int trainingCost, std::function<void()> onCancelClicked,
                                               std::function<void(int)> onConfirmClicked) {
    Record("ShowGoToDinoTrainingView");
    RunSteps([&] {
        // The canvas first, so that a tutorial step the screen shows lies over it.
        require(masterCanvas, "masterCanvas").Show("UI_GoToDinoTrainingView", ShowCanvasMode::Additive);
        SetActiveScreen(UIScreen::GoToDinoTraining);
        require(goToDinoTrainingView, "goToDinoTrainingView")
            .Show(trainingCost, std::move(onCancelClicked), std::move(onConfirmClicked));
    });
}

void KelUIController::BackFromGoToDinoTrainingView() {
    Record("BackFromGoToDinoTrainingView");
    RestoreLastActiveScreen();
    HideGoToDinoTrainingView();
}

void KelUIController::HideGoToDinoTrainingView() {
    if (masterCanvas) masterCanvas->Hide("UI_GoToDinoTrainingView");
}
