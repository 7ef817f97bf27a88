/*
 * Holds one entrant's data for the tables, built either from the player's values or from an
 * authored competitor, and formats run times. The owner's name is stored for competitors only; the
 * player's is looked up when asked for, so it follows the current language.
 */
#include "game/agility/championship/KelChampionshipParticipantRunData.h"

#include <cmath>
#include <cstdio>

#include "engine/ui/localization.h"
#include "game/agility/championship/KelChampionshipParticipant.h"

KelChampionshipParticipantRunData::KelChampionshipParticipantRunData(bool isPlayer, std::string animalName,
                                                                     std::string animalModel, int animalTrainingLevel)
    : IsPlayer(isPlayer),
      AnimalName(std::move(animalName)),
      AnimalModel(std::move(animalModel)),
      AnimalTrainingLevel(animalTrainingLevel) {}

KelChampionshipParticipantRunData::KelChampionshipParticipantRunData(const KelChampionshipParticipant& participant)
    : IsPlayer(false),
      AnimalName(participant.Animal.Name),
      AnimalModel(participant.Animal.AnimalSo),
      AnimalTrainingLevel(participant.Animal.TrainingLevel),
      ownerName(participant.Name + " " + participant.Surname) {}

std::string KelChampionshipParticipantRunData::OwnerName() const {
    return IsPlayer ? engine::Localization::get("UI.YOU") : ownerName;
}

// For example 75.456 s becomes 7546 hundredths, which split into 1 minute, 15 seconds and 46
// hundredths: 01:15:46.
std::string KelChampionshipParticipantRunData::GetTimeString(float time) {
    // Whole hundredths, counted in double so that float error never cuts one off (75.456 s is
    // 7545.6 hundredths, 7546 once rounded); a rest of .995 s or more carries into the seconds.
    const double rounded = std::nearbyint(static_cast<double>(time) * 100.0);
    // Zero and negative times read 00:00:00.
    const long long hundredths = rounded > 0 ? static_cast<long long>(rounded) : 0;
    // Minutes do not wrap into hours: 6000 s reads 100:00:00, the two digits being a minimum
    // width.
    const long long m = hundredths / 6000;
    const long long s = hundredths / 100 % 60;
    const long long h = hundredths % 100;
    char text[64];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", m, s, h);
    return text;
}
