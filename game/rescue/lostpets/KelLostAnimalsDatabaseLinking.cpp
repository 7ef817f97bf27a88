/*
 * Moves lost-pet posters and their counters between the save database and the controller. OnLinked
 * joins the two objects; OnDataLoaded then reads everything and hands it over in one call, with
 * defaults for absent or unreadable values. After that the controller calls the setters, which do
 * nothing until the database has loaded. Posters have a table of their own with one entry each,
 * while the counters and dates share a single entry of the progression table.
 */
#include "game/rescue/lostpets/KelLostAnimalsDatabaseLinking.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>

#include "Runtime_KEYS.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "game/core/KelGameManager.h"
#include "game/rescue/catch/KelCatchAnimalSceneSo.h"
#include "game/rescue/lostpets/KelLostAnimalsController.h"

namespace Counters = Runtime_KEYS::ProgressionData::LostAnimalsController;

namespace {
// These names are the keys inside a poster's entry, used for both reading and writing. Renaming
// one makes entries in existing saves unreadable under the new name.
constexpr const char* kInitialPosterType = "InitialPosterType";
constexpr const char* kPosterType = "PosterType";
constexpr const char* kAnimalSpecies = "AnimalSpecies";
constexpr const char* kAnimalName = "AnimalName";
constexpr const char* kAnimalModel = "AnimalModel";
constexpr const char* kAnimalMaterialIndex = "AnimalMaterialIndex";
constexpr const char* kRewardCoins = "RewardCoins";
constexpr const char* kRewardMoney = "RewardMoney";
constexpr const char* kExpiredDateTime = "ExpiredDateTime";
constexpr const char* kCatchAnimalScene = "CatchAnimalScene";

// Accepts only text that is a number from start to end: "12" passes, while "", "12a" and a value
// too large for int do not.
bool parseInt(const std::string& text, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}
}  // namespace

KelLostAnimalsDatabaseLinking::KelLostAnimalsDatabaseLinking()
    : KelDatabaseLinking(Runtime_KEYS::ProgressionData::TableName, Counters::EntryName) {}

// The link goes both ways: the controller gets this object for its writes. Without a controller
// the pointer stays null and OnDataLoaded does nothing.
void KelLostAnimalsDatabaseLinking::OnLinked() {
    lostAnimalsController = KelGameManager::instance ? KelGameManager::instance->lostAnimalsController : nullptr;
    if (lostAnimalsController) lostAnimalsController->databaseLinking = this;
}

// Dates are kept as the decimal text of their 64-bit binary form, the counterpart of the toBinary
// calls in the writers. On failure out keeps its old value.
bool KelLostAnimalsDatabaseLinking::ParseDate(const std::string& text, engine::DateTime& out) {
    std::int64_t binary = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), binary);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    out = engine::DateTime::fromBinary(binary);
    return true;
}

std::vector<KelLostAnimalDataboxData> KelLostAnimalsDatabaseLinking::GetLostAnimalsData() {
    std::vector<KelLostAnimalDataboxData> out;
    auto& db = *databaseController;
    for (const std::string& entry : db.GetTableEntries(lostAnimalsTableId)) {
        KelLostAnimalDataboxData r;
        r.Id = entry;
        // The try stands inside the loop, so a damaged entry costs only that poster and the others
        // still load.
        try {
            int id = 0;
            // Checked here although FromRecord parses the id as well, so that a bad name is logged
            // instead of being skipped silently.
            if (!parseInt(entry, id)) throw std::runtime_error("its name is not a poster number");
            const auto readInt = [&](const char* name) { return db.GetData<int>(lostAnimalsTableId, entry, name); };
            r.InitialPosterType = readInt(kInitialPosterType);
            r.PosterType = readInt(kPosterType);
            r.AnimalSpecies = readInt(kAnimalSpecies);
            r.AnimalName = db.GetData<std::string>(lostAnimalsTableId, entry, kAnimalName);
            r.AnimalModel = db.GetData<std::string>(lostAnimalsTableId, entry, kAnimalModel);
            r.AnimalMaterialIndex = readInt(kAnimalMaterialIndex);
            r.RewardCoins = readInt(kRewardCoins);
            r.RewardMoney = readInt(kRewardMoney);
            if (!ParseDate(db.GetData<std::string>(lostAnimalsTableId, entry, kExpiredDateTime), r.ExpiredDateTime))
                throw std::runtime_error("its expiry is not a date");
            // Unlike the other values, the scene may be absent without the poster counting as
            // damaged.
            r.CatchAnimalScene = db.ValueExists<std::string>(lostAnimalsTableId, entry, kCatchAnimalScene)
                                     ? db.GetData<std::string>(lostAnimalsTableId, entry, kCatchAnimalScene)
                                     : std::string();
            // SaveAnimal writes an empty id for a poster without a scene, so an empty text is
            // treated like an absent one.
            if (r.CatchAnimalScene.empty()) r.CatchAnimalScene = KelCatchAnimalSceneSo::DefaultSceneId;
        } catch (const std::exception& e) {
            engine::Log::error("The saved lost-pet poster " + entry + " is damaged and was left out: " + e.what());
            continue;
        }
        out.push_back(r);
    }
    return out;
}

