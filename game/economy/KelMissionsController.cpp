/*
 * Runs the daily and weekly missions: it draws them from two pools, counts player actions towards
 * them, holds finished ones for collection and restores them from the save. The current missions
 * are lists of pool indices, and completedMissions holds pointers into the same pools, so the
 * pools must not be resized or reordered while these are in use. Actions arrive through a
 * messenger event and two signals; OnMissionActionPerforemd passes them to the missions, which
 * report back through MarkForCompletion. A redraw first pays the waiting missions of its pool,
 * then replaces the indices and resets the progress.
 */
#include "game/economy/KelMissionsController.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "game/animals/KelAdoptionController.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLogger.h"
#include "game/economy/KelMissionsControllerDatabaseLinking.h"
#include "game/shelter/KelCageManager.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUITopMenu.h"

namespace {

// Days from a fixed origin to 1 January of `year` (proleptic Gregorian; any year).
long long DaysBeforeYear(long long year) {
    const long long y = year - 1;
    // Rounds down where C++ division rounds towards zero, which matters for years before 1. For
    // year 0, y is -1 and the leap terms are -1 + 1 - 1, giving -366 in all; plain division would
    // give -365.
    auto floorDiv = [](long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); };
    return 365 * y + floorDiv(y, 4) - floorDiv(y, 100) + floorDiv(y, 400);
}

// Without a cage manager the count is 0, so DrawSlots treats all of maxCages as still free to
// build.
int BuiltCages() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm && gm->cageManager ? gm->cageManager->NumberOfActiveCages() : 0;
}

}  // namespace

// The stored day itself already counts as due. Day 366 stored for 2023 equals day 1 of 2024, so a
// set drawn on 31 December is replaced on 1 January.
bool KelMissionsController::IsDue(int year, int dayOfYear, const engine::DateTime& now) {
    // Compared as days, so a day past the year's end is the right day of the next year.
    const long long stored = DaysBeforeYear(year) + dayOfYear;
    const long long today = DaysBeforeYear(now.year()) + now.dayOfYear();
    return today >= stored;
}

// The result is 1 to 7 and never 0: weekday 1 (Monday) gives 7, 3 gives 5 and 0 (Sunday) gives 1.
// Adding 7 before the second remainder keeps Sunday's -1 from giving a negative offset.
int KelMissionsController::DaysToNextMonday(int weekday) { return 7 - (((weekday - 1) % 7 + 7) % 7); }

// Returns pool indices without repeats, and fewer than `slots` when the allowed missions run out.
// Types differ as long as possible: with two missions of one type, one of another and three slots,
// the first two draws take one of each type and the third takes the mission left over.
std::vector<int> KelMissionsController::DrawSlots(const std::vector<KelMission>& pool, int builtCages, int slots) {
    std::vector<int> allowed;
    for (int i = 0; i < static_cast<int>(pool.size()); ++i) {
        const KelMission& m = pool[static_cast<std::size_t>(i)];
        // Leaves out building missions that the remaining cages cannot satisfy: with two still to
        // build, a mission for three is skipped.
        if (m.type == MissionType::Buildings && m.amountToComplete > maxCages - builtCages) continue;
        allowed.push_back(i);
    }
    std::vector<int> candidates = allowed;
    std::vector<int> picked;
    for (int slot = 0; slot < slots; ++slot) {
        // When fewer types remain than slots, the slot takes any mission not drawn yet.
        if (candidates.empty())
            for (int i : allowed)
                if (std::find(picked.begin(), picked.end(), i) == picked.end()) candidates.push_back(i);
        if (candidates.empty()) break;
        const int at = engine::Random::global().range(0, static_cast<int>(candidates.size()));
        const int index = candidates[static_cast<std::size_t>(at)];
        picked.push_back(index);
        const MissionType type = pool[static_cast<std::size_t>(index)].type;
        // Removes the drawn mission together with the others of its type, so the next slot gets a
        // different type while one remains.
        std::erase_if(candidates, [&](int i) { return pool[static_cast<std::size_t>(i)].type == type; });
    }
    return picked;
}

