/*
 * Keeps one animal's four stats together with the care needs that open as those stats fall. Each
 * stat has an array of needs with an open flag, and a threshold check compares the stat's
 * shortfall with the number of open needs and opens random closed ones until they match. Lowering
 * a stat or loading its values runs that check; raising a stat leaves the flags alone and starts a
 * cooldown against tick decay, while needs are closed by separate calls. Wound and dirt levels
 * follow the Bandage, Clean and Wash flags. When a saved animal is restored, its values go in
 * first and its saved flags after them, because the check picks at random.
 */
#include "game/animals/KelAnimalData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/animals/AnimalDataboxData.h"
#include "game/core/MinigameKinds.h"
#include "game/core/KelLogger.h"

namespace {

constexpr const char* CombinationError =
    "MinigameType doesn't exist or incorrect combination of StatType and MinigameType";

// The care needs of a stat, all closed, in the order of the kinds.
std::vector<KelAnimalData::MinigameState> Closed(StatType stat) {
    std::vector<KelAnimalData::MinigameState> out;
    // Kinds that are no care need or belong to another stat are left out. The size of the
    // resulting array later decides how far a stat must fall for each further need.
    for (const MinigameKind& kind : MinigameKinds)
        if (kind.careNeed && kind.need == stat) out.emplace_back(kind.type, false);
    return out;
}

// The pair of `need` in a stat's array, or nullptr.
template <class Needs>
auto Find(Needs* needs, MinigameType need) -> decltype(&needs->front()) {
    // Accepting null lets callers pass the result of MinigamesOf straight in. The returned pointer
    // refers into the vector itself, so writing through it changes the stored flag, and it is
    // const when the vector is.
    if (!needs) return nullptr;
    auto it = std::find_if(needs->begin(), needs->end(), [need](const auto& s) { return s.first == need; });
    return it == needs->end() ? nullptr : &*it;
}

// Values from 0 to 255 pass unchanged; the cast keeps just the low eight bits of anything else.
std::uint8_t ToByte(std::int32_t value) { return static_cast<std::uint8_t>(value); }

}  // namespace

KelAnimalData::KelAnimalData(::Species species, std::string name, std::uint8_t startingHealth,
                             std::uint8_t startingFood, std::uint8_t startingHygiene, std::uint8_t startingFun,
                             std::uint8_t healthLoss, std::uint8_t foodLoss, std::uint8_t hygieneLoss,
                             std::uint8_t funLoss)
    : animalStatus(startingHealth, startingFood, startingHygiene, startingFun),
      healthMingamesActive(Closed(StatType::Health)),
      foodMingamesActive(Closed(StatType::Food)),
      hygieneMingamesActive(Closed(StatType::Hygiene)),
      funMingamesActive(Closed(StatType::Fun)),
      healthLossPerTick(healthLoss),
      foodLossPerTick(foodLoss),
      hygieneLossPerTick(hygieneLoss),
      funLossPerTick(funLoss),
      species_(species),
      name_(std::move(name)) {
    // Runs in the body because it needs both the starting values and the filled arrays. An animal
    // created below a maximum therefore already has open needs.
    CheckForAllMinigamesThresholdActivation();
}

// Takes the values and name from the record but not its need flags. The needs open after this are
// random picks, until the Load...MingamesActive calls replace them with the saved ones.
KelAnimalData::KelAnimalData(::Species species, const AnimalDataboxData& record, std::uint8_t healthLoss,
                             std::uint8_t foodLoss, std::uint8_t hygieneLoss, std::uint8_t funLoss)
    : KelAnimalData(species, record.BaseStats.Name, ToByte(record.HealthStats.Health), ToByte(record.FoodStats.Food),
                    ToByte(record.HygieneStats.Hygiene), ToByte(record.FunStats.Fun), healthLoss, foodLoss,
                    hygieneLoss, funLoss) {}

// Reading also repairs: a level left over after the need was closed drops to 0 here, which is why
// this getter isn't const.
std::uint8_t KelAnimalData::WashDirtLevel() {
    if (!IsOpen(hygieneMingamesActive, MinigameType::Wash)) washDirtLevel_ = 0;
    return washDirtLevel_;
}

std::uint8_t KelAnimalData::CleanDirtLevel() {
    if (!IsOpen(hygieneMingamesActive, MinigameType::Clean)) cleanDirtLevel_ = 0;
    return cleanDirtLevel_;
}

bool KelAnimalData::IsOpen(const std::vector<MinigameState>& needs, MinigameType need) {
    return std::any_of(needs.begin(), needs.end(), [need](const auto& s) { return s.first == need && s.second; });
}

