#pragma once
#include <vector>

#include "game/economy/KelMissionsController.h"

// Gives the missions controller one slot mission per action kind (far from
// done), so a test reads back which actions features reported.
struct MissionProbe {
    static constexpr int far = 1000000;

    static void Arm(KelMissionsController& m) {
        const auto mission = [](MissionType t) {
            KelMission k;
            k.id = "Probe";
            k.nameKey = "MISSION.WASH";
            k.type = t;
            k.amountToComplete = far;
            return k;
        };
        // A kind no feature reports fills the weekly slots left over.
        const auto none = static_cast<MissionType>(99);
        m.DailyMissionsPool = {mission(MissionType::NewAnimals), mission(MissionType::Buildings),
                               mission(MissionType::Adoptions), mission(MissionType::Minigames)};
        m.WeeklyMissionsPool = {mission(MissionType::Wash), mission(none), mission(none), mission(none)};
        m.currentDailyMissions = {0, 1, 2, 3};
        m.currentWeeklyMissions = {0, 1, 2, 3};
        m.completedMissions.clear();
    }

    // The reported actions, by kind in enumeration order.
    static std::vector<MissionType> Reported(const KelMissionsController& m) {
        std::vector<MissionType> out;
        const auto add = [&](const KelMission& k) {
            for (int i = 0; i < k.CurrentAmount; ++i) out.push_back(k.type);
        };
        for (const KelMission& k : m.DailyMissionsPool) add(k);
        add(m.WeeklyMissionsPool.front());
        return out;
    }

    // Armed, with `pending` slot missions left open.
    static void SetPending(KelMissionsController& m, int pending) {
        Arm(m);
        int done = 8 - pending;
        for (auto* pool : {&m.DailyMissionsPool, &m.WeeklyMissionsPool})
            for (KelMission& k : *pool)
                if (done-- > 0) k.IsCompleted = true;
    }
};
