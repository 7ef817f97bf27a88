#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/animals/AnimalStartingCondition.h"
#include "game/animals/SpeciesNames.h"
#include "game/core/Species.h"

class KelAnimal;

/// One of a location's three animals and its chance in percent.
struct AnimalSlot {
    /// Made outside the shelter: no id, no cage, hidden body; released with the location.
    std::shared_ptr<KelAnimal> animal;
    std::int32_t chance = 0;
};

/// One rescue location: its condition, species, deadline, place on the map and three animals.
class KelMapLocation {
public:
    static constexpr std::int32_t minAnimalChance = 25;
    static constexpr std::int32_t maxAnimalChance = 42;
    static constexpr std::int32_t chanceIncrease = 4;
    /// The deadline of a location that never expires.
    static constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::max();

    /// Starting condition of the animals and the marker colour.
    AnimalStartingCondition animalsCondition = AnimalStartingCondition::Green;
    /// The species the animals are drawn from.
    std::vector<Species> localSpecies;
    /// Deadline in ticks; Never for a temporary location.
    std::int64_t availableUntil = Never;
    /// Position as fractions of the map area (0 for temporary locations).
    float XCoord = 0;
    float YCoord = 0;
    /// Empty until first used, then exactly three.
    std::vector<AnimalSlot> localAnimalSlots;
    /// Index of the last draw.
    std::int32_t CurrentlyDrawnSlot = 0;

    KelMapLocation(AnimalStartingCondition condition, std::vector<Species> species, std::int64_t availableUntil,
                   float x, float y);
    KelMapLocation(AnimalStartingCondition condition, std::vector<Species> species, std::int64_t availableUntil,
                   float x, float y, std::array<AnimalSlot, 3> slots);

    /// The animal of slot index (made first when the location has none yet); none outside 0 to 2.
    KelAnimal* GetLocalAnimal(int index);
    /// Its chance (animals made first); 0 outside 0 to 2.
    std::int32_t GetAnimalChance(int index);
    /// Stores (animal, chance) at index, making the three slots when needed.
    void SetLocalAnimalSlot(int index, std::shared_ptr<KelAnimal> animal, std::int32_t chance);
    /// The animals exist (made or loaded).
    bool HasAnimals() const { return !localAnimalSlots.empty(); }
    /// Draws a slot by the chances (2 in the tutorial), stores it as CurrentlyDrawnSlot and returns it.
    int GetRandomSlot(bool inTutorial);
    /// The boost: 4 points to index, taken from the two others; the sum stays 100.
    void IncreaseAnimalChance(int index);
    /// Ticks until the deadline, never below 0.
    std::int64_t RemaingTime() const;
    /// The text form for logs.
    std::string ToString() const;

    /// A fresh set of three chances: each 25 to 42, summing to 100.
    static std::array<std::int32_t, 3> GenerateRandomChances();
    /// The boost rule on a bare set of chances.
    static void IncreaseChance(std::array<std::int32_t, 3>& chances, int index);

private:
    void GenerateLocalAnimals();
};

/// Takes ownership of an animal made outside the shelter; its hidden body is destroyed with it.
std::shared_ptr<KelAnimal> MakeMapAnimalHandle(KelAnimal* animal);
/// False for text that names no species.
bool TryParseSpecies(const std::string& text, Species& out);
/// The condition's name as the save writes it ("Green", "Orange", "Purple").
const char* ConditionName(AnimalStartingCondition condition);
/// False for text that names no condition.
bool TryParseCondition(const std::string& text, AnimalStartingCondition& out);
