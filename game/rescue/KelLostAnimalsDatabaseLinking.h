#pragma once
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "game/core/KelDatabaseLinking.h"
#include "game/rescue/KelLostAnimal.h"

class KelLostAnimalsController;

// Carries the posters (table "LostAnimals", one entry per poster named by its id)
// and the lost-pet counters ("ProgressionData" / "LostAnimalsController") between
// the save and the lost-pets controller.
class KelLostAnimalsDatabaseLinking : public KelDatabaseLinking {
public:
    static constexpr const char* lostAnimalsTableId = "LostAnimals";
    KelLostAnimalsController* lostAnimalsController = nullptr;

    KelLostAnimalsDatabaseLinking();
    // One poster per entry of "LostAnimals", in the table's order; an entry that
    // misses a value or whose name is not a number is left out (and left in the save).
    std::vector<KelLostAnimal> GetLostAnimalsData();
    // Free posters made so far (0 when the save has none).
    int GetLostAnimalsPostersCount();
    // When the next advertisement poster is due (now + 1 hour when the save has no valid date).
    engine::DateTime GetNextAdPosterDateTime();
    // Writes all values of the poster's entry and requests a save.
    void SaveAnimal(const KelLostAnimal& lostAnimal);
    // Removes the poster's entry and requests a save.
    void RemoveAnimalAndSave(int id);

    // Date values are the decimal text of a date-time's binary form; none for other texts.
    static bool ParseDate(const std::string& text, engine::DateTime& out);

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};
