/*
 * Shows one past adoption at a time: the adopter's portrait, a numbered and dated title, a
 * sentence about the adoption and a preview model of the animal. Show keeps a copy of the element,
 * and the arrow buttons use its adoption number to ask the history controller for the neighbour,
 * which goes through Show again. Hide removes the preview model along with the tab.
 */
#include "game/animals/KelUIAdoptionHistoryTab.h"

#include <cstdio>

#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAdoptionHistoryController.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelAnimalPositionController.h"
#include "game/core/KelGameManager.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
}  // namespace

void KelUIAdoptionHistoryTab::Show(const KelAdoptionHistoryElement& element) {
    gameObject().setActive(true);
    currentElement = element;
    const auto& adopter = element.Candidate;
    // Without an adopter the sprite name is cleared, so the portrait of the element shown before
    // does not remain.
    if (CharacterPortrait) CharacterPortrait->setSpriteName(adopter ? adopter->Portrait() : std::string());
    if (TitleLabelText) {
        // A date such as 2024-03-05 takes 10 characters and the terminator, which fits in 16.
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", element.Date.year(), element.Date.month(), element.Date.day());
        // Adoption numbers count from zero but are shown from one: number 0 on that date ends in
        // "1 (2024-03-05)".
        TitleLabelText->setText(engine::Localization::get("UI.ADOPTION") + " " +
                                std::to_string(element.AdoptionNumber + 1) + " (" + date + ")");
    }
    if (DescriptionLabelText) {
        std::string text = element.AnimalName;
        if (adopter) {
            text.append(" ").append(engine::Localization::get("UI.WASADOPTEDBY")).append(" ").append(adopter->DisplayName());
            if (adopter->WithFamily()) text.append(" ").append(engine::Localization::get("UI.WITHFAMILY"));
        }
        DescriptionLabelText->setText(text);
    }
    KelGameManager* g = gm();
    if (g && g->animalFactory && g->animalPositionController) {
        // The model is rebuilt from the recorded model and texture index, so the adopted animal
        // itself need not exist any more.
        engine::GameObject* preview = g->animalFactory->GetAnimalModel(element.AnimalModel, element.AnimalTextureIndex);
        if (preview) g->animalPositionController->PlacePreviewModelToHistoryPreviewLocation(preview);
    }
}

void KelUIAdoptionHistoryTab::Hide() {
    // The preview is placed by the position controller and not by this tab, so it has to be
    // removed there.
    if (gm() && gm()->animalPositionController) gm()->animalPositionController->DestroyPreviewModel();
    gameObject().setActive(false);
}

void KelUIAdoptionHistoryTab::OnRightArrowClicked() {
    KelAdoptionHistoryController* history = gm() ? gm()->adoptionHistoryController : nullptr;
    // The neighbour is looked up only when an element is shown and the history is not empty.
    if (!history || !currentElement || history->NumberOfAdoptions() == 0) return;
    Show(history->GetNextAdoptionHistoryElement(currentElement->AdoptionNumber));
}

void KelUIAdoptionHistoryTab::OnLeftArrowClicked() {
    KelAdoptionHistoryController* history = gm() ? gm()->adoptionHistoryController : nullptr;
    if (!history || !currentElement || history->NumberOfAdoptions() == 0) return;
    Show(history->GetPreviousAdoptionHistoryElement(currentElement->AdoptionNumber));
}
