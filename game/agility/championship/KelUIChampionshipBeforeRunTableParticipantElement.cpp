#include "game/agility/championship/KelUIChampionshipBeforeRunTableParticipantElement.h"

#include "engine/ui/ui_graphics.h"
#include "game/agility/championship/KelChampionshipParticipantRunData.h"
#include "game/agility/championship/KelChampionshipTableRow.h"

void KelUIChampionshipBeforeRunTableParticipantElement::Render(const KelChampionshipParticipantRunData& participant,
                                                               bool isLastRow) {
    if (animalImage) animalImage->setSpriteName(KelChampionshipPortrait(participant.AnimalModel));
    const engine::Color color = participant.IsPlayer ? playerTextColor : defaultTextColor;
    KelChampionshipRowText(animalNameText, participant.AnimalName, color);
    KelChampionshipRowText(ownerNameText, participant.OwnerName(), color);
    KelChampionshipRowText(animalTrainingLevelText, std::to_string(participant.AnimalTrainingLevel) + "%", color);
    if (playerHighlight) playerHighlight->setActive(participant.IsPlayer);
    if (bottomLine) bottomLine->setActive(!isLastRow);
}
