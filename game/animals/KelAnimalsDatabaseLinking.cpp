/*
 * Brings the owned animals back from the save table and writes single changes of them to it. On
 * load, the entries are checked and read into records, a placement is planned for all of them, and
 * only then are bodies prepared and animals handed to the animal controller; those left without a
 * cage move to the waiting queue. Planning everything first lets valid saved cages win over
 * replacements. The save methods each write one group of values, so a change to one need does not
 * rewrite the others.
 */
#include "game/animals/KelAnimalsDatabaseLinking.h"

#include <exception>
#include <set>
#include <vector>

#include "Initial_KEYS.h"
#include "Runtime_KEYS.h"
#include "engine/core/log.h"
#include "game/agility/pen/KelAgilityPenController.h"
#include "game/agility/pen/KelChampionshipAnimalsDatabaseLinking.h"
#include "game/animals/AnimalDataboxData.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelWaitingAnimalController.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLogger.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageManager.h"

KelAnimalsDatabaseLinking::KelAnimalsDatabaseLinking()
    : KelDatabaseLinking(Runtime_KEYS::Animals::TableName, ""),
      tableIDAnimalController(Initial_KEYS::ProgressionData::TableName),
      entryIDAnimalController(Initial_KEYS::ProgressionData::AnimalController::EntryName) {}

// The controller is fetched once, at linking, so the game manager must already exist by then;
// otherwise it stays null and OnDataLoaded does nothing.
void KelAnimalsDatabaseLinking::OnLinked() {
    animalController = KelGameManager::instance ? KelGameManager::instance->animalController : nullptr;
}

namespace {

// The 25 values of an entry with their kinds.
template <class T>
bool Held(const KelDatabaseController& db, const std::string& table, const std::string& entry, const char* name) {
    // A value counts as present when either the runtime or the initial data has it; a store that
    // is null is skipped.
    return (db.runtimeData && db.runtimeData->peek<T>(table, entry, name)) ||
           (db.initialData && db.initialData->peek<T>(table, entry, name));
}

// Whether every value of the entry can be read; looks without leaving defaults behind.
std::string FirstMissingValue(const KelDatabaseController& db, const std::string& table, const std::string& id) {
    using A = AnimalDataboxData;
    // The names are grouped by stored type, since each group is looked up with a different
    // template argument: ten integers, two strings, twelve flags and one float. A value added to
    // the record needs its name in the matching group, or its absence goes unnoticed here.
    for (const char* name : {A::cageIdIndexId, A::textureIndexId, A::healthValueId, A::woundLevelValueId,
                             A::woundLocationValueId, A::foodValueId, A::hygieneValueId, A::washDirtLevelValueId,
                             A::cleanDirtLevelValueId, A::funValueId})
        if (!Held<std::int32_t>(db, table, id, name)) return name;
    for (const char* name : {A::nameValueId, A::modelNameId})
        if (!Held<std::string>(db, table, id, name)) return name;
    for (const char* name : {A::activeExamineValueId, A::activeMedicineValueId, A::activeBandageValueId,
                             A::hasBandageValueId, A::activeFoodValueId, A::activeWaterValueId, A::activeSnackValueId,
                             A::activeCleanValueId, A::activeWashValueId, A::activeWalkValueId, A::activePetValueId,
                             A::activeBallValueId})
        if (!Held<bool>(db, table, id, name)) return name;
    if (!Held<float>(db, table, id, A::woundAngleValueId)) return A::woundAngleValueId;
    // An empty result means that nothing is missing.
    return {};
}

}  // namespace

