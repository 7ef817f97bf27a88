/*
 * Keeps the four needs of an animal within their limits and the warning and green flags in step
 * with them. Each change goes through a shared clamp helper and then UpdateFlags, while loading
 * and filling up set the values together and finish with CheckIndicators. The value fields are
 * public, so code that writes one directly must call CheckIndicators afterwards or the flags go
 * stale.
 */
#include "game/animals/KelAnimalStatus.h"

#include <algorithm>

#include "game/animals/AnimalDataboxData.h"
#include "game/ui/KelUIController.h"

namespace {
constexpr std::uint8_t DefaultMax = 100;
// The floor is the maximum divided by this: 100 / 20 = 5.
constexpr std::uint8_t FloorDivisor = 20;
}  // namespace

// The maxima must be set first, since both the floors and the caps are computed from them. A start
// value of 120 becomes 100, while 3 stays 3 even though the floor is 5.
KelAnimalStatus::KelAnimalStatus(std::uint8_t health, std::uint8_t food, std::uint8_t hygiene, std::uint8_t fun) {
    maxHealth = maxFood = maxHygiene = maxFun = DefaultMax;
    minHealth = static_cast<std::uint8_t>(maxHealth / FloorDivisor);
    minFood = static_cast<std::uint8_t>(maxFood / FloorDivisor);
    minHygiene = static_cast<std::uint8_t>(maxHygiene / FloorDivisor);
    minFun = static_cast<std::uint8_t>(maxFun / FloorDivisor);
    Health = SetStatistic(health, maxHealth);
    Food = SetStatistic(food, maxFood);
    Hygiene = SetStatistic(hygiene, maxHygiene);
    Fun = SetStatistic(fun, maxFun);
    CheckIndicators();
}

// The cast happens before the cap, so a saved 300 becomes 44, and -1 becomes 255 and then 100.
void KelAnimalStatus::LoadValues(const AnimalDataboxData& record) {
    Health = SetStatistic(static_cast<std::uint8_t>(record.HealthStats.Health), maxHealth);
    Food = SetStatistic(static_cast<std::uint8_t>(record.FoodStats.Food), maxFood);
    Hygiene = SetStatistic(static_cast<std::uint8_t>(record.HygieneStats.Hygiene), maxHygiene);
    Fun = SetStatistic(static_cast<std::uint8_t>(record.FunStats.Fun), maxFun);
    CheckIndicators();
}

bool KelAnimalStatus::WarningStatus() const {
    return HealthWarningStatus || FoodWarningStatus || HygieneWarningStatus || FunWarningStatus;
}

bool KelAnimalStatus::GreenStatus() const {
    return HealthGreenStatus && FoodGreenStatus && HygieneGreenStatus && FunGreenStatus;
}

// The floor also lifts a value that was loaded below it: 3 lowered by 1 ends at 5, not 2.
void KelAnimalStatus::Decrease(std::uint8_t& value, std::uint8_t decrease, std::uint8_t floor) {
    // Comparing first avoids wrapping below zero: 30 lowered by 40 gives 0 here, and the floor
    // then makes it 5.
    const std::uint8_t lowered = value > decrease ? static_cast<std::uint8_t>(value - decrease) : 0;
    value = std::max(lowered, floor);
}

void KelAnimalStatus::Increase(std::uint8_t& value, std::uint8_t increase, std::uint8_t max) {
    // The sum is taken as int because 90 + 200 = 290 would wrap to 34 in eight bits and slip under
    // the cap.
    const int sum = int{value} + int{increase};
    value = static_cast<std::uint8_t>(std::min(sum, int{max}));
}

void KelAnimalStatus::DecreaseHealth(std::uint8_t healthDecrease) {
    Decrease(Health, healthDecrease, minHealth);
    UpdateFlags(Health, maxHealth, HealthWarningStatus, HealthGreenStatus);
}

void KelAnimalStatus::DecreaseFood(std::uint8_t foodDecrease) {
    Decrease(Food, foodDecrease, minFood);
    UpdateFlags(Food, maxFood, FoodWarningStatus, FoodGreenStatus);
}

void KelAnimalStatus::DecreaseHygiene(std::uint8_t hygieneDecrease) {
    Decrease(Hygiene, hygieneDecrease, minHygiene);
    UpdateFlags(Hygiene, maxHygiene, HygieneWarningStatus, HygieneGreenStatus);
}

void KelAnimalStatus::DecreaseFun(std::uint8_t funDecrease) {
    Decrease(Fun, funDecrease, minFun);
    UpdateFlags(Fun, maxFun, FunWarningStatus, FunGreenStatus);
}

void KelAnimalStatus::IncreaseHealth(std::uint8_t increaseValue) {
    Increase(Health, increaseValue, maxHealth);
    UpdateFlags(Health, maxHealth, HealthWarningStatus, HealthGreenStatus);
}

void KelAnimalStatus::IncreaseFood(std::uint8_t increaseValue) {
    Increase(Food, increaseValue, maxFood);
    UpdateFlags(Food, maxFood, FoodWarningStatus, FoodGreenStatus);
}

void KelAnimalStatus::IncreaseHygiene(std::uint8_t increaseValue) {
    Increase(Hygiene, increaseValue, maxHygiene);
    UpdateFlags(Hygiene, maxHygiene, HygieneWarningStatus, HygieneGreenStatus);
}

void KelAnimalStatus::IncreaseFun(std::uint8_t increaseValue) {
    Increase(Fun, increaseValue, maxFun);
    UpdateFlags(Fun, maxFun, FunWarningStatus, FunGreenStatus);
}

void KelAnimalStatus::CheckIndicators() {
    UpdateFlags(Health, maxHealth, HealthWarningStatus, HealthGreenStatus);
    UpdateFlags(Food, maxFood, FoodWarningStatus, FoodGreenStatus);
    UpdateFlags(Hygiene, maxHygiene, HygieneWarningStatus, HygieneGreenStatus);
    UpdateFlags(Fun, maxFun, FunWarningStatus, FunGreenStatus);
}

// The flags come from separate thresholds, so neither is simply the opposite of the other.
void KelAnimalStatus::UpdateFlags(std::uint8_t value, std::uint8_t max, bool& warning, bool& green) {
    warning = CheckForStatWarningStatus(value, max);
    green = CheckForGreenStatus(value, max);
}

// The threshold is a fraction of the maximum, and a value exactly on the line already warns.
bool KelAnimalStatus::CheckForStatWarningStatus(std::uint8_t value, std::uint8_t max) {
    const float line = KelUIController::DangerThreshold * static_cast<float>(max);
    return line >= static_cast<float>(value);
}

// Strict, unlike the warning test: a value exactly on the line is not green yet.
bool KelAnimalStatus::CheckForGreenStatus(std::uint8_t value, std::uint8_t max) {
    const float line = KelUIController::WarningThreshold * static_cast<float>(max);
    return line < static_cast<float>(value);
}

std::uint8_t KelAnimalStatus::SetStatistic(std::uint8_t value, std::uint8_t max) { return std::min(value, max); }

// Uses each stat's own maximum, then refreshes the flags, since the direct assignments bypass
// UpdateFlags.
void KelAnimalStatus::SetMaxedStatuses() {
    Health = maxHealth;
    Food = maxFood;
    Hygiene = maxHygiene;
    Fun = maxFun;
    CheckIndicators();
}
