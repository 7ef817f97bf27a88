/*
 * Moves the lost-pet posters and two progress values between the save database and the
 * lost-animals controller. Linking stores the controller and hands it a pointer back to this
 * object; once data is loaded, the posters, the poster count and the next advertisement date are
 * read and passed on in a single call. In the other direction a poster is written or removed by
 * its ID, followed by a save request. Reading and writing share the value names below, so the two
 * sides have to change together.
 */
#include "game/rescue/KelLostAnimalsDatabaseLinking.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>

#include "Runtime_KEYS.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "game/core/KelGameManager.h"
#include "game/rescue/KelLostAnimalsController.h"

namespace Counters = Runtime_KEYS::ProgressionData::LostAnimalsController;

namespace {
// These names are stored in existing saves. Renaming one makes old entries look as if they lacked
// the value, and GetLostAnimalsData then leaves those posters out; a renamed CatchAnimalScene
// falls back to the default scene instead.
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
constexpr const char* kDefaultSceneId = "Park";

// Accepts a text only if the number uses all of it: "12" gives 12, while "12a", an empty text or a
// number too large for int gives false. For "12a" out has already been set to 12, so use it only
// after a true result.
bool parseInt(const std::string& text, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}
}  // namespace

KelLostAnimalsDatabaseLinking::KelLostAnimalsDatabaseLinking()
    : KelDatabaseLinking(Runtime_KEYS::ProgressionData::TableName, Counters::EntryName) {}

void KelLostAnimalsDatabaseLinking::OnLinked() {
    lostAnimalsController = KelGameManager::instance ? KelGameManager::instance->lostAnimalsController : nullptr;
    if (lostAnimalsController) lostAnimalsController->databaseLinking = this;
}

// Leaves out untouched on failure, because the number is first read into a local 64-bit value.
bool KelLostAnimalsDatabaseLinking::ParseDate(const std::string& text, engine::DateTime& out) {
    std::int64_t binary = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), binary);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    out = engine::DateTime::fromBinary(binary);
    return true;
}

std::vector<KelLostAnimal> KelLostAnimalsDatabaseLinking::GetLostAnimalsData() {
    std::vector<KelLostAnimal> out;
    auto& db = *databaseController;
    for (const std::string& entry : db.GetTableEntries(lostAnimalsTableId)) {
        KelLostAnimal a;
        // The try block covers a single entry, so one broken poster is logged and skipped while
        // the others still load.
        try {
            if (!parseInt(entry, a.ID)) throw std::runtime_error("the entry name is not a poster number");
            const auto readInt = [&](const char* name) { return db.GetData<int>(lostAnimalsTableId, entry, name); };
            // Enums are stored as plain ints, so renumbering PosterTypes or Species would change
            // what saved posters mean.
            a.InitialPosterType = static_cast<KelLostAnimal::PosterTypes>(readInt(kInitialPosterType));
            a.PosterType = static_cast<KelLostAnimal::PosterTypes>(readInt(kPosterType));
            a.AnimalSpecies = static_cast<Species>(readInt(kAnimalSpecies));
            a.AnimalName = db.GetData<std::string>(lostAnimalsTableId, entry, kAnimalName);
            a.AnimalModel = db.GetData<std::string>(lostAnimalsTableId, entry, kAnimalModel);
            a.AnimalMaterialIndex = readInt(kAnimalMaterialIndex);
            a.RewardCoins = readInt(kRewardCoins);
            a.RewardMoney = readInt(kRewardMoney);
            if (!ParseDate(db.GetData<std::string>(lostAnimalsTableId, entry, kExpiredDateTime), a.ExpiredDateTime))
                throw std::runtime_error("the expiry is not a date");
            // The scene is the one optional value: its existence is checked first, and a missing
            // or empty text becomes the default scene.
            a.CatchAnimalScene = db.ValueExists<std::string>(lostAnimalsTableId, entry, kCatchAnimalScene)
                                     ? db.GetData<std::string>(lostAnimalsTableId, entry, kCatchAnimalScene)
                                     : std::string();
            if (a.CatchAnimalScene.empty()) a.CatchAnimalScene = kDefaultSceneId;
        } catch (const std::exception& e) {
            engine::Log::error("Lost-pet poster " + entry + " left out: " + e.what());
            continue;
        }
        out.push_back(a);
    }
    return out;
}

int KelLostAnimalsDatabaseLinking::GetLostAnimalsPostersCount() {
    return databaseController->ValueExists<int>(tableID, objectID, Counters::_LostAnimalPostersCount)
               ? databaseController->GetData<int>(tableID, objectID, Counters::_LostAnimalPostersCount)
               : 0;
}

engine::DateTime KelLostAnimalsDatabaseLinking::GetNextAdPosterDateTime() {
    engine::DateTime date;
    if (databaseController->ValueExists<std::string>(tableID, objectID, Counters::_NextAdPosterDateTime) &&
        ParseDate(databaseController->GetData<std::string>(tableID, objectID, Counters::_NextAdPosterDateTime), date))
        return date;
    // Counted from the moment of the call and not stored here, so without a saved date a later
    // call gives a later time.
    return engine::WallClock::now().addSeconds(3600);
}

void KelLostAnimalsDatabaseLinking::OnDataLoaded() {
    if (!lostAnimalsController) return;
    lostAnimalsController->OnDataLoaded(GetLostAnimalsData(), GetLostAnimalsPostersCount(), GetNextAdPosterDateTime());
}

void KelLostAnimalsDatabaseLinking::SaveAnimal(const KelLostAnimal& a) {
    // Until dbInitLoaded is set the call is dropped, not queued for later.
    if (!databaseController || !databaseController->dbInitLoaded) return;
    auto& db = *databaseController;
    // The ID is the entry's name, so saving a poster with the same ID again overwrites its values
    // instead of adding a second entry.
    const std::string entry = std::to_string(a.ID);
    db.SetData(lostAnimalsTableId, entry, kInitialPosterType, static_cast<int>(a.InitialPosterType));
    db.SetData(lostAnimalsTableId, entry, kPosterType, static_cast<int>(a.PosterType));
    db.SetData(lostAnimalsTableId, entry, kAnimalSpecies, static_cast<int>(a.AnimalSpecies));
    db.SetData(lostAnimalsTableId, entry, kAnimalName, a.AnimalName);
    db.SetData(lostAnimalsTableId, entry, kAnimalModel, a.AnimalModel);
    db.SetData(lostAnimalsTableId, entry, kAnimalMaterialIndex, a.AnimalMaterialIndex);
    db.SetData(lostAnimalsTableId, entry, kRewardCoins, a.RewardCoins);
    db.SetData(lostAnimalsTableId, entry, kRewardMoney, a.RewardMoney);
    db.SetData(lostAnimalsTableId, entry, kExpiredDateTime, std::to_string(a.ExpiredDateTime.toBinary()));
    db.SetData(lostAnimalsTableId, entry, kCatchAnimalScene, a.CatchAnimalScene);
    db.SaveDatabase();
}

void KelLostAnimalsDatabaseLinking::RemoveAnimalAndSave(int id) {
    if (!databaseController || !databaseController->dbInitLoaded) return;
    databaseController->RemoveEntry(lostAnimalsTableId, std::to_string(id));
    databaseController->SaveDatabase();
}
