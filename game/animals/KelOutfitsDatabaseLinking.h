#pragma once
#include <string>

#include "game/core/KelDatabaseLinking.h"

class KelAnimalController;

// Keeps what each animal wears in "Outfits", one entry per animal id with the
// four item ids ("" for an empty slot).
class KelOutfitsDatabaseLinking : public KelDatabaseLinking {
public:
    static constexpr const char* HatDatabaseKey = "HatSlot";
    static constexpr const char* GlassesDatabaseKey = "GlassesSlot";
    static constexpr const char* ShoesDatabaseKey = "ShoesSlot";
    static constexpr const char* CostumeDatabaseKey = "CostumeSlot";

    KelAnimalController* animalController = nullptr;

    KelOutfitsDatabaseLinking();
    void SaveValuesToDatabase(const std::string& animalID, const std::string& hat, const std::string& glasses,
                              const std::string& shoes, const std::string& costume);
    bool Contains(const std::string& entryID) const;
    // Removes the entry; no save is requested.
    void RemoveAnimal(const std::string& entryID);
    // False and four empty values when the animal has no entry.
    bool TryGetOutfitData(const std::string& animalId, std::string& hat, std::string& glasses, std::string& shoes,
                          std::string& costume);

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};
