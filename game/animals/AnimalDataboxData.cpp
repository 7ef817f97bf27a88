/*
 * Copies an animal's values between a live KelAnimal, a record in memory and the save database,
 * where they sit either in a map slot or in an entry of the owned animals. Place hides which of
 * the two is meant, and one Fields overload per stats group lists its value names beside its
 * members. Read and Write both walk that list, so loading and saving cannot drift apart in names
 * or order. Load and Create build a whole record from the groups, and Save hands each group the
 * key kept in OwnedStats or MapStats, so that key must be filled in first.
 */
#include "game/animals/AnimalDataboxData.h"

#include <algorithm>
#include <concepts>
#include <type_traits>
#include <utility>

#include "game/animals/KelAnimal.h"

namespace {

using Record = AnimalDataboxData;

// Keeps a loaded level inside the range declared in the header: a stored 7 becomes 5 and a stored
// -2 becomes 0.
std::int32_t ClampDirt(std::int32_t level) { return std::clamp(level, std::int32_t{0}, Record::MaxDirtLevel); }
std::int32_t ClampWound(std::int32_t level) { return std::clamp(level, std::int32_t{0}, Record::MaxWoundLevel); }

}  // namespace

// Location 0, animal 2 and "Chance" give "0A2Chance". The letter keeps the two numbers apart:
// without it, slots 1 and 12 would build the same name as slots 11 and 2. Values are found again
// only by this exact text, so a changed format no longer matches names already saved.
std::string AnimalDataboxData::MapValueName(int locationSlot, int animalSlot, const std::string& valueName) {
    return std::to_string(locationSlot) + "A" + std::to_string(animalSlot) + valueName;
}

// ---- base, health, food, hygiene, fun ----

namespace {

// Where one animal's values live: a map slot (location, animal) or an entry of "Animals".
struct Place {
    // Place borrows both the controller and the id, so it must not outlive either of them.
    KelDatabaseController& db;
    // Null selects the map slot given by the two numbers below; otherwise those numbers are
    // ignored.
    const std::string* entryId = nullptr;
    int locationSlot = 0;
    int animalSlot = 0;

