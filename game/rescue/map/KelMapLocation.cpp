/*
 * Holds the three animals on offer at one map location, their chances in percent and the draw
 * among them. Animals and chances are made together on first use, unless saved ones were put in
 * beforehand. Draws and bought boosts then work on the stored chances. The slots own their animals
 * through shared handles that also remove the animal's body from the scene. Text conversions for
 * conditions and species close the file.
 */
#include "game/rescue/map/KelMapLocation.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/object.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelAnimalModel.h"
#include "game/animals/SpeciesNames.h"
#include "game/core/It.h"
#include "game/core/KelGameManager.h"

KelMapLocation::KelMapLocation(AnimalStartingCondition condition, std::vector<Species> species,
                               std::int64_t until, float x, float y)
    : animalsCondition(condition), localSpecies(std::move(species)), availableUntil(until), XCoord(x), YCoord(y) {}

KelMapLocation::KelMapLocation(AnimalStartingCondition condition, std::vector<Species> species,
                               std::int64_t until, float x, float y, std::array<AnimalSlot, 3> slots)
    : KelMapLocation(condition, std::move(species), until, x, y) {
    localAnimalSlots.assign(slots.begin(), slots.end());
}

// Generation comes before the range check, so even a bad index makes the animals. The pointer is
// borrowed: it lasts only while some handle to that animal exists.
KelAnimal* KelMapLocation::GetLocalAnimal(int index) {
    if (!HasAnimals()) GenerateLocalAnimals();
    if (index < 0 || index >= static_cast<int>(localAnimalSlots.size())) return nullptr;
    return localAnimalSlots[index].animal.get();
}

std::int32_t KelMapLocation::GetAnimalChance(int index) {
    if (!HasAnimals()) GenerateLocalAnimals();
    if (index < 0 || index >= static_cast<int>(localAnimalSlots.size())) return 0;
    return localAnimalSlots[index].chance;
}

// The first call grows the list to three, leaving the other slots with null animals until they are
// set; the loader looks for such gaps.
void KelMapLocation::SetLocalAnimalSlot(int index, std::shared_ptr<KelAnimal> animal, std::int32_t chance) {
    if (index < 0 || index > 2) return;
    if (localAnimalSlots.size() != 3) localAnimalSlots.resize(3);
    localAnimalSlots[index] = AnimalSlot{std::move(animal), chance};
}

// The roll is 0 to 99. With chances 40, 30 and 30, rolls 0-39 draw slot 0, 40-69 slot 1 and the
// rest slot 2. Slot 2 takes whatever remains, so its own chance is never read. In the tutorial the
// result is fixed at slot 2 without a roll.
int KelMapLocation::GetRandomSlot(bool inTutorial) {
    int result = 2;
    if (!inTutorial) {
        const int c0 = GetAnimalChance(0), c1 = GetAnimalChance(1);
        const int r = engine::Random::global().range(0, 100);
        result = r < c0 ? 0 : (r < c0 + c1 ? 1 : 2);
    }
    CurrentlyDrawnSlot = result;
    return result;
}

// The two slots other than index are the donors: index 1 takes from 0 and 2. Normally each gives
// 2; a donor with less than 2 is drained instead, so no chance falls below 0.
void KelMapLocation::IncreaseChance(std::array<std::int32_t, 3>& c, int index) {
    if (index < 0 || index > 2) return;
    const int donorA = index == 0 ? 1 : 0;
    const int donorB = index == 2 ? 1 : 2;
    // The first donor gives all it has, the second the rest of the boost or all it has.
    const auto drain = [&](int first, int second) {
        // Both branches give index exactly what the donors lose, which keeps the sum unchanged.
        // When the donors together hold less than the boost, index gets only what they had.
        const int had = c[first];
        c[first] = 0;
        const int rest = chanceIncrease - had;
        if (c[second] >= rest) {
            c[second] -= rest;
            c[index] += chanceIncrease;
        } else {
            c[index] += had + c[second];
            c[second] = 0;
        }
    };
    if (c[donorA] >= 2 && c[donorB] >= 2) {
        c[donorA] -= 2;
        c[donorB] -= 2;
        c[index] += chanceIncrease;
    } else if (c[donorA] <= 1) {
        drain(donorA, donorB);
    } else {
        drain(donorB, donorA);
    }
}

// Works on a copy of the three chances and writes all of them back, since a boost also changes the
// donors. The list must hold three slots here.
void KelMapLocation::IncreaseAnimalChance(int index) {
    if (!HasAnimals()) GenerateLocalAnimals();
    std::array<std::int32_t, 3> chances{};
    for (int i = 0; i < 3; ++i) chances[i] = localAnimalSlots[i].chance;
    IncreaseChance(chances, index);
    for (int i = 0; i < 3; ++i) localAnimalSlots[i].chance = chances[i];
}

// Never is passed through as a marker, not counted down; a deadline already past gives 0.
std::int64_t KelMapLocation::RemaingTime() const {
    if (availableUntil == Never) return Never;
    return std::max<std::int64_t>(0, availableUntil - engine::WallClock::now().ticks());
}

