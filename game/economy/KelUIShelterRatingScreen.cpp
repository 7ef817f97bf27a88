/*
 * Fills the shelter rating screen from the game manager's controllers and puts the HUD back when
 * it closes. Show stores five HUD flags, switches the object on and calls UpdateGUI, which pulls
 * fresh values each time and caches none. The back button leads to Hide, which replays the stored
 * flags on the top and right menus before the previous screen returns. Show must therefore run
 * before Hide, or the flags still hold their false defaults.
 */
#include "game/economy/KelUIShelterRatingScreen.h"

#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimalController.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelShelterRatingController.h"
#include "game/shelter/KelCageManager.h"
#include "game/ui/KelUIBottomMenu.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUIRightMenu.h"
#include "game/ui/KelUITopMenu.h"
#include "game/ui/UIMasterCanvas.h"

// A value of 75 gives the localized key followed by ": 75%"; the number is printed as it comes,
// with no clamping.
std::string KelUIShelterRatingScreen::Label(const std::string& key, int value) {
    return engine::Localization::get(key) + ": " + std::to_string(value) + "%";
}

void KelUIShelterRatingScreen::Show(bool top, bool missions, bool options, bool level, bool right) {
    topMenuActive = top;
    missionsButtonActive = missions;
    optionsButtonActive = options;
    levelLabelActive = level;
    rightMenuActive = right;
    gameObject().setActive(true);
    UpdateGUI();
}

void KelUIShelterRatingScreen::UpdateGUI() {
    KelGameManager* gm = KelGameManager::instance.get();
    KelShelterRatingController* r = gm ? gm->ratingController : nullptr;
    // Without a rating controller the labels keep whatever text they had.
    if (!r) return;
    if (CurrentRating) CurrentRating->setText(Label("UI.CURRENTRATING", r->GetRatingPercents()));
    if (HappinessEmoji) HappinessEmoji->setSpriteName(r->GetAppropriateHappinessEmoji());
    if (AnimalsInShelter) {
        // Reads as occupied over active cages, for example "3/5"; a missing controller counts as 0
        // on its side.
        const int animals = gm->animalController ? gm->animalController->GetNumberOfAnimalsInCages() : 0;
        const int cages = gm->cageManager ? gm->cageManager->NumberOfActiveCages() : 0;
        AnimalsInShelter->setText(engine::Localization::get("UI.ANIMALSINSHELTER") + ": " + std::to_string(animals) +
                                  "/" + std::to_string(cages));
    }
    if (ConditionOfAnimals) ConditionOfAnimals->setText(Label("UI.CONDITIONOFANIMALS", r->GetAnimalsConditionPercents()));
    if (Adoptions) Adoptions->setText(Label("UI.NEWADOPTIONS", r->GetAdoptionsPercents()));
    if (Buildings) Buildings->setText(Label("UI.BUILDINGS", r->GetBuildingsPercents()));
    if (Equipment) Equipment->setText(Label("UI.EQUIPMENT", r->GetEquipmentPercents()));
    if (Decorations) Decorations->setText(Label("UI.DECORATIONS", r->GetDecorationsPercents()));
}

void KelUIShelterRatingScreen::OnBackButtoncLicked() { Hide(); }

void KelUIShelterRatingScreen::Hide() {
    KelGameManager* gm = KelGameManager::instance.get();
    KelUIController* ui = gm ? gm->uiController : nullptr;
    if (!ui) return;
    if (KelUITopMenu* top = ui->topMenu) {
        // The top menu is only ever hidden here, never shown; its three parts get their stored
        // state in either case.
        if (!topMenuActive) top->Hide();
        top->SetOptionsButtonActive(optionsButtonActive);
        top->SetMissionsButtonActive(missionsButtonActive);
        top->SetLevelLabelActive(levelLabelActive);
    }
    if (rightMenuActive) ui->ShowRightMenu();
    if (ui->masterCanvas) ui->masterCanvas->Hide("UI_ShelterRatingScreen");
    ui->RestoreLastActiveScreen();
    // Must follow RestoreLastActiveScreen, because ActiveScreen is read here to decide whether the
    // free prize button belongs on the screen now in front.
    if (ui->bottomMenu) ui->bottomMenu->SetFreePrizeButtonActive(ui->ActiveScreen() == UIScreen::ShelterMenu);
}
