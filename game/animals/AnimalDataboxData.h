#pragma once
#include <cstdint>
#include <string>

#include "Runtime_KEYS.h"
#include "game/core/KelDatabaseController.h"

class KelAnimal;

// Carries one animal between the scene and its saved values: a shelter animal
// (table "Animals", one entry per animal id) or an animal waiting at a map
// location (prefixed values of "ProgressionData" / "MapController"). Reads
// and writes go through the save controller; the record never requests a save.
struct AnimalDataboxData {
    static constexpr const char* nameValueId = Runtime_KEYS::Animals::_1::_Name;
    static constexpr const char* modelNameId = Runtime_KEYS::Animals::_1::_ModelName;
    static constexpr const char* textureIndexId = Runtime_KEYS::Animals::_1::_TextureIndex;
    static constexpr const char* healthValueId = Runtime_KEYS::Animals::_1::_Health;
    static constexpr const char* activeExamineValueId = Runtime_KEYS::Animals::_1::_ActiveExamine;
    static constexpr const char* activeMedicineValueId = Runtime_KEYS::Animals::_1::_ActiveMedicine;
    static constexpr const char* activeBandageValueId = Runtime_KEYS::Animals::_1::_ActiveBandage;
    static constexpr const char* woundLevelValueId = Runtime_KEYS::Animals::_1::_WoundLevel;
    static constexpr const char* woundLocationValueId = Runtime_KEYS::Animals::_1::_WoundLocation;
    static constexpr const char* woundAngleValueId = Runtime_KEYS::Animals::_1::_WoundAngle;
    static constexpr const char* hasBandageValueId = Runtime_KEYS::Animals::_1::_HasBandage;
    static constexpr const char* foodValueId = Runtime_KEYS::Animals::_1::_Food;
    static constexpr const char* activeFoodValueId = Runtime_KEYS::Animals::_1::_ActiveFood;
    static constexpr const char* activeWaterValueId = Runtime_KEYS::Animals::_1::_ActiveWater;
    static constexpr const char* activeSnackValueId = Runtime_KEYS::Animals::_1::_ActiveSnacke;
    static constexpr const char* hygieneValueId = Runtime_KEYS::Animals::_1::_Hygiene;
    static constexpr const char* washDirtLevelValueId = Runtime_KEYS::Animals::_1::_WashLevel;
    static constexpr const char* cleanDirtLevelValueId = Runtime_KEYS::Animals::_1::_CleanLevel;
    static constexpr const char* activeCleanValueId = Runtime_KEYS::Animals::_1::_ActiveClean;
    static constexpr const char* activeWashValueId = Runtime_KEYS::Animals::_1::_ActiveWash;
    static constexpr const char* funValueId = Runtime_KEYS::Animals::_1::_Fun;
    static constexpr const char* activeWalkValueId = Runtime_KEYS::Animals::_1::_ActiveWalk;
    static constexpr const char* activePetValueId = Runtime_KEYS::Animals::_1::_ActivePet;
    static constexpr const char* activeBallValueId = Runtime_KEYS::Animals::_1::_ActiveBall;
    static constexpr const char* chanceId = "Chance";
    static constexpr const char* cageIdIndexId = Runtime_KEYS::Animals::_1::_CageId;

    // Saved ranges of the visual levels; a read outside them is clamped.
    static constexpr std::int32_t MaxDirtLevel = 5;
    static constexpr std::int32_t MaxWoundLevel = 6;

    static inline const std::string MapTableID = Runtime_KEYS::ProgressionData::TableName;
    static inline const std::string MapObjectID = Runtime_KEYS::ProgressionData::MapController::EntryName;
    static std::string OwnedTableID() { return Runtime_KEYS::Animals::TableName; }

    // What every group of values writes: its values into a map slot or into an entry of "Animals".
    template <class Self>
    struct StatsGroup {
        void SaveMapAnimal(KelDatabaseController& db, int locationSlot, int animalSlot) const;
        void SaveOwnedAnimal(KelDatabaseController& db, const std::string& entryId) const;
    };

    struct BaseAnimalStats : StatsGroup<BaseAnimalStats> {
        std::string Name;
        // Catalogue model name.
        std::string Model;
        // Coat material index.
        std::int32_t Texture = 0;

        BaseAnimalStats() = default;
        BaseAnimalStats(std::string name, std::string model, std::int32_t texture);
        BaseAnimalStats(KelDatabaseController& db, int locationSlot, int animalSlot);
        BaseAnimalStats(KelDatabaseController& db, const std::string& entryId);
        explicit BaseAnimalStats(const KelAnimal& animal);
    };

    struct HealthAnimalStats : StatsGroup<HealthAnimalStats> {
        std::int32_t Health = 0;
        bool ActiveExamine = false;
        bool ActiveMedicine = false;
        bool ActiveBandage = false;
        // 0 to 6; the wound values are kept for owned animals only.
        std::int32_t WoundLevel = 0;
        // The body's wound slot, -1 for none.
        std::int32_t WoundLocation = 0;
        float WoundAngle = 0;
        bool HasBandage = false;

