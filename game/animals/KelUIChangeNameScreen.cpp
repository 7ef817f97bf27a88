#include "game/animals/KelUIChangeNameScreen.h"

#include "engine/ui_controls.h"
#include "game/animals/KelAnimal.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"

namespace {
KelUIController* ui() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->uiController : nullptr;
}
}  // namespace

void KelUIChangeNameScreen::ShowScreen(KelAnimal* animal) {
    gameObject().setActive(true);
    currentAnimal = animal;
    if (nameInputField) nameInputField->setTextWithoutNotify(animal ? animal->Name() : std::string());
    inputFocused_ = true;
}

void KelUIChangeNameScreen::HideScreen() {
    if (KelUIController* c = ui()) c->HideChangeNameScreen();
    inputFocused_ = false;
    gameObject().setActive(false);
}

void KelUIChangeNameScreen::OnCancelButtonClicked() {
    if (nameInputField && !cheatWord.empty() && nameInputField->text() == cheatWord) {
        KelGameManager::AddGoldCoins(CheatReward, true, true);
        KelGameManager::AddMoney(CheatReward);
    }
    HideScreen();
}

void KelUIChangeNameScreen::OnConfirmButtonClicked() {
    if (!KelGameManager::PayGoldCoins(RenamePrice, true)) return;
    KelAnimal* animal = currentAnimal;
    if (animal && nameInputField) animal->SetName(nameInputField->text());
    HideScreen();
    if (KelUIController* c = ui()) c->ReturnToAnimalDetailsMenu(animal);
}