std::vector<KelAnimalData::MinigameState>* KelAnimalData::MinigamesOf(StatType stat) {
    switch (stat) {
        case StatType::Health: return &healthMingamesActive;
        case StatType::Food: return &foodMingamesActive;
        case StatType::Hygiene: return &hygieneMingamesActive;
        case StatType::Fun: return &funMingamesActive;
    }
    // Reached for a stat value that none of the cases names; callers have to handle null.
    return nullptr;
}

const std::vector<KelAnimalData::MinigameState>* KelAnimalData::MinigamesOf(StatType stat) const {
    // Casting const away is harmless here, since the other overload just picks an address and
    // writes nothing. The result becomes const again on return.
    return const_cast<KelAnimalData*>(this)->MinigamesOf(stat);
}

// The check can open needs but never closes them, so flags that were already open survive lower
// and higher loaded values alike.
void KelAnimalData::LoadStatistics(const AnimalDataboxData& record) {
    animalStatus.LoadValues(record);
    CheckForAllMinigamesThresholdActivation();
}

// Writes false as well as true, so needs opened at random by an earlier threshold check are
// overruled. Call it after the values are loaded, or that check may add random needs on top.
void KelAnimalData::LoadHealthMingamesActive(bool activeExamine, bool activeMedicine, bool activeBandage) {
    SetMinigameState(MinigameType::Examine, activeExamine);
    SetMinigameState(MinigameType::Medicine, activeMedicine);
    SetMinigameState(MinigameType::Bandage, activeBandage);
}

void KelAnimalData::LoadHealthMingamesActive(const AnimalDataboxData& record) {
    const auto& h = record.HealthStats;
    LoadHealthMingamesActive(h.ActiveExamine, h.ActiveMedicine, h.ActiveBandage);
}

void KelAnimalData::LoadFoodMingamesActive(bool activeFood, bool activeWater, bool activeSnack) {
    SetMinigameState(MinigameType::Food, activeFood);
    SetMinigameState(MinigameType::Water, activeWater);
    SetMinigameState(MinigameType::Snack, activeSnack);
}

void KelAnimalData::LoadFoodMingamesActive(const AnimalDataboxData& record) {
    const auto& f = record.FoodStats;
    LoadFoodMingamesActive(f.ActiveFood, f.ActiveWater, f.ActiveSnack);
}

// An open need comes back with dirt level 1, whatever level it had before, because SetMarkFor
// knows just 0 and 1.
void KelAnimalData::LoadHygieneMingamesActive(bool activeClean, bool activeWash) {
    SetMinigameState(MinigameType::Clean, activeClean);
    SetMinigameState(MinigameType::Wash, activeWash);
}

void KelAnimalData::LoadHygieneMingamesActive(const AnimalDataboxData& record) {
    LoadHygieneMingamesActive(record.HygieneStats.ActiveClean, record.HygieneStats.ActiveWash);
}

void KelAnimalData::LoadFunMingamesActive(bool activeWalk, bool activePet, bool activeBall) {
    SetMinigameState(MinigameType::Walk, activeWalk);
    SetMinigameState(MinigameType::Pet, activePet);
    SetMinigameState(MinigameType::Ball, activeBall);
}

void KelAnimalData::LoadFunMingamesActive(const AnimalDataboxData& record) {
    const auto& f = record.FunStats;
    LoadFunMingamesActive(f.ActiveWalk, f.ActivePet, f.ActiveBall);
}

void KelAnimalData::SetMarkFor(MinigameType need, bool open) {
    const std::uint8_t mark = open ? 1 : 0;
    if (need == MinigameType::Bandage) WoundLevel = mark;
    if (need == MinigameType::Clean) cleanDirtLevel_ = mark;
    if (need == MinigameType::Wash) washDirtLevel_ = mark;
}

// No stat is given, so all four arrays are searched. A kind found in none of them changes no flag
// and logs nothing.
void KelAnimalData::SetMinigameState(MinigameType need, bool value) {
    for (auto* needs : {&healthMingamesActive, &foodMingamesActive, &hygieneMingamesActive, &funMingamesActive})
        if (MinigameState* state = Find(needs, need)) state->second = value;
    SetMarkFor(need, value);
}

bool KelAnimalData::CheckForActiveMinigame(StatType stat, MinigameType minigame) const {
    const MinigameState* state = Find(MinigamesOf(stat), minigame);
    if (!state) {
        KelLogger::LogError(CombinationError);
        return false;
    }
    return state->second;
}

