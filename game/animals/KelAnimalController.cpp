/*
 * Owns the shelter's animals and drives what happens to them over time. update runs the stat decay
 * timers, the animation controllers, the portrait rendering and the periodic dirt and wound
 * checks. Animals enter through AddAnimalToList, whether from the map or from loaded data, and
 * leave through RemoveAnimal, TakeAnimalForAdoption or ResetAnimals, which differ in what they do
 * with the body, the database entries and the events. Whether an animal sits in a normal cage
 * decides which decays, checks and lists include it. Championship data and outfits loaded by id
 * need their animal in the list first.
 */
#include "game/animals/KelAnimalController.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "engine/core/messenger.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "game/agility/pen/KelAgilityPenSlot.h"
#include "game/agility/pen/KelAnimalChampionshipController.h"
#include "game/animals/AnimalDataboxData.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalEvent.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelAnimalOutfitController.h"
#include "game/animals/KelAnimalPositionController.h"
#include "game/animals/KelAnimalsDatabaseLinking.h"
#include "game/animals/KelOutfitsDatabaseLinking.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelDatabaseController.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLogger.h"
#include "game/shelter/KelCage.h"
#include "game/core/IKelTutorialProgress.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUIShelterMenu.h"

namespace {

KelGameManager* Manager() { return KelGameManager::instance.get(); }

KelUIShelterMenu* ShelterMenu() {
    KelGameManager* gm = Manager();
    return gm && gm->uiController ? gm->uiController->shelterMenu : nullptr;
}

KelDatabaseController* Database() {
    KelGameManager* gm = Manager();
    return gm ? gm->databaseController : nullptr;
}

// No manager or no tutorial counts as completed, so nothing is held back without one. A false
// result therefore means that Manager() and its TutorialProgress() are both set, which
// OnDataLoaded relies on.
bool MainTutorialCompleted() {
    KelGameManager* gm = Manager();
    return !gm || !gm->TutorialProgress() || gm->TutorialProgress()->IsTutorialCompleted(TutorialChain::Main);
}

void RemoveEntryIfPresent(const char* table, const std::string& id) {
    KelDatabaseController* db = Database();
    if (db && db->EntryExists(table, id)) db->RemoveEntry(table, id);
}

// Null when a link on the way from the animal to its slot is not set, so callers have to test the
// result.
KelAgilityPenSlot* PenSlotOf(const KelAnimal& animal) {
    if (!animal.MyModel || !animal.MyModel->MyChampionshipController) return nullptr;
    return animal.MyModel->MyChampionshipController->AgilityPenSlot;
}

}  // namespace

KelAnimalController::KelAnimalController() = default;
KelAnimalController::~KelAnimalController() = default;

// The database controller must already be set on the manager when this runs; otherwise nothing is
// connected and a database reset leaves the roster as it is.
void KelAnimalController::awake() {
    KelGameManager* gm = Manager();
    if (gm && gm->databaseController)
        databaseReset_ = gm->databaseController->OnDatabaseResetDone.connect([this] { ResetAnimals(); });
}

void KelAnimalController::update() {
    if (allowAnimalsHealthDecrease) DecreaseAnimalsHealth();
    if (allowAnimalsFoodDecrease) DecreaseAnimalsFood();
    if (allowAnimalsHygieneDecrease) DecreaseAnimalsHygiene();
    if (allowAnimalsFunDecrease) DecreaseAnimalsFun();
    for (const auto& animal : animals)
        if (KelAnimalModel* body = animal->MyModel.get(); body && body->MyAnimationController)
            body->MyAnimationController->Update();
    // One portrait a frame, only while the shelter itself has been on screen for a moment
    // (not in the frames that show it first, at the end of the boot or of a screen).
    const float now = engine::Time::time();
    if (KelGameManager* gm = Manager(); gm && engine::alive(gm->uiController) && gm->uiController->started() &&
                                        gm->uiController->ActiveScreen() == UIScreen::ShelterMenu) {
        // A negative value means the shelter is not on screen. With a delay of 2 and the menu
        // first seen at 10, portraits start at 12; an update on another screen sets the value back
        // to -1 and the wait starts over.
        if (shelterShownSince < 0) shelterShownSince = now;
        if (now - shelterShownSince >= PortraitRenderDelay) RenderOneStalePortrait();
    } else {
        shelterShownSince = -1;
    }
    // Dirt and wounds are checked on an interval, not each frame. AddAnimalFromMap runs the same
    // checks at once, so a new animal does not wait for the next round.
    if (now - lastDirtAndWoundsUpdateTime > dirtAndWoundUpdateInterval) {
        CheckForAnimalDirt();
        CheckForAnimalWounds();
        lastDirtAndWoundsUpdateTime = now;
    }
}