    bool Owned() const { return entryId != nullptr; }
    template <class T>
    T Get(const char* name) const {
        return Owned() ? Record::GetOwnedValue<T>(db, *entryId, name)
                       : Record::GetMapValue<T>(db, locationSlot, animalSlot, name);
    }
    template <class T>
    void Set(const char* name, const T& value) const {
        if (Owned())
            Record::SetOwnedValue<T>(db, *entryId, name, value);
        else
            Record::SetMapValue<T>(db, locationSlot, animalSlot, name, value);
    }
};

// Each group's values in read order; `f` gets the value name and the field.
template <class S, class F>
    requires std::same_as<std::remove_const_t<S>, Record::BaseAnimalStats>
void Fields(S& b, bool, F&& f) {
    // The constraint strips const so that the same list serves Read, which passes a group it can
    // change, and Write, which passes a const one. A new member is neither loaded nor saved until
    // it is added to its group's list.
    f(Record::nameValueId, b.Name);
    f(Record::modelNameId, b.Model);
    f(Record::textureIndexId, b.Texture);
}

// The wound values belong to owned animals only.
template <class S, class F>
    requires std::same_as<std::remove_const_t<S>, Record::HealthAnimalStats>
void Fields(S& h, bool owned, F&& f) {
    f(Record::healthValueId, h.Health);
    f(Record::activeExamineValueId, h.ActiveExamine);
    f(Record::activeMedicineValueId, h.ActiveMedicine);
    f(Record::activeBandageValueId, h.ActiveBandage);
    // A map slot ends after the four values above. Reading one leaves the wound members at their
    // defaults, and writing one drops them, even when the record was taken from a wounded animal.
    if (!owned) return;
    f(Record::woundLevelValueId, h.WoundLevel);
    f(Record::woundLocationValueId, h.WoundLocation);
    f(Record::woundAngleValueId, h.WoundAngle);
    f(Record::hasBandageValueId, h.HasBandage);
}

template <class S, class F>
    requires std::same_as<std::remove_const_t<S>, Record::FoodAnimalStats>
void Fields(S& food, bool, F&& f) {
    f(Record::foodValueId, food.Food);
    f(Record::activeFoodValueId, food.ActiveFood);
    f(Record::activeWaterValueId, food.ActiveWater);
    f(Record::activeSnackValueId, food.ActiveSnack);
}

template <class S, class F>
    requires std::same_as<std::remove_const_t<S>, Record::HygieneAnimalStats>
void Fields(S& h, bool, F&& f) {
    // The dirt levels pass through here as stored; the two database constructors clamp them after
    // Read returns.
    f(Record::hygieneValueId, h.Hygiene);
    f(Record::washDirtLevelValueId, h.WashDirtLevel);
    f(Record::cleanDirtLevelValueId, h.CleanDirtLevel);
    f(Record::activeCleanValueId, h.ActiveClean);
    f(Record::activeWashValueId, h.ActiveWash);
}

template <class S, class F>
    requires std::same_as<std::remove_const_t<S>, Record::FunAnimalStats>
void Fields(S& fun, bool, F&& f) {
    f(Record::funValueId, fun.Fun);
    f(Record::activeWalkValueId, fun.ActiveWalk);
    f(Record::activePetValueId, fun.ActivePet);
    f(Record::activeBallValueId, fun.ActiveBall);
}

// The member's own type decides which type is requested from the database: WoundAngle asks for a
// float, ActiveWash for a bool. The lambda's parameter is a reference, so the reference is
// stripped before the type is used. Changing a member's type therefore also changes how its value
// is loaded and saved.
template <class S>
void Read(S& stats, const Place& place) {
    Fields(stats, place.Owned(), [&](const char* name, auto& value) {
        value = place.Get<std::remove_reference_t<decltype(value)>>(name);
    });
}

// Set deduces its type from a const reference, which yields the plain member type, the same one
// Read asks for.
template <class S>
void Write(const S& stats, const Place& place) {
    Fields(stats, place.Owned(), [&](const char* name, const auto& value) { place.Set(name, value); });
}

Place MapPlace(KelDatabaseController& db, int l, int s) { return Place{db, nullptr, l, s}; }
// Takes the address of the id, not a copy. The callers below use the Place within the same
// statement, while their id argument is still alive.
Place OwnedPlace(KelDatabaseController& db, const std::string& id) { return Place{db, &id}; }

}  // namespace

// The cast down to Self is valid because each group derives from StatsGroup of itself. It gives
// Write the concrete type it needs to pick the matching Fields overload.
template <class Self>
void AnimalDataboxData::StatsGroup<Self>::SaveMapAnimal(KelDatabaseController& db, int l, int s) const {
    Write(static_cast<const Self&>(*this), MapPlace(db, l, s));
}

template <class Self>
void AnimalDataboxData::StatsGroup<Self>::SaveOwnedAnimal(KelDatabaseController& db, const std::string& id) const {
    Write(static_cast<const Self&>(*this), OwnedPlace(db, id));
}

// The save methods are defined in this source file and not in the header, so other sources can
// link against them only through these instantiations. A new stats group needs its own line here
// as well as a Fields overload.
template struct AnimalDataboxData::StatsGroup<AnimalDataboxData::BaseAnimalStats>;
template struct AnimalDataboxData::StatsGroup<AnimalDataboxData::HealthAnimalStats>;
template struct AnimalDataboxData::StatsGroup<AnimalDataboxData::FoodAnimalStats>;
template struct AnimalDataboxData::StatsGroup<AnimalDataboxData::HygieneAnimalStats>;
template struct AnimalDataboxData::StatsGroup<AnimalDataboxData::FunAnimalStats>;

AnimalDataboxData::BaseAnimalStats::BaseAnimalStats(std::string name, std::string model, std::int32_t texture)
    : Name(std::move(name)), Model(std::move(model)), Texture(texture) {}

