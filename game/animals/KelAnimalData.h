#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/animals/KelAnimalStatus.h"
#include "game/core/MinigameType.h"
#include "game/core/Species.h"
#include "game/core/StatType.h"

struct AnimalDataboxData;

// The state of one animal: species, name, the four needs, the open care
// needs per stat and the animal's own decay switches and blocks.
class KelAnimalData {
public:
    // One care need of a stat: the minigame and whether it is open.
    using MinigameState = std::pair<MinigameType, bool>;

    static constexpr std::uint8_t defaultHealthLossPerTick = 3;
    static constexpr std::uint8_t defaultFoodLossPerTick = 3;
    static constexpr std::uint8_t defaultHygieneLossPerTick = 3;
    static constexpr std::uint8_t defaultFunLossPerTick = 3;
    // Seconds of game time a stat does not decay after an increase.
    static constexpr float CooldownTime = 30.f;

    KelAnimalStatus animalStatus;

    // Needs per stat, in their fixed order; the arrays never change length.
    std::vector<MinigameState> healthMingamesActive;
    std::vector<MinigameState> foodMingamesActive;
    std::vector<MinigameState> hygieneMingamesActive;
    std::vector<MinigameState> funMingamesActive;

    // Bandage mark: 0 while the need is closed.
    std::uint8_t WoundLevel = 0;

    bool allowForHealthDecrease = true;
    bool allowForFoodDecrease = true;
    bool allowForHygieneDecrease = true;
    bool allowForFunDecrease = true;

    std::uint8_t healthLossPerTick = defaultHealthLossPerTick;
    std::uint8_t foodLossPerTick = defaultFoodLossPerTick;
    std::uint8_t hygieneLossPerTick = defaultHygieneLossPerTick;
    std::uint8_t funLossPerTick = defaultFunLossPerTick;

    // Game time (engine::Time::time()) before which the stat does not decay.
    float AnimalHealthDecreaseAllowedAt = 0;
    float AnimalFoodDecreaseAllowedAt = 0;
    float AnimalHygieneDecreaseAllowedAt = 0;
    float AnimalFunDecreaseAllowedAt = 0;

    // All needs closed, then the needs the starting values call for are opened.
    KelAnimalData(::Species species, std::string name, std::uint8_t startingHealth, std::uint8_t startingFood,
                  std::uint8_t startingHygiene, std::uint8_t startingFun, std::uint8_t healthLoss,
                  std::uint8_t foodLoss, std::uint8_t hygieneLoss, std::uint8_t funLoss);
    // Name and the four values from a save record.
    KelAnimalData(::Species species, const AnimalDataboxData& record, std::uint8_t healthLoss,
                  std::uint8_t foodLoss, std::uint8_t hygieneLoss, std::uint8_t funLoss);

    void ChangeName(const std::string& name) { name_ = name; }
    const std::string& Name() const { return name_; }
    ::Species Species() const { return species_; }

    // Wash and clean marks; reading one while its need is closed clears it.
    std::uint8_t WashDirtLevel();
    std::uint8_t CleanDirtLevel();
    void SetWashDirtLevel(std::uint8_t level) { washDirtLevel_ = level; }
    void SetCleanDirtLevel(std::uint8_t level) { cleanDirtLevel_ = level; }

    void LoadStatistics(const AnimalDataboxData& record);
    void LoadHealthMingamesActive(bool activeExamine, bool activeMedicine, bool activeBandage);
    void LoadHealthMingamesActive(const AnimalDataboxData& record);
    void LoadFoodMingamesActive(bool activeFood, bool activeWater, bool activeSnack);
    void LoadFoodMingamesActive(const AnimalDataboxData& record);
    void LoadHygieneMingamesActive(bool activeClean, bool activeWash);
    void LoadHygieneMingamesActive(const AnimalDataboxData& record);
    void LoadFunMingamesActive(bool activeWalk, bool activePet, bool activeBall);
    void LoadFunMingamesActive(const AnimalDataboxData& record);
    // Opens or closes a need; Bandage, Clean and Wash set their mark to 1 or 0.
    void SetMinigameState(MinigameType need, bool value);

    // Whether the need is open; a pair that does not belong together is false.
    bool CheckForActiveMinigame(StatType stat, MinigameType minigame) const;
    void DeactivateMinigame(StatType stat, MinigameType minigame);
    void ActivateMinigame(StatType stat, MinigameType minigame);
    void ActivateRandomMinigame(StatType stat);
    // Opens random needs until the stat's deficit is covered; never closes one.
    void CheckForStatMinigameThresholdActivation(StatType stat);
    void CheckForAllMinigamesThresholdActivation();

    // Decay: numberOfDecreaseTicks ticks of the loss per tick, unless blocked or frozen.
    void DecreaseAnimalHealth(int numberOfDecreaseTicks);
    void DecreaseAnimalFood(int numberOfDecreaseTicks);
    void DecreaseAnimalHygiene(int numberOfDecreaseTicks);
    void DecreaseAnimalFun(int numberOfDecreaseTicks);
    // A plain decrease by value, then the stat's needs are checked.
    void DecreaseAnimalHealth(std::uint8_t value);
    void DecreaseAnimalFood(std::uint8_t value);
    void DecreaseAnimalHygiene(std::uint8_t value);
    void DecreaseAnimalFun(std::uint8_t value);
    // Raise the stat and block its decay for CooldownTime seconds of game time.
    void IncreaseAnimalHealth(std::uint8_t increaseValue);
    void IncreaseAnimalFood(std::uint8_t increaseValue);
    void IncreaseAnimalHygiene(std::uint8_t increaseValue);
    void IncreaseAnimalFun(std::uint8_t increaseValue);

    // True stops this animal's decay of all four stats.
    void FreezeStats(bool value);

    // The stat's needs (nullptr for a value outside the four stats).
    std::vector<MinigameState>* MinigamesOf(StatType stat);
    const std::vector<MinigameState>* MinigamesOf(StatType stat) const;

private:
    void ActivateRandomFromCollection(std::vector<MinigameState>& needs);
    void SetMarkFor(MinigameType need, bool open);
    static bool IsOpen(const std::vector<MinigameState>& needs, MinigameType need);

    ::Species species_;
    std::string name_;
    std::uint8_t cleanDirtLevel_ = 0;
    std::uint8_t washDirtLevel_ = 0;
};