void KelMissionsController::awake() {
    actionPerformed_ = engine::Messenger::global().subscribe<MissionActionPerformedEvent>(
        [this](const MissionActionPerformedEvent& e) {
            // Only the live game's missions count (a finished game's controller may linger to the frame's end).
            KelGameManager* gm = KelGameManager::instance.get();
            if (gm && gm->missionsController == this) OnMissionActionPerforemd(e.Type);
        });
}

void KelMissionsController::start() {
    KelGameManager* gm = KelGameManager::instance.get();
    // Adoptions and new cages are counted through these two signals. Publishing a
    // MissionActionPerformedEvent for them as well would count each one twice.
    if (gm && gm->adoptionController)
        adoptionCompleted_ = gm->adoptionController->RegisterAdoptionCompletedEvent(
            [this](Species) { OnMissionActionPerforemd(MissionType::Adoptions); });
    if (gm && gm->cageManager)
        cageAdded_ = gm->cageManager->onCageAdded.connect([this] { OnMissionActionPerforemd(MissionType::Buildings); });
}

// Both the slot and the stored index are checked, so callers may ask for slots beyond the end of a
// short list and get nullptr.
KelMission* KelMissionsController::Mission(std::vector<KelMission>& pool, const std::vector<int>& slots, int slot) {
    if (slot < 0 || slot >= static_cast<int>(slots.size())) return nullptr;
    const int index = slots[static_cast<std::size_t>(slot)];
    if (index < 0 || index >= static_cast<int>(pool.size())) return nullptr;
    return &pool[static_cast<std::size_t>(index)];
}

void KelMissionsController::GenerateDailyMissions() {
    const engine::DateTime now = engine::WallClock::now();
    nextDailyMissionGenerationYear = now.year();
    // May run past the end of the year; IsDue handles that, so no wrap is needed.
    nextDailyMissionGenerationDayOfYear = now.dayOfYear() + 1;
    // Waiting missions are paid before the draw because it may pick the same pool entry again.
    // SetActive would then clear its state, and a later confirmation would mark the fresh mission
    // as completed.
    PayWaiting(DailyMissionsPool);
    currentDailyMissions = DrawSlots(DailyMissionsPool, BuiltCages(), numberOfActiveDailyMissions);
    for (int i : currentDailyMissions) DailyMissionsPool[static_cast<std::size_t>(i)].SetActive();
}

void KelMissionsController::GenerateWeeklyMissions() {
    const engine::DateTime now = engine::WallClock::now();
    nextWeeklyMissionGenerationYear = now.year();
    // Drawn on a Wednesday, day 100 of the year, the next set is due on day 105, a Monday.
    nextWeeklyMissionGenerationDayOfYear = now.dayOfYear() + DaysToNextMonday(now.dayOfWeek());
    PayWaiting(WeeklyMissionsPool);
    currentWeeklyMissions = DrawSlots(WeeklyMissionsPool, BuiltCages(), numberOfActiveWeeklyMissions);
    for (int i : currentWeeklyMissions) WeeklyMissionsPool[static_cast<std::size_t>(i)].SetActive();
}

// Pays only the waiting missions that belong to the given pool, so a daily redraw leaves weekly
// rewards waiting. Each one is also confirmed, which counts it in the statistics.
void KelMissionsController::PayWaiting(std::vector<KelMission>& pool) {
    const auto inPool = [&pool](const KelMission* m) {
        return m >= pool.data() && m < pool.data() + pool.size();
    };
    long long sum = 0;
    for (KelMission* m : completedMissions)
        if (inPool(m)) {
            // Negative rewards count as zero: 5, -2 and 3 pay 8. The wide sum is capped below
            // before it is narrowed to the type the coins are added in.
            sum += std::max(0, m->rewardAmount);
            m->ConfirmMissionCompleted();
        }
    std::erase_if(completedMissions, inPool);
    if (sum > 0) KelGameManager::AddGoldCoins(static_cast<std::uint32_t>(std::min<long long>(sum, std::numeric_limits<std::uint32_t>::max())));
}

void KelMissionsController::GenerateNewMissions() {
    GenerateDailyMissions();
    GenerateWeeklyMissions();
}

