/*
 * Runs the two poster schedules about once a second and removes expired posters. update gathers
 * frame time and calls Tick, but only after OnDataLoaded has put the saved posters and ids in
 * place. A poster is made in a fixed order: its values and id, then its photo, then AddAnimal,
 * which lists it, raises lastLostAnimalId and saves it. Poster changes are passed on to
 * databaseLinking when it is set; without it the records live in memory only.
 */
#include "game/rescue/lostpets/KelLostAnimalsController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/core/KelDatabaseController.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelUIBuyVipScreen.h"
#include "game/rescue/catch/CatchMinigameController.h"
#include "game/rescue/catch/KelCatchAnimalSceneSo.h"
#include "game/rescue/lostpets/CatchMinigameUIMain.h"
#include "game/rescue/lostpets/KelLostAnimalDataboxData.h"
#include "game/rescue/lostpets/KelLostAnimalsDatabaseLinking.h"
#include "game/ui/KelUIController.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }

// Rewards (gold coins, money) of a new poster by its type.
std::pair<int, int> rewardsFor(KelLostAnimal::PosterTypes type) {
    // There is no default case, so a new poster type needs its own pair here or it silently gets
    // the Free rewards from the last line.
    switch (type) {
        case KelLostAnimal::PosterTypes::Free: return {5, 500};
        case KelLostAnimal::PosterTypes::Ad: return {5, 350};
        case KelLostAnimal::PosterTypes::Premium: return {55, 500};
    }
    return {5, 500};
}

// The species a lost pet can be.
constexpr Species kPosterSpecies[] = {Species::Dog};
}  // namespace

// ---- lookups ----

