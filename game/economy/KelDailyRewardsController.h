#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/economy/DailyReward.h"
#include "game/economy/RewardType.h"

class KelDailyRewardsControllerDatabaseLinking;

// One reward per calendar day from an authored calendar: the n-th claim pays day n,
// whatever days were missed, and the calendar starts over after its last day.
class KelDailyRewardsController : public engine::Component {
public:
    // What the screen does after a claim.
    enum class ClaimDailyRewardBehaviour { Default = 0, ShowCarUpgrade = 1, ShowPen = 2, ShowCage = 3 };

    KelDailyRewardsControllerDatabaseLinking* databaseLink = nullptr;
    int lastClaimedRewardYear = 0;
    int lastClaimedRewardDayOfYear = 0;
    int LastClaimedReward = 0;
    std::vector<DailyReward> rewards;
    // Raised with the type of every reward claimed.
    engine::Signal<RewardType> onDailyRewardColected;
    // The last due check found a reward due.
    bool rewardDue = false;

    // Loads the calendar from the resource "dailyrewards".
    void LoadCalendar();

    // Today's day of year was claimed (the year is not compared).
    bool RewardTaken() const;
    // Runs the action after each claim of a reward of one of the types, until the connection ends.
    engine::Connection RegisterOnRewardCollectedEvent(std::function<void()> action, std::vector<RewardType> types);
    // Claims the next calendar day (doubled amounts with x2) and saves.
    ClaimDailyRewardBehaviour CollectCurrentReward(bool x2 = false);
    // After a car reward: the new car drives in through the gate.
    static void ShowCarUpgrade();
    // Calendar entry (day - 1) mod length; day counts from 1.
    DailyReward GetRewardForDay(int day) const;
    // First day of the block of six the screen shows.
    int GetFirstDay() const { return (LastClaimedReward / 6) * 6 + 1; }
    // A reward is due unless the last claim's year and day of year are both at least today's.
    static bool IsDue(int lastYear, int lastDayOfYear, int year, int dayOfYear);

    void SetUpFromLoadData(int year, int day, int lastClaimed);
    void CheckIfActivateDailyRewards();
    void ActivateDailyReward();
    void SkipOneDay();
    void SetDailyRewardDay(int day);

    // The first option id of the list that is not yet granted (empty when all are).
    static std::string FirstLockedOption(const std::string& ids, bool (*unlocked)(const std::string&));

private:
    engine::Routine CheckAtEndOfFrame();
    void SaveValues();
};
