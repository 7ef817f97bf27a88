/*
 * Moves the missions' state between the save and the missions controller, in both directions.
 * Linking gives each side a pointer to the other. Once the save has loaded, the stored values are
 * read into one struct and handed over in a single call, and saving takes the same struct apart
 * again under the same keys before asking for one write.
 */
#include "game/economy/KelMissionsControllerDatabaseLinking.h"

#include <cstdint>

#include "Initial_KEYS.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelMissionsController.h"

namespace {
// These texts are the value ids inside existing saves, shared by reading and writing. Changing one
// would leave the value stored under the old text unread.
const char* const kDailyYear = "DailyYear";
const char* const kDailyDay = "DailyDay";
const char* const kWeeklyYear = "WeeklyYear";
const char* const kWeeklyDay = "WeeklyDay";
const char* const kDailySlots = "DailySlotsMissions";
const char* const kDailyProgress = "DailySlotsMissionsProgress";
const char* const kWeeklySlots = "WeeklySlotsMissions";
const char* const kWeeklyProgress = "WeeklySlotsMissionsProgress";
const char* const kCompleted = "CompletedMissions";

// The database calls here use fixed 32-bit integers and the controller plain int, so lists are
// copied element by element on the way in and out.
std::vector<int> ints(const std::vector<std::int32_t>& v) { return {v.begin(), v.end()}; }
std::vector<std::int32_t> int32s(const std::vector<int>& v) { return {v.begin(), v.end()}; }
}  // namespace

KelMissionsControllerDatabaseLinking::KelMissionsControllerDatabaseLinking()
    : KelDatabaseLinking(Initial_KEYS::ProgressionData::TableName,
                         Initial_KEYS::ProgressionData::MissionController::EntryName) {}

void KelMissionsControllerDatabaseLinking::OnLinked() {
    // Stays null when there is no game manager. Loading tests the pointer again and then drops
    // what it read.
    missionsController = KelGameManager::instance ? KelGameManager::instance->missionsController : nullptr;
    if (missionsController) missionsController->databaseLinking = this;
}

void KelMissionsControllerDatabaseLinking::OnDataLoaded() {
    auto* db = databaseController;
    const auto i = [&](const char* v) { return db->GetData<std::int32_t>(tableID, objectID, v); };
    const auto list = [&](const char* v) { return ints(db->GetData<std::vector<std::int32_t>>(tableID, objectID, v)); };
    Values saved;
    saved.dailyYear = i(kDailyYear);
    saved.dailyDay = i(kDailyDay);
    saved.weeklyYear = i(kWeeklyYear);
    saved.weeklyDay = i(kWeeklyDay);
    saved.dailySlots = list(kDailySlots);
    saved.dailyProgress = list(kDailyProgress);
    saved.weeklySlots = list(kWeeklySlots);
    saved.weeklyProgress = list(kWeeklyProgress);
    saved.completed = db->GetData<std::vector<std::string>>(tableID, objectID, kCompleted);
    if (missionsController) missionsController->LoadDataFromDatabase(saved);
}

void KelMissionsControllerDatabaseLinking::SaveValuesToDatabase(const Values& v) {
    // Before the first load has finished, a write could put default values over the stored ones,
    // so the call is dropped and not repeated later.
    if (!databaseController || !databaseController->dbInitLoaded) return;
    auto* db = databaseController;
    db->SetData<std::int32_t>(tableID, objectID, kDailyYear, v.dailyYear);
    db->SetData<std::int32_t>(tableID, objectID, kDailyDay, v.dailyDay);
    db->SetData<std::int32_t>(tableID, objectID, kWeeklyYear, v.weeklyYear);
    db->SetData<std::int32_t>(tableID, objectID, kWeeklyDay, v.weeklyDay);
    db->SetData<std::vector<std::int32_t>>(tableID, objectID, kDailySlots, int32s(v.dailySlots));
    db->SetData<std::vector<std::int32_t>>(tableID, objectID, kDailyProgress, int32s(v.dailyProgress));
    db->SetData<std::vector<std::int32_t>>(tableID, objectID, kWeeklySlots, int32s(v.weeklySlots));
    db->SetData<std::vector<std::int32_t>>(tableID, objectID, kWeeklyProgress, int32s(v.weeklyProgress));
    db->SetData<std::vector<std::string>>(tableID, objectID, kCompleted, v.completed);
    // Requested once after the last value, so dates, slots and progress go out together.
    db->SaveDatabase();
}
