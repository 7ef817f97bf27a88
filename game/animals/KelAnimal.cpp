/*
 * Ties one animal's statistics to its body, its cage or agility pen slot, its save record and its
 * portrait. Changes go first into the shared data object, then to the body, cage or UI, and from
 * there to the animals' database adapter when there is one. The constructors differ in where the
 * animal is put: a cage found for it, a given cage, a pen slot or the photo point. Dirt and wound
 * levels are held here as well as in the data object, and the Check methods raise them step by
 * step. The portrait compares a key of the animal's look to decide when it must be rendered again.
 */
#include "game/animals/KelAnimal.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/render_texture.h"
#include "engine/scene/camera.h"
#include "game/agility/pen/KelAgilityPenSlot.h"
#include "game/agility/pen/KelAnimalChampionshipController.h"
#include "game/animals/AnimalDataboxData.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelAnimalOutfitController.h"
#include "game/animals/KelOutfit.h"
#include "game/animals/KelAnimalPositionController.h"
#include "game/animals/KelAnimalsDatabaseLinking.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLogger.h"
#include "game/core/LookKey.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageManager.h"
#include "game/ui/KelUIController.h"

namespace {

KelGameManager* Manager() { return KelGameManager::instance.get(); }

// Null while the game manager or the animal controller is absent; the callers then skip saving and
// keep the change in memory.
KelAnimalsDatabaseLinking* Adapter() {
    KelGameManager* gm = Manager();
    return gm && gm->animalController ? gm->animalController->DatabaseLinking() : nullptr;
}

// Clamps before narrowing: with a maximum of 10, 300 gives 10 and -1 gives 0, whereas a bare cast
// would wrap 256 to 0.
std::uint8_t Clamped(std::int32_t value, std::uint8_t max) {
    return static_cast<std::uint8_t>(std::clamp(value, std::int32_t{0}, std::int32_t{max}));
}

}  // namespace

// Creates a data object even for a blank animal, because the methods below use myData without a
// null check.
KelAnimal::KelAnimal()
    : myData(std::make_shared<KelAnimalData>(::Species::Unknown, "", 100, 100, 100, 100,
                                             KelAnimalData::defaultHealthLossPerTick,
                                             KelAnimalData::defaultFoodLossPerTick,
                                             KelAnimalData::defaultHygieneLossPerTick,
                                             KelAnimalData::defaultFunLossPerTick)) {}

// Asks the cage manager for a cage. When none is given the animal still exists, with MyCage null,
// so later code has to allow for a caged animal without a cage.
KelAnimal::KelAnimal(std::shared_ptr<KelAnimalData> animalData, std::string ID)
    : AnimalID(std::move(ID)), myData(std::move(animalData)) {
    KelCage* cage = nullptr;
    KelGameManager* gm = Manager();
    if (!gm || !gm->cageManager || !gm->cageManager->AssignPrefferedCage(this, cage)) {
        KelLogger::LogError("NO FREE CAGES!!!");
        cage = nullptr;
    }
    MyCage = cage;
}

// The delegated constructor picks the cage first, which PlaceBodyAtCage then needs. ModelName must
// be set before SetUpBodyComponents, which passes it to the outfit controller.
KelAnimal::KelAnimal(std::shared_ptr<KelAnimalData> animalData, KelAnimalModel* model, std::string ID,
                     std::string modelName, std::int32_t textureIndex)
    : KelAnimal(std::move(animalData), std::move(ID)) {
    MyModel = model;
    PlaceBodyAtCage();
    ModelName = std::move(modelName);
    TextureIndex = textureIndex;
    SetUpBodyComponents(nullptr);
}

// Uses the given cage without searching for one, and tells the cage about its animal only after
// the body stands in place.
KelAnimal::KelAnimal(std::shared_ptr<KelAnimalData> animalData, KelAnimalModel* model, KelCage* cage,
                     std::string ID, std::string modelName, std::int32_t textureIndex)
    : AnimalID(std::move(ID)),
      MyModel(model),
      MyCage(cage),
      ModelName(std::move(modelName)),
      TextureIndex(textureIndex),
      myData(std::move(animalData)) {
    PlaceBodyAtCage();
    if (MyCage) MyCage->AssignAnimal(this);
    SetUpBodyComponents(nullptr);
}

