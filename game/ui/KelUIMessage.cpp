/*
 * Turns a KelMessage into the advisor popup and carries out the player's answer. SetUp remembers
 * the animal and the message kind, then fills the texts, the character, the ribbon and the confirm
 * button. The remembered pair is what OnYesButtonClicked later uses to choose the screen to open,
 * while the other answer just hides the popup. Closing it also refreshes the first-person toggle,
 * if there is one.
 */
#include "game/ui/KelUIMessage.h"

#include "engine/scene/scene.h"
#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelMessageController.h"
#include "game/fpp/FPPToggle.h"
#include "game/ui/KelUIController.h"
#include "game/ui/ShowCanvasMode.h"

namespace {
void setActive(engine::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void KelUIMessage::SetUp(KelAnimal* a, const KelMessage& message) {
    // Stored before the texts are built, since the name placeholder is filled from this member.
    currentAnimal = a;
    m = message.Message;
    SetUpMessageAndTitle(message.TitleKey, message.MessageKey);
    SetUpCharacter(message.Character);
    if (TitleRibbon) TitleRibbon->setSpriteName(message.Ribbon);
    SetUpConfirmButton(message.Message);
}

void KelUIMessage::SetUpMessageAndTitle(const std::string& titleKey, const std::string& messageKey) {
    if (TitleText) TitleText->setText(engine::Localization::get(titleKey));
    std::string text = engine::Localization::get(messageKey);
    if (currentAnimal) {
        const std::string placeholder = "{ANIMAL_NAME}";
        // The search resumes behind the inserted name, so a name that itself holds the placeholder
        // is not expanded again and the loop ends. With "Rex" put in at position 5, the next
        // search starts at 8. Without an animal the placeholder stays in the text.
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + currentAnimal->Name().size()))
            text.replace(at, placeholder.size(), currentAnimal->Name());
    }
    if (MessageText) MessageText->setText(text);
}

void KelUIMessage::SetUpCharacter(::Character character) {
    // All four go off first, because the popup is reused and the previous message may have shown
    // another character. None leaves them all hidden.
    for (engine::GameObject* o : {ShelterLadeCharacter, PolicewomanCharacter, OfficeLady, ConstructionWorkerCharacter})
        setActive(o, false);
    switch (character) {
        case ::Character::ShelterWoman: setActive(ShelterLadeCharacter, true); break;
        case ::Character::Policewoman: setActive(PolicewomanCharacter, true); break;
        case ::Character::OfficeLady: setActive(OfficeLady, true); break;
        case ::Character::ConstructionWorker: setActive(ConstructionWorkerCharacter, true); break;
        case ::Character::None: break;
    }
}

void KelUIMessage::SetUpConfirmButton(::Message message) {
    // Hiding all three first leaves a single confirm button: the rating or upgrade one for its own
    // message, the standard one for the rest.
    for (engine::GameObject* o : {StandartConfirmButton, UpgradeConfirmButton, RateConfirmButton}) setActive(o, false);
    if (message == ::Message::RateGame)
        setActive(RateConfirmButton, true);
    else if (message == ::Message::UpgradeShelter)
        setActive(UpgradeConfirmButton, true);
    else
        setActive(StandartConfirmButton, true);
}

void KelUIMessage::OnNotNowButtonClicked() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->uiController) gm->uiController->HideRewardScreen(false, BUI::ShowCanvasMode::SingleAsync);
}

void KelUIMessage::OnYesButtonClicked() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (!gm) return;
    // Runs for every message kind, before the choice below and even when there is no screen
    // controller.
    if (gm->animalController) gm->animalController->ReturnAllAnimalsToCages();
    KelUIController* ui = gm->uiController;
    if (!ui) return;
    switch (m) {
        case ::Message::HelpAnimal:
            // A help message without an animal opens nothing.
            if (currentAnimal) ui->ShowAnimalDetailsMenu(currentAnimal->AnimalID);
            break;
        case ::Message::ReadyForAdoption: ui->ShowAdoptionMenu(currentAnimal, nullptr); break;
        case ::Message::UpgradeShelter:
            ui->ShowShelterMenu();
            ui->ShowBuildMenu();
            break;
        case ::Message::RateGame:
            if (gm->messageController) gm->messageController->RateGame();
            break;
        default: break;
    }
}

// Tied to disabling rather than to a button, so it runs whichever way the popup is closed.
void KelUIMessage::onDisable() {
    if (auto* toggle = FPPToggle::Find()) toggle->HandleCurrentState();
}
