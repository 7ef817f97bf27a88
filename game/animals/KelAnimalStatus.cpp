#include "game/animals/KelAnimalStatus.h"

#include <algorithm>

#include "game/animals/AnimalDataboxData.h"
#include "game/ui/KelUIController.h"

namespace {
constexpr std::uint8_t DefaultMax = 100;
constexpr std::uint8_t FloorDivisor = 20;
}  // namespace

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

void KelAnimalStatus::Decrease(std::uint8_t& value, std::uint8_t decrease, std::uint8_t floor) {
    const std::uint8_t lowered = value > decrease ? static_cast<std::uint8_t>(value - decrease) : 0;
    value = std::max(lowered, floor);
}

void KelAnimalStatus::Increase(std::uint8_t& value, std::uint8_t increase, std::uint8_t max) {
    const int sum = int{value} + int{increase};
    value = static_cast<std::uint8_t>(std::min(sum, int{max}));
}

void KelAnimalStatus::DecreaseHealth(std::uint8_t healthDecrease) {
    Decrease(Health, healthDecrease, minHealth);
    HealthWarningStatus = CheckForStatWarningStatus(Health, maxHealth);
    HealthGreenStatus = CheckForGreenStatus(Health, maxHealth);
}

void KelAnimalStatus::DecreaseFood(std::uint8_t foodDecrease) {
    Decrease(Food, foodDecrease, minFood);
    FoodWarningStatus = CheckForStatWarningStatus(Food, maxFood);
    FoodGreenStatus = CheckForGreenStatus(Food, maxFood);
}

void KelAnimalStatus::DecreaseHygiene(std::uint8_t hygieneDecrease) {
    Decrease(Hygiene, hygieneDecrease, minHygiene);
    HygieneWarningStatus = CheckForStatWarningStatus(Hygiene, maxHygiene);
    HygieneGreenStatus = CheckForGreenStatus(Hygiene, maxHygiene);
}

void KelAnimalStatus::DecreaseFun(std::uint8_t funDecrease) {
    Decrease(Fun, funDecrease, minFun);
    FunWarningStatus = CheckForStatWarningStatus(Fun, maxFun);
    FunGreenStatus = CheckForGreenStatus(Fun, maxFun);
}

void KelAnimalStatus::IncreaseHealth(std::uint8_t increaseValue) {
    Increase(Health, increaseValue, maxHealth);
    HealthWarningStatus = CheckForStatWarningStatus(Health, maxHealth);
    HealthGreenStatus = CheckForGreenStatus(Health, maxHealth);
}

void KelAnimalStatus::IncreaseFood(std::uint8_t increaseValue) {
    Increase(Food, increaseValue, maxFood);
    FoodWarningStatus = CheckForStatWarningStatus(Food, maxFood);
    FoodGreenStatus = CheckForGreenStatus(Food, maxFood);
}

void KelAnimalStatus::IncreaseHygiene(std::uint8_t increaseValue) {
    Increase(Hygiene, increaseValue, maxHygiene);
    HygieneWarningStatus = CheckForStatWarningStatus(Hygiene, maxHygiene);
    HygieneGreenStatus = CheckForGreenStatus(Hygiene, maxHygiene);
}

void KelAnimalStatus::IncreaseFun(std::uint8_t increaseValue) {
    Increase(Fun, increaseValue, maxFun);
    FunWarningStatus = CheckForStatWarningStatus(Fun, maxFun);
    FunGreenStatus = CheckForGreenStatus(Fun, maxFun);
}

void KelAnimalStatus::CheckIndicators() {
    HealthWarningStatus = CheckForStatWarningStatus(Health, maxHealth);
    FoodWarningStatus = CheckForStatWarningStatus(Food, maxFood);
    HygieneWarningStatus = CheckForStatWarningStatus(Hygiene, maxHygiene);
    FunWarningStatus = CheckForStatWarningStatus(Fun, maxFun);
    HealthGreenStatus = CheckForGreenStatus(Health, maxHealth);
    FoodGreenStatus = CheckForGreenStatus(Food, maxFood);
    HygieneGreenStatus = CheckForGreenStatus(Hygiene, maxHygiene);
    FunGreenStatus = CheckForGreenStatus(Fun, maxFun);
}

bool KelAnimalStatus::CheckForStatWarningStatus(std::uint8_t value, std::uint8_t max) {
    const float line = KelUIController::DangerThreshold * static_cast<float>(max);
    return line >= static_cast<float>(value);
}

bool KelAnimalStatus::CheckForGreenStatus(std::uint8_t value, std::uint8_t max) {
    const float line = KelUIController::WarningThreshold * static_cast<float>(max);
    return line < static_cast<float>(value);
}

std::uint8_t KelAnimalStatus::SetStatistic(std::uint8_t value, std::uint8_t max) { return std::min(value, max); }

void KelAnimalStatus::SetMaxedStatuses() {
    Health = maxHealth;
    Food = maxFood;
    Hygiene = maxHygiene;
    Fun = maxFun;
    CheckIndicators();
}