// ---- roster and events ----

std::string KelAnimalController::GetFreeAnimalID() {
    // The roster is scanned on each call because loaded animals bring their own ids. An id that is
    // not wholly a number, such as "12a", is skipped.
    for (const auto& animal : animals) {
        std::int32_t id = 0;
        const std::string& text = animal->AnimalID;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
        if (error == std::errc() && end == text.data() + text.size()) lastID = std::max(lastID, id);
    }
    // lastID is a member that does not go down here, so the id of a removed animal is not handed
    // out again. With 3 and 7 listed and lastID at most 7 the result is 8; if 8 is then removed,
    // the next one is 9.
    ++lastID;
    return std::to_string(lastID);
}

// Takes ownership of the raw pointer. An animal already in the list is refused, since a second
// unique_ptr to it would delete it twice.
void KelAnimalController::AddAnimalToList(KelAnimal* animal) {
    if (!animal) return;
    for (const auto& a : animals) {
        if (a.get() == animal) {
            KelLogger::LogError("Animal already in the list!");
            return;
        }
    }
    animals.emplace_back(animal);
    if (databaseLinking) databaseLinking->SaveAnimal(animal);
    // Published after listing and saving, so subscribers can already find the animal through
    // GetAnimal.
    engine::Messenger::global().publish(KelAnimalEvent(AnimalEventType::AnimalAdded, animal));
}

// The animal passed in is not the one that joins the shelter: the factory supplies another, which
// is listed and returned. The result is null when there is no factory or it gives nothing.
KelAnimal* KelAnimalController::AddAnimalFromMap(KelAnimal* animal) {
    // Handlers receive the animal from the map before the shelter's copy exists, and are called
    // even if the factory then gives none.
    onNewAnimalAcquired.emit(animal);
    KelGameManager* gm = Manager();
    if (!gm || !gm->animalFactory) return nullptr;
    KelAnimal* copy = gm->animalFactory->AddOutsideAnimalToShelter(animal);
    if (!copy) return nullptr;
    // Moved before it is listed, so the save and the AnimalAdded event come after the move to a
    // cage.
    if (gm->animalPositionController) gm->animalPositionController->MoveAnimalToCage(copy, true);
    AddAnimalToList(copy);
    CheckForAnimalDirt();
    CheckForAnimalWounds();
    return copy;
}

engine::Connection KelAnimalController::RegisterNewAnimalAcquiredEvent(AnimalHandler callback) {
    return onNewAnimalAcquired.connect(std::move(callback));
}

// Ends the animal's stay for good: entries, nameplate or pen slot, body and object. An animal that
// is not in the list still loses its entries and body, but its object is not deleted here.
void KelAnimalController::RemoveAnimal(KelAnimal* animal) {
    auto it = std::find_if(animals.begin(), animals.end(), [&](const auto& a) { return a.get() == animal; });
    if (!animal) return;
    if (databaseLinking) databaseLinking->RemoveAnimal(animal->AnimalID);
    RemoveEntryIfPresent(OutfitsTableName, animal->AnimalID);
    if (KelCage* cage = animal->MyCage.get()) {
        if (KelUIShelterMenu* menu = ShelterMenu()) menu->RemoveNameplate(&cage->gameObject());
        cage->isOccupied = false;
    } else {
        RemoveEntryIfPresent(ChampionshipAnimalsTableName, animal->AnimalID);
        if (KelAgilityPenSlot* slot = PenSlotOf(*animal)) slot->SetEmpty();
    }
    if (KelAnimalModel* body = animal->MyModel.get()) engine::GameObject::destroy(&body->gameObject());
    // Kept alive until the subscribers have seen it.
    std::unique_ptr<KelAnimal> leaving;
    if (it != animals.end()) {
        leaving = std::move(*it);
        animals.erase(it);
    }
    engine::Messenger::global().publish(KelAnimalEvent(AnimalEventType::AnimalRemoved, animal));
}

