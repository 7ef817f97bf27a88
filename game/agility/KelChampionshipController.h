#pragma once
#include <cstdint>
#include <limits>

#include "engine/core/date_time.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"

class KelAnimal;

// ---- stand-in: the settings the pen reads (the championship manager's authored settings replace it) ----
struct KelChampionshipControllerSettings {
    std::int32_t AnimalMinTrainingLevel = 0;
    std::int32_t AnimalMaxTrainingLevel = std::numeric_limits<std::int32_t>::max();
    std::int32_t AnimalMaxEfectiveTrainingLevel = 100;
    std::int32_t AnimalStartTrainingLevel = 10;
};
// ---- stand-in: the championship the pen's screens show (the championship manager replaces it) ----
struct KelChampionshipSo {
    std::int32_t ParticipateGoldCoinsPrice = 0;
    std::int32_t GoldCoinsPrize = 0;
};

// Agility championships.
class KelChampionshipController : public engine::Component {
public:
    bool IsChampionshipActive() const { return championshipActive; }
    bool IsChampionshipSceneActive() const { return false; }
    bool ShowedAgilityPreviewView() const { return showedAgilityPreviewView; }
    // The championship entry view for the animal.
    void ShowGoToChampionshipView(KelAnimal* animal);
    engine::Ref<KelAnimal> lastEntryViewAnimal;
    bool championshipUnlocked = false;
    bool championshipActive = false;
    bool showedAgilityPreviewView = false;

    // ---- stand-in: what the pen calls (the championship manager replaces it) ----
    KelChampionshipControllerSettings settings;
    const KelChampionshipControllerSettings& Settings() const { return settings; }
    const KelChampionshipSo* CurrentChampionship() const { return championshipActive ? &currentChampionship : nullptr; }
    KelChampionshipSo currentChampionship;
    engine::DateTime ChampionshipResetDateTime() const { return championshipResetDateTime; }
    engine::DateTime championshipResetDateTime;
    void SaveUnlockChampionshipDateTime() { ++unlockSchedulings; }
    int unlockSchedulings = 0;
};