// Takes no cage. The pen slot is stored through the body's championship controller, so without a
// model the slot is not kept.
KelAnimal::KelAnimal(std::shared_ptr<KelAnimalData> animalData, KelAnimalModel* model,
                     KelAgilityPenSlot* agilityPenSlot, std::string ID, std::string modelName,
                     std::int32_t textureIndex)
    : AnimalID(std::move(ID)),
      MyModel(model),
      ModelName(std::move(modelName)),
      TextureIndex(textureIndex),
      myData(std::move(animalData)) {
    SetUpBodyComponents(agilityPenSlot);
    if (MyModel) {
        MyModel->HideDirtTexture();
        MyModel->HideWoundMaterial();
        MyModel->RemoveMaterialCloners();
    }
}

// For an animal that only poses: it gets no ID, cage, outfit or championship setup, just a body
// without dirt at the photo point.
KelAnimal::KelAnimal(std::shared_ptr<KelAnimalData> animalData, KelAnimalModel* model, std::string modelName,
                     std::int32_t textureIndex)
    : MyModel(model), ModelName(std::move(modelName)), TextureIndex(textureIndex), myData(std::move(animalData)) {
    if (MyModel) MyModel->HideDirtTexture();
    KelGameManager* gm = Manager();
    if (gm && gm->animalPositionController) gm->animalPositionController->MoveAnimalToPhotoPoint(this);
}

// Lets code that still holds the life_ object see that the animal is gone.
KelAnimal::~KelAnimal() { life_->alive = false; }

// The copy shares the body and the statistics object with the source, so a change to the
// statistics through one shows in the other. Cage, dirt and wound levels are not taken over.
KelAnimal::KelAnimal(std::string ID, const KelAnimal& animal)
    : AnimalID(std::move(ID)),
      MyModel(animal.MyModel),
      ModelName(animal.ModelName),
      TextureIndex(animal.TextureIndex),
      myData(animal.myData) {}

void KelAnimal::PlaceBodyAtCage() {
    if (MyModel && MyCage) MyModel->transform().setPosition(MyCage->SpawnPosition);
}

void KelAnimal::SetUpBodyComponents(KelAgilityPenSlot* agilityPenSlot) {
    if (!MyModel) return;
    MyModel->SetUpOutfitController(ModelName, AnimalID);
    MyModel->SetupChampionshipController(this, agilityPenSlot);
}

// The slot is not stored in the animal itself; it is reached through the body, so an animal
// without a body has none.
KelAgilityPenSlot* KelAnimal::PenSlot() const {
    if (!MyModel || !MyModel->MyChampionshipController) return nullptr;
    return MyModel->MyChampionshipController->AgilityPenSlot;
}

// A cage takes precedence: an animal that has both a cage and a slot does not count as being in
// the pen.
bool KelAnimal::IsInAgilityPen() const { return !MyCage && PenSlot() != nullptr; }

std::int32_t KelAnimal::CageId() const {
    return MyCage ? MyCage->ID : AnimalNotInCageButInAgilityPenSlotCageId;
}

// Points into the factory's catalogue, so it must not be kept beyond the life of that entry. Null
// when no entry matches ModelName.
const KelAnimalSo* KelAnimal::CatalogueEntry() const {
    KelGameManager* gm = Manager();
    if (!gm || !gm->animalFactory) return nullptr;
    const auto& catalogue = gm->animalFactory->Animals;
    auto it = catalogue.find(ModelName);
    return it == catalogue.end() ? nullptr : &it->second;
}

// Changes the data, then the one label that shows the name, cage before pen slot, and then the
// save record.
void KelAnimal::SetName(const std::string& value) {
    myData->ChangeName(value);
    if (MyCage) {
        MyCage->UpdateAnimalName(value);
    } else if (KelAgilityPenSlot* slot = PenSlot()) {
        slot->UpdateAnimalName(value);
    }
    if (auto* adapter = Adapter()) adapter->SaveAnimalName(AnimalID, value);
}

