#pragma once
#include <cstdint>

struct AnimalDataboxData;

// The four need values of one animal with their maxima, floors and the
// warning / green flags the screens show.
class KelAnimalStatus {
public:
    // At or below the danger line.
    bool HealthWarningStatus = false;
    bool FoodWarningStatus = false;
    bool HygieneWarningStatus = false;
    bool FunWarningStatus = false;
    // Above the green line.
    bool HealthGreenStatus = false;
    bool FoodGreenStatus = false;
    bool HygieneGreenStatus = false;
    bool FunGreenStatus = false;

    std::uint8_t Health = 0;
    std::uint8_t maxHealth = 100;
    std::uint8_t minHealth = 5;
    std::uint8_t Food = 0;
    std::uint8_t maxFood = 100;
    std::uint8_t minFood = 5;
    std::uint8_t Hygiene = 0;
    std::uint8_t maxHygiene = 100;
    std::uint8_t minHygiene = 5;
    std::uint8_t Fun = 0;
    std::uint8_t maxFun = 100;
    std::uint8_t minFun = 5;

    // Values are capped at the maximum; the floor is not applied.
    KelAnimalStatus(std::uint8_t health, std::uint8_t food, std::uint8_t hygiene, std::uint8_t fun);

    // Takes the low 8 bits of the saved values, capped at the maximum (no floor).
    void LoadValues(const AnimalDataboxData& record);

    // Any warning flag set.
    bool WarningStatus() const;
    // All four green: the animal may be adopted or trained.
    bool GreenStatus() const;

    // Lower the value, never below the floor.
    void DecreaseHealth(std::uint8_t healthDecrease);
    void DecreaseFood(std::uint8_t foodDecrease);
    void DecreaseHygiene(std::uint8_t hygieneDecrease);
    void DecreaseFun(std::uint8_t funDecrease);

    // Raise the value, never above the maximum (no wrap-around).
    void IncreaseHealth(std::uint8_t increaseValue);
    void IncreaseFood(std::uint8_t increaseValue);
    void IncreaseHygiene(std::uint8_t increaseValue);
    void IncreaseFun(std::uint8_t increaseValue);

    // Recomputes the four warning flags, then the four green flags.
    void CheckIndicators();
    static bool CheckForStatWarningStatus(std::uint8_t value, std::uint8_t max);
    static bool CheckForGreenStatus(std::uint8_t value, std::uint8_t max);
    // The smaller of the two.
    static std::uint8_t SetStatistic(std::uint8_t value, std::uint8_t max);
    // Every value to its maximum.
    void SetMaxedStatuses();

private:
    static void Decrease(std::uint8_t& value, std::uint8_t decrease, std::uint8_t floor);
    static void Increase(std::uint8_t& value, std::uint8_t increase, std::uint8_t max);
    // Sets the warning and green flags of one stat from its value.
    static void UpdateFlags(std::uint8_t value, std::uint8_t max, bool& warning, bool& green);
};
