/*
 * Shows one pen animal's details and keeps them current while the view is enabled.
 * Render(KelAnimal*) stores the animal and fills in the parts that are set, leaving the training
 * section to the stats group. A training level event calls the version without arguments, which
 * draws the stored animal again. The button handlers pass that same animal to the UI controller.
 */
#include "game/agility/pen/KelUIChampionshipCageAnimalDetailsView.h"

#include "engine/core/messenger.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/pen/AgilityPenUI.h"
#include "game/agility/pen/KelAgilityPenController.h"
#include "game/agility/pen/KelAnimalChampionshipController.h"
#include "game/agility/pen/KelUIChampionshipAnimalStatsGroup.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelPhotoModeController.h"
#include "game/animals/KelSpeciesController.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"

using namespace agility_pen_ui;

namespace {
// Level 0 stands in when there is no game manager, which keeps the photo button hidden and photo
// mode locked.
unsigned PlayerLevel() { return KelGameManager::instance ? KelGameManager::instance->Level() : 0; }
}  // namespace

void KelUIChampionshipCageAnimalDetailsView::onEnable() {
    auto& bus = engine::Messenger::global();
    // Dropping an earlier subscription first means that a repeated enable does not leave two
    // handlers drawing for one event.
    bus.unsubscribe<KelAnimalChampionshipController::AnimalChangedTrainingLevelEvent>(this);
    bus.subscribe<KelAnimalChampionshipController::AnimalChangedTrainingLevelEvent>(
        this, [this](const KelAnimalChampionshipController::AnimalChangedTrainingLevelEvent&) { Render(); });
}

void KelUIChampionshipCageAnimalDetailsView::onDisable() {
    engine::Messenger::global().unsubscribe<KelAnimalChampionshipController::AnimalChangedTrainingLevelEvent>(this);
}

void KelUIChampionshipCageAnimalDetailsView::Render(KelAnimal* forAnimal) {
    // Stored even when null: the later redraws then do nothing until another animal is rendered.
    animal = forAnimal;
    if (!forAnimal) return;
    if (animalNameText) animalNameText->setText(forAnimal->Name());
    KelGameManager* gm = KelGameManager::instance.get();
    if (animalSpeciesImage && gm && gm->SpeciesController)
        animalSpeciesImage->setSpriteName(gm->SpeciesController->GetSpeciesProperties(forAnimal->Species()).Icon);
    if (photoModeButton) {
        const unsigned level = PlayerLevel();
        // The button appears from level 5 on, but stays grey until the photo unlock level.
        // OnPhotoButtonClicked compares with the same constant, so a grey button leads to the
        // blocked popup; the two checks must change together.
        photoModeButton->setActive(KelGameManager::PhotoModeEnabled() && level > 4);
        if (auto* image = photoModeButton->getComponent<engine::Image>())
            image->setMaterialFloat(grayUIMaterial, level >= KelPhotoModeController::ShowPhotoUnlockedLevel ? 0.f : 1.f);
    }
    if (statsGroup) statsGroup->Render(forAnimal);
}

// The event's content is not looked at, so a level change of any animal redraws the stored one.
void KelUIChampionshipCageAnimalDetailsView::Render() {
    if (KelAnimal* last = animal.get()) Render(last);
}

void KelUIChampionshipCageAnimalDetailsView::OnCloseButtonClicked() {
    Click();
    if (KelUIController* ui = Ui()) {
        ui->HideChampionshipAnimalDetails();
        ui->ShowShelterMenu();
    }
}

void KelUIChampionshipCageAnimalDetailsView::OnAdoptionButtonClicked() {
    KelUIController* ui = Ui();
    if (!ui) return;
    // The callback captures nothing and looks the pen up when it runs, so it depends neither on
    // this view nor on a pen pointer from the time of the tap.
    ui->ShowAdoptionMenu(animal.get(), [] {
        if (KelAgilityPenController* pen = Pen()) pen->ResetAnimalsPositions();
    });
    Click();
}

void KelUIChampionshipCageAnimalDetailsView::OnPhotoButtonClicked() {
    KelUIController* ui = Ui();
    if (!ui) return;
    if (PlayerLevel() >= KelPhotoModeController::ShowPhotoUnlockedLevel)
        ui->ShowPhotoModeMenu(animal.get());
    else
        ui->ShowPhotoModeBlockedPopup();
    Click();
}

void KelUIChampionshipCageAnimalDetailsView::OnNameLabelClicked() {
    if (KelUIController* ui = Ui()) ui->ShowChangeNameScreen(animal.get());
    Click();
}