void KelAnimal::SetCageForRescuedAnimal(KelCage* cage) {
    if (!cage) {
        engine::Log::error("Cage is null");
        return;
    }
    MyCage = cage;
    if (MyModel) {
        MyModel->SetActive(true);
        PlaceBodyAtCage();
        // The body shows the stored wash dirt only while the Wash minigame is active; otherwise
        // the stored level is cleared too, so data and body agree.
        if (myData->CheckForActiveMinigame(StatType::Hygiene, MinigameType::Wash)) {
            MyModel->SetDirtLevel(ModelName, myData->WashDirtLevel());
        } else {
            myData->SetWashDirtLevel(0);
            MyModel->SetDirtLevel(ModelName, 0);
        }
    }
    SetUpBodyComponents(nullptr);
}

void KelAnimal::LoadData(const AnimalDataboxData& animalDataboxData, const std::string& modelOverride) {
    const std::string& name = animalDataboxData.BaseStats.Name;
    myData->ChangeName(name);
    if (MyCage) MyCage->UpdateAnimalName(name);
    // Remembers the pen slot found here, as it decides below whether dirt and wounds are shown at
    // all.
    bool inAgilityPen = false;
    if (KelAgilityPenSlot* slot = PenSlot()) {
        slot->UpdateAnimalName(name);
        inAgilityPen = true;
    }
    myData->LoadStatistics(animalDataboxData);
    if (inAgilityPen) {
        // In the pen the body is shown without dirt or wounds, so the recorded levels are not
        // applied.
        if (MyModel) {
            MyModel->HideDirtTexture();
            MyModel->HideWoundMaterial();
            MyModel->RemoveMaterialCloners();
        }
    } else {
        SetDirtLevel(animalDataboxData);
        SetWoundLevel(animalDataboxData);
    }
    myData->LoadHealthMingamesActive(animalDataboxData);
    myData->LoadFoodMingamesActive(animalDataboxData);
    myData->LoadHygieneMingamesActive(animalDataboxData);
    myData->LoadFunMingamesActive(animalDataboxData);
    // A non-empty override wins over the model named in the record; the texture index is taken
    // from the record either way.
    ModelName = modelOverride.empty() ? animalDataboxData.BaseStats.Model : modelOverride;
    TextureIndex = animalDataboxData.BaseStats.Texture;
}

// The two levels go to different places: cleanLevel is drawn in the cage, washLevel on the body.
// Each is stored even when its cage or body is absent.
void KelAnimal::SetDirtLevel(std::uint8_t cleanLevel, std::uint8_t washLevel) {
    if (cleanLevel > MaxDirtLevel || washLevel > MaxDirtLevel) KelLogger::LogError("Incorrect Dirt Level");
    cleanDirt = cleanLevel;
    washDirt = washLevel;
    if (MyCage) MyCage->SetDirtLevel(cleanDirt, false);
    if (MyModel) MyModel->SetDirtLevel(ModelName, washDirt);
}

// Clamps the saved numbers first, so a value outside 0 to MaxDirtLevel becomes the nearest limit.
void KelAnimal::SetDirtLevel(const AnimalDataboxData& record) {
    SetDirtLevel(Clamped(record.HygieneStats.CleanDirtLevel, MaxDirtLevel),
                 Clamped(record.HygieneStats.WashDirtLevel, MaxDirtLevel));
}

// Stores the level, draws the wound or its bandage, and saves health even without a body. An
// animal whose catalogue entry disables Bandage keeps a stored level of 0, whatever level is
// passed.
void KelAnimal::SetWoundLevel(std::uint8_t level, int woundLocation, float woundAngle, bool hasBandage) {
    if (level > MaxWoundLevel) KelLogger::LogError("Incorrect Wound Level");
    if (IsMinigameForceDisabled(MinigameType::Bandage)) {
        woundLevel = 0;
        if (MyModel) MyModel->LoadWound(level, woundLocation, woundAngle, ModelName);
    } else {
        woundLevel = level;
        // A bandage is drawn only over a wound slot; without one the overlay is just cleared.
        const bool bandage = hasBandage && woundLocation >= 0;
        if (MyModel) {
            if (bandage)
                MyModel->LoadBandage(level, woundLocation, woundAngle);
            else
                MyModel->LoadWound(level, woundLocation, woundAngle, ModelName);
        }
    }
    SaveAnimalHealth();
}

