#include "game/animals/AnimalDataboxData.h"

#include <algorithm>
#include <utility>

#include "game/animals/KelAnimal.h"

namespace {

using Record = AnimalDataboxData;

std::int32_t ClampDirt(std::int32_t level) { return std::clamp(level, std::int32_t{0}, Record::MaxDirtLevel); }
std::int32_t ClampWound(std::int32_t level) { return std::clamp(level, std::int32_t{0}, Record::MaxWoundLevel); }

}  // namespace

std::string AnimalDataboxData::MapValueName(int locationSlot, int animalSlot, const std::string& valueName) {
    return std::to_string(locationSlot) + "A" + std::to_string(animalSlot) + valueName;
}

// ---- base ----

AnimalDataboxData::BaseAnimalStats::BaseAnimalStats(std::string name, std::string model, std::int32_t texture)
    : Name(std::move(name)), Model(std::move(model)), Texture(texture) {}

AnimalDataboxData::BaseAnimalStats::BaseAnimalStats(KelDatabaseController& db, int l, int s) {
    Name = GetMapValue<std::string>(db, l, s, nameValueId);
    Model = GetMapValue<std::string>(db, l, s, modelNameId);
    Texture = GetMapValue<std::int32_t>(db, l, s, textureIndexId);
}

AnimalDataboxData::BaseAnimalStats::BaseAnimalStats(KelDatabaseController& db, const std::string& id) {
    Name = GetOwnedValue<std::string>(db, id, nameValueId);
    Model = GetOwnedValue<std::string>(db, id, modelNameId);
    Texture = GetOwnedValue<std::int32_t>(db, id, textureIndexId);
}

AnimalDataboxData::BaseAnimalStats::BaseAnimalStats(const KelAnimal& animal)
    : Name(animal.Name()), Model(animal.ModelName), Texture(animal.TextureIndex) {}

void AnimalDataboxData::BaseAnimalStats::SaveMapAnimal(KelDatabaseController& db, int l, int s) const {
    SetMapValue<std::string>(db, l, s, nameValueId, Name);
    SetMapValue<std::string>(db, l, s, modelNameId, Model);
    SetMapValue<std::int32_t>(db, l, s, textureIndexId, Texture);
}

void AnimalDataboxData::BaseAnimalStats::SaveOwnedAnimal(KelDatabaseController& db, const std::string& id) const {
    SetOwnedValue<std::string>(db, id, nameValueId, Name);
    SetOwnedValue<std::string>(db, id, modelNameId, Model);
    SetOwnedValue<std::int32_t>(db, id, textureIndexId, Texture);
}

// ---- health ----

AnimalDataboxData::HealthAnimalStats::HealthAnimalStats(KelDatabaseController& db, int l, int s) {
    Health = GetMapValue<std::int32_t>(db, l, s, healthValueId);
    ActiveExamine = GetMapValue<bool>(db, l, s, activeExamineValueId);
    ActiveMedicine = GetMapValue<bool>(db, l, s, activeMedicineValueId);
    ActiveBandage = GetMapValue<bool>(db, l, s, activeBandageValueId);
}

AnimalDataboxData::HealthAnimalStats::HealthAnimalStats(KelDatabaseController& db, const std::string& id) {
    Health = GetOwnedValue<std::int32_t>(db, id, healthValueId);
    ActiveExamine = GetOwnedValue<bool>(db, id, activeExamineValueId);
    ActiveMedicine = GetOwnedValue<bool>(db, id, activeMedicineValueId);
    ActiveBandage = GetOwnedValue<bool>(db, id, activeBandageValueId);
    WoundLevel = ClampWound(GetOwnedValue<std::int32_t>(db, id, woundLevelValueId));
    WoundLocation = GetOwnedValue<std::int32_t>(db, id, woundLocationValueId);
    WoundAngle = GetOwnedValue<float>(db, id, woundAngleValueId);
    HasBandage = GetOwnedValue<bool>(db, id, hasBandageValueId);
}

AnimalDataboxData::HealthAnimalStats::HealthAnimalStats(const KelAnimal& animal)
    : Health(animal.Status().Health),
      ActiveExamine(animal.IsMinigameActive(StatType::Health, MinigameType::Examine)),
      ActiveMedicine(animal.IsMinigameActive(StatType::Health, MinigameType::Medicine)),
      ActiveBandage(animal.IsMinigameActive(StatType::Health, MinigameType::Bandage)) {
    const auto [level, slot, angle, bandage] = animal.GetWoundStats();
    WoundLevel = level;
    WoundLocation = slot;
    WoundAngle = angle;
    HasBandage = bandage;
}

