/*
 * Drives the bandage screen through its two stages: it opens with the wound-cleaning texts, and
 * NextStage switches to the band-aid texts. HideButtons resets the button state at each change,
 * and ShowNextButton or ShowFinishButton then starts a pulse once. The two pulse flags serve both
 * as guards against a second start and as the condition handed to Pulse.
 */
#include "game/care/KelUIBandageMinigameMenu.h"

#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelGameManager.h"

void KelUIBandageMinigameMenu::Show(KelAnimal* a, MinigameType type) {
    minigame = type;
    gameObject().setActive(true);
    SetUpSkipButtons(type);
    animal = a;
    SetTexts("UI.CLEANWOUND", "UI.CLEANWOUNDTUTORIAL");
    FillNameLabel();
    HideButtons();
}

void KelUIBandageMinigameMenu::Hide() {
    HideButtons();
    gameObject().setActive(false);
}

void KelUIBandageMinigameMenu::SetTexts(const char* nameKey, const char* tutorialKey) {
    if (MinigameNameText) MinigameNameText->setText(engine::Localization::get(nameKey));
    if (TutorialMessageText) TutorialMessageText->setText(engine::Localization::get(tutorialKey));
}

void KelUIBandageMinigameMenu::HideButtons() {
    // With both flags down, the conditions handed to Pulse turn false and the two Show...Button
    // methods accept a call again.
    pulseNextButton = false;
    pulseFinishButton = false;
    pulseButton = false;
    if (FinishButton) FinishButton->setActive(false);
    if (NextButton) NextButton->setActive(false);
}

void KelUIBandageMinigameMenu::NextStage() {
    SetTexts("UI.BANDAGE", "UI.APPLYBANDAIDTUTORIAL");
    HideButtons();
}

void KelUIBandageMinigameMenu::ShowNextButton() {
    if (pulseNextButton) return;
    // Raised before the routine starts, so its condition already holds at the first check.
    pulseNextButton = true;
    if (NextButton) NextButton->setActive(true);
    startRoutine(Pulse(NextButton, [this] { return pulseNextButton || pulseFinishButton; }));
}

void KelUIBandageMinigameMenu::ShowFinishButton() {
    if (pulseFinishButton) return;
    if (NextButton) NextButton->setActive(false);
    ShowFinishHideSkips();
    pulseFinishButton = true;
    startRoutine(Pulse(FinishButton, [this] { return pulseNextButton || pulseFinishButton; }));
}
