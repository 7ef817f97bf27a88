/*
 * Gathers the lost-pet state of the running game into one JSON object stored under "lostPets".
 * AddTo reaches the controllers through the shared game manager instance, has Poster describe each
 * entry of the poster list and ShownView name the view on screen, then puts the finished object
 * into the caller's dump. Without a manager or a lost-animals controller the entry is null and
 * nothing else is read.
 */
#include "app/LostPetsInspector.h"

#include <filesystem>
#include <system_error>

#include "engine/core/wall_clock.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/SpeciesNames.h"
#include "game/core/KelGameManager.h"
#include "game/rescue/catch/CatchMinigameController.h"
#include "game/rescue/lostpets/CatchMinigameUIMain.h"
#include "game/rescue/lostpets/CatchMinigameUIPosterView.h"
#include "game/rescue/lostpets/KelLostAnimalsController.h"
#include "game/ui/KelUIController.h"

using nlohmann::ordered_json;

namespace {
ordered_json Poster(const KelLostAnimal& a) {
    ordered_json o;
    o["id"] = a.ID;
    o["name"] = a.AnimalName;
    o["species"] = SpeciesName(a.AnimalSpecies);
    o["model"] = a.AnimalModel;
    o["coat"] = a.AnimalMaterialIndex;
    o["type"] = KelLostAnimal::PosterTypeName(a.PosterType);
    o["initialType"] = KelLostAnimal::PosterTypeName(a.InitialPosterType);
    o["rewardCoins"] = a.RewardCoins;
    o["rewardMoney"] = a.RewardMoney;
    o["expires"] = a.ExpiredDateTime.toIsoString();
    // The cast drops the fraction toward zero, so 59.9 seconds read as 59.
    o["secondsLeft"] = static_cast<long long>(a.ExpiredDateTime.secondsSince(engine::WallClock::now()));
    o["scene"] = a.CatchAnimalSceneId();
    const std::string photo = KelLostAnimal::GetLostAnimalSpriteFilePath(std::to_string(a.ID));
    std::error_code ec;
    o["photo"] = photo;
    // The error_code overload does not throw, so a path that cannot be examined reads as not
    // saved.
    o["photoSaved"] = std::filesystem::exists(photo, ec);
    return o;
}

// The tests run in a fixed order, so the poster would win if several views were active at once;
// null stands for no view or no main object.
const char* ShownView(const CatchMinigameUIMain* main) {
    if (!main) return nullptr;
    if (main->IsPosterViewActive()) return "poster";
    if (main->IsSuccessViewActive()) return "success";
    if (main->IsFailViewActive()) return "failure";
    return nullptr;
}
}  // namespace

void LostPetsInspector::AddTo(ordered_json& dump) {
    KelGameManager* gm = KelGameManager::instance.get();
    KelLostAnimalsController* lost = gm ? gm->lostAnimalsController : nullptr;
    if (!lost) {
        dump["lostPets"] = nullptr;
        return;
    }
    ordered_json j;
    ordered_json posters = ordered_json::array();
    for (const KelLostAnimal& a : lost->LostAnimals()) posters.push_back(Poster(a));
    j["posters"] = posters;
    j["freePostersMade"] = lost->ShowedLostAnimalPostersCount();
    j["lastPosterId"] = lost->lastLostAnimalId;
    j["secondsToNextFreePoster"] = lost->timeToNextLostAnimalPoster;
    j["lastFreePoster"] = lost->lastLostAnimalDateTime.toIsoString();
    j["nextAdPoster"] = lost->NextAdPosterDateTime.toIsoString();
    j["secondsToNextAdPoster"] = lost->TimeToNextAdPoster();
    j["freePosterPossible"] = lost->CanShowPoster();
    const CatchMinigameController* game = gm->catchMinigameController;
    j["catchActive"] = game && game->CatchMinigameIsActive();
    j["catchScene"] = game ? game->CatchMinigameSceneName() : std::string();
    const CatchMinigameUIMain* main = gm->uiController ? gm->uiController->catchMinigameUIMain : nullptr;
    const char* view = ShownView(main);
    // Null is mapped by hand because a JSON string cannot be built from a null char pointer.
    j["view"] = view ? ordered_json(view) : ordered_json(nullptr);
    if (main && main->IsPosterViewActive() && main->posterView) {
        const CatchMinigameUIPosterView& p = *main->posterView;
        ordered_json shown;
        shown["id"] = p.lostAnimal.ID;
        shown["type"] = KelLostAnimal::PosterTypeName(p.posterType);
        // Tells whether the view holds a texture right now, which is separate from the file on
        // disk that photoSaved reports.
        shown["photoShown"] = p.photoImage && p.photoImage->texture() != nullptr;
        j["poster"] = shown;
    } else {
        j["poster"] = nullptr;
    }
    // These two keys exist only while the success view is active, so a reader has to test for
    // them; "poster" is instead present as null.
    if (main && main->IsSuccessViewActive()) {
        j["summaryCoins"] = main->coinRewardOnSuccess;
        j["summaryMoney"] = main->moneyRewardOnSuccess;
    }
    dump["lostPets"] = j;
}
