/*
 * Keeps the three cage groups and decides which cage is built, filled or rendered next. FindCages
 * fills the groups, and the other methods work on them through AllCages or CageForCount. Building
 * goes through ChooseNextCageToBuild, which raises the cached count, after which the cage is
 * enabled, saved and announced through the signals. That count and the isEnabled flags of the
 * cages have to stay in step, which is why loading resets the count.
 */
#include "game/shelter/KelCageManager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLogger.h"
#include "game/shelter/KelAnimalPenCustomisationController.h"
#include "game/shelter/KelBuildingController.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageManagerDatabaseLinking.h"
#include "game/ui/KelUIController.h"

namespace {

KelCage* pickRandom(const std::vector<KelCage*>& cages) {
    if (cages.empty()) return nullptr;
    return cages[static_cast<std::size_t>(engine::Random::global().range(0, static_cast<int>(cages.size())))];
}

}  // namespace

void KelCageManager::awake() { FindCages(); }

// The callback holds a Ref, so it answers false once this manager is gone instead of calling into
// it.
void KelCageManager::start() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (!gm || !gm->animalController) return;
    engine::Ref<KelCageManager> self(this);
    gm->animalController->RenderOtherPicturesAhead.push_back([self] { return self && self->RenderOneStalePreview(); });
}

// A call does at most one piece of rendering: the pen's picture ends the call early, and cages get
// their turn on a later one.
bool KelCageManager::RenderOneStalePreview() {
    KelGameManager* gm = KelGameManager::instance.get();
    engine::Camera* camera = gm && gm->cameraController ? gm->cameraController->GetAnimalTextureRenderCamera() : nullptr;
    // The pen's picture first, which the build menu shows when it opens.
    if (KelAnimalPenCustomisationController* pen = gm ? gm->penCustomizationController : nullptr;
        camera && pen && pen->AnimalPen && pen->RenderPenTextureAhead())
        return true;
    // Previews rendered ahead come in as they arrive; one on its way at a time.
    const std::vector<KelCage*> empty = GetEmptyCages();
    bool onItsWay = false;
    // Goes through all cages, not just the empty ones, because a cage may have received an animal
    // while its preview was on its way.
    for (KelCage* cage : AllCages())
        if (cage) {
            cage->TakeArrivedPreview();
            onItsWay = onItsWay || cage->RenderingPreview();
        }
    if (onItsWay) return true;
    if (!camera || empty.empty()) return false;
    // The cursor moves on even when the preview turns out to be current, so no cage holds up the
    // others. With 3 empty cages, cursor 4 picks index 1.
    KelCage* cage = empty[previewCursor_++ % empty.size()];
    return cage && cage->RenderPreviewAhead(camera);
}

void KelCageManager::FindCages() {
    databaseLink = getComponent<KelCageManagerDatabaseLinking>();
    const auto collect = [](engine::GameObject* root) {
        return root ? root->getComponentsInChildren<KelCage>(true) : std::vector<KelCage*>{};
    };
    dogEnclosureCages = collect(DogEnclosure);
    catEnclosureCages = collect(CatEnclosure);
    dogCagesBuildingCages = collect(DogCagesBuilding);
    cagesFound = true;
}

std::vector<KelCage*> KelCageManager::AllCages() const {
    std::vector<KelCage*> all = dogEnclosureCages;
    all.insert(all.end(), catEnclosureCages.begin(), catEnclosureCages.end());
    all.insert(all.end(), dogCagesBuildingCages.begin(), dogCagesBuildingCages.end());
    return all;
}

int KelCageManager::NumberOfActiveCages() const {
    if (!cagesFound) return 0;
    // Zero doubles as "not counted", so a shelter without built cages is counted again on each
    // call.
    if (_numberOfActiveCages != 0) return _numberOfActiveCages;
    const auto all = AllCages();
    _numberOfActiveCages = static_cast<int>(std::count_if(all.begin(), all.end(), [](KelCage* c) { return c->isEnabled; }));
    return _numberOfActiveCages;
}

int KelCageManager::NumberOfActiveAndFreeCages() const { return static_cast<int>(GetEmptyCages().size()); }

std::vector<KelCage*> KelCageManager::GetEmptyCages() const {
    std::vector<KelCage*> out;
    for (KelCage* c : AllCages())
        if (c->isEnabled && !c->isOccupied) out.push_back(c);
    return out;
}

bool KelCageManager::AssignPrefferedCage(KelAnimal* animal, KelCage*& cage) {
    cage = nullptr;
    if (!animal) return false;
    for (KelCage* c : GetEmptyCages())
        if (c->PrefferedAnimalSpecies == animal->Species()) {
            c->AssignAnimal(animal);
            cage = c;
            return true;
        }
    return AssignAnyCage(animal, cage);
}

bool KelCageManager::AssignAnyCage(KelAnimal* animal, KelCage*& cage) {
    cage = nullptr;
    if (!animal) return false;
    const auto empty = GetEmptyCages();
    if (empty.empty()) return false;
    cage = empty.front();
    cage->AssignAnimal(animal);
    return true;
}

// If two cages share an id, the first in group order is returned.
KelCage* KelCageManager::GetCageById(int id) const {
    for (KelCage* c : AllCages())
        if (c->ID == id) return c;
    engine::Log::error("NO SUCH CAGE EXISTS!");
    return nullptr;
}

KelCage* KelCageManager::GetRandomNotEmptyCage() const {
    std::vector<KelCage*> occupied;
    for (KelCage* c : AllCages())
        if (c->isEnabled && c->isOccupied) occupied.push_back(c);
    return pickRandom(occupied);
}