void KelAnimalController::RemoveAnimalFromDatabase(KelAnimal* animal) {
    if (animal) RemoveAnimalEntries(animal->AnimalID);
}

// Works on the id alone, so it can clear the entries of an animal that is not in the list.
void KelAnimalController::RemoveAnimalEntries(const std::string& animalID) {
    if (databaseLinking) databaseLinking->RemoveAnimal(animalID);
    RemoveEntryIfPresent(ChampionshipAnimalsTableName, animalID);
    RemoveEntryIfPresent(OutfitsTableName, animalID);
}

// Hands ownership to the caller and leaves the body in the scene until DestroyAdoptedAnimalBody is
// called. A null or unlisted animal gives null and changes nothing.
std::unique_ptr<KelAnimal> KelAnimalController::TakeAnimalForAdoption(KelAnimal* animal) {
    auto it = std::find_if(animals.begin(), animals.end(), [&](const auto& a) { return a.get() == animal; });
    if (!animal || it == animals.end()) return nullptr;
    RemoveAnimalFromDatabase(animal);
    if (KelCage* cage = animal->MyCage.get()) {
        if (KelUIShelterMenu* menu = ShelterMenu()) menu->RemoveNameplate(&cage->gameObject());
        cage->isOccupied = false;
    } else if (KelAgilityPenSlot* slot = PenSlotOf(*animal)) {
        slot->SetEmpty();
    }
    std::unique_ptr<KelAnimal> leaving = std::move(*it);
    animals.erase(it);
    // The animal is out of the list but still owned by leaving, so subscribers can read it.
    engine::Messenger::global().publish(KelAnimalEvent(AnimalEventType::AnimalRemoved, animal));
    return leaving;
}

void KelAnimalController::DestroyAdoptedAnimalBody(KelAnimal* animal) {
    if (animal)
        if (KelAnimalModel* body = animal->MyModel.get()) engine::GameObject::destroy(&body->gameObject());
}

void KelAnimalController::RemoveAllAnimals() {
    // The count is fixed up front, so animals that subscribers add during the removals do not
    // prolong the loop. Taking the front one works because RemoveAnimal shortens the list.
    const std::size_t count = animals.size();
    for (std::size_t i = 0; i < count && !animals.empty(); ++i) RemoveAnimal(animals.front().get());
}

// Answers a finished database reset, so unlike RemoveAnimal it removes no entries, and it
// publishes no AnimalRemoved event. Pointers to animals taken before the call are invalid
// afterwards.
void KelAnimalController::ResetAnimals() {
    for (const auto& animal : animals) {
        if (KelCage* cage = animal->MyCage.get(); cage && cage->isOccupied) cage->isOccupied = false;
        if (KelAnimalModel* body = animal->MyModel.get()) engine::GameObject::destroy(&body->gameObject());
    }
    if (KelUIShelterMenu* menu = ShelterMenu()) menu->ResetNameplates();
    animals.clear();
}

void KelAnimalController::LoadAnimal(const AnimalDataboxData& animalDataboxData) {
    // A known id is reloaded in place, so pointers to that animal stay valid and no second animal
    // with the same id is listed.
    if (KelAnimal* existing = GetAnimal(animalDataboxData.OwnedStats.AnimalEntryID)) {
        existing->LoadData(animalDataboxData);
        return;
    }
    KelGameManager* gm = Manager();
    if (!gm || !gm->animalFactory) return;
    // A new animal is saved and announced like one from the map; a null from the factory is
    // ignored by AddAnimalToList.
    AddAnimalToList(gm->animalFactory->CreateAnimalBasedOnLoadData(animalDataboxData));
}

