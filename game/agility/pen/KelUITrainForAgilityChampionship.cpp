/*
 * Runs a dialog with two faces, picked by Setup: given an animal it offers cancel and confirm,
 * given none it is a preview with a single OK button. Enabling fills in the current championship's
 * prize, and update keeps the preview's unlock line current. Confirming moves the animal
 * remembered by Setup into the pen, then swaps this view and the animal details menu for the
 * championship details.
 */
#include "game/agility/pen/KelUITrainForAgilityChampionship.h"

#include <string>

#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/KelChampionshipController.h"
#include "game/agility/pen/AgilityPenUI.h"
#include "game/agility/pen/KelAgilityPenController.h"
#include "game/animals/KelAnimal.h"
#include "game/ui/KelUIController.h"

using namespace agility_pen_ui;

namespace {
void SetActive(engine::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void KelUITrainForAgilityChampionship::onEnable() {
    const KelChampionshipController* c = Championship();
    const KelChampionshipSo* current = c ? c->CurrentChampionship() : nullptr;
    if (goldCoinsPrizeText) goldCoinsPrizeText->setText(current ? std::to_string(current->GoldCoinsPrize) : "");
    SetActive(prizeGroup, current != nullptr);
}

void KelUITrainForAgilityChampionship::update() {
    if (!agilityPreviewTextGroup || !agilityPreviewTextGroup->activeSelf() || !agilityPreviewText) return;
    std::string text = engine::Localization::get("UI.UNLOCK_AT_LEVEL");
    // The mark is three characters long, hence the 3: "Level {X}" would become "Level 12". A
    // translation without the mark is shown unchanged.
    if (const auto at = text.find("{X}"); at != std::string::npos) text.replace(at, 3, std::to_string(UnlockLevel));
    agilityPreviewText->setText(text);
}

void KelUITrainForAgilityChampionship::Setup(KelAnimal* forAnimal) {
    animal = forAnimal;
    const bool preview = forAnimal == nullptr;
    SetActive(cancelButton, !preview);
    SetActive(confirmButton, !preview);
    SetActive(okButton, preview);
    SetActive(agilityPreviewTextGroup, preview);
}

void KelUITrainForAgilityChampionship::OnCancelButtonClicked() {
    if (KelUIController* ui = Ui()) ui->BackFromTrainForAgilityChampionshipView();
    Click();
}

void KelUITrainForAgilityChampionship::OnConfirmButtonClicked() {
    Click();
    KelUIController* ui = Ui();
    KelAgilityPenController* pen = Pen();
    // Setup stores null for the preview, so a confirm without an animal ends here after the click.
    KelAnimal* a = animal.get();
    if (!ui || !pen || !a) return;
    if (!pen->HasAnyEmptySlot()) {
        // The pen filled while the confirmation was open: say so instead of doing nothing.
        ui->BackFromTrainForAgilityChampionshipView();
        ui->ShowNoEmptyAgilitySlotView();
        return;
    }
    // The views change only after the move has succeeded; a refused move leaves the dialog open,
    // so the player can still cancel.
    if (!pen->MoveAnimalFromCageToEmptyAgilitySlot(a)) return;
    ui->HideTrainForAgilityChampionshipView();
    ui->HideAnimalDetailsMenu();
    ui->ShowChampionshipAnimalDetails(a);
}

void KelUITrainForAgilityChampionship::OnOkButtonClicked() {
    // The unlock is scheduled by the first OK only: a later look at the preview does not put it off.
    if (KelChampionshipController* c = Championship()) c->OnAgilityPreviewOkClicked();
    else if (KelUIController* ui = Ui()) ui->BackFromTrainForAgilityChampionshipView();
    Click();
}
