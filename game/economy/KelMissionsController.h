#pragma once
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/messenger.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/core/MissionType.h"
#include "game/economy/KelMission.h"
#include "game/economy/KelMissionsControllerDatabaseLinking.h"


// Four daily and four weekly missions drawn from two authored pools. Features
// report actions; a mission that reaches its amount waits in the completed
// list until the missions screen pays it.
class KelMissionsController : public engine::Component {
public:
    static constexpr int numberOfActiveDailyMissions = 4;
    static constexpr int numberOfActiveWeeklyMissions = 4;
    // Cages the shelter can hold; a Buildings mission must fit in the cages left.
    static constexpr int maxCages = 12;

    // Authored pools (set in the scene).
    std::vector<KelMission> DailyMissionsPool;
    std::vector<KelMission> WeeklyMissionsPool;

    // Pool indices of the slots; empty before the first draw.
    std::vector<int> currentDailyMissions;
    std::vector<int> currentWeeklyMissions;
    int nextDailyMissionGenerationYear = 0;
    int nextDailyMissionGenerationDayOfYear = 0;
    int nextWeeklyMissionGenerationYear = 0;
    int nextWeeklyMissionGenerationDayOfYear = 0;
    // Missions that reached their amount and wait for collection (pool entries).
    std::vector<KelMission*> completedMissions;

    KelMissionsControllerDatabaseLinking* databaseLinking = nullptr;

    // One action of that kind was performed.
    void OnMissionActionPerforemd(MissionType type);
    // The slot's mission (0..3); draws the set again first when it is due. Null before the slots exist.
    KelMission* GetDailyMissionForSlot(int slot);
    KelMission* GetWeeklyMissionForSlot(int slot);
    // Hands over the waiting list, empties it and saves.
    std::vector<KelMission*> GetCompletedMissions();
    int GetNumberOfPendingMissions() const;
    int GetNumberOfCompletedMissions() const { return static_cast<int>(completedMissions.size()); }
    // The mission waits for collection; the top menu's badges follow.
    void MarkForCompletion(KelMission* mission);
    // Draws both sets at once (no save); waiting missions of the sets are paid first.
    void GenerateNewMissions();
    // Every slot mission reaches its amount and waits for collection.
    void MarkAllMissionsAsCompleted();

    // Restores the state; a save without slots draws a new set. `completed` holds mission ids
    // (older saves hold display names, which are matched in the current language).
    void LoadDataFromDatabase(const KelMissionsControllerDatabaseLinking::Values& saved);
    void SaveData();

    // Whether a set stored for (year, day of year) is due at `now`; the day may run past the year's end.
    static bool IsDue(int year, int dayOfYear, const engine::DateTime& now);
    // Days to the next Monday: 7 on a Monday, 1 on a Sunday (weekday 0 = Sunday).
    static int DaysToNextMonday(int weekday);
    // Pool indices for the four slots: each slot a different type while the pool offers one.
    static std::vector<int> DrawSlots(const std::vector<KelMission>& pool, int builtCages, int slots);

protected:
    // Counts the actions the rooms below publish (`MissionActionPerformedEvent`) from its creation on.
    void awake() override;
    void start() override;

private:
    void GenerateDailyMissions();
    void GenerateWeeklyMissions();
    // A set drawn again pays its missions still waiting for collection (their gold and their count).
    void PayWaiting(std::vector<KelMission>& pool);
    void RefreshTopMenuBadges() const;
    bool SlotsExist() const { return !currentDailyMissions.empty() && !currentWeeklyMissions.empty(); }
    KelMission* Mission(std::vector<KelMission>& pool, const std::vector<int>& slots, int slot);
    KelMission* FindSaved(const std::string& saved);
    engine::ScopedConnection adoptionCompleted_;
    engine::ScopedConnection cageAdded_;
    engine::Subscription actionPerformed_;
};
