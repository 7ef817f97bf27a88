/*
 * Builds five fields of a JSON dump from the running game: adopter slots, the adoption count, worn
 * outfits, photos and the open gallery page. AddTo is the one entry point. It starts from the game
 * manager singleton and tests the manager and the controller a section needs before reading from
 * it. When one is missing, the key is still written, as an empty array, 0 or null, so a reader can
 * rely on the five keys being there.
 */
#include "app/AdoptionInspector.h"

#include <cmath>

#include "engine/core/date_time.h"
#include "game/animals/KelAdoptionController.h"
#include "game/animals/KelAdoptionHistoryController.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalOutfitController.h"
#include "game/animals/KelPhotoModeController.h"
#include "game/animals/KelUIGalleryScreen.h"
#include "game/animals/KelUIPhotoModeMenu.h"
#include "game/animals/SpeciesNames.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"

using nlohmann::ordered_json;

namespace {
// Both arms are spelled as ordered_json so that the conditional yields JSON and never tries to
// make a std::string from nullptr.
ordered_json OrNull(const std::string& text) { return text.empty() ? ordered_json(nullptr) : ordered_json(text); }
}  // namespace

void AdoptionInspector::AddTo(ordered_json& dump) {
    KelGameManager* gm = KelGameManager::instance.get();
    ordered_json slots = ordered_json::array();
    if (gm && gm->adoptionController) {
        const KelAdoptionController& a = *gm->adoptionController;
        for (int i = 0; i < KelAdoptionController::SlotCount; ++i) {
            const CandidateSlot& s = a.slots[static_cast<std::size_t>(i)];
            ordered_json o;
            o["slot"] = i;
            // The index is tested at both ends before use: with three candidates 0 to 2 pass,
            // while -1 and 3 do not. The size is cast to int so that a negative index is compared
            // as a signed number.
            const bool known = s.candidate >= 0 && s.candidate < static_cast<int>(a.candidates.size());
            // A slot can be available and still show a null adopter, when its candidate index is
            // out of range.
            o["adopter"] = s.available && known ? ordered_json(a.candidates[static_cast<std::size_t>(s.candidate)].Name())
                                                : ordered_json(nullptr);
            o["available"] = s.available;
            // Ticks are divided as doubles and rounded up, so 2.1 seconds left reads 3 and a wait
            // reaches 0 only once no time remains.
            o["waitSeconds"] = std::ceil(static_cast<double>(a.SlotRemaingTime(i)) /
                                         static_cast<double>(engine::DateTime::TicksPerSecond));
            slots.push_back(o);
        }
    }
    dump["adopterSlots"] = slots;
    dump["adoptionHistory"] = gm && gm->adoptionHistoryController ? gm->adoptionHistoryController->NumberOfAdoptions() : 0;

    ordered_json outfits = ordered_json::array();
    if (gm && gm->animalController)
        for (const auto& animal : gm->animalController->GetAnimalsNotSorted()) {
            // An animal without a model or outfit controller gets no entry, so match entries by
            // their "animal" id, not by position.
            const KelAnimalOutfitController* o = animal->MyModel ? animal->MyModel->MyOutfitController : nullptr;
            if (!o) continue;
            const auto ids = o->EquippedIds();
            ordered_json entry;
            entry["animal"] = animal->AnimalID;
            // The four positions of EquippedIds are bound to these keys by index alone; if its
            // order changes, the labels here must change with it.
            entry["hat"] = OrNull(ids[0]);
            entry["glasses"] = OrNull(ids[1]);
            entry["shoes"] = OrNull(ids[2]);
            entry["costume"] = OrNull(ids[3]);
            outfits.push_back(entry);
        }
    dump["outfits"] = outfits;

    ordered_json photos = ordered_json::array();
    if (gm && gm->photoModeController)
        for (const KelPhotoData& p : gm->photoModeController->photos) {
            ordered_json entry;
            entry["path"] = p.Path;
            entry["animal"] = p.AnimalName;
            entry["species"] = SpeciesName(p.AnimalSpecies);
            photos.push_back(entry);
        }
    dump["photos"] = photos;

    const KelUIGalleryScreen* gallery =
        gm && gm->uiController && gm->uiController->photoModeMenu ? gm->uiController->photoModeMenu->PhotoGallery : nullptr;
    // A gallery that exists but is not active in the hierarchy is reported as null, the same as no
    // gallery.
    if (gallery && gallery->gameObject().activeInHierarchy()) {
        ordered_json g;
        g["page"] = gallery->page;
        g["maxPage"] = gallery->maxPage;
        ordered_json shown = ordered_json::array();
        for (const KelPhotoData& p : gallery->PagePhotos()) shown.push_back(p.Path);
        g["photos"] = shown;
        dump["gallery"] = g;
    } else {
        dump["gallery"] = nullptr;
    }
}