void AnimalDataboxData::HealthAnimalStats::SaveMapAnimal(KelDatabaseController& db, int l, int s) const {
    SetMapValue<std::int32_t>(db, l, s, healthValueId, Health);
    SetMapValue<bool>(db, l, s, activeExamineValueId, ActiveExamine);
    SetMapValue<bool>(db, l, s, activeMedicineValueId, ActiveMedicine);
    SetMapValue<bool>(db, l, s, activeBandageValueId, ActiveBandage);
}

void AnimalDataboxData::HealthAnimalStats::SaveOwnedAnimal(KelDatabaseController& db, const std::string& id) const {
    SetOwnedValue<std::int32_t>(db, id, healthValueId, Health);
    SetOwnedValue<bool>(db, id, activeExamineValueId, ActiveExamine);
    SetOwnedValue<bool>(db, id, activeMedicineValueId, ActiveMedicine);
    SetOwnedValue<bool>(db, id, activeBandageValueId, ActiveBandage);
    SetOwnedValue<std::int32_t>(db, id, woundLevelValueId, WoundLevel);
    SetOwnedValue<std::int32_t>(db, id, woundLocationValueId, WoundLocation);
    SetOwnedValue<float>(db, id, woundAngleValueId, WoundAngle);
    SetOwnedValue<bool>(db, id, hasBandageValueId, HasBandage);
}

// ---- food ----

AnimalDataboxData::FoodAnimalStats::FoodAnimalStats(KelDatabaseController& db, int l, int s) {
    Food = GetMapValue<std::int32_t>(db, l, s, foodValueId);
    ActiveFood = GetMapValue<bool>(db, l, s, activeFoodValueId);
    ActiveWater = GetMapValue<bool>(db, l, s, activeWaterValueId);
    ActiveSnack = GetMapValue<bool>(db, l, s, activeSnackValueId);
}

AnimalDataboxData::FoodAnimalStats::FoodAnimalStats(KelDatabaseController& db, const std::string& id) {
    Food = GetOwnedValue<std::int32_t>(db, id, foodValueId);
    ActiveFood = GetOwnedValue<bool>(db, id, activeFoodValueId);
    ActiveWater = GetOwnedValue<bool>(db, id, activeWaterValueId);
    ActiveSnack = GetOwnedValue<bool>(db, id, activeSnackValueId);
}

AnimalDataboxData::FoodAnimalStats::FoodAnimalStats(const KelAnimal& animal)
    : Food(animal.Status().Food),
      ActiveFood(animal.IsMinigameActive(StatType::Food, MinigameType::Food)),
      ActiveWater(animal.IsMinigameActive(StatType::Food, MinigameType::Water)),
      ActiveSnack(animal.IsMinigameActive(StatType::Food, MinigameType::Snack)) {}

void AnimalDataboxData::FoodAnimalStats::SaveMapAnimal(KelDatabaseController& db, int l, int s) const {
    SetMapValue<std::int32_t>(db, l, s, foodValueId, Food);
    SetMapValue<bool>(db, l, s, activeFoodValueId, ActiveFood);
    SetMapValue<bool>(db, l, s, activeWaterValueId, ActiveWater);
    SetMapValue<bool>(db, l, s, activeSnackValueId, ActiveSnack);
}

void AnimalDataboxData::FoodAnimalStats::SaveOwnedAnimal(KelDatabaseController& db, const std::string& id) const {
    SetOwnedValue<std::int32_t>(db, id, foodValueId, Food);
    SetOwnedValue<bool>(db, id, activeFoodValueId, ActiveFood);
    SetOwnedValue<bool>(db, id, activeWaterValueId, ActiveWater);
    SetOwnedValue<bool>(db, id, activeSnackValueId, ActiveSnack);
}

// ---- hygiene ----

AnimalDataboxData::HygieneAnimalStats::HygieneAnimalStats(KelDatabaseController& db, int l, int s) {
    Hygiene = GetMapValue<std::int32_t>(db, l, s, hygieneValueId);
    WashDirtLevel = ClampDirt(GetMapValue<std::int32_t>(db, l, s, washDirtLevelValueId));
    CleanDirtLevel = ClampDirt(GetMapValue<std::int32_t>(db, l, s, cleanDirtLevelValueId));
    ActiveClean = GetMapValue<bool>(db, l, s, activeCleanValueId);
    ActiveWash = GetMapValue<bool>(db, l, s, activeWashValueId);
}

AnimalDataboxData::HygieneAnimalStats::HygieneAnimalStats(KelDatabaseController& db, const std::string& id) {
    Hygiene = GetOwnedValue<std::int32_t>(db, id, hygieneValueId);
    WashDirtLevel = ClampDirt(GetOwnedValue<std::int32_t>(db, id, washDirtLevelValueId));
    CleanDirtLevel = ClampDirt(GetOwnedValue<std::int32_t>(db, id, cleanDirtLevelValueId));
    ActiveClean = GetOwnedValue<bool>(db, id, activeCleanValueId);
    ActiveWash = GetOwnedValue<bool>(db, id, activeWashValueId);
}