void KelAnimalController::OnDataLoaded() {
    // Time gathered before the load is not charged to the loaded animals.
    timerForHealthDecrese = timerForFoodDecrese = timerForHygieneDecrese = timerForFunDecrese = 0;
    if (MainTutorialCompleted()) return;
    // Decay is off during the main tutorial; the action registered below turns the four stats back
    // on when it completes.
    AllowForStatDecrease(false);
    IKelTutorialProgress* tutorial = Manager()->TutorialProgress();
    mainTutorialCompleted_ = tutorial->AddActionOnTutorialCompleted(
        TutorialChain::Main, [this] { AllowForStatDecrease(true); }, tutorial->MainTutorialMaxLevel());
}

// ---- decay control ----

void KelAnimalController::AllowForStatDecrease(bool value) {
    allowAnimalsHealthDecrease = allowAnimalsFoodDecrease = allowAnimalsHygieneDecrease = allowAnimalsFunDecrease =
        value;
}

// One stat switched off is enough for false, so false does not mean that decay has stopped
// altogether.
bool KelAnimalController::AllowForStatDecrease() const {
    return allowAnimalsHealthDecrease && allowAnimalsFoodDecrease && allowAnimalsHygieneDecrease &&
           allowAnimalsFunDecrease;
}

void KelAnimalController::ApplyStatChangeTimerModifier(const KelAnimalStatModifier& modifier,
                                                       bool overwriteFromSameSource, bool overwriteFromSameSourceType) {
    if (overwriteFromSameSource) {
        // Drops earlier modifiers of the same source, or of its whole source type when
        // overwriteFromSameSourceType is set. That second flag has no effect without
        // overwriteFromSameSource.
        std::erase_if(modifiers, [&](const KelAnimalStatModifier& m) {
            return m.sourceType == modifier.sourceType && (overwriteFromSameSourceType || m.source == modifier.source);
        });
    }
    // Without overwriting the new modifier simply adds to the ones listed.
    modifiers.push_back(modifier);
    RecalculateModifiers();
}

// Starts from the base times on each call, so a dropped modifier leaves no trace. Percentages for
// one stat are added before multiplying: +50 and -20 on food give 1 + 0.5 - 0.2 = 1.3 times the
// base interval. A longer interval means slower decay.
void KelAnimalController::RecalculateModifiers() {
    float health = 1, food = 1, hygiene = 1, fun = 1;
    for (const auto& m : modifiers) {
        const float part = static_cast<float>(m.modifierValue) / 100.f;
        switch (m.statType) {
            case StatType::Health: health += part; break;
            case StatType::Food: food += part; break;
            case StatType::Hygiene: hygiene += part; break;
            case StatType::Fun: fun += part; break;
        }
    }
    timeToFoodDecrese = food * baseTimeToFoodDecrese;
    timeToFunDecrese = fun * baseTimeToFunDecrese;
    timeToHealthDecrese = health * baseTimeToHealthDecrese;
    timeToHygieneDecrese = hygiene * baseTimeToHygieneDecrese;
}

// Each stat gets its own roll, so an animal may lose several or none in one call. The whole roster
// takes part, pen animals included.
void KelAnimalController::ProcessDailyStatisticDrop() {
    if (!MainTutorialCompleted()) return;
    auto& random = engine::Random::global();
    for (std::size_t i = 0; i < animals.size(); ++i) {
        KelAnimal* animal = animals[i].get();
        if (random.value() >= StatDecreaseProbabilty) animal->DecreaseAnimalHealth(statisticDecreaseValue);
        if (random.value() >= StatDecreaseProbabilty) animal->DecreaseAnimalFood(statisticDecreaseValue);
        if (random.value() >= StatDecreaseProbabilty) animal->DecreaseAnimalHygiene(statisticDecreaseValue);
        if (random.value() >= StatDecreaseProbabilty) animal->DecreaseAnimalFun(statisticDecreaseValue);
    }
}

