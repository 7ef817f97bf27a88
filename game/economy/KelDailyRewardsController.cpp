/*
 * Pays one calendar reward a day. Loading the saved claim schedules a check at the end of the
 * frame; when a reward is due, its screen opens at once or after the main tutorial reaches the
 * right step. CollectCurrentReward then pays, notifies listeners, stamps today's date and saves.
 * The claim count selects the reward, while the stored year and day of year decide whether one is
 * due. The calendar must be loaded before the check, because an empty one offers nothing.
 */
#include "game/economy/KelDailyRewardsController.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/resources.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelWaitingAnimal.h"
#include "game/animals/KelWaitingAnimalController.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLogger.h"
#include "game/economy/KelDailyRewardsControllerDatabaseLinking.h"
#include "game/economy/KelShopUnlocks.h"
#include "game/core/IKelCarUpgrade.h"
#include "game/shelter/KelCageManager.h"
#include "game/core/IKelTutorialProgress.h"
#include "game/ui/KelUIController.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
constexpr int TutorialStepForDailyReward = 19;

// The position in the table is cast to the enum, so the names must stay in the order of
// RewardType's values. An unknown name becomes -1.
RewardType rewardTypeNamed(const std::string& name) {
    const char* const names[] = {"Money",      "GoldCoins",           "RareAnimal",
                                 "CarUpgrade", "AnimalPenDecoration", "AnimalCageDecorationSlot1",
                                 "AnimalCageDecorationSlot2"};
    for (int i = 0; i < 7; ++i)
        if (name == names[i]) return static_cast<RewardType>(i);
    return static_cast<RewardType>(-1);
}
}  // namespace

void KelDailyRewardsController::LoadCalendar() {
    const auto text = engine::Resources::loadText("dailyrewards");
    if (!text) {
        engine::Log::error("The resource \"dailyrewards\" is missing; there are no daily rewards");
        return;
    }
    try {
        // Clearing first makes a second load replace the calendar instead of appending to it.
        rewards.clear();
        const auto doc = nlohmann::json::parse(*text);
        // Only `type` is required in an entry; a missing one throws and ends the load. The other
        // fields fall back to 0 or an empty key.
        for (const auto& j : doc.at("rewards"))
            rewards.push_back({rewardTypeNamed(j.at("type").get<std::string>()), j.value("amount", 0),
                               j.value("key", ""), j.value("spriteIndex", 0)});
    } catch (const std::exception& e) {
        engine::Log::error(std::string("The resource \"dailyrewards\" is not valid: ") + e.what());
    }
}

bool KelDailyRewardsController::RewardTaken() const {
    return lastClaimedRewardDayOfYear == engine::WallClock::now().dayOfYear();
}

// A null action yields an empty connection. The type filter runs inside the handler, so an empty
// `types` list never triggers the action.
engine::Connection KelDailyRewardsController::RegisterOnRewardCollectedEvent(std::function<void()> action,
                                                                             std::vector<RewardType> types) {
    if (!action) return {};
    return onDailyRewardColected.connect([action = std::move(action), types = std::move(types)](RewardType type) {
        if (std::find(types.begin(), types.end(), type) != types.end()) action();
    });
}

// The double modulo keeps the index in range for any day. With 30 entries, day 31 gives index 0,
// the first entry again; day 0 gives -1, which becomes 29, the last entry. An empty calendar
// returns a default reward.
DailyReward KelDailyRewardsController::GetRewardForDay(int day) const {
    if (rewards.empty()) return {};
    const int length = static_cast<int>(rewards.size());
    const int index = ((day - 1) % length + length) % length;
    return rewards[static_cast<std::size_t>(index)];
}

// The year is needed because the day of year starts over. After a claim on day 365 of 2023, day 1
// of 2024 is due since 2023 is below 2024. In one year, a claim on day 50 blocks day 50 and also
// day 40, should the clock be set back.
bool KelDailyRewardsController::IsDue(int lastYear, int lastDayOfYear, int year, int dayOfYear) {
    return !(lastYear >= year && lastDayOfYear >= dayOfYear);
}

// The order in the comma-separated list is the order of granting: for "a,b,c" with a unlocked, the
// result is b. Empty parts are skipped, but spaces are not trimmed.
std::string KelDailyRewardsController::FirstLockedOption(const std::string& ids,
                                                         bool (*unlocked)(const std::string&)) {
    std::istringstream in(ids);
    for (std::string id; std::getline(in, id, ',');)
        if (!id.empty() && !unlocked(id)) return id;
    return {};
}