AnimalDataboxData::BaseAnimalStats::BaseAnimalStats(KelDatabaseController& db, int l, int s) {
    Read(*this, MapPlace(db, l, s));
}

AnimalDataboxData::BaseAnimalStats::BaseAnimalStats(KelDatabaseController& db, const std::string& id) {
    Read(*this, OwnedPlace(db, id));
}

AnimalDataboxData::BaseAnimalStats::BaseAnimalStats(const KelAnimal& animal)
    : Name(animal.Name()), Model(animal.ModelName), Texture(animal.TextureIndex) {}

AnimalDataboxData::HealthAnimalStats::HealthAnimalStats(KelDatabaseController& db, int l, int s) {
    Read(*this, MapPlace(db, l, s));
}

AnimalDataboxData::HealthAnimalStats::HealthAnimalStats(KelDatabaseController& db, const std::string& id) {
    Read(*this, OwnedPlace(db, id));
    // The map constructor above has no such step because it never loads a wound level, which stays
    // 0.
    WoundLevel = ClampWound(WoundLevel);
}

AnimalDataboxData::HealthAnimalStats::HealthAnimalStats(const KelAnimal& animal)
    : Health(animal.Status().Health),
      ActiveExamine(animal.IsMinigameActive(StatType::Health, MinigameType::Examine)),
      ActiveMedicine(animal.IsMinigameActive(StatType::Health, MinigameType::Medicine)),
      ActiveBandage(animal.IsMinigameActive(StatType::Health, MinigameType::Bandage)) {
    // The names bind by position, so this order must match what GetWoundStats returns.
    const auto [level, slot, angle, bandage] = animal.GetWoundStats();
    WoundLevel = level;
    WoundLocation = slot;
    WoundAngle = angle;
    HasBandage = bandage;
}

AnimalDataboxData::FoodAnimalStats::FoodAnimalStats(KelDatabaseController& db, int l, int s) {
    Read(*this, MapPlace(db, l, s));
}

AnimalDataboxData::FoodAnimalStats::FoodAnimalStats(KelDatabaseController& db, const std::string& id) {
    Read(*this, OwnedPlace(db, id));
}

AnimalDataboxData::FoodAnimalStats::FoodAnimalStats(const KelAnimal& animal)
    : Food(animal.Status().Food),
      ActiveFood(animal.IsMinigameActive(StatType::Food, MinigameType::Food)),
      ActiveWater(animal.IsMinigameActive(StatType::Food, MinigameType::Water)),
      ActiveSnack(animal.IsMinigameActive(StatType::Food, MinigameType::Snack)) {}

AnimalDataboxData::HygieneAnimalStats::HygieneAnimalStats(KelDatabaseController& db, int l, int s) {
    Read(*this, MapPlace(db, l, s));
    // Dirt is saved for map animals too, so both database constructors have to clamp it.
    WashDirtLevel = ClampDirt(WashDirtLevel);
    CleanDirtLevel = ClampDirt(CleanDirtLevel);
}

AnimalDataboxData::HygieneAnimalStats::HygieneAnimalStats(KelDatabaseController& db, const std::string& id) {
    Read(*this, OwnedPlace(db, id));
    WashDirtLevel = ClampDirt(WashDirtLevel);
    CleanDirtLevel = ClampDirt(CleanDirtLevel);
}

AnimalDataboxData::HygieneAnimalStats::HygieneAnimalStats(const KelAnimal& animal)
    : Hygiene(animal.Status().Hygiene),
      ActiveClean(animal.IsMinigameActive(StatType::Hygiene, MinigameType::Clean)),
      ActiveWash(animal.IsMinigameActive(StatType::Hygiene, MinigameType::Wash)) {
    // Wash comes first and clean second, again by position.
    const auto [wash, clean] = animal.GetDirtLevels();
    WashDirtLevel = wash;
    CleanDirtLevel = clean;
}

AnimalDataboxData::FunAnimalStats::FunAnimalStats(KelDatabaseController& db, int l, int s) {
    Read(*this, MapPlace(db, l, s));
}