void KelAnimalController::CheckForAnimalDirt() {
    for (KelAnimal* animal : animalsInCages()) {
        animal->CheckForCleanDirt();
        animal->CheckForWashDirt();
    }
}

void KelAnimalController::CheckForAnimalWounds() {
    for (KelAnimal* animal : animalsInCages()) animal->CheckForWoundLevel();
}

void KelAnimalController::TellScreens(KelAnimal* animal) {
    KelGameManager* gm = Manager();
    if (gm && gm->uiController) gm->uiController->OnAnimalStatisticChanged(animal->AnimalID, &animal->Status());
}

// Shared step of the four decays. Time past the interval is thrown away: with an interval of 10, a
// timer at 10.4 goes back to 0, not 0.4, and an animal loses one point however long the frame was.
// With no targets the timer keeps growing, so once it is past the interval the first animal to
// arrive is charged on the next update.
void KelAnimalController::DecayStep(float& timer, float interval, StatType stat,
                                    const std::vector<KelAnimal*>& targets) {
    timer += KelGameManager::DeltaTime;
    if (timer < interval) return;
    // Emitted before the values change, so handlers that read the animals see the old ones.
    onStatsDecreased.emit(stat);
    for (KelAnimal* animal : targets) {
        switch (stat) {
            case StatType::Health: animal->DecreaseAnimalHealth(1); break;
            case StatType::Food: animal->DecreaseAnimalFood(1); break;
            case StatType::Hygiene: animal->DecreaseAnimalHygiene(1); break;
            case StatType::Fun: animal->DecreaseAnimalFun(1); break;
        }
        // Reset only when some animal took the tick.
        timer = 0;
        // Told after the decrease, so the screens are handed the new status.
        TellScreens(animal);
    }
}

void KelAnimalController::DecreaseAnimalsHealth() {
    DecayStep(timerForHealthDecrese, timeToHealthDecrese, StatType::Health, animalsInCages());
}

void KelAnimalController::DecreaseAnimalsFood() {
    DecayStep(timerForFoodDecrese, timeToFoodDecrese, StatType::Food, animalsInCages());
}

void KelAnimalController::DecreaseAnimalsFun() {
    DecayStep(timerForFunDecrese, timeToFunDecrese, StatType::Fun, animalsInCages());
}

// From the fifth caged animal on, each one adds 5 percent to the interval: 4 animals give a factor
// of 1, 5 give 1.05 and 10 give 1.3.
float KelAnimalController::EffectiveHygieneInterval(int cagedAnimals) const {
    const float factor = cagedAnimals >= 5 ? 1.f + 0.05f * static_cast<float>(cagedAnimals - 4) : 1.f;
    return timeToHygieneDecrese * factor;
}

// Hygiene drops for the whole roster, pen animals included, while the other three stats drop for
// caged animals only. The interval still depends on the caged ones alone.
void KelAnimalController::DecreaseAnimalsHygiene() {
    // A member used as a buffer: clear keeps its memory, so refilling it on each update needs no
    // new allocation once it is large enough.
    hygieneAnimals.clear();
    int caged = 0;
    for (const auto& animal : animals) {
        hygieneAnimals.push_back(animal.get());
        if (animal->IsInNormalCage()) ++caged;
    }
    DecayStep(timerForHygieneDecrese, EffectiveHygieneInterval(caged), StatType::Hygiene, hygieneAnimals);
}

// ---- lookups ----

KelAnimal* KelAnimalController::GetAnimal(const std::string& animalId) const {
    for (const auto& animal : animals)
        if (animal->AnimalID == animalId) return animal.get();
    return nullptr;
}

std::vector<KelAnimal*> KelAnimalController::animalsInCages() const {
    std::vector<KelAnimal*> out;
    for (const auto& animal : animals)
        if (animal->IsInNormalCage()) out.push_back(animal.get());
    return out;
}

// The test is for not being in a normal cage, so an animal without a pen slot is listed too.
std::vector<KelAnimal*> KelAnimalController::animalsInAgilityPenSlots() const {
    std::vector<KelAnimal*> out;
    for (const auto& animal : animals)
        if (!animal->IsInNormalCage()) out.push_back(animal.get());
    return out;
}

