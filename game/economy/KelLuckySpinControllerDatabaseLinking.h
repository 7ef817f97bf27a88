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

    // The saved values.
    struct State {
        bool freeSpinUsed = false;
        engine::DateTime nextResetTime;
        int remainAdSpins = 0;
        int usedSpinsCount = 0;
        std::vector<std::string> unlockedPenDecorations;
        std::vector<std::string> unlockedCageDecorations;
        engine::DateTime lastResetDateTime;
        bool freePrizesViewShowed = false;
        std::string unclaimedPrize;
        bool unclaimedPrizeDoubled = false;
    };

    KelLuckySpinController* luckySpinController = nullptr;

    KelLuckySpinControllerDatabaseLinking();
    // Writes the values in order (dates as text) and requests a save.
    void Save(const State& state);

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};