void KelAnimalsDatabaseLinking::OnDataLoaded() {
    if (!databaseController || !animalController) return;
    // The placements point into this vector, so it must not change after the plan is made.
    std::vector<AnimalDataboxData> records;
    for (const std::string& id : databaseController->GetTableEntries(tableID)) {
        // A broken entry costs only its own animal; the entry stays as it was.
        if (const std::string missing = FirstMissingValue(*databaseController, tableID, id); !missing.empty()) {
            engine::Log::error("Could not restore animal " + id + ": no value " + missing);
            continue;
        }
        // The presence check does not rule out a failure while reading, so an exception is caught
        // per entry and the remaining animals still load.
        try {
            records.push_back(AnimalDataboxData::LoadOwnedAnimal(*databaseController, id));
        } catch (const std::exception& e) {
            engine::Log::error("Could not restore animal " + id + ": " + e.what());
        }
    }
    const std::vector<Placement> plan = PlanPlacements(records);
    // The bodies to build are known now: their meshes are made side by side while the first are built.
    if (KelGameManager* gm = KelGameManager::instance.get(); gm && gm->animalFactory) {
        // Only animals about to get a cage or pen place are listed; waiting ones have no body
        // built here. The names are corrected as in the plan, so both steps refer to the same
        // models.
        std::vector<std::string> models;
        for (const Placement& placement : plan)
            if (placement.kind == Placement::Kind::Cage || placement.kind == Placement::Kind::AgilityPen)
                models.push_back(KelAnimalFactory::FixOldModelNames(placement.record->BaseStats.Model));
        gm->animalFactory->PrepareBodies(models);
    }
    std::vector<const Placement*> waiting;
    for (const Placement& placement : plan) {
        const AnimalDataboxData& record = *placement.record;
        const std::string& id = record.OwnedStats.AnimalEntryID;
        try {
            // Set aside until the loop ends, then moved to the queue in one call. The pointers
            // lead into plan, which stays unchanged from here on.
            if (placement.kind == Placement::Kind::Waiting) {
                waiting.push_back(&placement);
                continue;
            }
            if (placement.kind == Placement::Kind::Unusable) continue;
            // The planned coat and cage go into a copy, leaving the record as it was read. A pen
            // animal keeps its negative cage number, and an animal already in the roster is passed
            // on with its saved values.
            AnimalDataboxData placed = record;
            placed.BaseStats.Texture = placement.texture;
            if (placement.kind == Placement::Kind::Cage) placed.OwnedStats.CageID = placement.cageId;
            animalController->LoadAnimal(placed);
        } catch (const std::exception& e) {
            engine::Log::error("Could not restore animal " + id + ": " + e.what());
        }
    }
    if (!waiting.empty()) MoveToWaitingQueue(waiting);
    // Comes last, when the roster is filled and the queued animals have been dealt with.
    animalController->OnDataLoaded();
}