// Not a plain getter: the first request on or after the due day pays, redraws and saves. The
// redraw moves the due day to tomorrow, so asking for the other slots on the same day returns
// missions of the same set.
KelMission* KelMissionsController::GetDailyMissionForSlot(int slot) {
    if (SlotsExist() &&
        IsDue(nextDailyMissionGenerationYear, nextDailyMissionGenerationDayOfYear, engine::WallClock::now())) {
        GenerateDailyMissions();
        SaveData();
    }
    return Mission(DailyMissionsPool, currentDailyMissions, slot);
}

KelMission* KelMissionsController::GetWeeklyMissionForSlot(int slot) {
    if (SlotsExist() &&
        IsDue(nextWeeklyMissionGenerationYear, nextWeeklyMissionGenerationDayOfYear, engine::WallClock::now())) {
        GenerateWeeklyMissions();
        SaveData();
    }
    return Mission(WeeklyMissionsPool, currentWeeklyMissions, slot);
}

// One action advances every matching daily and weekly mission by one. A mission that reaches its
// amount queues itself through MarkForCompletion, and the save after the loop then includes it.
void KelMissionsController::OnMissionActionPerforemd(MissionType type) {
    if (!SlotsExist()) return;
    for (int slot = 0; slot < 4; ++slot) {
        for (KelMission* m : {Mission(DailyMissionsPool, currentDailyMissions, slot),
                              Mission(WeeklyMissionsPool, currentWeeklyMissions, slot)})
            if (m && m->type == type) m->IncreaseProgress(1, true);
    }
    SaveData();
}

// The caller takes over the reward and the confirmation of these missions: the list is emptied and
// saved that way, so PayWaiting will no longer find them.
std::vector<KelMission*> KelMissionsController::GetCompletedMissions() {
    std::vector<KelMission*> out;
    out.swap(completedMissions);
    SaveData();
    return out;
}

int KelMissionsController::GetNumberOfPendingMissions() const {
    if (!SlotsExist()) return 0;
    int open = 0;
    for (int i : currentDailyMissions) open += DailyMissionsPool[static_cast<std::size_t>(i)].IsCompleted ? 0 : 1;
    for (int i : currentWeeklyMissions) open += WeeklyMissionsPool[static_cast<std::size_t>(i)].IsCompleted ? 0 : 1;
    return open - GetNumberOfCompletedMissions();
}

void KelMissionsController::RefreshTopMenuBadges() const {
    KelGameManager* gm = KelGameManager::instance.get();
    KelUITopMenu* top = gm && gm->uiController ? gm->uiController->topMenu : nullptr;
    if (!top) return;
    top->UpdateNumberOfPendingMissionsLabel(GetNumberOfPendingMissions());
    top->UpdateNumberOfCompletedMissionsLabel(GetNumberOfCompletedMissions());
}

// Only queues the mission and updates the badges; saving is left to the caller, as
// OnMissionActionPerforemd does after its loop.
void KelMissionsController::MarkForCompletion(KelMission* mission) {
    completedMissions.push_back(mission);
    RefreshTopMenuBadges();
}

void KelMissionsController::MarkAllMissionsAsCompleted() {
    for (int slot = 0; slot < 4; ++slot) {
        if (KelMission* m = Mission(DailyMissionsPool, currentDailyMissions, slot)) m->CompleteMission(true);
        if (KelMission* m = Mission(WeeklyMissionsPool, currentWeeklyMissions, slot)) m->CompleteMission(true);
    }
}

// Missions without an id are skipped and have to be found by name. The daily pool is searched
// first, so an id used in both pools finds the daily mission.
KelMission* KelMissionsController::FindSaved(const std::string& saved) {
    for (auto* pool : {&DailyMissionsPool, &WeeklyMissionsPool})
        for (KelMission& m : *pool)
            if (!m.id.empty() && m.id == saved) return &m;
    return nullptr;
}