void KelAnimal::SetWoundLevel(const AnimalDataboxData& record) {
    const auto& h = record.HealthStats;
    SetWoundLevel(Clamped(h.WoundLevel, MaxWoundLevel), h.WoundLocation, h.WoundAngle, h.HasBandage);
}

void KelAnimal::DisableAllMinigames() {
    SetDirtLevel(0, 0);
    if (woundLevel > 0) {
        // Slot and angle are copied out before SetWoundLevel redraws the body, so the bandage
        // lands where the wound was.
        const auto [level, slot, angle, bandage] = GetWoundStats();
        (void)level, (void)bandage;
        SetWoundLevel(woundLevel, slot, angle, true);
    }
    myData->LoadHealthMingamesActive(false, false, false);
    myData->LoadFoodMingamesActive(false, false, false);
    myData->LoadHygieneMingamesActive(false, false);
    myData->LoadFunMingamesActive(false, false, false);
}

// The decrease methods change the data and save, but unlike the increase methods they do not
// notify the UI.
void KelAnimal::DecreaseAnimalHealth(int numberOfDecreaseTicks) {
    myData->DecreaseAnimalHealth(numberOfDecreaseTicks);
    SaveAnimalHealth();
}

void KelAnimal::DecreaseAnimalFood(int numberOfDecreaseTicks) {
    myData->DecreaseAnimalFood(numberOfDecreaseTicks);
    if (auto* adapter = Adapter()) adapter->SaveAnimalFood(this);
}

void KelAnimal::DecreaseAnimalHygiene(int numberOfDecreaseTicks) {
    myData->DecreaseAnimalHygiene(numberOfDecreaseTicks);
    if (auto* adapter = Adapter()) adapter->SaveAnimalHygiene(this);
}

void KelAnimal::DecreaseAnimalFun(int numberOfDecreaseTicks) {
    myData->DecreaseAnimalFun(numberOfDecreaseTicks);
    if (auto* adapter = Adapter()) adapter->SaveAnimalFun(this);
}

// Must run after the data has changed, because the UI is handed the current status.
void KelAnimal::AfterIncrease() {
    KelGameManager* gm = Manager();
    if (gm && gm->uiController) gm->uiController->OnAnimalStatisticChanged(AnimalID, &Status());
}

void KelAnimal::IncreaseAnimalHealth(std::uint8_t increaseValue) {
    myData->IncreaseAnimalHealth(increaseValue);
    AfterIncrease();
    SaveAnimalHealth();
}

void KelAnimal::IncreaseAnimalFood(std::uint8_t increaseValue) {
    myData->IncreaseAnimalFood(increaseValue);
    AfterIncrease();
    if (auto* adapter = Adapter()) adapter->SaveAnimalFood(this);
}

void KelAnimal::IncreaseAnimalHygiene(std::uint8_t increaseValue) {
    myData->IncreaseAnimalHygiene(increaseValue);
    AfterIncrease();
    if (auto* adapter = Adapter()) adapter->SaveAnimalHygiene(this);
}

void KelAnimal::IncreaseAnimalFun(std::uint8_t increaseValue) {
    myData->IncreaseAnimalFun(increaseValue);
    AfterIncrease();
    if (auto* adapter = Adapter()) adapter->SaveAnimalFun(this);
}

void KelAnimal::SaveAnimalHealth() {
    if (auto* adapter = Adapter()) adapter->SaveAnimalHealth(this);
}

void KelAnimal::UpdateOwnedStats() {
    if (auto* adapter = Adapter()) adapter->UpdateAnimalOwnedStats(this);
}