// Works in two passes and builds or saves nothing. The first keeps valid saved cages and pen
// places, the second hands out free cages to the rest. If the first entry has a lost cage and the
// second rightly owns cage 3, a single pass could give cage 3 to the first and displace its owner.
// The result has one placement per record, in the same order.
std::vector<KelAnimalsDatabaseLinking::Placement> KelAnimalsDatabaseLinking::PlanPlacements(
    const std::vector<AnimalDataboxData>& records) const {
    KelGameManager* gm = KelGameManager::instance.get();
    // Without a cage manager the cage list is empty and animals needing a cage end up waiting;
    // without a factory, those not yet in the roster are unusable.
    KelCageManager* cages = gm ? gm->cageManager : nullptr;
    KelAnimalFactory* factory = gm ? gm->animalFactory : nullptr;
    std::vector<KelCage*> allCages = cages ? cages->AllCages() : std::vector<KelCage*>{};
    // Cages already held: by animals of the roster (a reload) and by the saved animals placed so far.
    std::set<const KelCage*> held;
    for (KelCage* cage : allCages)
        if (cage->isOccupied) held.insert(cage);

    std::vector<Placement> plan;
    plan.reserve(records.size());
    // Positions in plan of the animals left for the second pass.
    std::vector<std::size_t> needCage;
    for (const AnimalDataboxData& record : records) {
        Placement p{&record};
        const std::string& id = record.OwnedStats.AnimalEntryID;
        const std::int32_t cageId = record.OwnedStats.CageID;
        p.texture = record.BaseStats.Texture;
        // Tested before the model and coat checks, so an animal already present is never marked
        // unusable.
        if (animalController->GetAnimal(id)) {
            p.kind = Placement::Kind::InRoster;
            plan.push_back(p);
            continue;
        }
        const std::string model = KelAnimalFactory::FixOldModelNames(record.BaseStats.Model);
        if (!factory || !factory->Animals.contains(model)) {
            engine::Log::error("Animal " + id + " keeps its save entry but is not restored: its model " + model +
                               " is unknown");
            p.kind = Placement::Kind::Unusable;
            plan.push_back(p);
            continue;
        }
        // Kept in the placement because both the free-cage search and the waiting picture depend
        // on it.
        p.species = factory->Animals.at(model).Species;
        const auto coats = factory->AnimalMaterials.find(model);
        const int coatCount = coats == factory->AnimalMaterials.end() ? 0 : static_cast<int>(coats->second.size());
        if (coatCount == 0) {
            engine::Log::error("Animal " + id + " keeps its save entry but is not restored: its model " + model +
                               " has no coat");
            p.kind = Placement::Kind::Unusable;
            plan.push_back(p);
            continue;
        }
        // Valid coats run from 0 to coatCount - 1: with four coats, a saved 4 or -1 becomes 0. The
        // corrected number lives in the placement, not in the record.
        if (p.texture < 0 || p.texture >= coatCount) {
            engine::Log::warning("Animal " + id + ": coat " + std::to_string(p.texture) + " of " + model +
                                 " is unknown, coat 0 is used");
            p.texture = 0;
        }
        // Matters only for pen animals: one with a need at zero loses its pen place and goes to
        // the free-cage pass.
        const bool anyStatZero = record.HealthStats.Health == 0 || record.FoodStats.Food == 0 ||
                                 record.HygieneStats.Hygiene == 0 || record.FunStats.Fun == 0;
        // Numbers from zero up are cage IDs, and one negative number marks the agility pen. Other
        // negative numbers fall through to the free-cage pass without a warning.
        if (cageId >= 0) {
            KelCage* own = nullptr;
            for (KelCage* cage : allCages)
                if (cage->ID == cageId) {
                    own = cage;
                    break;
                }
            // The first matching reason wins, and the null test must stay first because the later
            // ones read the cage. An empty text means the cage can be used.
            std::string problem;
            if (!own)
                problem = "names no cage";
            else if (!own->isEnabled)
                problem = "is not built";
            else if (held.contains(own))
                problem = "already holds another animal";
            if (problem.empty()) {
                // Claimed at once, so when two entries name the same cage the earlier one keeps it
                // and the later one is sent to the free-cage pass.
                held.insert(own);
                p.kind = Placement::Kind::Cage;
                p.cageId = own->ID;
                plan.push_back(p);
                continue;
            }
            engine::Log::warning("Animal " + id + ": its saved cage " + std::to_string(cageId) + " " + problem +
                                 ", it takes a free cage");
        } else if (cageId == KelAnimal::AnimalNotInCageButInAgilityPenSlotCageId && !anyStatZero) {
            // FindSlot has the final say on the slot; the lookup's own result is not tested, and
            // the number starts at -1 in case the lookup leaves it alone.
            int slotId = -1;
            KelChampionshipAnimalsDatabaseLinking::TryGetAnimalAgilityPenSlotId(id, slotId);
            if (gm && gm->AgilityPenController && gm->AgilityPenController->FindSlot(slotId)) {
                p.kind = Placement::Kind::AgilityPen;
                plan.push_back(p);
                continue;
            }
            engine::Log::warning("Animal " + id + ": no agility-pen slot is saved for it, it takes a free cage");
        }
        // Must be read before the push, when the size equals the index that p is about to get.
        needCage.push_back(plan.size());
        plan.push_back(p);
    }

    // The free-cage rule for the others, in table order: a built cage of the species first, then any.
    for (const std::size_t index : needCage) {
        // A reference, so the kind and cage set below land in the returned plan.
        Placement& p = plan[index];
        KelCage* chosen = nullptr;
        for (KelCage* cage : allCages)
            if (cage->isEnabled && !held.contains(cage) && cage->PrefferedAnimalSpecies == p.species) {
                chosen = cage;
                break;
            }
        // Any built free cage will do now, in list order. With a free dog cage 1 and cat cage 2, a
        // first cat takes 2, and a second cat finds no cat cage left and takes 1.
        for (KelCage* cage : allCages)
            if (!chosen && cage->isEnabled && !held.contains(cage)) chosen = cage;
        if (chosen) {
            held.insert(chosen);
            p.kind = Placement::Kind::Cage;
            p.cageId = chosen->ID;
        } else {
            p.kind = Placement::Kind::Waiting;
        }
    }
    return plan;
}