KelDailyRewardsController::ClaimDailyRewardBehaviour KelDailyRewardsController::CollectCurrentReward(bool x2) {
    // One claim a day: a second press (or a second screen) pays nothing.
    const auto today = engine::WallClock::now();
    if (!IsDue(lastClaimedRewardYear, lastClaimedRewardDayOfYear, today.year(), today.dayOfYear()))
        return ClaimDailyRewardBehaviour::Default;
    // The counter moves before the lookup because days count from 1: the first claim raises it
    // from 0 to 1 and pays day 1.
    ++LastClaimedReward;
    const DailyReward reward = GetRewardForDay(LastClaimedReward);
    // Doubling touches the amount alone, so it affects money, gold and the gold paid in place of
    // another reward, but not animals, cars or decorations.
    const int amount = reward.Amount * (x2 ? 2 : 1);
    // Also the substitute when a car or decoration reward cannot be granted, so the amount of such
    // an entry is its compensation in gold. The check keeps a negative amount from turning into a
    // huge unsigned one.
    const auto payGold = [&] {
        if (amount > 0) KelGameManager::AddGoldCoins(static_cast<std::uint32_t>(amount), true, true);
    };
    ClaimDailyRewardBehaviour behaviour = ClaimDailyRewardBehaviour::Default;
    KelGameManager* g = gm();
    switch (reward.Type) {
        case RewardType::Money:
            if (amount > 0) KelGameManager::AddMoney(static_cast<std::uint32_t>(amount));
            break;
        case RewardType::GoldCoins: payGold(); break;
        case RewardType::RareAnimal: {
            KelAnimalController* roster = g ? g->animalController : nullptr;
            KelCageManager* cages = g ? g->cageManager : nullptr;
            KelUIController* ui = g ? g->uiController : nullptr;
            // A free place means fewer animals in cages than active cages: 3 of 4 passes, 4 of 4
            // does not. Otherwise the animal's key and condition go to the waiting list, so the
            // reward is kept for later.
            if (roster && cages && g->animalFactory &&
                roster->GetNumberOfAnimalsInCages() < cages->NumberOfActiveCages()) {
                KelAnimal* animal = g->animalFactory->CreateAnimalWithSpecificModelAndTexture(
                    AnimalStartingCondition::Green, reward.RareAnimalKey, 0);
                if (animal) {
                    roster->AddAnimalToList(animal);
                    if (ui) ui->ShowNewRareAnimalScreen(animal, reward.RareAnimalSpriteIndex);
                }
            } else if (g && g->waitingAnimalController) {
                g->waitingAnimalController->AddWaitingAnimal(KelWaitingAnimal{
                    reward.RareAnimalKey, 0, reward.RareAnimalSpriteIndex, AnimalStartingCondition::Green});
                if (ui) ui->ShowNewRareAnimalNoRoomScreen(reward.RareAnimalSpriteIndex);
            }
            break;
        }
        case RewardType::CarUpgrade: {
            IKelCarUpgrade* car = g ? g->CarUpgrade() : nullptr;
            // Only levels 1 and 2 are raised, to 2 and 3; with any other level, or without a car,
            // the claim pays gold.
            if (car && (car->CarLevel() == 1 || car->CarLevel() == 2)) {
                car->SetCarLevel(car->CarLevel() + 1);
                car->SaveData();
                behaviour = ClaimDailyRewardBehaviour::ShowCarUpgrade;
            } else {
                payGold();
            }
            break;
        }
        case RewardType::AnimalPenDecoration: {
            // An empty id means every listed decoration is already unlocked. In that case, or when
            // the unlock is refused, gold is paid.
            const std::string id = FirstLockedOption(reward.RareAnimalKey, &KelShopUnlocks::IsPenDecorationUnlocked);
            if (!id.empty() && KelShopUnlocks::UnlockPenDecoration(id))
                behaviour = ClaimDailyRewardBehaviour::ShowPen;
            else
                payGold();
            break;
        }
        case RewardType::AnimalCageDecorationSlot1:
        case RewardType::AnimalCageDecorationSlot2: {
            const std::string id = FirstLockedOption(reward.RareAnimalKey, &KelShopUnlocks::IsCageDecorationUnlocked);
            if (!id.empty() && KelShopUnlocks::UnlockCageDecoration(id)) {
                // The decoration is granted either way; the cage is shown only if some animal is
                // in one.
                const bool anyAnimal = g && g->animalController && g->animalController->GetNumberOfAnimalsInCages() > 0;
                behaviour = anyAnimal ? ClaimDailyRewardBehaviour::ShowCage : ClaimDailyRewardBehaviour::Default;
            } else {
                payGold();
            }
            break;
        }
        default: break;
    }
    // Coins, money and an animal let the day go on in the shelter: the animals' needs may drop a little.
    if (reward.Type == RewardType::GoldCoins || reward.Type == RewardType::Money || reward.Type == RewardType::RareAnimal)
        if (KelAnimalController* roster = g ? g->animalController : nullptr) roster->ProcessDailyStatisticDrop();
    // Listeners run before the claim date is stamped and saved, but LastClaimedReward already
    // counts this claim.
    onDailyRewardColected.emit(reward.Type);
    const auto now = engine::WallClock::now();
    lastClaimedRewardYear = now.year();
    lastClaimedRewardDayOfYear = now.dayOfYear();
    rewardDue = false;
    SaveValues();
    return behaviour;
}