void KelAnimalData::DeactivateMinigame(StatType stat, MinigameType minigame) {
    if (minigame == MinigameType::Nutriment) return;
    SetMarkFor(minigame, false);
    MinigameState* state = Find(MinigamesOf(stat), minigame);
    if (!state) {
        KelLogger::LogError(CombinationError);
        return;
    }
    state->second = false;
}

// Opens a chosen need regardless of the stat's value. Calling it for a Wash or Clean need that is
// already open draws a new dirt level.
void KelAnimalData::ActivateMinigame(StatType stat, MinigameType minigame) {
    if (minigame == MinigameType::Nutriment) return;
    if (minigame == MinigameType::Bandage) WoundLevel = 1;
    if (minigame == MinigameType::Wash)
        washDirtLevel_ = static_cast<std::uint8_t>(engine::Random::global().range(1, 5));
    if (minigame == MinigameType::Clean)
        cleanDirtLevel_ = static_cast<std::uint8_t>(engine::Random::global().range(1, 5));
    MinigameState* state = Find(MinigamesOf(stat), minigame);
    if (!state) {
        KelLogger::LogError(CombinationError);
        return;
    }
    state->second = true;
}

void KelAnimalData::ActivateRandomMinigame(StatType stat) {
    if (auto* needs = MinigamesOf(stat)) ActivateRandomFromCollection(*needs);
}

void KelAnimalData::ActivateRandomFromCollection(std::vector<MinigameState>& needs) {
    const int closed = static_cast<int>(std::count_if(needs.begin(), needs.end(), [](const auto& s) { return !s.second; }));
    if (closed == 0) return;
    // k is the number of closed needs to pass over. With needs 0 and 2 closed and k = 1, need 0
    // uses up the count, need 1 is skipped as open, and need 2 is opened.
    int k = engine::Random::global().range(0, closed);
    for (MinigameState& state : needs) {
        if (state.second) continue;
        if (k-- > 0) continue;
        state.second = true;
        switch (state.first) {
            case MinigameType::Clean:
                cleanDirtLevel_ = 1;
                // The newly opened dirt need starts at 1 while the one already open jumps to 5, so
                // the older dirt shows the higher level. The Wash case mirrors this.
                if (IsOpen(hygieneMingamesActive, MinigameType::Wash)) washDirtLevel_ = 5;
                break;
            case MinigameType::Wash:
                washDirtLevel_ = 1;
                if (IsOpen(hygieneMingamesActive, MinigameType::Clean)) cleanDirtLevel_ = 5;
                break;
            case MinigameType::Bandage: WoundLevel = 1; break;
            case MinigameType::Examine:
            case MinigameType::Medicine:
            case MinigameType::BandageStageTwo:
            case MinigameType::Food:
            case MinigameType::Water:
            case MinigameType::Snack:
            case MinigameType::Walk:
            case MinigameType::Pet:
            case MinigameType::Ball:
            case MinigameType::Null:
            case MinigameType::Nutriment:
                break;
        }
        return;
    }
}

void KelAnimalData::CheckForStatMinigameThresholdActivation(StatType stat) {
    const auto* needs = MinigamesOf(stat);
    // An empty array has to leave here, as its size is the divisor below.
    if (!needs || needs->empty()) return;
    const auto& s = animalStatus;
    std::uint8_t value = 0;
    std::uint8_t max = 0;
    switch (stat) {
        case StatType::Health:
            value = s.Health;
            max = s.maxHealth;
            break;
        case StatType::Food:
            value = s.Food;
            max = s.maxFood;
            break;
        case StatType::Hygiene:
            value = s.Hygiene;
            max = s.maxHygiene;
            break;
        case StatType::Fun:
            value = s.Fun;
            max = s.maxFun;
            break;
    }
    // With a maximum of 100 and three needs the step is 33. A value of 80 calls for ceil(20/33) =
    // 1 need, 34 for 2 and 33 for 3. At 0 the result is 4, and the surplus call finds nothing
    // closed and returns.
    const int step = max / static_cast<int>(needs->size());
    // The step is 0 when the maximum is smaller than the number of needs; no need is then called
    // for and the division is avoided.
    const std::uint8_t needed =
        step == 0 ? 0 : static_cast<std::uint8_t>(std::ceil(static_cast<float>(max - value) / static_cast<float>(step)));
    const int open = static_cast<int>(std::count_if(needs->begin(), needs->end(), [](const auto& n) { return n.second; }));
    // Needs already open count towards the target, so repeated checks at the same value add
    // nothing. Having more open than called for is left as it is.
    for (int i = open; i < needed; ++i) ActivateRandomMinigame(stat);
}