// The number is stored as text, hence the string read and the parse. Returning 0 is enough as a
// fallback, because the controller then raises it to the highest id among the loaded posters.
int KelLostAnimalsDatabaseLinking::GetLostAnimalId() {
    if (!databaseController->ValueExists<std::string>(tableID, objectID, Counters::_LastLostAnimalId)) return 0;
    int id = 0;
    if (parseInt(databaseController->GetData<std::string>(tableID, objectID, Counters::_LastLostAnimalId), id)) return id;
    engine::Log::warning("The saved number of the last lost-pet poster is not a number; the posters' own numbers are used");
    return 0;
}

int KelLostAnimalsDatabaseLinking::GetLostAnimalsPostersCount() {
    return databaseController->ValueExists<int>(tableID, objectID, Counters::_LostAnimalPostersCount)
               ? databaseController->GetData<int>(tableID, objectID, Counters::_LostAnimalPostersCount)
               : 0;
}

int KelLostAnimalsDatabaseLinking::GetTimeToNextLostAnimalPoster(int postersCount) {
    if (databaseController->ValueExists<int>(tableID, objectID, Counters::_TimeToNextLostAnimalPoster))
        return databaseController->GetData<int>(tableID, objectID, Counters::_TimeToNextLostAnimalPoster);
    // With no saved countdown the delay follows the number of free posters: a count of 1 gives
    // 600, a count of 5 gives 900.
    return lostAnimalsController ? lostAnimalsController->GetTimeToNextShowPoster(postersCount) : 300;
}

// Returns false both for an absent date, silently, and for an unreadable one, with a warning. In
// both cases out is untouched and the caller supplies its own default.
bool KelLostAnimalsDatabaseLinking::ReadDate(const char* value, engine::DateTime& out) {
    if (!databaseController->ValueExists<std::string>(tableID, objectID, value)) return false;
    if (ParseDate(databaseController->GetData<std::string>(tableID, objectID, value), out)) return true;
    engine::Log::warning(std::string("The saved lost-pet date ") + value + " is not a date; it is set anew");
    return false;
}

engine::DateTime KelLostAnimalsDatabaseLinking::GetNextAdPosterDateTime() {
    engine::DateTime date;
    if (ReadDate(Counters::_NextAdPosterDateTime, date)) return date;
    // A save without this date waits a full hour for its first advertisement poster, rather than
    // getting one on the first tick.
    return engine::WallClock::now().addSeconds(KelLostAnimalsController::DefaultAdPosterAddDuration);
}

engine::DateTime KelLostAnimalsDatabaseLinking::GetLastLostAnimalDateTime() {
    engine::DateTime date;
    if (ReadDate(lastLostAnimalDateTimeId, date)) return date;
    // The minimum date stands for no free poster yet; it does not match today's date, so
    // CanShowPoster is not held back by it.
    return engine::DateTime::MinValue();
}

void KelLostAnimalsDatabaseLinking::OnDataLoaded() {
    if (!lostAnimalsController) return;
    const int lastId = GetLostAnimalId();
    const int count = GetLostAnimalsPostersCount();
    // The count has to be read first, since the default countdown is worked out from it.
    const int countdown = GetTimeToNextLostAnimalPoster(count);
    // This call also sets the controller's loaded_ flag, which its update waits for, so returning
    // early above keeps the ticks from doing anything.
    lostAnimalsController->OnDataLoaded(GetLostAnimalsData(), lastId, countdown, count, GetNextAdPosterDateTime(),
                                        GetLastLostAnimalDateTime());
}

