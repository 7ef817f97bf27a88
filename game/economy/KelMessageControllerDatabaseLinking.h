#pragma once
#include "game/core/KelDatabaseLinking.h"

class KelMessageController;

// Carries "AlreadyRated" between the advisor messages and the save.
class KelMessageControllerDatabaseLinking : public KelDatabaseLinking {
public:
    static constexpr const char* alreadyRatedValueId = "AlreadyRated";
    KelMessageController* messageController = nullptr;

    KelMessageControllerDatabaseLinking();
    // Writes the flag; it reaches the file with the next save the game makes.
    void SaveValuesToDatabase(bool alreadyRated);

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};