void KelMissionsController::LoadDataFromDatabase(const KelMissionsControllerDatabaseLinking::Values& saved) {
    nextDailyMissionGenerationYear = saved.dailyYear;
    nextDailyMissionGenerationDayOfYear = saved.dailyDay;
    nextWeeklyMissionGenerationYear = saved.weeklyYear;
    nextWeeklyMissionGenerationDayOfYear = saved.weeklyDay;
    // Too few daily slots means there is no set to restore, and both periods are drawn anew. The
    // waiting list has to be emptied before that, since generating pays whatever is in it.
    if (static_cast<int>(saved.dailySlots.size()) < numberOfActiveDailyMissions) {
        // A new game, or the progress reset: nothing from before waits to be paid.
        completedMissions.clear();
        GenerateNewMissions();
        SaveData();
        RefreshTopMenuBadges();
        return;
    }
    // Drops indices outside the pool, because the code that later walks the current lists uses
    // them unchecked.
    const auto valid = [](const std::vector<int>& slots, const std::vector<KelMission>& pool) {
        std::vector<int> out;
        for (int i : slots)
            if (i >= 0 && i < static_cast<int>(pool.size())) out.push_back(i);
        return out;
    };
    currentDailyMissions = valid(saved.dailySlots, DailyMissionsPool);
    currentWeeklyMissions = valid(saved.weeklySlots, WeeklyMissionsPool);
    const auto restore = [](std::vector<KelMission>& pool, const std::vector<int>& slots,
                            const std::vector<int>& progress) {
        for (std::size_t s = 0; s < slots.size(); ++s) {
            KelMission& m = pool[static_cast<std::size_t>(slots[s])];
            // Progress is added onto a clean entry, so loading over a running game does not build
            // on its old amounts. Passing false keeps a full mission from being queued here; the
            // waiting list comes from the saved names below.
            m.SetActive();
            m.IncreaseProgress(s < progress.size() ? progress[s] : 0, false);
        }
    };
    restore(DailyMissionsPool, currentDailyMissions, saved.dailyProgress);
    restore(WeeklyMissionsPool, currentWeeklyMissions, saved.weeklyProgress);

    completedMissions.clear();
    for (const std::string& name : saved.completed) {
        if (KelMission* m = FindSaved(name)) {
            completedMissions.push_back(m);
            continue;
        }
        // Older saves name the missions in the language of the moment.
        bool found = false;
        for (auto* pool : {&DailyMissionsPool, &WeeklyMissionsPool})
            for (KelMission& m : *pool)
                if (m.Name() == name) {
                    completedMissions.push_back(&m);
                    found = true;
                }
        if (!found) KelLogger::LogWarning("Waiting mission not found: " + name);
    }
    const engine::DateTime now = engine::WallClock::now();
    // Due sets are replaced only now, with the waiting list rebuilt, so rewards earned before the
    // change of day or week are still paid.
    if (IsDue(nextDailyMissionGenerationYear, nextDailyMissionGenerationDayOfYear, now)) GenerateDailyMissions();
    if (IsDue(nextWeeklyMissionGenerationYear, nextWeeklyMissionGenerationDayOfYear, now)) {
        GenerateWeeklyMissions();
    }
    // Saved at once, so waiting missions named the older way are kept by id before the language can change.
    SaveData();
    RefreshTopMenuBadges();
}

void KelMissionsController::SaveData() {
    if (!databaseLinking) return;
    KelMissionsControllerDatabaseLinking::Values v;
    v.dailyYear = nextDailyMissionGenerationYear;
    v.dailyDay = nextDailyMissionGenerationDayOfYear;
    v.weeklyYear = nextWeeklyMissionGenerationYear;
    v.weeklyDay = nextWeeklyMissionGenerationDayOfYear;
    v.dailySlots = currentDailyMissions;
    v.weeklySlots = currentWeeklyMissions;
    // Progress is stored in slot order, one entry per slot; loading pairs the two lists by
    // position.
    for (int i : currentDailyMissions) v.dailyProgress.push_back(DailyMissionsPool[static_cast<std::size_t>(i)].CurrentAmount);
    for (int i : currentWeeklyMissions)
        v.weeklyProgress.push_back(WeeklyMissionsPool[static_cast<std::size_t>(i)].CurrentAmount);
    // A mission without an id is saved by its display name, which loading can match only while the
    // language stays the same.
    for (const KelMission* m : completedMissions) v.completed.push_back(m->id.empty() ? m->Name() : m->id);
    databaseLinking->SaveValuesToDatabase(v);
}