// Trades save entries for queue records. Without a queue the entries stay in the table, so the
// next load plans these animals again.
void KelAnimalsDatabaseLinking::MoveToWaitingQueue(const std::vector<const Placement*>& placements) {
    KelGameManager* gm = KelGameManager::instance.get();
    KelWaitingAnimalController* waiting = gm ? gm->waitingAnimalController : nullptr;
    if (!waiting) {
        for (const Placement* placement : placements)
            engine::Log::error("Animal " + placement->record->OwnedStats.AnimalEntryID +
                               " has no free cage and no waiting queue: its entry is kept");
        return;
    }
    std::vector<KelWaitingAnimal> records;
    records.reserve(placements.size());
    for (const Placement* placement : placements) {
        const AnimalDataboxData& record = *placement->record;
        // The waiting animals' pictures: cat, dog, rabbit, other.
        int icon = 3;
        if (placement->species == ::Species::Cat) icon = 0;
        if (placement->species == ::Species::Dog) icon = 1;
        if (placement->species == ::Species::Rabbit) icon = 2;
        const std::string model = KelAnimalFactory::FixOldModelNames(record.BaseStats.Model);
        engine::Log::warning("Animal " + record.OwnedStats.AnimalEntryID +
                             " has no free cage: it waits for one in the waiting queue");
        // The queue record holds just the model, coat, picture and a green starting condition; the
        // saved name and need values are not passed on.
        records.push_back(KelWaitingAnimal{model, placement->texture, icon, AnimalStartingCondition::Green});
    }
    // Queue first, remove afterwards: if adding throws, the save entries are still there.
    waiting->AddWaitingAnimals(records);
    for (const Placement* placement : placements)
        animalController->RemoveAnimalEntries(placement->record->OwnedStats.AnimalEntryID);
}

// Writes the complete record but, unlike the group saves below, does not call SaveDatabase itself.
void KelAnimalsDatabaseLinking::SaveAnimal(KelAnimal* animal) {
    if (!databaseController || !animal) return;
    AnimalDataboxData::CreateOwnedAnimal(*animal).SaveOwnedAnimal(*databaseController);
}

// Rewrites just the identity and cage group, which suits a move between cages where the needs have
// not changed.
void KelAnimalsDatabaseLinking::UpdateAnimalOwnedStats(KelAnimal* animal) {
    if (!databaseController || !animal) return;
    AnimalDataboxData::OwnedAnimalStats(animal->AnimalID, animal->CageId()).SaveOwnedAnimal(*databaseController);
    databaseController->SaveDatabase();
}

// Takes the entry ID rather than the animal, so no live KelAnimal is needed. The log line is
// written even when there is no database to save to.
void KelAnimalsDatabaseLinking::SaveAnimalName(const std::string& entryID, const std::string& animalName) {
    KelLogger::Log("Saving name " + animalName + " of animal with id: " + entryID);
    if (!databaseController) return;
    databaseController->SetData<std::string>(tableID, entryID, nameValueId, animalName);
    databaseController->SaveDatabase();
}

// Builds the health group from the animal's present state, writes it under the animal's ID and
// then saves the database. The food, hygiene and fun versions follow the same steps with their own
// group.
void KelAnimalsDatabaseLinking::SaveAnimalHealth(KelAnimal* animal) {
    if (!databaseController || !animal) return;
    AnimalDataboxData::HealthAnimalStats(*animal).SaveOwnedAnimal(*databaseController, animal->AnimalID);
    databaseController->SaveDatabase();
}

void KelAnimalsDatabaseLinking::SaveAnimalFood(KelAnimal* animal) {
    if (!databaseController || !animal) return;
    AnimalDataboxData::FoodAnimalStats(*animal).SaveOwnedAnimal(*databaseController, animal->AnimalID);
    databaseController->SaveDatabase();
}

void KelAnimalsDatabaseLinking::SaveAnimalHygiene(KelAnimal* animal) {
    if (!databaseController || !animal) return;
    AnimalDataboxData::HygieneAnimalStats(*animal).SaveOwnedAnimal(*databaseController, animal->AnimalID);
    databaseController->SaveDatabase();
}

void KelAnimalsDatabaseLinking::SaveAnimalFun(KelAnimal* animal) {
    if (!databaseController || !animal) return;
    AnimalDataboxData::FunAnimalStats(*animal).SaveOwnedAnimal(*databaseController, animal->AnimalID);
    databaseController->SaveDatabase();
}

// Removes the entry from this table only and leaves calling SaveDatabase to the caller.
void KelAnimalsDatabaseLinking::RemoveAnimal(const std::string& entryID) {
    if (databaseController) databaseController->RemoveEntry(tableID, entryID);
}