AnimalDataboxData::HygieneAnimalStats::HygieneAnimalStats(const KelAnimal& animal)
    : Hygiene(animal.Status().Hygiene),
      ActiveClean(animal.IsMinigameActive(StatType::Hygiene, MinigameType::Clean)),
      ActiveWash(animal.IsMinigameActive(StatType::Hygiene, MinigameType::Wash)) {
    const auto [wash, clean] = animal.GetDirtLevels();
    WashDirtLevel = wash;
    CleanDirtLevel = clean;
}

void AnimalDataboxData::HygieneAnimalStats::SaveMapAnimal(KelDatabaseController& db, int l, int s) const {
    SetMapValue<std::int32_t>(db, l, s, hygieneValueId, Hygiene);
    SetMapValue<std::int32_t>(db, l, s, washDirtLevelValueId, WashDirtLevel);
    SetMapValue<std::int32_t>(db, l, s, cleanDirtLevelValueId, CleanDirtLevel);
    SetMapValue<bool>(db, l, s, activeCleanValueId, ActiveClean);
    SetMapValue<bool>(db, l, s, activeWashValueId, ActiveWash);
}

void AnimalDataboxData::HygieneAnimalStats::SaveOwnedAnimal(KelDatabaseController& db, const std::string& id) const {
    SetOwnedValue<std::int32_t>(db, id, hygieneValueId, Hygiene);
    SetOwnedValue<std::int32_t>(db, id, washDirtLevelValueId, WashDirtLevel);
    SetOwnedValue<std::int32_t>(db, id, cleanDirtLevelValueId, CleanDirtLevel);
    SetOwnedValue<bool>(db, id, activeCleanValueId, ActiveClean);
    SetOwnedValue<bool>(db, id, activeWashValueId, ActiveWash);
}

// ---- fun ----

AnimalDataboxData::FunAnimalStats::FunAnimalStats(KelDatabaseController& db, int l, int s) {
    Fun = GetMapValue<std::int32_t>(db, l, s, funValueId);
    ActiveWalk = GetMapValue<bool>(db, l, s, activeWalkValueId);
    ActivePet = GetMapValue<bool>(db, l, s, activePetValueId);
    ActiveBall = GetMapValue<bool>(db, l, s, activeBallValueId);
}

AnimalDataboxData::FunAnimalStats::FunAnimalStats(KelDatabaseController& db, const std::string& id) {
    Fun = GetOwnedValue<std::int32_t>(db, id, funValueId);
    ActiveWalk = GetOwnedValue<bool>(db, id, activeWalkValueId);
    ActivePet = GetOwnedValue<bool>(db, id, activePetValueId);
    ActiveBall = GetOwnedValue<bool>(db, id, activeBallValueId);
}

AnimalDataboxData::FunAnimalStats::FunAnimalStats(const KelAnimal& animal)
    : Fun(animal.Status().Fun),
      ActiveWalk(animal.IsMinigameActive(StatType::Fun, MinigameType::Walk)),
      ActivePet(animal.IsMinigameActive(StatType::Fun, MinigameType::Pet)),
      ActiveBall(animal.IsMinigameActive(StatType::Fun, MinigameType::Ball)) {}

void AnimalDataboxData::FunAnimalStats::SaveMapAnimal(KelDatabaseController& db, int l, int s) const {
    SetMapValue<std::int32_t>(db, l, s, funValueId, Fun);
    SetMapValue<bool>(db, l, s, activeWalkValueId, ActiveWalk);
    SetMapValue<bool>(db, l, s, activePetValueId, ActivePet);
    SetMapValue<bool>(db, l, s, activeBallValueId, ActiveBall);
}

void AnimalDataboxData::FunAnimalStats::SaveOwnedAnimal(KelDatabaseController& db, const std::string& id) const {
    SetOwnedValue<std::int32_t>(db, id, funValueId, Fun);
    SetOwnedValue<bool>(db, id, activeWalkValueId, ActiveWalk);
    SetOwnedValue<bool>(db, id, activePetValueId, ActivePet);
    SetOwnedValue<bool>(db, id, activeBallValueId, ActiveBall);
}

// ---- map and owned ----

AnimalDataboxData::MapAnimalStats::MapAnimalStats(std::int32_t chance, std::int32_t locationSlot,
                                                  std::int32_t animalSlot)
    : Chance(chance), LocationSlot(locationSlot), AnimalSlotID(animalSlot) {}

