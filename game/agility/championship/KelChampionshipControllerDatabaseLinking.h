#pragma once
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "game/core/KelDatabaseLinking.h"

class KelChampionshipController;

// Carries the championship state ("ProgressionData" / "ChampionshipController") between the save and the manager.
class KelChampionshipControllerDatabaseLinking : public KelDatabaseLinking {
public:
    static constexpr const char* runEntryFeeId = "RunEntryFee";
    static constexpr const char* runEntryAnimalIdId = "RunEntryAnimalId";
    KelChampionshipController* championshipController = nullptr;

    KelChampionshipControllerDatabaseLinking();
    // Writes the values in the save's order and requests a save.
    void Save(int currentChampionshipIndex, const std::string& championshipLevelId, engine::DateTime championshipResetDateTime,
              int finishedChampionshipCount, bool championshipUnlocked, engine::DateTime championshipUnlockDateTime,
              bool showedChampionshipPreview, int runEntryFee, const std::string& runEntryAnimalId);
    // A saved date: the decimal text of its binary form; none for any other text.
    static std::optional<engine::DateTime> ParseDateTime(const std::string& text);

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};