std::array<std::int32_t, 3> KelMapLocation::GenerateRandomChances() {
    auto& random = engine::Random::global();
    std::array<std::int32_t, 3> c{};
    c[0] = random.range(minAnimalChance, maxAnimalChance);
    // The bounds keep the first two chances together between 58 and 74, because the upper bound is
    // exclusive. The third is therefore 26 to 42. With c[0] = 30, the second is at least 28 and
    // below 45.
    c[1] = random.range(std::max(minAnimalChance, 58 - c[0]), std::min(maxAnimalChance, 75 - c[0]));
    c[2] = 100 - c[0] - c[1];
    return c;
}

// Replaces the whole list, so handles to earlier animals are released. Without a factory, or when
// it makes no animal, a slot keeps its chance but has a null animal.
void KelMapLocation::GenerateLocalAnimals() {
    localAnimalSlots.assign(3, AnimalSlot{});
    KelGameManager* gm = KelGameManager::instance.get();
    KelAnimalFactory* factory = gm ? gm->animalFactory : nullptr;
    auto& random = engine::Random::global();
    std::vector<Species> pool = localSpecies;
    std::vector<KelAnimalFactory::ModelAndTexture> forbidden;
    const auto chances = GenerateRandomChances();
    for (int slot = 0; slot < 3; ++slot) {
        Species species = Species::Cat;
        if (!pool.empty()) {
            // Drawing without replacement shows each listed species before one repeats: with Cat
            // and Dog, the first two slots hold one of each and the third repeats either. With no
            // species listed, every slot is a Cat.
            const int at = random.range(0, static_cast<int>(pool.size()));
            species = pool[at];
            pool.erase(pool.begin() + at);
        } else if (!localSpecies.empty()) {
            species = localSpecies[random.range(0, static_cast<int>(localSpecies.size()))];
        }
        if (factory) {
            if (KelAnimal* made = factory->CreateAnimalOutsideOfShelter(species, animalsCondition, &forbidden)) {
                // The list grows with each animal made, so the next creation receives the model
                // and texture pairs already used here.
                forbidden.emplace_back(made->ModelName, made->TextureIndex);
                localAnimalSlots[slot].animal = MakeMapAnimalHandle(made);
            }
        }
        localAnimalSlots[slot].chance = chances[slot];
    }
}

// Prints the stored slots without generating any, so a location not yet opened may show an empty
// list.
std::string KelMapLocation::ToString() const {
    std::string species, slots;
    for (Species s : localSpecies) species += (species.empty() ? "" : ", ") + SpeciesName(s);
    for (const AnimalSlot& a : localAnimalSlots)
        slots += (slots.empty() ? "" : ", ") + (a.animal ? a.animal->ModelName : std::string("none")) + " " +
                 std::to_string(a.chance);
    return "location: minAnimalChance: " + std::to_string(minAnimalChance) +
           ", maxAnimalChance: " + std::to_string(maxAnimalChance) + ", chanceIncrease: " +
           std::to_string(chanceIncrease) + ", availableUntil: " + std::to_string(availableUntil) +
           ", XCoord: " + std::to_string(XCoord) + ", YCoord: " + std::to_string(YCoord) +
           ", localSpecies: " + species + ", localAnimalSlots: " + slots +
           ", animalsCondition: " + ConditionName(animalsCondition) +
           ", currentlyDrawnSlot: " + std::to_string(CurrentlyDrawnSlot);
}

const char* ConditionName(AnimalStartingCondition condition) {
    switch (condition) {
        case AnimalStartingCondition::Green: return "Green";
        case AnimalStartingCondition::Orange: return "Orange";
        case AnimalStartingCondition::Purple: return "Purple";
    }
    // Reached only by a value outside the enumeration.
    return "Green";
}

// Matches the exact names of ConditionName, case included, and leaves out untouched on failure. A
// new condition must be added to this list as well as to the switch.
bool TryParseCondition(const std::string& text, AnimalStartingCondition& out) {
    for (auto c : {AnimalStartingCondition::Green, AnimalStartingCondition::Orange, AnimalStartingCondition::Purple})
        if (text == ConditionName(c)) {
            out = c;
            return true;
        }
    return false;
}

// Takes ownership of the raw pointer, so make one handle per animal and copy it; a second handle
// from the same pointer would delete it twice.
std::shared_ptr<KelAnimal> MakeMapAnimalHandle(KelAnimal* animal) {
    if (!animal) return nullptr;
    return std::shared_ptr<KelAnimal>(animal, [](KelAnimal* a) {
        // The body is reached through the animal, so it must be destroyed before the animal is
        // deleted.
        if (KelAnimalModel* body = a->MyModel.get()) engine::GameObject::destroy(&body->gameObject());
        delete a;
    });
}

// Writes out only on a match.
bool TryParseSpecies(const std::string& text, Species& out) {
    const auto species = SpeciesFromName(text);
    if (species) out = *species;
    return species.has_value();
}