        HealthAnimalStats() = default;
        HealthAnimalStats(KelDatabaseController& db, int locationSlot, int animalSlot);
        HealthAnimalStats(KelDatabaseController& db, const std::string& entryId);
        explicit HealthAnimalStats(const KelAnimal& animal);
    };

    struct FoodAnimalStats : StatsGroup<FoodAnimalStats> {
        std::int32_t Food = 0;
        bool ActiveFood = false;
        bool ActiveWater = false;
        bool ActiveSnack = false;

        FoodAnimalStats() = default;
        FoodAnimalStats(KelDatabaseController& db, int locationSlot, int animalSlot);
        FoodAnimalStats(KelDatabaseController& db, const std::string& entryId);
        explicit FoodAnimalStats(const KelAnimal& animal);
    };

    struct HygieneAnimalStats : StatsGroup<HygieneAnimalStats> {
        std::int32_t Hygiene = 0;
        // Coat and cage dirt, 0 to 5.
        std::int32_t WashDirtLevel = 0;
        std::int32_t CleanDirtLevel = 0;
        bool ActiveClean = false;
        bool ActiveWash = false;

        HygieneAnimalStats() = default;
        HygieneAnimalStats(KelDatabaseController& db, int locationSlot, int animalSlot);
        HygieneAnimalStats(KelDatabaseController& db, const std::string& entryId);
        explicit HygieneAnimalStats(const KelAnimal& animal);
    };

    struct FunAnimalStats : StatsGroup<FunAnimalStats> {
        std::int32_t Fun = 0;
        bool ActiveWalk = false;
        bool ActivePet = false;
        bool ActiveBall = false;

        FunAnimalStats() = default;
        FunAnimalStats(KelDatabaseController& db, int locationSlot, int animalSlot);
        FunAnimalStats(KelDatabaseController& db, const std::string& entryId);
        explicit FunAnimalStats(const KelAnimal& animal);
    };

    struct MapAnimalStats {
        // Catch chance shown on the map.
        std::int32_t Chance = 0;
        // 0 to 3.
        std::int32_t LocationSlot = 0;
        // 0 to 2.
        std::int32_t AnimalSlotID = 0;

        MapAnimalStats() = default;
        MapAnimalStats(std::int32_t chance, std::int32_t locationSlot, std::int32_t animalSlot);
        MapAnimalStats(KelDatabaseController& db, int locationSlot, int animalSlot);
        void SaveMapAnimal(KelDatabaseController& db) const;
    };

    struct OwnedAnimalStats {
        // The animal's id and entry name.
        std::string AnimalEntryID;
        // -100 for an animal in an agility-pen slot.
        std::int32_t CageID = 0;

        OwnedAnimalStats() = default;
        OwnedAnimalStats(std::string animalEntryId, std::int32_t cageId);
        OwnedAnimalStats(KelDatabaseController& db, const std::string& entryId);
        // Writes "CageId" alone.
        void SaveOwnedAnimal(KelDatabaseController& db) const;
    };

    BaseAnimalStats BaseStats;
    HealthAnimalStats HealthStats;
    FoodAnimalStats FoodStats;
    HygieneAnimalStats HygieneStats;
    FunAnimalStats FunStats;
    MapAnimalStats MapStats;
    OwnedAnimalStats OwnedStats;

    // Reads "CageId", then the base, health, food, hygiene and fun values of an entry of "Animals".
    static AnimalDataboxData LoadOwnedAnimal(KelDatabaseController& db, const std::string& animalId);
    // Reads "Chance", then the 20 other map values; the wound values are 0 and false.
    static AnimalDataboxData LoadMapAnimal(KelDatabaseController& db, int locationSlot, int animalSlot);
    static AnimalDataboxData CreateOwnedAnimal(const KelAnimal& animal);
    static AnimalDataboxData CreateMapAnimal(const KelAnimal& animal, int locationSlot, int animalSlot, int chance);
    // Writes the 25 owned values in read order (cage id first).
    void SaveOwnedAnimal(KelDatabaseController& db) const;
    // Writes the 21 map values in read order (chance first).
    void SaveMapAnimal(KelDatabaseController& db) const;

    // The map value name: location slot, "A", animal slot, value name ("1A2Fun").
    static std::string MapValueName(int locationSlot, int animalSlot, const std::string& valueName);

    template <class T>
    static T GetMapValue(KelDatabaseController& db, int locationSlot, int animalSlot, const std::string& valueName) {
        return db.GetData<T>(MapTableID, MapObjectID, MapValueName(locationSlot, animalSlot, valueName));
    }
    template <class T>
    static void SetMapValue(KelDatabaseController& db, int locationSlot, int animalSlot, const std::string& valueName,
                            const T& value) {
        db.SetData<T>(MapTableID, MapObjectID, MapValueName(locationSlot, animalSlot, valueName), value);
    }
    template <class T>
    static T GetOwnedValue(KelDatabaseController& db, const std::string& entryId, const std::string& valueName) {
        return db.GetData<T>(OwnedTableID(), entryId, valueName);
    }
    template <class T>
    static void SetOwnedValue(KelDatabaseController& db, const std::string& entryId, const std::string& valueName,
                              const T& value) {
        db.SetData<T>(OwnedTableID(), entryId, valueName, value);
    }
};