AnimalDataboxData::MapAnimalStats::MapAnimalStats(KelDatabaseController& db, int l, int s)
    : Chance(GetMapValue<std::int32_t>(db, l, s, chanceId)), LocationSlot(l), AnimalSlotID(s) {}

void AnimalDataboxData::MapAnimalStats::SaveMapAnimal(KelDatabaseController& db) const {
    SetMapValue<std::int32_t>(db, LocationSlot, AnimalSlotID, chanceId, Chance);
}

AnimalDataboxData::OwnedAnimalStats::OwnedAnimalStats(std::string animalEntryId, std::int32_t cageId)
    : AnimalEntryID(std::move(animalEntryId)), CageID(cageId) {}

AnimalDataboxData::OwnedAnimalStats::OwnedAnimalStats(KelDatabaseController& db, const std::string& id)
    : AnimalEntryID(id), CageID(GetOwnedValue<std::int32_t>(db, id, cageIdIndexId)) {}

void AnimalDataboxData::OwnedAnimalStats::SaveOwnedAnimal(KelDatabaseController& db) const {
    SetOwnedValue<std::int32_t>(db, AnimalEntryID, cageIdIndexId, CageID);
}

// ---- whole record ----

AnimalDataboxData AnimalDataboxData::LoadOwnedAnimal(KelDatabaseController& db, const std::string& animalId) {
    AnimalDataboxData r;
    r.OwnedStats = OwnedAnimalStats(db, animalId);
    r.BaseStats = BaseAnimalStats(db, animalId);
    r.HealthStats = HealthAnimalStats(db, animalId);
    r.FoodStats = FoodAnimalStats(db, animalId);
    r.HygieneStats = HygieneAnimalStats(db, animalId);
    r.FunStats = FunAnimalStats(db, animalId);
    return r;
}

AnimalDataboxData AnimalDataboxData::LoadMapAnimal(KelDatabaseController& db, int locationSlot, int animalSlot) {
    AnimalDataboxData r;
    r.MapStats = MapAnimalStats(db, locationSlot, animalSlot);
    r.BaseStats = BaseAnimalStats(db, locationSlot, animalSlot);
    r.HealthStats = HealthAnimalStats(db, locationSlot, animalSlot);
    r.FoodStats = FoodAnimalStats(db, locationSlot, animalSlot);
    r.HygieneStats = HygieneAnimalStats(db, locationSlot, animalSlot);
    r.FunStats = FunAnimalStats(db, locationSlot, animalSlot);
    return r;
}

AnimalDataboxData AnimalDataboxData::CreateOwnedAnimal(const KelAnimal& animal) {
    AnimalDataboxData r;
    r.BaseStats = BaseAnimalStats(animal);
    r.HealthStats = HealthAnimalStats(animal);
    r.FoodStats = FoodAnimalStats(animal);
    r.HygieneStats = HygieneAnimalStats(animal);
    r.FunStats = FunAnimalStats(animal);
    r.OwnedStats = OwnedAnimalStats(animal.AnimalID, animal.CageId());
    return r;
}

AnimalDataboxData AnimalDataboxData::CreateMapAnimal(const KelAnimal& animal, int locationSlot, int animalSlot,
                                                     int chance) {
    AnimalDataboxData r;
    r.BaseStats = BaseAnimalStats(animal);
    r.HealthStats = HealthAnimalStats(animal);
    r.FoodStats = FoodAnimalStats(animal);
    r.HygieneStats = HygieneAnimalStats(animal);
    r.FunStats = FunAnimalStats(animal);
    r.MapStats = MapAnimalStats(chance, locationSlot, animalSlot);
    return r;
}

void AnimalDataboxData::SaveOwnedAnimal(KelDatabaseController& db) const {
    const std::string& id = OwnedStats.AnimalEntryID;
    OwnedStats.SaveOwnedAnimal(db);
    BaseStats.SaveOwnedAnimal(db, id);
    HealthStats.SaveOwnedAnimal(db, id);
    FoodStats.SaveOwnedAnimal(db, id);
    HygieneStats.SaveOwnedAnimal(db, id);
    FunStats.SaveOwnedAnimal(db, id);
}

void AnimalDataboxData::SaveMapAnimal(KelDatabaseController& db) const {
    const int l = MapStats.LocationSlot;
    const int s = MapStats.AnimalSlotID;
    MapStats.SaveMapAnimal(db);
    BaseStats.SaveMapAnimal(db, l, s);
    HealthStats.SaveMapAnimal(db, l, s);
    FoodStats.SaveMapAnimal(db, l, s);
    HygieneStats.SaveMapAnimal(db, l, s);
    FunStats.SaveMapAnimal(db, l, s);
}
