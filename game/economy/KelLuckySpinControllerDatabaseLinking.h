#pragma once
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "game/core/KelDatabaseLinking.h"

class KelLuckySpinController;

// Carries the lucky spin's day, counts, won decorations and unclaimed prize between the controller and the save.
class KelLuckySpinControllerDatabaseLinking : public KelDatabaseLinking {
public:
    static constexpr const char* LastResetDateTimeID = "LastResetDateTime";
    static constexpr const char* FreePrizesViewShowedID = "FreePrizesViewShowed";
    static constexpr const char* UnclaimedPrizeID = "UnclaimedPrize";
    static constexpr const char* UnclaimedPrizeDoubledID = "UnclaimedPrizeDoubled";

    KelLuckySpinController* luckySpinController = nullptr;

    KelLuckySpinControllerDatabaseLinking();
    // Writes the values in order (dates as text) and requests a save.
    void Save(bool freeSpinUsed, engine::DateTime nextResetTime, int remainAdSpins, int usedSpinsCount,
              const std::vector<std::string>& pen, const std::vector<std::string>& cage,
              engine::DateTime lastResetDateTime, bool freePrizesViewShowed, const std::string& unclaimedPrize,
              bool unclaimedPrizeDoubled);

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};