std::int32_t KelAnimalController::GetNumberOfAnimalsInCages() const {
    return static_cast<std::int32_t>(animalsInCages().size());
}

std::vector<KelAnimal*> KelAnimalController::GetAnimalsForUIDisplay() const {
    std::vector<KelAnimal*> out = animalsInCages();
    // The stable sort keeps roster order within a species, so animals of one species do not swap
    // places between calls.
    std::stable_sort(out.begin(), out.end(), [](const KelAnimal* a, const KelAnimal* b) {
        return static_cast<int>(a->Species()) < static_cast<int>(b->Species());
    });
    return out;
}

std::vector<KelAnimal*> KelAnimalController::GetAnimalsForUIDisplayOfType(::Species species) const {
    std::vector<KelAnimal*> out;
    for (KelAnimal* animal : animalsInCages())
        if (animal->Species() == species) out.push_back(animal);
    return out;
}

// index counts in animalsOut, which is in display order, not in the roster. On failure the list is
// still filled and index is -1; a null cage fails this way.
bool KelAnimalController::GetAnimalsFromCage(const KelCage* cage, std::vector<KelAnimal*>& animalsOut,
                                             int& index) const {
    animalsOut = GetAnimalsForUIDisplay();
    for (std::size_t i = 0; i < animalsOut.size(); ++i) {
        if (cage && animalsOut[i]->MyCage.get() == cage) {
            index = static_cast<int>(i);
            return true;
        }
    }
    index = -1;
    KelLogger::LogWarning("No Animal in this Cage");
    return false;
}

// Looks at the whole roster, so a pen animal can make this true, while AnimalIsCritical and
// AnimalIsGreenStatus look at caged animals.
bool KelAnimalController::AnyAnimalHasWarningStatus() const {
    return std::any_of(animals.begin(), animals.end(), [](const auto& a) { return a->Status().WarningStatus(); });
}

// Critical means all four warnings at once; three are not enough. The first such animal in roster
// order is returned.
std::pair<bool, KelAnimal*> KelAnimalController::AnimalIsCritical() const {
    for (KelAnimal* animal : animalsInCages()) {
        const auto& s = animal->Status();
        if (s.HealthWarningStatus && s.FoodWarningStatus && s.HygieneWarningStatus && s.FunWarningStatus)
            return {true, animal};
    }
    return {false, nullptr};
}

std::pair<bool, KelAnimal*> KelAnimalController::AnimalIsGreenStatus() const {
    for (KelAnimal* animal : animalsInCages())
        if (animal->Status().GreenStatus()) return {true, animal};
    return {false, nullptr};
}

std::string KelAnimalController::GetRandomAnimalId() const {
    // An empty roster has no index to draw, so the id comes back empty and callers have to expect
    // that.
    if (animals.empty()) return {};
    const int index = engine::Random::global().range(0, static_cast<int>(animals.size()));
    return animals[static_cast<std::size_t>(index)]->AnimalID;
}

engine::MaterialPtr KelAnimalController::GetAnimalWashDirtMaterial(const std::string& model, int index) const {
    KelGameManager* gm = Manager();
    return gm && gm->animalFactory ? gm->animalFactory->GetAnimalWashDirtMaterial(model, index) : nullptr;
}

// ---- agility ----

void KelAnimalController::LoadChampionshipData(const std::string& animalId, const std::string& agilityPenSlotId,
                                              std::int32_t trainingLevel, bool firstNutrimentChecked,
                                              bool firstTrainingChecked, std::int32_t started, std::int32_t completed,
                                              std::int32_t won) {
    KelAnimal* animal = GetAnimal(animalId);
    KelAnimalChampionshipController* state = animal && animal->MyModel ? animal->MyModel->MyChampionshipController : nullptr;
    // Without the animal, its body or its championship controller the data is dropped with no log
    // line, so the animal must be listed with its body before this is called.
    if (!state) return;
    state->Load(trainingLevel, agilityPenSlotId, firstNutrimentChecked, firstTrainingChecked, started, completed, won);
}

// ---- outfits ----

