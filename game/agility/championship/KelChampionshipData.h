#pragma once
#include <vector>

#include "game/agility/championship/KelChampionshipParticipantRunData.h"

class KelChampionshipPlayerAnimalData;
struct KelChampionshipParticipant;

// The entrants of one run: the player's first, then the competitors in the given order.
class KelChampionshipData {
public:
    KelChampionshipData(const KelChampionshipPlayerAnimalData& player, const std::vector<const KelChampionshipParticipant*>& others);

    std::vector<KelChampionshipParticipantRunData> Participants;

    // Draws every competitor's time for a finished run (two uniform draws each, in list order):
    // (runTime + r1 x spread x maxTimeDeviation) x player factor, with r1 in [-0.1, 1], r2 in [-0.05, 0.1],
    // spread = 1 - clamp(level - 10, 0, 100) / 90 and player factor =
    // 1 - (clamp(player level, minLevel, maxEffectiveLevel) - 10) / 90 x r2.
    void DrawCompetitorTimes(float runTime, float maxTimeDeviation, int playerLevel, int minLevel, int maxEffectiveLevel);
    // The entries by time, fastest first; equal times keep the list order (the player first).
    std::vector<const KelChampionshipParticipantRunData*> Ranked() const;
    // True when the player is first by time (a tie with a competitor is the player's win).
    bool PlayerWins() const;
};