AnimalDataboxData::FunAnimalStats::FunAnimalStats(KelDatabaseController& db, const std::string& id) {
    Read(*this, OwnedPlace(db, id));
}

AnimalDataboxData::FunAnimalStats::FunAnimalStats(const KelAnimal& animal)
    : Fun(animal.Status().Fun),
      ActiveWalk(animal.IsMinigameActive(StatType::Fun, MinigameType::Walk)),
      ActivePet(animal.IsMinigameActive(StatType::Fun, MinigameType::Pet)),
      ActiveBall(animal.IsMinigameActive(StatType::Fun, MinigameType::Ball)) {}

// ---- map and owned ----

AnimalDataboxData::MapAnimalStats::MapAnimalStats(std::int32_t chance, std::int32_t locationSlot,
                                                  std::int32_t animalSlot)
    : Chance(chance), LocationSlot(locationSlot), AnimalSlotID(animalSlot) {}

// Only the chance is a stored value. The slots are the key it was found under, kept so that
// SaveMapAnimal writes back to the same place.
AnimalDataboxData::MapAnimalStats::MapAnimalStats(KelDatabaseController& db, int l, int s)
    : Chance(GetMapValue<std::int32_t>(db, l, s, chanceId)), LocationSlot(l), AnimalSlotID(s) {}

void AnimalDataboxData::MapAnimalStats::SaveMapAnimal(KelDatabaseController& db) const {
    SetMapValue<std::int32_t>(db, LocationSlot, AnimalSlotID, chanceId, Chance);
}

AnimalDataboxData::OwnedAnimalStats::OwnedAnimalStats(std::string animalEntryId, std::int32_t cageId)
    : AnimalEntryID(std::move(animalEntryId)), CageID(cageId) {}

AnimalDataboxData::OwnedAnimalStats::OwnedAnimalStats(KelDatabaseController& db, const std::string& id)
    : AnimalEntryID(id), CageID(GetOwnedValue<std::int32_t>(db, id, cageIdIndexId)) {}

// The id is not written as a value; it names the entry that receives the cage id.
void AnimalDataboxData::OwnedAnimalStats::SaveOwnedAnimal(KelDatabaseController& db) const {
    SetOwnedValue<std::int32_t>(db, AnimalEntryID, cageIdIndexId, CageID);
}

// ---- whole record ----

AnimalDataboxData AnimalDataboxData::LoadOwnedAnimal(KelDatabaseController& db, const std::string& animalId) {
    // MapStats keeps its defaults here, so the record should go back through SaveOwnedAnimal;
    // SaveMapAnimal would write it over location 0, animal 0.
    AnimalDataboxData r;
    r.OwnedStats = OwnedAnimalStats(db, animalId);
    r.BaseStats = BaseAnimalStats(db, animalId);
    r.HealthStats = HealthAnimalStats(db, animalId);
    r.FoodStats = FoodAnimalStats(db, animalId);
    r.HygieneStats = HygieneAnimalStats(db, animalId);
    r.FunStats = FunAnimalStats(db, animalId);
    return r;
}

// OwnedStats is left at its defaults, so the result has no entry id and belongs with the map save.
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

// Takes a snapshot of the animal: later changes to it do not reach the record, and nothing is
// stored until SaveOwnedAnimal is called.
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

// The chance and both slots come from the caller, not from the animal. Its wound values do enter
// HealthStats, but SaveMapAnimal leaves them out.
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

// The groups do not know which animal they belong to, so the id from OwnedStats is passed to each
// one.
void AnimalDataboxData::SaveOwnedAnimal(KelDatabaseController& db) const {
    const std::string& id = OwnedStats.AnimalEntryID;
    OwnedStats.SaveOwnedAnimal(db);
    BaseStats.SaveOwnedAnimal(db, id);
    HealthStats.SaveOwnedAnimal(db, id);
    FoodStats.SaveOwnedAnimal(db, id);
    HygieneStats.SaveOwnedAnimal(db, id);
    FunStats.SaveOwnedAnimal(db, id);
}

// Both slot numbers come from MapStats, so changing them before the call saves the same animal
// under another slot.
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