int KelLostAnimalsController::TimeToNextAdPoster() const {
    // Before the first advertisement poster is planned the time lies at the year 1: far past, and
    // far beyond what an int holds.
    const double seconds = std::trunc(NextAdPosterDateTime.secondsSince(engine::WallClock::now()));
    // The clamp comes before the cast because converting a double outside the range of int is
    // undefined. Truncation goes toward zero, so half a second late still gives 0, while 1.2
    // seconds late gives -1.
    return static_cast<int>(std::clamp(seconds, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

// The pointer leads into the lostAnimals vector, so adding or removing a poster can invalidate it;
// look the poster up again after such a change.
KelLostAnimal* KelLostAnimalsController::FindLostAnimal(int id) {
    for (KelLostAnimal& a : lostAnimals)
        if (a.ID == id) return &a;
    return nullptr;
}

const KelLostAnimal* KelLostAnimalsController::FindLostAnimal(int id) const {
    // Reuses the search above. Casting const away is harmless here because that search changes
    // nothing, and the result is const again on return.
    return const_cast<KelLostAnimalsController*>(this)->FindLostAnimal(id);
}

// An id that matches no scene still yields a usable one when possible, so a poster saved with a
// scene that was later dropped from the configuration can still be played.
std::shared_ptr<const KelCatchAnimalSceneSo> KelLostAnimalsController::FindCatchAnimalScene(const std::string& id) const {
    for (const auto& scene : catchAnimalScenes)
        if (scene && scene->Id == id) return scene;
    std::shared_ptr<const KelCatchAnimalSceneSo> fallback;
    for (const auto& scene : catchAnimalScenes)
        if (scene && scene->Id == FallbackSceneId) fallback = scene;
    if (!fallback && !catchAnimalScenes.empty()) fallback = catchAnimalScenes.front();
    if (fallback)
        engine::Log::warning("The catch scene '" + id + "' is not part of the game; the pet is caught in '" +
                             fallback->Id + "' instead");
    else
        engine::Log::warning("No catch scene is configured, so lost pets cannot be caught");
    return fallback;
}

// ---- making posters ----

engine::DateTime KelLostAnimalsController::GetExpiredDateTime(const std::string& model) const {
    const engine::DateTime now = engine::WallClock::now();
    KelGameManager* g = gm();
    const bool known = g && g->animalFactory && g->animalFactory->Animals.contains(model);
    // An empty model, as left by CreateRandomLostAnimal when no model was found, normally ends
    // here too and gets the fixed two hours.
    if (!known) return now.addSeconds(DefaultPosterLifeTime);
    // The + 1 makes 43200 reachable, as the upper bound is excluded. Rounding up to whole hours
    // gives 2 to 12: 7200 gives 2 hours, 7201 already gives 3, and 43200 gives 12.
    const int r = engine::Random::global().range(7200, 43200 + 1);
    return now.addHours(std::ceil(r / 3600.0));
}

// A count of 1 asks for the default scene, 2 for a scene other than it, and other counts, 0
// included, for any scene. The count is that of free posters made before this one, so the second
// free poster gets the default scene and the third a different one.
std::shared_ptr<const KelCatchAnimalSceneSo> KelLostAnimalsController::GetCatchAnimalScene(int count) const {
    std::vector<std::shared_ptr<const KelCatchAnimalSceneSo>> candidates;
    for (const auto& scene : catchAnimalScenes) {
        if (!scene) continue;
        const bool park = scene->Id == KelCatchAnimalSceneSo::DefaultSceneId;
        if (count == 1 && park) return scene;
        // For a count of 1 nothing is collected: either the default scene was returned above, or
        // the list stays empty and the fallback below takes over.
        if (count != 1 && (count != 2 || !park)) candidates.push_back(scene);
    }
    if (candidates.empty()) {
        // Too few scenes for the rule: any scene rather than none.
        for (const auto& scene : catchAnimalScenes)
            if (scene) candidates.push_back(scene);
        if (candidates.empty()) {
            engine::Log::warning("No catch scene is configured, so lost pets cannot be caught");
            return nullptr;
        }
        engine::Log::warning("The catch scenes lack a \"Park\" scene or a second one; any scene is used");
    }
    return candidates[static_cast<std::size_t>(engine::Random::global().range(0, static_cast<int>(candidates.size())))];
}

KelLostAnimal KelLostAnimalsController::CreateRandomLostAnimal(KelLostAnimal::PosterTypes type) const {
    const Species species = kPosterSpecies[engine::Random::global().range(0, std::size(kPosterSpecies))];
    std::string model, name;
    int coat = 0;
    if (KelGameManager* g = gm(); g && g->animalFactory) {
        // Without a model the poster is still made, with an empty model and name and coat 0; its
        // photo then depends on the factory knowing the empty key.
        model = g->animalFactory->GetRandomModel(species).value_or(std::string());
        if (!model.empty()) {
            name = g->animalFactory->GetNameForModel(model);
            // A negative index is turned into coat 0.
            coat = std::max(0, g->animalFactory->GetRandomMaterialIndex(model));
        }
    }
    const auto [coins, money] = rewardsFor(type);
    // The id is only proposed here. It is taken once AddAnimal raises lastLostAnimalId, so two
    // posters created without adding the first would share an id and a photo file.
    return KelLostAnimal(lastLostAnimalId + 1, type, species, name, model, coat, coins, money,
                         GetExpiredDateTime(model), GetCatchAnimalScene(showedLostAnimalPostersCount));
}

int KelLostAnimalsController::GetTimeToNextShowPoster(int count) const {
    // An unset MainTutorialCompleted counts as not completed and gives 300. The first free poster
    // is followed by 600 seconds, later ones by 900.
    if (count <= 0) return MainTutorialCompleted && MainTutorialCompleted() ? 240 : 300;
    return count == 1 ? 600 : 900;
}

void KelLostAnimalsController::AddAnimal(const KelLostAnimal& lostAnimal) {
    // A second poster with a listed id is dropped, which keeps ids unique for the lookups, the
    // save entries and the photo files.
    if (FindLostAnimal(lostAnimal.ID)) return;
    lostAnimals.push_back(lostAnimal);
    // max keeps the number from falling when a poster with a lower id is added, so later ids stay
    // above it.
    lastLostAnimalId = std::max(lastLostAnimalId, lostAnimal.ID);
    if (databaseLinking) {
        databaseLinking->SaveAnimal(lostAnimal);
        databaseLinking->SetLastLostAnimalId(lastLostAnimalId, true);
    }
}

void KelLostAnimalsController::CreateRandomLostAnimalPosterAndShowPoster() {
    // Stamped first, since CanShowPoster compares this date with today's to allow one free poster
    // a day. It is set without saving and reaches the save with the writes further down.
    lastLostAnimalDateTime = engine::WallClock::now();
    if (databaseLinking) databaseLinking->SetLastLostAnimalDateTime(lastLostAnimalDateTime, false);
    KelLostAnimal poster = CreateRandomLostAnimal(KelLostAnimal::PosterTypes::Free);
    // The photo is rendered before the poster is listed and shown. The copy made by AddAnimal
    // shares the same slot, so it does not need to be rendered again.
    poster.CreateAndSaveTexture();
    AddAnimal(poster);
    // Raised only after the poster was created, because the scene choice depends on the count
    // before it.
    ++showedLostAnimalPostersCount;
    if (databaseLinking) databaseLinking->SetLostAnimalPosterCounter(showedLostAnimalPostersCount, true);
    if (KelGameManager* g = gm(); g && g->databaseController) g->databaseController->SaveDatabase();
    // The listed poster is handed over rather than the local one, which ends with this call.
    if (KelGameManager* g = gm(); g && g->catchMinigameController)
        if (const KelLostAnimal* added = FindLostAnimal(poster.ID)) g->catchMinigameController->ShowAnimalPoster(*added);
}

void KelLostAnimalsController::CreateAdPoster() {
    // showedLostAnimalPostersCount is left as it is, so advertisement posters do not move the
    // scene sequence or the free-poster delays forward.
    KelLostAnimal poster = CreateRandomLostAnimal(KelLostAnimal::PosterTypes::Ad);
    poster.CreateAndSaveTexture();
    AddAnimal(poster);
}

// ---- changing and removing ----

void KelLostAnimalsController::SetAnimalPosterType(int lostAnimalId, KelLostAnimal::PosterTypes posterType) {
    KelLostAnimal* a = FindLostAnimal(lostAnimalId);
    if (!a) return;
    a->SetPosterType(posterType);
    if (databaseLinking) databaseLinking->SaveAnimal(*a);
}

void KelLostAnimalsController::RemoveLostAnimalById(int id) {
    const auto it = std::find_if(lostAnimals.begin(), lostAnimals.end(), [id](const KelLostAnimal& a) { return a.ID == id; });
    if (it == lostAnimals.end()) return;
    // The copy outlives the erase and shares the photo slot, so DeleteTexture can still find the
    // file by ID and empty the slot for other holders.
    KelLostAnimal removed = *it;
    lostAnimals.erase(it);
    removed.DeleteTexture({});
    if (databaseLinking) databaseLinking->RemoveAnimalAndSave(id);
}

void KelLostAnimalsController::RemoveAllLostAnimals() {
    // Works on a copy because each removal erases from lostAnimals, which would break a loop
    // running over that list itself.
    const std::vector<KelLostAnimal> all = lostAnimals;
    for (const KelLostAnimal& a : all) RemoveLostAnimalById(a.ID);
}

// ---- loading ----

void KelLostAnimalsController::OnDataLoaded(const std::vector<KelLostAnimalDataboxData>& records, int lastId,
                                            int timeToNextPoster, int postersCount, engine::DateTime nextAdPoster,
                                            engine::DateTime lastPosterDate) {
    for (const KelLostAnimalDataboxData& record : records) {
        KelLostAnimal loaded;
        if (!KelLostAnimal::FromRecord(record, loaded)) continue;
        // A poster that is already listed is updated in place, so it keeps its position and its
        // held photo instead of appearing twice.
        if (KelLostAnimal* existing = FindLostAnimal(loaded.ID))
            existing->LoadData(record);
        else
            lostAnimals.push_back(loaded);
    }
    timeToNextLostAnimalPoster = timeToNextPoster;
    // Never below a listed poster's id, so a new poster cannot take an old one's photo file.
    lastLostAnimalId = lastId;
    // With a saved last id of 0 and listed posters 4 and 7, this ends at 7 and the next poster
    // becomes 8.
    for (const KelLostAnimal& a : lostAnimals) lastLostAnimalId = std::max(lastLostAnimalId, a.ID);
    showedLostAnimalPostersCount = postersCount;
    NextAdPosterDateTime = nextAdPoster;
    lastLostAnimalDateTime = lastPosterDate;
    loaded_ = true;
    if (databaseLinking) {
        // Puts the corrected id and the defaults chosen for absent values into the database
        // without saving, so they go out with the next save.
        databaseLinking->SetLastLostAnimalId(lastLostAnimalId, false);
        databaseLinking->SetTimeToNextPoster(timeToNextLostAnimalPoster, false);
        databaseLinking->SetLostAnimalPosterCounter(showedLostAnimalPostersCount, false);
        databaseLinking->SetNextAdPosterDateTime(NextAdPosterDateTime, false);
    }
}

// ---- the tick ----

bool KelLostAnimalsController::ProperUISpaceForShowLostAnimal() const {
    KelGameManager* g = gm();
    KelUIController* ui = g ? g->uiController : nullptr;
    // Must stay first: the checks below use ui without testing it again.
    if (!ui || ui->ActiveScreen() != UIScreen::ShelterMenu) return false;
    if (g->catchMinigameController && g->catchMinigameController->CatchMinigameIsActive()) return false;
    if (const CatchMinigameUIMain* main = ui->catchMinigameUIMain)
        if (main->IsPosterViewActive() || main->IsSuccessViewActive() || main->IsFailViewActive()) return false;
    if (ui->IsPremiumShopViewActive()) return false;
    return !(ui->buyVipScreen && ui->buyVipScreen->gameObject().activeInHierarchy());
}

bool KelLostAnimalsController::CanShowPoster() const {
    // First-person view blocks even a forced poster, as this test comes before forceShow. The
    // request stays set until a poster is made.
    if (FPP && FPP()) return false;
    if (forceShow) return true;
    KelGameManager* g = gm();
    // The remaining conditions ask for a second session or later, level 6 or higher, and more than
    // 300 seconds of run time.
    if (KelGameManager::AppSession <= 1 || !g || g->Level() <= 5) return false;
    if (engine::Time::timeAsDouble() <= 300.0) return false;
    // Whole dates: a poster of one 10th of March does not block the 10th of March of later years.
    if (engine::WallClock::now().date() == lastLostAnimalDateTime.date()) return false;
    // Advertisement posters share this list, so they count toward the limit of three as well.
    if (lostAnimals.size() >= 3) return false;
    return ProperUISpaceForShowLostAnimal();
}

void KelLostAnimalsController::ForceShowPoster() {
    // The developer page's reset: the posters go with their entries and photos, not only from the list.
    RemoveAllLostAnimals();
    timeToNextLostAnimalPoster = 0;
    forceShow = true;
    // The minimum date differs from today's, so the once-a-day rule does not hold back later free
    // posters after the forced one.
    lastLostAnimalDateTime = engine::DateTime::MinValue();
}

void KelLostAnimalsController::ForceAddAdPoster() { NextAdPosterDateTime = engine::WallClock::now(); }

void KelLostAnimalsController::update() {
    KelGameManager* g = gm();
    const CatchMinigameController* catchGame = g ? g->catchMinigameController : nullptr;
    if (!catchGame || !catchGame->CatchMinigameEnabled()) return;
    // Nothing is made, written or removed before the save has loaded (nor when it could not be read).
    if (!loaded_) return;
    counter += KelGameManager::DeltaTime;
    if (counter <= 1) return;
    Tick();
}

void KelLostAnimalsController::Tick() {
    // Every whole second built up is taken once: a long frame does not count again on the next frames.
    const int seconds = std::max(1, static_cast<int>(std::floor(counter)));
    counter = std::max(0.f, counter - static_cast<float>(seconds));
    if (MainTutorialCompleted && MainTutorialCompleted()) {
        timeToNextLostAnimalPoster -= seconds;
        if (CanShowPoster()) {
            CreateRandomLostAnimalPosterAndShowPoster();
            // The count was already raised by the call above, so the first free poster leads to
            // 600 here.
            timeToNextLostAnimalPoster = GetTimeToNextShowPoster(showedLostAnimalPostersCount);
            if (databaseLinking) databaseLinking->SetTimeToNextPoster(timeToNextLostAnimalPoster, true);
            forceShow = false;
        } else if (databaseLinking) {
            databaseLinking->SetTimeToNextPoster(timeToNextLostAnimalPoster, false);
        }
        // Below zero means at least one full second past the due time, because the value is
        // truncated toward zero.
        if (TimeToNextAdPoster() < 0) {
            CreateAdPoster();
            if (KelGameManager* g = gm(); g && g->databaseController) g->databaseController->SaveDatabase();
            // Counted from now, not from the missed due time: after five hours away one poster is
            // made, not five.
            NextAdPosterDateTime = engine::WallClock::now().addSeconds(DefaultAdPosterAddDuration);
            if (databaseLinking) databaseLinking->SetNextAdPosterDateTime(NextAdPosterDateTime, true);
        }
    }
    const engine::DateTime now = engine::WallClock::now();
    std::vector<int> expired;
    // Ids are collected first because removing erases from the list being walked. This part also
    // runs before the tutorial is complete.
    for (const KelLostAnimal& a : lostAnimals)
        if (a.ExpiredDateTime < now) expired.push_back(a.ID);
    if (expired.empty()) {
        LostAnimalsPostersUpdated.emit();
        return;
    }
    for (int id : expired) RemoveLostAnimalById(id);
    LostAnimalPosterExpired.emit();
}