// An animal without a catalogue entry has nothing disabled.
bool KelAnimal::IsMinigameForceDisabled(MinigameType minigame) const {
    const KelAnimalSo* entry = CatalogueEntry();
    if (!entry) return false;
    const auto& disabled = entry->DisabledMinigames;
    return std::find(disabled.begin(), disabled.end(), minigame) != disabled.end();
}

bool KelAnimal::IsMinigameActive(StatType stat, MinigameType minigame) const {
    return myData->CheckForActiveMinigame(stat, minigame);
}

void KelAnimal::DeactivateMinigame(StatType stat, MinigameType minigame) { myData->DeactivateMinigame(stat, minigame); }

// Raises the body's dirt by at most one level per call, or clears it when washing is not active or
// the data holds no wash dirt. It does not step down as hygiene recovers.
void KelAnimal::CheckForWashDirt() {
    if (!myData->CheckForActiveMinigame(StatType::Hygiene, MinigameType::Wash)) {
        myData->SetWashDirtLevel(0);
        washDirt = 0;
        if (MyModel) MyModel->SetDirtLevel(ModelName, 0);
        return;
    }
    if (myData->WashDirtLevel() == 0) {
        washDirt = 0;
        if (MyModel) MyModel->SetDirtLevel(ModelName, 0);
        return;
    }
    if (washDirt >= MaxDirtLevel) {
        washDirt = MaxDirtLevel;
        return;
    }
    const auto& s = Status();
    // Each level of either dirt stands for 10 missing hygiene points. With a maximum of 100,
    // hygiene 70 and both levels at 1, 20 < 30 raises washDirt to 2; the next call finds 30 < 30
    // false and stops.
    if ((washDirt + cleanDirt) * 10 < s.maxHygiene - s.Hygiene) {
        ++washDirt;
        if (MyModel) MyModel->SetDirtLevel(ModelName, washDirt);
    }
}

// The cage's counterpart to CheckForWashDirt; without a cage there is nowhere to show this dirt,
// so the level is left alone.
void KelAnimal::CheckForCleanDirt() {
    if (!MyCage) return;
    if (!myData->CheckForActiveMinigame(StatType::Hygiene, MinigameType::Clean)) {
        myData->SetCleanDirtLevel(0);
        cleanDirt = 0;
        MyCage->SetDirtLevel(0, false);
        return;
    }
    if (myData->CleanDirtLevel() == 0) {
        cleanDirt = 0;
        MyCage->SetDirtLevel(0, false);
        return;
    }
    if (cleanDirt >= MaxDirtLevel) {
        cleanDirt = MaxDirtLevel;
        return;
    }
    const auto& s = Status();
    // Uses the same sum as the wash check, so both kinds share one allowance: with 30 points
    // missing, wash 2 and clean 1 already use it up, and whichever check runs first takes the free
    // level.
    if ((washDirt + cleanDirt) * 10 < s.maxHygiene - s.Hygiene) {
        ++cleanDirt;
        MyCage->SetDirtLevel(cleanDirt, false);
    }
}

void KelAnimal::CheckForWoundLevel() {
    if (myData->WoundLevel == 0) {
        woundLevel = 0;
        return;
    }
    // The limit depends on how far health is into its current band of 33. At health 50 the
    // remainder is 17 and the limit 16, so level 2 (12 < 16) rises to 3, where 18 < 16 stops it.
    // At a remainder of 0 the limit is 33 and the level can reach 6.
    if (6 * woundLevel < 33 - (Status().Health % 33)) {
        ++woundLevel;
        if (MyModel) MyModel->SetWoundLevel(woundLevel, ModelName);
        SaveAnimalHealth();
    }
}

void KelAnimal::RestoreWoundsAndBandages() {
    if (MyModel) MyModel->RestoreWoundsAndBandages(woundLevel);
}

void KelAnimal::FreezeStats(bool value) { myData->FreezeStats(value); }

std::tuple<std::uint8_t, int, float, bool> KelAnimal::GetWoundStats() const {
    // Slot -1 means no wound place, which SetWoundLevel takes as a reason not to draw a bandage.
    if (!MyModel) return {woundLevel, -1, 0.f, false};
    return {woundLevel, MyModel->CurrentWoundSlot, MyModel->CurrentWoundAngle, MyModel->HasBandAid};
}

