/*
 * Runs the map's location slots, each of which either offers a location with three animals or
 * cools down after one has gone. Nothing ticks here: TryGetMapLocation expires, cools and refills
 * a slot when it is asked for. New locations are drawn at random, with species chosen by player
 * and car level when the car system is enabled. Changes reach the save through databaseLink,
 * either at once or through the markedForSaving flag, which gathers several changes into one
 * write. All times are wall-clock ticks.
 */
#include "game/rescue/map/KelMapController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "game/animals/AnimalDataboxData.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLogger.h"
#include "game/economy/KelMissionsController.h"
#include "game/rescue/car/KelCarController.h"
#include "game/rescue/map/KelMapControllerDatabaseLinking.h"
#include "game/shelter/KelCageManager.h"
#include "game/core/IKelTutorialProgress.h"

namespace {
KelGameManager* Manager() { return KelGameManager::instance.get(); }

// Semicolons stand only between names, and an empty list gives an empty text.
std::string JoinSpecies(const std::vector<Species>& species) {
    std::string out;
    for (Species s : species) out += (out.empty() ? "" : ";") + SpeciesName(s);
    return out;
}

// The whole text must be a number: "12x" gives false, though out has then already become 12.
// Empty, non-numeric or out-of-range text leaves out untouched.
bool ParseTicks(const std::string& text, std::int64_t& out) {
    if (text.empty()) return false;
    try {
        std::size_t used = 0;
        out = std::stoll(text, &used);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}
}  // namespace

// Also false when there is no manager or no tutorial progress, so TutorialCheck then acts as if
// the tutorial were still running.
bool KelMapController::MainTutorialCompleted() {
    KelGameManager* gm = Manager();
    return gm && gm->TutorialProgress() && gm->TutorialProgress()->IsTutorialCompleted(TutorialChain::Main);
}

bool KelMapController::AgilityTutorialActive() {
    KelGameManager* gm = Manager();
    return gm && gm->TutorialProgress() && gm->TutorialProgress()->AgilityTutorialActive();
}

void KelMapController::awake() {
    Settings = KelMapControllerSettings::Load();
}

void KelMapController::start() {
    KelGameManager* gm = Manager();
    if (!gm || !gm->animalController) return;
    engine::Ref<KelMapController> self(this);
    // The callback holds a Ref and tests it on each call instead of relying on a bare this
    // pointer.
    gm->animalController->RenderOtherPicturesAhead.push_back([self] { return self && self->RenderOneWaitingPortrait(); });
}

// Returns true while a portrait is being rendered or when one has just been started, and false
// when there was nothing to do.
bool KelMapController::RenderOneWaitingPortrait() {
    // One on its way at a time, taken in when it has arrived.
    bool onItsWay = false;
    // This pass visits every animal without an early exit, so each finished picture is taken in
    // even while another is still rendering.
    for (const LocationSlot& slot : locationSlots) {
        if (!slot.available || !slot.location) continue;
        for (const AnimalSlot& a : slot.location->localAnimalSlots)
            if (a.animal) {
                a.animal->MyTexture.TakeArrived();
                onItsWay = onItsWay || a.animal->MyTexture.rendering();
            }
    }
    if (onItsWay) return true;
    for (const LocationSlot& slot : locationSlots) {
        if (!slot.available || !slot.location) continue;
        for (const AnimalSlot& a : slot.location->localAnimalSlots)
            if (a.animal && a.animal->MyTexture.waiting() && a.animal->MyTexture.RenderAhead()) return true;
    }
    return false;
}

std::int64_t KelMapController::Now() { return engine::WallClock::now().ticks(); }

// On failure location is null, which happens for a bad index or a slot still cooling down. On
// success it shares ownership of the slot's location.
bool KelMapController::TryGetMapLocation(int index, std::shared_ptr<KelMapLocation>& location) {
    location.reset();
    if (index < 0 || index >= static_cast<int>(locationSlots.size())) return false;
    LocationSlot& slot = locationSlots[index];
    // During the main tutorial this normally extends the location's deadline instead of emptying
    // the slot, so the same location is returned below.
    if (slot.available && slot.location && slot.location->RemaingTime() == 0)
        MakeSlotUnavailable(index, true, true);
    if (!slot.available) {
        // A slot emptied just above also lands here and reports failure until its cooldown has
        // passed.
        if (SlotRemaingCooldownTime(index) > 0) return false;
        slot.available = true;
        slot.location = GetRandomLocation(index);
        markedForSaving = true;
    }
    if (!slot.location) {
        slot.location = GetRandomLocation(index);
        markedForSaving = true;
    }
    location = slot.location;
    // One write covers whatever was marked, including marks left by earlier loading. SaveData does
    // not clear the flag itself, so it is cleared here.
    if (markedForSaving) SaveData();
    markedForSaving = false;
    return true;
}

// In ticks, never negative: availableAt 500 at time 200 gives 300, and at time 600 gives 0. A bad
// index also gives 0.
std::int64_t KelMapController::SlotRemaingCooldownTime(int index) const {
    if (index < 0 || index >= static_cast<int>(locationSlots.size())) return 0;
    return std::max<std::int64_t>(0, locationSlots[index].availableAt - Now());
}

// Finds the slot by object identity, so a location that sits in no slot, such as a temporary one,
// changes nothing. The cooldown runs from now and the tutorial does not prevent it.
void KelMapController::MakeSlotUnavailable(const KelMapLocation* location) {
    if (!location) return;
    for (int i = 0; i < static_cast<int>(locationSlots.size()); ++i)
        if (locationSlots[i].location.get() == location) {
            MakeSlotUnavailable(i, true, false);
            return;
        }
}

void KelMapController::MakeSlotUnavailable(int index, bool inRelationToNow, bool useTutorialCheck) {
    if (index < 0 || index >= static_cast<int>(locationSlots.size())) return;
    if (useTutorialCheck && TutorialCheck(index)) return;
    LocationSlot& slot = locationSlots[index];
    // The base must be read before the location is released. A deadline of 1000 with a cooldown of
    // 300 gives 1300 when counted from the deadline; counted from now at 1200 it gives 1500.
    const std::int64_t base = inRelationToNow || !slot.location ? Now() : slot.location->availableUntil;
    slot.location.reset();
    slot.availableAt = base + Settings.CooldownTicks;
    slot.available = false;
    SaveSlotUnavailableStatus(index);
}

// True means the deadline was pushed back and the caller must leave the slot alone. The index must
// already be checked against locationSlots, as MakeSlotUnavailable does.
bool KelMapController::TutorialCheck(int index) {
    if (MainTutorialCompleted()) return false;
    LocationSlot& slot = locationSlots[index];
    if (!slot.location || index >= static_cast<int>(Settings.DefaultTimesOfAvailability.size())) {
        // Nothing to extend: the slot cools down like after the tutorial, so it stays in a known state.
        engine::Log::warning("Map slot " + std::to_string(index) +
                             " has no location to extend during the tutorial; it cools down instead");
        return false;
    }
    slot.location->availableUntil = Now() + Settings.DefaultTimesOfAvailability[index];
    return true;
}

// Belongs to no slot and has no map position, so SaveData does not write it and the slot deadlines
// do not touch it.
std::shared_ptr<KelMapLocation> KelMapController::GenerateTemporaryLocation(const std::vector<Species>& species) {
    return std::make_shared<KelMapLocation>(GetRandomCondition(), species, KelMapLocation::Never, 0.f, 0.f);
}

std::shared_ptr<KelMapLocation> KelMapController::GetLocationForAgilityTutorial() {
    std::array<AnimalSlot, 3> slots;
    // The catalogue's three dogs (it has no Akita or Shepherd).
    const std::array<const char*, 3> models{"DogBeagle", "DogLabrador", "DogDachshund"};
    // The chances add up to 100 and match the models above by position.
    const std::array<int, 3> chances{23, 42, 35};
    KelAnimalFactory* factory = Manager() ? Manager()->animalFactory : nullptr;
    for (int i = 0; i < 3; ++i) {
        // Without a factory the location still has its chances but no animals from here.
        if (factory) slots[i].animal = MakeMapAnimalHandle(factory->CreateAnimalOutsideOfShelterForAgilityTutorial(models[i]));
        slots[i].chance = chances[i];
    }
    return std::make_shared<KelMapLocation>(GetRandomCondition(), std::vector<Species>{Species::Dog},
                                            KelMapLocation::Never, 0.f, 0.f, std::move(slots));
}

// Listeners run before the write, so changes they make to the chances are saved as well.
void KelMapController::OnChanceIncreased(KelAnimal* animal) {
    onChanceIncreased.emit(animal);
    SaveChances();
}

// The signal carries an animal, but a new draw has none to report; RegisterOnDrawAgain drops the
// argument.
void KelMapController::OnDrawAgain() { onDrawAgain.emit(nullptr); }

// The action runs on each OnChanceIncreased call and receives the animal passed there.
engine::Connection KelMapController::RegisterAdoptionCompletedEvent(std::function<void(KelAnimal*)> action) {
    return onChanceIncreased.connect(std::move(action));
}

engine::Connection KelMapController::RegisterOnDrawAgain(std::function<void()> action) {
    // An empty action is never connected, since calling it on the signal would throw.
    if (!action) return {};
    return onDrawAgain.connect([action = std::move(action)](KelAnimal*) { action(); });
}

// Resets memory only; the saved slots keep their values until something writes them.
void KelMapController::ResetLocations() {
    for (LocationSlot& slot : locationSlots) slot = LocationSlot{};
}

// Puts a location with one chosen animal into a slot. timeAvailable is a span in ticks counted
// from now, not a point in time. The slot keeps its old content when the index is bad or the
// animal cannot be made.
void KelMapController::SetSlotManualy(int index, bool available, std::int64_t timeAvailable,
                                      const std::string& animalModelKey) {
    if (index < 0 || index >= static_cast<int>(locationSlots.size())) return;
    KelAnimalFactory* factory = Manager() ? Manager()->animalFactory : nullptr;
    KelAnimal* made = factory ? factory->CreateAnimalOutsideOfShelter(animalModelKey, AnimalStartingCondition::Purple)
                              : nullptr;
    if (!made) return;
    std::shared_ptr<KelAnimal> animal = MakeMapAnimalHandle(made);
    const auto [x, y] = GetRandomLocationCoordinates(index);
    auto location = std::make_shared<KelMapLocation>(AnimalStartingCondition::Purple,
                                                     std::vector<Species>{made->Species()},
                                                     Now() + timeAvailable, x, y);
    // All three places share the same animal, with the whole chance on the first.
    location->SetLocalAnimalSlot(0, animal, 100);
    location->SetLocalAnimalSlot(1, animal, 0);
    location->SetLocalAnimalSlot(2, animal, 0);
    locationSlots[index].location = location;
    locationSlots[index].available = available;
    SaveData();
}

// Returns the admitted animal, or null with the location left in its slot. The slot is given up
// only after admission has succeeded, so a failure on the way does not cost the player the
// location.
KelAnimal* KelMapController::TakeDrawnAnimalToShelter(KelMapLocation& location) {
    KelGameManager* gm = Manager();
    if (!gm || !gm->animalController || !gm->cageManager) return nullptr;
    // Without a free cage the animal stays where it is, and so does its location.
    if (gm->cageManager->NumberOfActiveAndFreeCages() <= 0) return nullptr;
    KelAnimal* drawn = location.GetLocalAnimal(location.CurrentlyDrawnSlot);
    if (!drawn) return nullptr;
    KelAnimal* admitted = gm->animalController->AddAnimalFromMap(drawn);
    if (!admitted) return nullptr;
    // This releases the slot's reference, which may be the last one. Neither location nor drawn
    // may be used after this line unless the caller holds the location itself.
    MakeSlotUnavailable(&location);
    if (gm->missionsController) gm->missionsController->OnMissionActionPerforemd(MissionType::NewAnimals);
    // TutorialProgress needs no null check here, because AgilityTutorialActive is true only when
    // it exists.
    if (AgilityTutorialActive()) gm->TutorialProgress()->SetAnimalFromAgilityTutorial(admitted);
    return admitted;
}

void KelMapController::DebugLocations() const {
    for (const LocationSlot& slot : locationSlots)
        KelLogger::Log("location slot: " + (slot.location ? slot.location->ToString() : std::string("none")) +
                           " availableAt: " + std::to_string(slot.availableAt) +
                           " available:" + (slot.available ? "True" : "False"));
}

std::shared_ptr<KelMapLocation> KelMapController::GetRandomLocation(int index) {
    const AnimalStartingCondition condition = GetRandomCondition();
    std::vector<Species> species = GetRandomLocationSpecies();
    // From 5 minutes up to, but not including, 2 hours.
    const std::int64_t duration = LongRandom(5 * engine::DateTime::TicksPerMinute, 2 * engine::DateTime::TicksPerHour);
    const auto [x, y] = GetRandomLocationCoordinates(index);
    return std::make_shared<KelMapLocation>(condition, std::move(species), Now() + duration, x, y);
}

AnimalStartingCondition KelMapController::GetRandomCondition() {
    // The upper bound is excluded, so the enum values 0 to 2 can come up, with no others.
    return static_cast<AnimalStartingCondition>(engine::Random::global().range(0, 3));
}

// Each index has its own narrow band in x: index 2 gives 0.36 to about 0.403, and index 3 starts
// at 0.53, so slots cannot overlap. Neither coordinate is ever 0, which LoadLocationFromDatabase
// relies on when it reads 0 as a missing position.
std::pair<float, float> KelMapController::GetRandomLocationCoordinates(int index) {
    auto& random = engine::Random::global();
    const float from = 0.17f * static_cast<float>(index) + 0.02f;
    const float x = random.range(from, from + 0.042742208f);
    const float y = random.range(0.4f, 0.95f);
    return {x, y};
}

// Draws evenly from min up to, but excluding, max, and throws when the range is empty.
std::int64_t KelMapController::LongRandom(std::int64_t min, std::int64_t max) {
    if (min >= max) throw std::out_of_range("max must be > min!");
    const std::uint64_t range = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
    // The highest value that still completes a whole number of ranges. Larger draws are repeated,
    // as the remainder would otherwise favour small results. For a range of 10, the top 6 of the
    // 2^64 values are rejected; for a power of two, none are.
    const std::uint64_t limit = UINT64_MAX - ((UINT64_MAX % range) + 1) % range;
    auto& random = engine::Random::global();
    std::uint64_t r = 0;
    do {
        r = 0;
        // Four draws of 16 bits fill all 64 bits.
        for (int i = 0; i < 4; ++i) r = (r << 16) | static_cast<std::uint64_t>(random.range(0, 1 << 16));
    } while (r > limit);
    return static_cast<std::int64_t>(r % range) + min;
}

std::vector<Species> KelMapController::GetRandomLocationSpecies() {
    KelGameManager* gm = Manager();
    KelCarController* car = gm ? gm->carController : nullptr;
    if (car && car->SystemEnabled())
        return GetSpeciesForLocationPlayerLevelStrategy(static_cast<int>(gm->Level()), car->CarLevel());
    return GetSpeciesForLocationDefaultStrategy();
}

// Ten equally likely draws: the four sets with a rabbit get one in ten each, while cat and dog
// together, dog alone and cat alone get two in ten each.
std::vector<Species> KelMapController::GetSpeciesForLocationDefaultStrategy() {
    using S = Species;
    switch (engine::Random::global().range(0, 10)) {
        case 0: return {S::Cat, S::Dog, S::Rabbit};
        case 1: return {S::Dog, S::Rabbit};
        case 2: return {S::Cat, S::Rabbit};
        case 3: return {S::Rabbit};
        case 4:
        case 5: return {S::Cat, S::Dog};
        case 6:
        case 7: return {S::Dog};
        default: return {S::Cat};
    }
}

// Keeps at least one location within reach of the player's car where it can. If a current location
// is already reachable, the new one may use any species of the player's level; if not, the choice
// narrows to those the car also allows. Without a car controller or an entry for the car level,
// the default draw is used.
std::vector<Species> KelMapController::GetSpeciesForLocationPlayerLevelStrategy(int playerLevel, int playerCarLevel) {
    KelCarController* car = Manager() ? Manager()->carController : nullptr;
    if (!car) return GetSpeciesForLocationDefaultStrategy();
    const auto& levels = car->CarLevels();
    const auto carLevel = levels.find(playerCarLevel);
    if (carLevel == levels.end()) return GetSpeciesForLocationDefaultStrategy();
    bool reachable = false;
    for (const LocationSlot& slot : locationSlots) {
        if (!slot.location) continue;
        const int required = car->GetRequiredCarLevelForSpecies(slot.location->localSpecies);
        if (required != KelCarController::Unreachable && required <= playerCarLevel) reachable = true;
    }
    std::vector<Species> levelSpecies;
    // The search does not stop at a match, so where ranges overlap the last one wins.
    for (const auto& [range, species] : Settings.SpeciesByLevelRange)
        if (range.Contains(playerLevel)) levelSpecies = species;
    std::vector<Species> pool;
    if (reachable) {
        pool = levelSpecies;
    } else {
        for (Species s : carLevel->second.Species)
            if (std::find(levelSpecies.begin(), levelSpecies.end(), s) != levelSpecies.end()) pool.push_back(s);
    }
    // Only species the catalogue has models for can be offered.
    std::erase_if(pool, [&](Species s) { return !SpeciesHasModel(s); });
    // When level and catalogue leave nothing, the player's level is ignored and the car's own
    // species are offered.
    if (pool.empty())
        for (Species s : carLevel->second.Species)
            if (SpeciesHasModel(s)) pool.push_back(s);
    std::vector<Species> result = GetRandomSpecies(pool);
    return result.empty() ? GetSpeciesForLocationDefaultStrategy() : result;
}

bool KelMapController::SpeciesHasModel(Species species) const {
    KelAnimalFactory* factory = Manager() ? Manager()->animalFactory : nullptr;
    // Without a catalogue nothing can be ruled out, so every species passes.
    if (!factory) return true;
    for (const auto& [name, so] : factory->Animals)
        if (so.Species == species) return true;
    return false;
}

// Takes its pool by value because it removes the first pick from it. Later picks may repeat, and
// repeats are dropped at the end, so the count is an upper limit: from cat, dog and rabbit, a
// first dog followed by cat twice gives only dog and cat.
std::vector<Species> KelMapController::GetRandomSpecies(std::vector<Species> pool) {
    if (pool.empty()) return {};
    auto& random = engine::Random::global();
    const int at = random.range(0, static_cast<int>(pool.size()));
    const Species first = pool[at];
    pool.erase(pool.begin() + at);
    int models = 0;
    if (KelAnimalFactory* factory = Manager() ? Manager()->animalFactory : nullptr)
        for (const auto& [name, so] : factory->Animals)
            if (so.Species == first) ++models;
    // Two picks come up half the time, and only if the first species has at least two models;
    // otherwise there are three.
    const int count = models >= 2 && random.value() < 0.5f ? 2 : 3;
    std::vector<Species> result{first};
    // With nothing left after the first, the location holds that one species.
    for (int i = 1; i < count && !pool.empty(); ++i)
        result.push_back(pool[random.range(0, static_cast<int>(pool.size()))]);
    std::vector<Species> distinct;
    for (Species s : result)
        if (std::find(distinct.begin(), distinct.end(), s) == distinct.end()) distinct.push_back(s);
    return distinct;
}

// Writes every slot up to LocationsLimit, capped by the number of slots. The six arrays share the
// slot index and must stay the same length.
void KelMapController::SaveData() {
    if (!databaseLink) return;
    const int n = std::clamp(Settings.LocationsLimit, 0, static_cast<int>(locationSlots.size()));
    std::vector<std::string> availableAt(n), availableUntil(n), quality(n), species(n);
    std::vector<float> x(n, 0.f), y(n, 0.f);
    for (int i = 0; i < n; ++i) {
        LocationSlot& slot = locationSlots[i];
        availableAt[i] = std::to_string(slot.availableAt);
        // An empty slot saves its cooldown time and leaves the other values blank or 0, which
        // loading takes as no location.
        if (!slot.location) continue;
        KelMapLocation& location = *slot.location;
        availableUntil[i] = std::to_string(location.availableUntil);
        quality[i] = ConditionName(location.animalsCondition);
        species[i] = JoinSpecies(location.localSpecies);
        x[i] = location.XCoord;
        y[i] = location.YCoord;
        for (int j = 0; j < 3; ++j) {
            KelAnimal* animal = location.GetLocalAnimal(j);
            if (animal) databaseLink->SaveAnimal(AnimalDataboxData::CreateMapAnimal(*animal, i, j, location.GetAnimalChance(j)));
            else databaseLink->SaveAnimalChance(i, j, location.GetAnimalChance(j));
        }
    }
    databaseLink->SaveValuesToDatabase(availableAt, availableUntil, quality, species, x, y);
}

// Writes just the chances, which is enough when no location, animal or deadline has changed.
void KelMapController::SaveChances() {
    if (!databaseLink) return;
    const int n = std::clamp(Settings.LocationsLimit, 0, static_cast<int>(locationSlots.size()));
    for (int i = 0; i < n; ++i)
        if (locationSlots[i].location)
            for (int j = 0; j < 3; ++j) databaseLink->SaveAnimalChance(i, j, locationSlots[i].location->GetAnimalChance(j));
}

void KelMapController::SaveSlotUnavailableStatus(int index) {
    // An emptied slot is written without a deadline, so a restart keeps its cooldown.
    if (databaseLink) databaseLink->SaveSlotAvailableUntilTime(index, "", std::to_string(locationSlots[index].availableAt));
}

// Rebuilds one slot from its saved values, replacing unreadable parts with random ones and marking
// them for saving. Returns true only when a saved location still has time left and its slot is not
// cooling down. The index is used unchecked, so it must lie within locationSlots and
// DefaultTimesOfAvailability.
bool KelMapController::LoadLocationFromDatabase(int index, const std::string& availableAt,
                                                const std::string& availableUntil, const std::string& quality,
                                                const std::vector<std::string>& species, float x, float y) {
    LocationSlot& slot = locationSlots[index];
    AnimalStartingCondition condition{};
    if (!TryParseCondition(quality, condition)) {
        condition = GetRandomCondition();
        markedForSaving = true;
    }
    std::vector<Species> localSpecies;
    for (const std::string& name : species) {
        Species s{};
        if (TryParseSpecies(name, s)) localSpecies.push_back(s);
    }
    if (localSpecies.empty()) {
        localSpecies = GetRandomLocationSpecies();
        markedForSaving = true;
    }
    // "0" is what an emptied slot wrote before; like an absent deadline it means no location.
    std::int64_t deadline = 0;
    const bool hadLocation = ParseTicks(availableUntil, deadline) && deadline > 0;
    std::string cooldownText = availableAt;
    if (hadLocation) {
        slot.available = true;
        if (deadline < Now()) {
            slot.available = false;
            // The cooldown counts from the moment the location ran out, not from loading. With a
            // deadline of 1000 and a cooldown of 300, loading at 1200 leaves 100 to wait, while at
            // 1500 the slot is free and receives a new location below.
            cooldownText = std::to_string(deadline + Settings.CooldownTicks);
        }
    } else {
        // The location prepared here survives only if the saved cooldown is over; otherwise it is
        // dropped again further down.
        deadline = Now() + Settings.DefaultTimesOfAvailability[index];
        slot.available = true;
        markedForSaving = true;
    }
    if (x == 0.f || y == 0.f) {
        std::tie(x, y) = GetRandomLocationCoordinates(index);
        markedForSaving = true;
    }
    slot.location = std::make_shared<KelMapLocation>(condition, std::move(localSpecies), deadline, x, y);
    // Here deadline is just scratch space. The location was built from it above, so this parse
    // must stay after that step.
    if (!cooldownText.empty() && ParseTicks(cooldownText, deadline)) {
        // Overwrites the availability chosen above: from here on it depends on the cooldown alone.
        SetSlotCooldownTimeFromDatabase(index, cooldownText);
    } else {
        slot.availableAt = 0;
        markedForSaving = true;
    }
    if (!slot.available) {
        // A cooling slot holds no location; it gets a new one of its own when the cooldown ends.
        slot.location.reset();
        return false;
    }
    // A location that was only prepared here is kept too, but reported as false because it did not
    // come from the save.
    if (slot.location->RemaingTime() > 0) return hadLocation;
    slot.location = GetRandomLocation(index);
    markedForSaving = true;
    return false;
}

// Unreadable text counts as 0, which means no cooldown. Availability is derived from the time that
// remains, not from a saved flag.
void KelMapController::SetSlotCooldownTimeFromDatabase(int index, const std::string& availableAt) {
    LocationSlot& slot = locationSlots[index];
    std::int64_t ticks = 0;
    ParseTicks(availableAt, ticks);
    slot.available = true;
    slot.availableAt = ticks;
    if (SlotRemaingCooldownTime(index) > 0) slot.available = false;
}

// Loading only sets the mark, so calling this after the slots are loaded writes all their repairs
// in one go.
void KelMapController::CheckIfSaveNecessary() {
    if (markedForSaving) SaveData();
    markedForSaving = false;
}