// ---- writing ----

bool KelLostAnimalsDatabaseLinking::Writable() const { return databaseController && databaseController->dbInitLoaded; }

void KelLostAnimalsDatabaseLinking::Save(bool save) {
    // Without save the value is only set in the database and goes out with whichever SaveDatabase
    // call comes next. The setters check Writable before coming here, as the pointer is not tested
    // again.
    if (save) databaseController->SaveDatabase();
}

void KelLostAnimalsDatabaseLinking::SaveAnimal(const KelLostAnimal& a) {
    // Before the database has loaded, nothing may be written; the change is dropped, not queued
    // for later.
    if (!Writable()) return;
    auto& db = *databaseController;
    const std::string entry = std::to_string(a.ID);
    // Stored as numbers, so the enumerators of PosterTypes and Species must keep their values or
    // existing saves change meaning.
    db.SetData(lostAnimalsTableId, entry, kInitialPosterType, static_cast<int>(a.InitialPosterType));
    db.SetData(lostAnimalsTableId, entry, kPosterType, static_cast<int>(a.PosterType));
    db.SetData(lostAnimalsTableId, entry, kAnimalSpecies, static_cast<int>(a.AnimalSpecies));
    db.SetData(lostAnimalsTableId, entry, kAnimalName, a.AnimalName);
    db.SetData(lostAnimalsTableId, entry, kAnimalModel, a.AnimalModel);
    db.SetData(lostAnimalsTableId, entry, kAnimalMaterialIndex, a.AnimalMaterialIndex);
    db.SetData(lostAnimalsTableId, entry, kRewardCoins, a.RewardCoins);
    db.SetData(lostAnimalsTableId, entry, kRewardMoney, a.RewardMoney);
    db.SetData(lostAnimalsTableId, entry, kExpiredDateTime, std::to_string(a.ExpiredDateTime.toBinary()));
    db.SetData(lostAnimalsTableId, entry, kCatchAnimalScene, a.CatchAnimalSceneId());
    // One save after all the values are set, so the entry is not saved half filled by this method.
    db.SaveDatabase();
}

void KelLostAnimalsDatabaseLinking::RemoveAnimalAndSave(int id) {
    if (!Writable()) return;
    // The entry name must be formed exactly as in SaveAnimal, the plain decimal id, or the entry
    // would not be found.
    databaseController->RemoveEntry(lostAnimalsTableId, std::to_string(id));
    databaseController->SaveDatabase();
}

void KelLostAnimalsDatabaseLinking::SetLastLostAnimalId(int value, bool save) {
    if (!Writable()) return;
    // Written as text because GetLostAnimalId checks for and reads a string; writing an int here
    // would not match that read.
    databaseController->SetData(tableID, objectID, Counters::_LastLostAnimalId, std::to_string(value));
    Save(save);
}

void KelLostAnimalsDatabaseLinking::SetLostAnimalPosterCounter(int value, bool save) {
    if (!Writable()) return;
    databaseController->SetData(tableID, objectID, Counters::_LostAnimalPostersCount, value);
    Save(save);
}

void KelLostAnimalsDatabaseLinking::SetTimeToNextPoster(int value, bool save) {
    if (!Writable()) return;
    // Set on nearly every tick with save false, so the countdown does not cause a save each
    // second. After a new free poster it is called with save true.
    databaseController->SetData(tableID, objectID, Counters::_TimeToNextLostAnimalPoster, value);
    Save(save);
}

void KelLostAnimalsDatabaseLinking::SetNextAdPosterDateTime(engine::DateTime value, bool save) {
    if (!Writable()) return;
    // toBinary pairs with fromBinary in ParseDate; both sides have to change together.
    databaseController->SetData(tableID, objectID, Counters::_NextAdPosterDateTime, std::to_string(value.toBinary()));
    Save(save);
}

void KelLostAnimalsDatabaseLinking::SetLastLostAnimalDateTime(engine::DateTime value, bool save) {
    if (!Writable()) return;
    // The controller sets this without saving just before it makes a free poster, and the saves
    // that follow carry it along.
    databaseController->SetData(tableID, objectID, lastLostAnimalDateTimeId, std::to_string(value.toBinary()));
    Save(save);
}