void KelAnimal::SetInAgilityPenSlot(KelAgilityPenSlot* agilityPenSlot) {
    if (!agilityPenSlot) return;
    // The slot is set while the animal still has its cage, so the pen is already known when the
    // cage is given up.
    if (MyModel && MyModel->MyChampionshipController)
        MyModel->MyChampionshipController->SetAgilityPenSlot(agilityPenSlot);
    if (MyCage) {
        // The cage is marked free before the pointer to it is dropped; after that the animal could
        // no longer reach it.
        MyCage->isOccupied = false;
        MyCage = nullptr;
        // Saved after MyCage is cleared, so CageId already gives the pen value instead of the old
        // cage's ID.
        UpdateOwnedStats();
    }
}

// Sets up body and camera, runs render, and then undoes the setup. MyModel must not be null; both
// callers check that. The undo steps are skipped if render throws.
template <class Render>
void KelAnimal::InPortraitPose(engine::Camera& camera, Render render) {
    // A hidden body (a map animal's) shows for the render only.
    engine::GameObject& body = MyModel->gameObject();
    const bool hidden = !body.activeSelf();
    if (hidden) body.setActive(true);
    engine::GameObject& cameraObject = camera.gameObject();
    cameraObject.setParent(body.find("CameraAnchorPoint"));
    cameraObject.setActive(true);
    // Zeroed after the camera gets its new parent, so that it sits exactly on the anchor point and
    // looks along it.
    cameraObject.transform().setLocalPosition({0, 0, 0});
    cameraObject.transform().setLocalRotation(engine::Quaternion::identity);
    MyModel->HideWoundMaterial();
    render();
    // The camera is detached before a hidden body is switched off again, so it does not stay
    // attached to the animal.
    cameraObject.setParent(nullptr);
    cameraObject.setActive(false);
    MyModel->RestoreWoundMaterial();
    if (hidden) body.setActive(false);
}

void KelAnimal::CreateATextureBasedOnModel(engine::Camera* camera) {
    // The old portrait is released first, even if a missing camera or body then prevents a new
    // one.
    DestroyTexture();
    if (!camera || !MyModel) return;
    std::shared_ptr<engine::Texture2D> portrait;
    InPortraitPose(*camera, [&] {
        portrait = std::make_shared<engine::Texture2D>(
            engine::renderCamera(*camera, camera->pixelWidth(), camera->pixelHeight()));
    });
    // Held once the body looks as before, so that its look is the one kept.
    MyTexture = std::move(portrait);
}

// Only starts the render; the picture is fetched from the returned view later. Without a camera or
// body the view is a default one, which RenderAhead checks with valid().
engine::PendingView KelAnimal::RenderPortraitLater(engine::Camera* camera) {
    engine::PendingView view;
    if (!camera || !MyModel) return view;
    InPortraitPose(*camera, [&] { view = engine::renderCameraLater(*camera, camera->pixelWidth(), camera->pixelHeight()); });
    return view;
}

void KelAnimal::DestroyTexture() {
    // Asked before take(), which empties the portrait.
    const bool had = MyTexture.held();
    auto old = MyTexture.take();
    if (had && MyModel) MyModel->DestroyTexture(old);
}

// ---- portrait ----

// Read every frame while the shelter idles, so it builds no text and takes no memory.
std::uint64_t KelAnimal::PortraitLook() const {
    LookKey look;
    // Takes in what can change the picture, so that two equal keys mean no new render is needed. A
    // new visible trait has to be added here, or the portrait will not follow it.
    look.Add(ModelName).Add(TextureIndex).Add(washDirt).Add(woundLevel);
    if (!MyModel) return look.Value();
    look.Add(MyModel->CurrentWoundSlot).Add(MyModel->HasBandAid);
    // Stands in for an empty outfit position, so that all four positions are added in the same
    // order each time.
    static const std::string none;
    if (const KelAnimalOutfitController* outfit = MyModel->MyOutfitController)
        for (const KelOutfit* item : {outfit->_equippedHat, outfit->_equippedGlasses, outfit->_equippedShoes,
                                      outfit->_equippedCostume})
            look.Add(item ? item->ID() : none);
    return look.Value();
}

