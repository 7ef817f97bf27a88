/*
 * Draws one row of the entrant table before a run, where only the player's row is emphasised, and
 * renews the player's owner name when the language changes. Each part is optional and skipped when
 * null.
 */
#include "game/agility/championship/KelUIChampionshipBeforeRunTableParticipantElement.h"

#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/championship/KelChampionshipParticipantRunData.h"
#include "game/agility/championship/KelChampionshipTableRow.h"

void KelUIChampionshipBeforeRunTableParticipantElement::Render(const KelChampionshipParticipantRunData& participant,
                                                               bool isLastRow) {
    if (animalImage) animalImage->setSpriteName(KelChampionshipPortrait(participant.AnimalModel));
    // Remembered for the language listener, which has no entrant to ask.
    showsPlayer = participant.IsPlayer;
    const engine::Color color = participant.IsPlayer ? playerTextColor : defaultTextColor;
    KelChampionshipRowText(animalNameText, participant.AnimalName, color);
    KelChampionshipRowText(ownerNameText, participant.OwnerName(), color);
    KelChampionshipRowText(animalTrainingLevelText, std::to_string(participant.AnimalTrainingLevel) + "%", color);
    // Set both ways, because the same row may show another entrant at the next Render.
    if (playerHighlight) playerHighlight->setActive(participant.IsPlayer);
    if (bottomLine) bottomLine->setActive(!isLastRow);
}

void KelUIChampionshipBeforeRunTableParticipantElement::onEnable() {
    // The connection is made once and survives further enables; a second one would set the text
    // twice.
    if (!languageListener.connected())
        languageListener = engine::Localization::onLanguageChanged([this] {
            if (showsPlayer && ownerNameText) ownerNameText->setText(engine::Localization::get("UI.YOU"));
        });
}
