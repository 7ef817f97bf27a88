/*
 * Draws one row of the result table and keeps the player's owner name in the current language.
 * Render may be called again with another entrant, since it sets each part of the row anew,
 * including the parts to hide.
 */
#include "game/agility/championship/KelUIChampionshipAfterRunTableParticipantElement.h"

#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/championship/KelChampionshipParticipantRunData.h"
#include "game/agility/championship/KelChampionshipTableRow.h"

// The position counts from 0, so the winner has 0 and the third entrant, at position 2, shows "3".
void KelUIChampionshipAfterRunTableParticipantElement::Render(const KelChampionshipParticipantRunData& participant,
                                                              int position, bool isLastRow) {
    if (animalImage) animalImage->setSpriteName(KelChampionshipPortrait(participant.AnimalModel));
    showsPlayer = participant.IsPlayer;
    const bool emphasised = position == 0 || participant.IsPlayer;
    const engine::Color color = emphasised ? playerTextColor : defaultTextColor;
    KelChampionshipRowText(animalNameText, participant.AnimalName, color);
    KelChampionshipRowText(ownerNameText, participant.OwnerName(), color);
    KelChampionshipRowText(animalTrainingLevelText, std::to_string(participant.AnimalTrainingLevel) + "%", color);
    KelChampionshipRowText(timeText, KelChampionshipParticipantRunData::GetTimeString(participant.Time), color);
    if (highlight) {
        highlight->gameObject().setActive(emphasised);
        // The winner's colour is used only when somebody else won; the player's row has the player
        // colour at any position.
        highlight->setColor(position == 0 && !participant.IsPlayer ? nonPlayerWinnerHighlightColor : playerHighlightColor);
    }
    if (firstPositionRibbon) firstPositionRibbon->setActive(position == 0);
    if (positionText) {
        // The ribbon takes the place of the number in the first row.
        positionText->gameObject().setActive(position != 0);
        positionText->setText(std::to_string(position + 1));
    }
    if (bottomLine) bottomLine->setActive(!isLastRow);
}

void KelUIChampionshipAfterRunTableParticipantElement::onEnable() {
    // Enabling the row again must not add a second listener. The listener reads showsPlayer when
    // the language changes, so it follows the latest Render.
    if (!languageListener.connected())
        languageListener = engine::Localization::onLanguageChanged([this] {
            if (showsPlayer && ownerNameText) ownerNameText->setText(engine::Localization::get("UI.YOU"));
        });
}