// A render under way counts as fresh, and a requested one as stale even for a hidden body.
// Otherwise only a body active in the scene is compared, so a hidden animal keeps the portrait it
// has.
bool KelAnimal::Portrait::stale() const {
    if (pending_.valid()) return false;
    if (waiting_) return true;
    if (!texture_ || !owner_->MyModel || !owner_->MyModel->gameObject().activeInHierarchy()) return false;
    return look_ != owner_->PortraitLook();
}

// Turns a finished render into the current portrait. With wait it blocks until the picture is
// there; without it, a picture not yet arrived is left pending and false is returned.
bool KelAnimal::Portrait::Adopt(bool wait) const {
    if (!pending_.valid() || (!wait && !pending_.arrived())) return false;
    // Fetched before DestroyTexture, which empties the portrait through take() and so drops the
    // pending view.
    auto picture = std::make_shared<engine::Texture2D>(pending_.wait());
    const std::uint64_t look = pendingLook_;
    owner_->DestroyTexture();
    texture_ = std::move(picture);
    // The look from when the render was started, not the present one: if the animal changed in
    // between, stale() notices and a further render follows.
    look_ = look;
    waiting_ = false;
    return true;
}

// Takes in a finished picture, then starts a new render if one is needed. True only when a render
// was started, so a caller can limit how many begin at a time.
bool KelAnimal::Portrait::RenderAhead() {
    Adopt(false);
    if (pending_.valid() || !stale()) return false;
    KelGameManager* gm = Manager();
    engine::Camera* camera = gm && gm->cameraController ? gm->cameraController->GetAnimalTextureRenderCamera() : nullptr;
    if (!camera || !owner_->MyModel) return false;
    pendingLook_ = owner_->PortraitLook();
    pending_ = owner_->RenderPortraitLater(camera);
    // On failure waiting_ and look_ are unchanged, so the portrait stays stale and a later call
    // tries again.
    if (!pending_.valid()) return false;
    waiting_ = false;
    return true;
}

void KelAnimal::Portrait::TakeArrived() { Adopt(false); }

// Returns a portrait at once, rendering on the spot if it is stale. The reference is to the member
// itself, so a caller that wants to keep this picture must copy the pointer.
const std::shared_ptr<engine::Texture2D>& KelAnimal::Portrait::texture() const {
    // A portrait on its way is had now, rather than the old one shown.
    Adopt(true);
    if (stale()) {
        // Cleared even if no camera turns up, so a request is tried once here and not again on
        // every read.
        waiting_ = false;
        KelGameManager* gm = Manager();
        if (gm && gm->cameraController)
            owner_->CreateATextureBasedOnModel(gm->cameraController->GetAnimalTextureRenderCamera());
    }
    return texture_;
}

KelAnimal::Portrait& KelAnimal::Portrait::operator=(std::shared_ptr<engine::Texture2D> texture) {
    // Dropped so that an older render still on its way cannot replace the texture given here.
    pending_.drop();
    texture_ = std::move(texture);
    waiting_ = false;
    // The given picture counts as showing the animal as it looks now, so only a later change makes
    // it stale.
    look_ = texture_ ? owner_->PortraitLook() : 0;
    return *this;
}

// Hands ownership to the caller and leaves the portrait empty with nothing requested, so stale()
// is false until a texture is assigned or RenderWhenRead is called.
std::shared_ptr<engine::Texture2D> KelAnimal::Portrait::take() {
    pending_.drop();
    waiting_ = false;
    return std::move(texture_);
}

// Discards both the picture and a render under way. The waiting mark then makes the next texture()
// or RenderAhead() produce a new one, without comparing looks.
void KelAnimal::Portrait::RenderWhenRead() {
    pending_.drop();
    texture_.reset();
    waiting_ = true;
}