KelCage* KelCageManager::GetRandomEmptyCage() const { return pickRandom(GetEmptyCages()); }

engine::Connection KelCageManager::RegisterCageBuiltEvent(std::function<void()> action) {
    return onCageBuilt.connect(std::move(action));
}

// Here n is the count including the cage about to be built, so with 4 built, n is 5 and the cat
// enclosure is searched. From 9 on it is the dog-cages building. An n of 3 or less has no group
// and gives nullptr. A full group is not replaced by another one.
KelCage* KelCageManager::CageForCount(int n, bool log) const {
    if (n > MaxNumberOfCages && log) KelLogger::Log("No cages left in the shelter");
    const std::vector<KelCage*>* group = nullptr;
    if (n == 4 || n == 7)
        group = &dogEnclosureCages;
    else if (n == 5 || n == 8)
        group = &catEnclosureCages;
    else if (n == 6 || n >= 9)
        group = &dogCagesBuildingCages;
    if (!group) return nullptr;
    for (KelCage* c : *group)
        if (!c->isEnabled) return c;
    if (log) KelLogger::Log("No free cages in location!");
    return nullptr;
}

// Asks without logging, since this is only a question. With 12 built the first test already fails.
bool KelCageManager::CanBuildNewCage() const {
    const int built = NumberOfActiveCages();
    return built < MaxNumberOfCages && CageForCount(built + 1, false) != nullptr;
}

// Raises the count before the cage is enabled, so a caller that gets a cage must go on to enable
// it, or the count runs ahead. With 6 built, n becomes 7 and the dog enclosure is searched; if it
// has no unbuilt cage, the count returns to 6.
KelCage* KelCageManager::ChooseNextCageToBuild() {
    const int previous = NumberOfActiveCages();
    _numberOfActiveCages = previous + 1;
    KelCage* cage = CageForCount(_numberOfActiveCages, true);
    // Nothing was built: the count stays true.
    if (!cage) _numberOfActiveCages = previous;
    return cage;
}

bool KelCageManager::BuyNewCage() {
    if (!CanBuildNewCage()) {
        engine::Log::warning("No cage left to build");
        return false;
    }
    if (!KelGameManager::PayMoney(CageCost)) return false;
    return BuildNewCage();
}

bool KelCageManager::BuildNewCage() {
    KelCage* cage = ChooseNextCageToBuild();
    if (!cage) {
        KelGameManager::AddMoney(CageCost);
        return false;
    }
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->uiController) gm->uiController->HideAllUI();
    if (gm && gm->cameraController) {
        gm->cameraController->TurnOnShelter3DCamera();
        gm->cameraController->TurnOffAnimalDetailsCamera();
    }
    cage->Enable();
    cage->UpdateSpawnPosition();
    engine::Ref<KelCage> risen = cage;
    // The cage is held as a Ref because it may be gone by the time the rise ends; then neither
    // signal is raised and no screen opens.
    auto onRisen = [this, risen] {
        if (risen) OnCageRisen(risen.get());
    };
    // A routine needs this component active. Otherwise the finishing step runs at once, so
    // listeners still hear of the cage.
    if (gm && gm->buildingController && isActiveAndEnabled())
        startRoutine(gm->buildingController->LiftBuildingFromTheGround(&cage->gameObject(), onRisen, 2.f, 2.f, cage));
    else
        onRisen();
    // Saves without waiting for the rise to end, so a paid cage is kept if the game closes
    // meanwhile. It has to follow Enable, as the saved ids are read from isEnabled.
    SaveData();
    return true;
}

void KelCageManager::OnCageRisen(KelCage* cage) {
    ReportBuilding();
    onCageBuilt.emit();
    cage->UpdateSpawnPosition();
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->uiController) gm->uiController->ShowNewCageReadyScreen(cage);
}

// Takes no payment and gives none back on failure, so it isn't a substitute for BuildNewCage after
// the player has paid.
bool KelCageManager::EnableNewCageInTheBackground() {
    KelCage* cage = ChooseNextCageToBuild();
    if (!cage) return false;
    cage->gameObject().setActive(true);
    cage->Enable();
    SaveData();
    cage->UpdateSpawnPosition();
    ReportBuilding();
    return true;
}

void KelCageManager::ReportBuilding() { onCageAdded.emit(); }

// Ids that match no cage are ignored, and an empty list disables all cages. The count is set to 0
// so that the next query counts the new state.
void KelCageManager::LoadEnabledCages(const std::vector<std::int32_t>& enabledCages) {
    _numberOfActiveCages = 0;
    // Covers a load that arrives before awake has collected the cages.
    if (!cagesFound) FindCages();
    for (KelCage* c : AllCages()) {
        if (std::find(enabledCages.begin(), enabledCages.end(), c->ID) != enabledCages.end()) {
            c->gameObject().setActive(true);
            c->Enable();
        } else {
            c->gameObject().setActive(false);
            c->Disable();
        }
        // Not forced, so a cage being cleaned keeps its dirt.
        c->SetDirtLevel(0, false);
    }
}

std::vector<std::int32_t> KelCageManager::EnabledCageIds() const {
    std::vector<std::int32_t> ids;
    for (KelCage* c : AllCages())
        if (c->isEnabled) ids.push_back(c->ID);
    return ids;
}

// Writes the whole list of built cages each time; without a link it does nothing.
void KelCageManager::SaveData() {
    if (databaseLink) databaseLink->SaveValuesToDatabase(EnabledCageIds());
}
