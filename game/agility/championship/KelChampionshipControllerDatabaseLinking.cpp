/*
 * Moves the championship state between the save table and the KelChampionshipController on the
 * same game object. OnLinked finds that controller and hands it a pointer back, so loading and
 * saving can each reach the other side. OnDataLoaded reads the values with a fallback for each and
 * passes them on in one call; Save writes the same values under the same keys, with dates as text.
 */
#include "game/agility/championship/KelChampionshipControllerDatabaseLinking.h"

#include <charconv>

#include "Initial_KEYS.h"
#include "engine/core/wall_clock.h"
#include "game/agility/championship/KelChampionshipController.h"

namespace Keys = Initial_KEYS::ProgressionData::ChampionshipController;

namespace {
constexpr const char* unlockedId = Keys::_Initial_KEYS_ProgressionData_ChampionshipController__ChampionshipResetDateTime;
constexpr const char* unlockDateId = Keys::_Initial_KEYS_ProgressionData_ChampionshipController__FinishedChampionshipCount;
}  // namespace

KelChampionshipControllerDatabaseLinking::KelChampionshipControllerDatabaseLinking()
    : KelDatabaseLinking(Initial_KEYS::ProgressionData::TableName, Keys::EntryName) {}

void KelChampionshipControllerDatabaseLinking::OnLinked() {
    championshipController = gameObject().getComponent<KelChampionshipController>();
    if (championshipController) championshipController->databaseLinking = this;
}

// The whole text must be one number: "12x" stops at the x before the end, and a number too large
// for 64 bits sets an error, so both give none.
std::optional<engine::DateTime> KelChampionshipControllerDatabaseLinking::ParseDateTime(const std::string& text) {
    std::int64_t binary = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, binary);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return engine::DateTime::fromBinary(binary);
}

void KelChampionshipControllerDatabaseLinking::OnDataLoaded() {
    if (!championshipController) return;
    KelDatabaseController& db = *databaseController;
    const auto read = [&](const char* name, auto fallback) {
        using T = decltype(fallback);
        // The type of the fallback chooses the type looked up, so text needs std::string{} as its
        // fallback, not a literal.
        return db.ValueExists<T>(tableID, objectID, name) ? db.GetData<T>(tableID, objectID, name) : fallback;
    };
    const int index = read(Keys::_CurrentChampionshipIndex, -1);
    const std::string levelId = read(Keys::_ChampionshipLevelId, std::string{});
    // A missing or unreadable reset date becomes the present moment.
    const engine::DateTime reset =
        ParseDateTime(read(Keys::_ChampionshipResetDateTime, std::string{})).value_or(engine::WallClock::now());
    const int finished = read(Keys::_FinishedChampionshipCount, 0);
    // A save without this value counts as unlocked once a championship has been finished: 2
    // finished gives true, 0 gives false.
    const bool unlocked = read(unlockedId, finished > 0);
    // MaxValue stands for no unlock scheduled; the controller compares against it.
    const engine::DateTime unlockAt = ParseDateTime(read(unlockDateId, std::string{})).value_or(engine::DateTime::MaxValue());
    const bool showed = read(Keys::_showedChampionshipPreview, false);
    const int fee = read(runEntryFeeId, 0);
    const std::string feeAnimal = read(runEntryAnimalIdId, std::string{});
    championshipController->OnDataLoaded(index, levelId, reset, finished, unlocked, unlockAt, showed, fee, feeAnimal);
}

void KelChampionshipControllerDatabaseLinking::Save(int index, const std::string& levelId, engine::DateTime reset, int finished,
                                                     bool unlocked, engine::DateTime unlockAt, bool showed, int fee,
                                                     const std::string& feeAnimal) {
    // A save requested before the database has loaded is dropped, not queued.
    if (!databaseController || !databaseController->dbInitLoaded) return;
    KelDatabaseController& db = *databaseController;
    db.SetData(tableID, objectID, Keys::_CurrentChampionshipIndex, index);
    db.SetData(tableID, objectID, Keys::_ChampionshipLevelId, levelId);
    // Decimal text of toBinary is the form ParseDateTime accepts, so both must change together.
    db.SetData(tableID, objectID, Keys::_ChampionshipResetDateTime, std::to_string(reset.toBinary()));
    db.SetData(tableID, objectID, Keys::_FinishedChampionshipCount, finished);
    db.SetData(tableID, objectID, unlockedId, unlocked);
    db.SetData(tableID, objectID, unlockDateId, std::to_string(unlockAt.toBinary()));
    db.SetData(tableID, objectID, Keys::_showedChampionshipPreview, showed);
    db.SetData(tableID, objectID, runEntryFeeId, fee);
    db.SetData(tableID, objectID, runEntryAnimalIdId, feeAnimal);
    db.SaveDatabase();
}