void KelAnimalController::LoadOutfits(const std::string& animalId, const std::string& hat, const std::string& glasses,
                                     const std::string& shoes, const std::string& costume) {
    KelAnimal* animal = GetAnimal(animalId);
    if (!animal) {
        engine::Log::warning("not found animal with animal id : " + animalId);
        return;
    }
    KelAnimalOutfitController* outfit = animal->MyModel ? animal->MyModel->MyOutfitController : nullptr;
    if (!outfit) {
        engine::Log::warning("animal with id " + animalId + " dont have component outfit controller");
        return;
    }
    outfit->LoadItems(hat, glasses, shoes, costume);
}

// Takes the body directly, so the animal need not be in the list yet. When no outfit is found for
// the id, the body is left as it is.
void KelAnimalController::LoadOutfits(const std::string& animalId, KelAnimalModel* animalModel) {
    if (!animalModel || animalId.empty() || !OutfitsDatabaseLinking || !animalModel->MyOutfitController) return;
    std::string hat, glasses, shoes, costume;
    if (OutfitsDatabaseLinking->TryGetOutfitData(animalId, hat, glasses, shoes, costume))
        animalModel->MyOutfitController->LoadItems(hat, glasses, shoes, costume);
}

// ---- scene and bodies ----

bool KelAnimalController::RenderOneStalePortrait() {
    // Portraits rendered ahead come in as they arrive; while one is on its way no other starts, so that
    // the driver has one at a time and no frame sends more than one.
    bool onItsWay = false;
    // The loop has no early exit: TakeArrived has to run for each texture, so that a finished
    // portrait is picked up even while another is rendering.
    for (const auto& animal : animals) {
        animal->MyTexture.TakeArrived();
        onItsWay = onItsWay || animal->MyTexture.rendering();
    }
    // True tells the caller that a picture is on its way or was just started.
    if (onItsWay) return true;
    for (const auto& animal : animals) {
        const KelAnimalModel* body = animal->MyModel.get();
        if (!animal->IsInNormalCage() || !body || !body->gameObject().activeInHierarchy()) continue;
        if (!animal->MyTexture.stale()) continue;
        // When this one does not start, the next stale animal gets its chance in the same call.
        if (animal->MyTexture.RenderAhead()) return true;
    }
    // Reached when no animal portrait was started, so the animals' own portraits come before these
    // pictures.
    for (const auto& renderAhead : RenderOtherPicturesAhead)
        if (renderAhead && renderAhead()) return true;
    return false;
}

void KelAnimalController::ReturnAllAnimalsToCages() {
    KelGameManager* gm = Manager();
    if (!gm || !gm->animalPositionController) return;
    // animalsInCages returns a list of its own, so a move cannot disturb the loop. Pen animals are
    // not in it and stay where they are.
    for (KelAnimal* animal : animalsInCages()) gm->animalPositionController->MoveAnimalToCage(animal, true);
}

void KelAnimalController::SetActiveAnimalsModels(bool value) {
    for (const auto& animal : animals)
        if (KelAnimalModel* body = animal->MyModel.get()) body->SetActive(value);
}

// Switches the body's game object itself, where SetActiveAnimalsModels goes through the model's
// SetActive. An inactive body is also passed over by RenderOneStalePortrait.
void KelAnimalController::SetActiveMainSceneObjectOnChangeScene(bool value) {
    for (const auto& animal : animals)
        if (KelAnimalModel* body = animal->MyModel.get()) body->gameObject().setActive(value);
}

void KelAnimalController::OnMovedAnimalToAgilityPen(KelAnimal* animal, KelAgilityPenSlot* penSlot) {
    (void)penSlot;
    if (!animal) return;
    // The nameplate is found through MyCage, so this has to run while the animal still points to
    // its old cage; afterwards the nameplate would stay.
    if (KelCage* cage = animal->MyCage.get())
        if (KelUIShelterMenu* menu = ShelterMenu()) menu->RemoveNameplate(&cage->gameObject());
    if (KelAnimalModel* body = animal->MyModel.get()) body->HideWoundMaterial();
}
