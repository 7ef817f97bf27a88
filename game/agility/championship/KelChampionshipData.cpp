/*
 * Holds the entrants of a run, draws the competitors' times and ranks everyone. The player's own
 * time is not set here, so it must be in place before Ranked or PlayerWins is used.
 */
#include "game/agility/championship/KelChampionshipData.h"

#include <algorithm>

#include "game/agility/championship/KelChampionshipParticipant.h"
#include "game/agility/championship/KelChampionshipPlayerAnimalData.h"
#include "game/core/It.h"

KelChampionshipData::KelChampionshipData(const KelChampionshipPlayerAnimalData& player,
                                         const std::vector<const KelChampionshipParticipant*>& others) {
    Participants.emplace_back(true, player.AnimalName, player.AnimalModel, player.AnimalTrainingLevel);
    for (const KelChampionshipParticipant* other : others)
        if (other) Participants.emplace_back(*other);
}

void KelChampionshipData::DrawCompetitorTimes(float runTime, float maxTimeDeviation, int playerLevel, int minLevel,
                                              int maxEffectiveLevel) {
    engine::Random& random = ItNamespace::It::rand();
    // The inner max keeps the upper bound from falling below minLevel, which std::clamp requires.
    const float player = static_cast<float>(std::clamp(playerLevel, minLevel, std::max(minLevel, maxEffectiveLevel)));
    for (KelChampionshipParticipantRunData& entry : Participants) {
        if (entry.IsPlayer) continue;
        const float r1 = random.range(-0.1f, 1.f);
        const float r2 = random.range(-0.05f, 0.1f);
        // Level 10 gives 1, level 55 gives 0.5 and level 100 gives 0; from 110 it is about -0.11,
        // so a positive r1 then shortens the time.
        const float spread = 1.f - static_cast<float>(std::clamp(entry.AnimalTrainingLevel - 10, 0, 100)) / 90.f;
        const float playerFactor = 1.f - (player - 10.f) / 90.f * r2;
        // With runTime 60, deviation 10, r1 0.4 and spread 0.5 the sum is 62; a player at level
        // 100 with r2 0.1 scales it to 55.8.
        entry.Time = (runTime + r1 * spread * maxTimeDeviation) * playerFactor;
    }
}

std::vector<const KelChampionshipParticipantRunData*> KelChampionshipData::Ranked() const {
    std::vector<const KelChampionshipParticipantRunData*> order;
    for (const auto& entry : Participants) order.push_back(&entry);
    std::stable_sort(order.begin(), order.end(), [](const auto* a, const auto* b) { return a->Time < b->Time; });
    return order;
}

bool KelChampionshipData::PlayerWins() const {
    const auto order = Ranked();
    return !order.empty() && order.front()->IsPlayer;
}
