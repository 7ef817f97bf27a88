#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/core/KelDatabaseLinking.h"

class KelMapController;
struct AnimalDataboxData;

/// Carries the map's four slots and their animals ("ProgressionData" / "MapController")
/// between the save and the map controller. An empty text is an absent value.
class KelMapControllerDatabaseLinking : public KelDatabaseLinking {
public:
    static constexpr const char* slotAvailableAtID = "AvailableAt";
    static constexpr const char* slotAvailableUnitlID = "AvailableUnitl";
    static constexpr const char* slotQualityID = "Quality";
    static constexpr const char* slotSpeciesID = "Species";
    static constexpr const char* slotXCoordID = "XCoord";
    static constexpr const char* slotYCoordID = "YCoord";

    KelMapController* mapController = nullptr;

    KelMapControllerDatabaseLinking();
    /// Writes every slot's values (index order) and requests a save.
    void SaveValuesToDatabase(const std::vector<std::string>& availableAt, const std::vector<std::string>& availableUntil,
                              const std::vector<std::string>& quality, const std::vector<std::string>& species,
                              const std::vector<float>& x, const std::vector<float>& y);
    void SaveAnimal(const AnimalDataboxData& record);
    void SaveAnimalChance(int slot, int animal, int chance);
    /// Writes the slot's cooldown end and deadline texts, without a save request.
    void SaveSlotAvailableUntilTime(int slot, const std::string& availableUntil, const std::string& availableAt);
    /// The text value of slot i ("" when absent).
    std::string ReadText(int slot, const char* suffix);
    float ReadFloat(int slot, const char* suffix);

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};