// The check waits for the end of the frame, so the rest of the loading frame's work is done before
// a screen may open.
void KelDailyRewardsController::SetUpFromLoadData(int year, int day, int lastClaimed) {
    lastClaimedRewardYear = year;
    lastClaimedRewardDayOfYear = day;
    LastClaimedReward = lastClaimed;
    startRoutine(CheckAtEndOfFrame());
}

engine::Routine KelDailyRewardsController::CheckAtEndOfFrame() {
    co_await engine::endOfFrame();
    CheckIfActivateDailyRewards();
}

void KelDailyRewardsController::CheckIfActivateDailyRewards() {
    const auto now = engine::WallClock::now();
    // Without a calendar there is nothing to offer.
    rewardDue = !rewards.empty() && IsDue(lastClaimedRewardYear, lastClaimedRewardDayOfYear, now.year(), now.dayOfYear());
    if (rewardDue) ActivateDailyReward();
}

void KelDailyRewardsController::ActivateDailyReward() {
    KelGameManager* g = gm();
    IKelTutorialProgress* tutorial = g ? g->TutorialProgress() : nullptr;
    // The main tutorial's step opens the first reward; a shorter main chain opens it at its last step.
    const int step = tutorial && tutorial->MainTutorialMaxLevel() >= 0
                         ? std::min(TutorialStepForDailyReward, tutorial->MainTutorialMaxLevel())
                         : TutorialStepForDailyReward;
    const bool mainDone = tutorial && tutorial->IsTutorialCompleted(TutorialChain::Main);
    // Once that step is behind the player, a due reward opens at every start until it is claimed.
    if (!tutorial) return;
    // Strictly greater, because at the step itself the player has not finished it yet. With a main
    // chain ending at 12, the step is 12: level 13 or a completed chain opens the screen now,
    // while level 12 or lower waits for the step's completion.
    if (mainDone || tutorial->Level(TutorialChain::Main) > step) {
        if (g->uiController) g->uiController->ShowDailyRewardScreen();
        return;
    }
    // The action captures nothing and looks the manager up again when it runs, which may be much
    // later.
    tutorial->AddActionOnTutorialCompleted(
        TutorialChain::Main,
        [] {
            KelGameManager* m = KelGameManager::instance.get();
            if (m && m->uiController) m->uiController->ShowDailyRewardScreen();
        },
        step);
}

// An unclaimed reward is counted as claimed without being paid, so the next claim pays the one
// after it. If today's was claimed, the counter has moved already. The stamp is set a day back to
// make a reward due again.
void KelDailyRewardsController::SkipOneDay() {
    if (!RewardTaken()) ++LastClaimedReward;
    const auto now = engine::WallClock::now();
    lastClaimedRewardDayOfYear = now.dayOfYear() - 1;
    lastClaimedRewardYear = now.year();
    SaveValues();
}

// Makes `day` the number of claims so far, so the next claim pays day + 1. For day 5 the last
// claim is placed six days back, which makes the sixth reward due.
void KelDailyRewardsController::SetDailyRewardDay(int day) {
    const auto then = engine::WallClock::now().addDays(-(day + 1));
    lastClaimedRewardYear = then.year();
    lastClaimedRewardDayOfYear = then.dayOfYear();
    LastClaimedReward = day;
    SaveValues();
}

// Without a database link the claim is kept in memory only.
void KelDailyRewardsController::SaveValues() {
    if (databaseLink)
        databaseLink->SaveValuesToDatabase(lastClaimedRewardYear, lastClaimedRewardDayOfYear, LastClaimedReward);
}

// Plays the animation for the car's current level, so it belongs after the claim that raised it.
void KelDailyRewardsController::ShowCarUpgrade() {
    KelGameManager* g = KelGameManager::instance.get();
    if (IKelCarUpgrade* car = g ? g->CarUpgrade() : nullptr) car->ShowNewCarAnimation(car->CarLevel());
}