void KelAnimalData::CheckForAllMinigamesThresholdActivation() {
    CheckForStatMinigameThresholdActivation(StatType::Health);
    CheckForStatMinigameThresholdActivation(StatType::Food);
    CheckForStatMinigameThresholdActivation(StatType::Hygiene);
    CheckForStatMinigameThresholdActivation(StatType::Fun);
}

// Tick decay does nothing during the cooldown or while frozen.
void KelAnimalData::DecreaseAnimalHealth(int numberOfDecreaseTicks) {
    if (engine::Time::time() < AnimalHealthDecreaseAllowedAt || !allowForHealthDecrease) return;
    // The cast selects the byte overload; a plain int product would call this same function again.
    // Three ticks at a loss of 20 take 60.
    DecreaseAnimalHealth(static_cast<std::uint8_t>(numberOfDecreaseTicks * healthLossPerTick));
}

void KelAnimalData::DecreaseAnimalFood(int numberOfDecreaseTicks) {
    if (engine::Time::time() < AnimalFoodDecreaseAllowedAt || !allowForFoodDecrease) return;
    DecreaseAnimalFood(static_cast<std::uint8_t>(numberOfDecreaseTicks * foodLossPerTick));
}

void KelAnimalData::DecreaseAnimalHygiene(int numberOfDecreaseTicks) {
    if (engine::Time::time() < AnimalHygieneDecreaseAllowedAt || !allowForHygieneDecrease) return;
    DecreaseAnimalHygiene(static_cast<std::uint8_t>(numberOfDecreaseTicks * hygieneLossPerTick));
}

void KelAnimalData::DecreaseAnimalFun(int numberOfDecreaseTicks) {
    if (engine::Time::time() < AnimalFunDecreaseAllowedAt || !allowForFunDecrease) return;
    DecreaseAnimalFun(static_cast<std::uint8_t>(numberOfDecreaseTicks * funLossPerTick));
}

// Lowers the stat at once, ignoring cooldown and freeze. The check must come after the change,
// since it reads the new value.
void KelAnimalData::DecreaseAnimalHealth(std::uint8_t value) {
    animalStatus.DecreaseHealth(value);
    CheckForStatMinigameThresholdActivation(StatType::Health);
}

void KelAnimalData::DecreaseAnimalFood(std::uint8_t value) {
    animalStatus.DecreaseFood(value);
    CheckForStatMinigameThresholdActivation(StatType::Food);
}

void KelAnimalData::DecreaseAnimalHygiene(std::uint8_t value) {
    animalStatus.DecreaseHygiene(value);
    CheckForStatMinigameThresholdActivation(StatType::Hygiene);
}

void KelAnimalData::DecreaseAnimalFun(std::uint8_t value) {
    animalStatus.DecreaseFun(value);
    CheckForStatMinigameThresholdActivation(StatType::Fun);
}

// Each increase restarts the cooldown from the current time instead of adding to what remains.
// Open needs stay open until DeactivateMinigame or a load closes them.
void KelAnimalData::IncreaseAnimalHealth(std::uint8_t increaseValue) {
    animalStatus.IncreaseHealth(increaseValue);
    AnimalHealthDecreaseAllowedAt = engine::Time::time() + CooldownTime;
}

void KelAnimalData::IncreaseAnimalFood(std::uint8_t increaseValue) {
    animalStatus.IncreaseFood(increaseValue);
    AnimalFoodDecreaseAllowedAt = engine::Time::time() + CooldownTime;
}

void KelAnimalData::IncreaseAnimalHygiene(std::uint8_t increaseValue) {
    animalStatus.IncreaseHygiene(increaseValue);
    AnimalHygieneDecreaseAllowedAt = engine::Time::time() + CooldownTime;
}

void KelAnimalData::IncreaseAnimalFun(std::uint8_t increaseValue) {
    animalStatus.IncreaseFun(increaseValue);
    AnimalFunDecreaseAllowedAt = engine::Time::time() + CooldownTime;
}

// True stops the tick overloads for all four stats; direct decreases by value and all increases
// still work. Running cooldowns are untouched, so unfreezing doesn't cut them short.
void KelAnimalData::FreezeStats(bool value) {
    allowForHealthDecrease = allowForFoodDecrease = allowForHygieneDecrease = allowForFunDecrease = !value;
}
