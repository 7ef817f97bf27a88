#pragma once
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "game/core/KelDatabaseLinking.h"
#include "game/rescue/lostpets/KelLostAnimal.h"
#include "game/rescue/lostpets/KelLostAnimalDataboxData.h"

class KelLostAnimalsController;

// Carries the posters (table "LostAnimals", one entry per poster named by its id)
// and the lost-pet counters ("ProgressionData" / "LostAnimalsController") between
// the save and the lost-pets controller.
class KelLostAnimalsDatabaseLinking : public KelDatabaseLinking {
public:
    static constexpr const char* lostAnimalsTableId = KelLostAnimalDataboxData::tableId;
    static constexpr const char* lastLostAnimalDateTimeId = "LastLostAnimalDateTime";
    KelLostAnimalsController* lostAnimalsController = nullptr;

    KelLostAnimalsDatabaseLinking();
    // One record per entry of "LostAnimals", in the table's order; an entry that misses a
    // value or whose expiry is not a date is left out, logged (and left in the save).
    std::vector<KelLostAnimalDataboxData> GetLostAnimalsData();
    // Id of the newest poster (0 when the save has none or no number).
    int GetLostAnimalId();
    // Free posters made so far (0 when the save has none).
    int GetLostAnimalsPostersCount();
    // The saved free-poster countdown, else the controller's for `postersCount` posters.
    int GetTimeToNextLostAnimalPoster(int postersCount);
    // When the next advertisement poster is due (now + 1 hour when the save has no valid date).
    engine::DateTime GetNextAdPosterDateTime();
    // When the last free poster was made (the earliest date when the save has no valid date).
    engine::DateTime GetLastLostAnimalDateTime();

    // Writes all values of the poster's entry and requests a save.
    void SaveAnimal(const KelLostAnimal& lostAnimal);
    // Removes the poster's entry and requests a save.
    void RemoveAnimalAndSave(int id);
    // Each writes one value and, when `save` is set, requests a save.
    void SetLastLostAnimalId(int value, bool save);
    void SetLostAnimalPosterCounter(int value, bool save);
    void SetTimeToNextPoster(int value, bool save);
    void SetNextAdPosterDateTime(engine::DateTime value, bool save);
    void SetLastLostAnimalDateTime(engine::DateTime value, bool save);

    // Date values are the decimal text of a date-time's binary form; false for other texts.
    static bool ParseDate(const std::string& text, engine::DateTime& out);

protected:
    void OnLinked() override;
    void OnDataLoaded() override;

private:
    bool Writable() const;
    void Save(bool save);
    // The saved date text of that value, parsed; false when absent or not a date (logged).
    bool ReadDate(const char* value, engine::DateTime& out);
};
