/*
 * Carries a build-menu purchase from a paid item to a changed shelter and a saved amount.
 * ApplyBuildMenuItem sends equipment to a rise animation and decorations to a repaint of a shared
 * material; an applied purchase is counted and saved without waiting for the animation or fade to
 * end. Loading runs the other way: the database link hands over ids and amounts, which are applied
 * to the items and materials, and written back if a category had to be mended or the save was
 * empty. BuildMenuItems must be filled before lookups and saves, so awake and both loading paths
 * call BuildItemsList.
 */
#include "game/shelter/KelBuildingController.h"

#include <algorithm>

#include "engine/core/messenger.h"
#include "engine/core/smooth_damp.h"
#include "game/animals/KelAnimalController.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelDatabaseController.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelBuilding.h"
#include "game/shelter/KelBuildingControllerDatabaseLinking.h"
#include "game/shelter/KelBuildingEvent.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelDecorationItem.h"
#include "game/shelter/KelEquipmentItem.h"
#include "game/ui/KelUIController.h"

namespace {
// The callbacks below call these lookups again when they run, seconds after the purchase, so a
// manager that is gone by then gives null and the step is skipped.
KelGameManager* gm() { return KelGameManager::instance.get(); }
KelCameraController* cameras() { return gm() ? gm()->cameraController : nullptr; }
KelAudioController* audio() { return gm() ? gm()->audioController : nullptr; }
KelUIController* ui() { return gm() ? gm()->uiController : nullptr; }

// Compared exactly with each item's Id in ResetDecorations, so an item renamed without changing
// this list would start at 0 owned.
const char* const kDefaultDecorations[] = {"DecorationPaintNormal", "DecorationRoofNormal", "DecorationMetalNormal",
                                           "DecorationInteriorNormal"};

// Where a rise or sink sends the shelter camera.
void FollowWithShelterCamera(engine::Vector3 target) {
    if (KelCameraController* c = cameras()) {
        c->MoveShelterCameraToTarget(target, 2);
        c->SetShelterCameraZoom(25, false);
        // The lock lasts until a later AllowShelterCameraMovement(true), which
        // LiftBuildingFromTheGround calls once the object has settled.
        c->AllowShelterCameraMovement(false);
    }
}
}  // namespace

void KelBuildingController::awake() {
    BuildItemsList();
    databaseLink = getComponent<KelBuildingControllerDatabaseLinking>();
}

void KelBuildingController::start() {
    if (gm() && gm()->databaseController) {
        // The handler captures this, so the connection is kept in the scoped databaseReset_ and
        // ends together with the controller.
        databaseReset_ = gm()->databaseController->RegisterOnDatabaseResetEvent([this] { ResetDecorations(); });
    }
}

void KelBuildingController::BuildItemsList() {
    // Repeated calls cost nothing once the list is built and its size matches both sources: with 3
    // equipment and 8 decoration items, a list of 11 is left as it is.
    if (buildMenuItemsBuilt && BuildMenuItems.size() == equipmentMenuItems.size() + decorationMenuItems.size()) return;
    BuildMenuItems.clear();
    // The list holds raw pointers to items owned by the two shared_ptr vectors, so an item must
    // not leave its vector while the list still names it.
    for (const auto& e : equipmentMenuItems) BuildMenuItems.push_back(e.get());
    for (const auto& d : decorationMenuItems) BuildMenuItems.push_back(d.get());
    buildMenuItemsBuilt = true;
}

// Linear search by exact id where the first match wins. An unknown id gives nullptr, which
// AssignValuesFromDatabase uses to skip saved entries that match no item.
KelBuildMenuItem* KelBuildingController::FindItem(const std::string& id) const {
    for (KelBuildMenuItem* item : BuildMenuItems)
        if (item->Id == id) return item;
    return nullptr;
}

// ---- counts ----

bool KelBuildingController::BuildingAvailable() const {
    for (const KelBuildMenuItem* item : BuildMenuItems) {
        if (!item->Active()) continue;
        // The balance is unsigned, so the check below tests the sign of the cost before casting
        // it; a negative cost would otherwise turn into a huge number. With a balance of 100, a
        // cost of 100 counts and 101 does not.
        const std::uint32_t balance =
            item->Currency == Currency::GoldCoins ? KelGameManager::GoldCoins : KelGameManager::Money;
        // A free item (the default paint, once another paint of its category is owned) asks for nothing.
        if (item->Cost() > 0 && static_cast<std::uint32_t>(item->Cost()) <= balance) return true;
    }
    return false;
}

// Counts units rather than kinds: two items owned 2 and 1 times give 3, to be set against
// TotalEquipment, which sums the purchasable amounts.
int KelBuildingController::EquipmentBuild() const {
    int sum = 0;
    for (const auto& e : equipmentMenuItems) sum += e->OwnedAmount;
    return sum;
}

int KelBuildingController::TotalEquipment() const {
    int sum = 0;
    for (const auto& e : equipmentMenuItems) sum += e->AmountToPurchase;
    return sum;
}

int KelBuildingController::DecorationsApplied() const {
    return static_cast<int>(std::count_if(decorationMenuItems.begin(), decorationMenuItems.end(), [](const auto& d) {
        return d->OwnedAmount == d->AmountToPurchase && !d->Default();
    }));
}

// ---- purchases ----

void KelBuildingController::ApplyBuildMenuItem(KelBuildMenuItem* item) {
    if (!item) return;
    if (item->Category == BuildMenuCategory::Equipment) {
        if (auto* e = dynamic_cast<KelEquipmentItem*>(item)) EquipmentPurchase(e);
    } else if (item->Category == BuildMenuCategory::Decorations) {
        if (auto* d = dynamic_cast<KelDecorationItem*>(item)) DecorationPurchase(d);
    }
    // By now the purchase handler has returned, so listeners read the updated OwnedAmount, though
    // the rise or the fade may still be playing.
    engine::Messenger::global().publish(KelBuildingEvent{item, BuildingStatus::Completed});
}

void KelBuildingController::EquipmentPurchase(KelEquipmentItem* item) {
    if (!item->Active()) return;
    if (KelUIController* u = ui()) u->HideAllUI();
    if (KelCameraController* c = cameras()) c->TurnOnShelter3DCamera();
    // The stage index is the amount owned before this purchase: the first purchase creates stage
    // 0, the third stage 2. OwnedAmount must therefore be raised only after this call.
    engine::GameObject* stage = item->CreateStageGameObject(item->OwnedAmount);
    // The search includes inactive children, because the new stage may still be inactive here and
    // is activated only by the rise.
    engine::Ref<KelBuilding> building = stage->getComponentInChildren<KelBuilding>(true);
    if (building) {
        // Hiding is switched off before the roofs are shown, so a camera trigger already inside
        // cannot hide them again during the rise; onRisen switches it back on.
        building->AllowAutoRoofHiding(false);
        building->SetRoofVisivility(true);
    }
    // The building is captured as a Ref and tested again, since this runs after the rise, when the
    // object may already have been destroyed.
    auto onRisen = [item, building] {
        if (building) building->AllowAutoRoofHiding(true);
        if (KelUIController* u = ui()) u->ShowDecorationCompletedScreen(item);
        if (KelCameraController* c = cameras()) c->AllowShelterCameraMovement(true);
    };
    // The routine needs an active controller to run on. Otherwise the stage is simply shown in
    // place and the completion steps run at once.
    if (isActiveAndEnabled())
        startRoutine(LiftBuildingFromTheGround(stage, onRisen, 2, 2, nullptr));
    else {
        stage->setActive(true);
        onRisen();
    }
    item->OwnedAmount += 1;
    // The bonus counts from the purchase, not from the next start.
    item->RegisterModifier();
    SaveProgress();
}

void KelBuildingController::DecorationPurchase(KelDecorationItem* item) {
    const engine::MaterialPtr shared = SharedMaterial(item->_decorationCategory);
    if (KelAudioController* a = audio()) a->PlaySFX("Build");
    if (KelCameraController* c = cameras()) {
        c->TurnOnShelter3DCamera();
        // Without BuildingDogCages the camera aims at (0, 0, 5); with it standing at (10, 0, 20)
        // the target is (10, 0, 25).
        const engine::Vector3 at = BuildingDogCages ? BuildingDogCages->transform().position() : engine::Vector3{};
        c->MoveShelterCameraToTarget(at + engine::Vector3{0, 0, 5}, 2);
        c->SetShelterCameraZoom(50, false);
        c->AllowShelterCameraMovement(false);
    }
    // Only a roof paint needs the roofs kept in view, so for the other categories automatic hiding
    // goes on as usual.
    const bool roofs = item->_decorationCategory == DecorationCategory::PaintRoofs;
    engine::Ref<KelBuilding> building = BuildingDogCages ? BuildingDogCages->getComponent<KelBuilding>() : nullptr;
    if (roofs && building) {
        building->AllowAutoRoofHiding(false);
        building->SetRoofVisivility(true);
    }
    // The callback gets its own copy of the pointer, so a change to the item's _newMaterial during
    // the fade does not affect this purchase.
    const engine::MaterialPtr newMaterial = item->_newMaterial;
    auto onBlack = [shared, newMaterial] { ChangeMaterial(shared, newMaterial); };
    auto onEnded = [item, roofs, building] {
        if (KelUIController* u = ui()) u->ShowDecorationCompletedScreen(item);
        if (KelAudioController* a = audio()) a->StopSFX("Build");
        if (KelCameraController* c = cameras()) c->AllowShelterCameraMovement(true);
        if (roofs && building) building->AllowAutoRoofHiding(true);
    };
    // The material is swapped behind the black screen and onEnded follows. Without a fade both run
    // here in the same order, so the paint is changed before the completion screen opens.
    if (KelUIController* u = ui(); u && u->fadeToBlackAnimation)
        u->PlayFadeToBlackAnimation(4, onBlack, onEnded);
    else {
        onBlack();
        onEnded();
    }
    // Ownership moves and is saved when the fade starts, not when it ends, so the purchase does
    // not depend on the animation finishing.
    SaveChangeDecoration(item);
}

// ---- rise and sink ----

engine::GameObject* KelBuildingController::StartDust(engine::Vector3 at, float radius) {
    // Without a prefab an empty object takes its place, so the callers still get something to
    // position, scale and destroy.
    engine::GameObject* dust = BuildingParticleEffectPrefab ? BuildingParticleEffectPrefab()
                                                            : engine::GameObject::create("BuildingDust");
    dust->transform().setPosition(at);
    dust->transform().setLocalScale({radius, radius, radius});
    dust->setActive(true);
    // This names only the latest dust. Each routine keeps its own Ref and stops that one, so two
    // overlapping animations do not remove each other's dust.
    BuildingParticleEffectInstance = dust;
    return dust;
}

void KelBuildingController::StopDust(engine::GameObject* dust) {
    if (engine::alive(dust)) engine::GameObject::destroy(dust);
}

engine::Routine KelBuildingController::LiftBuildingFromTheGround(engine::GameObject* building,
                                                                 std::function<void()> onComplete, float smoothTime,
                                                                 float particleRadius, KelCage* cage) {
    // The object can be destroyed during any co_await, so from the first wait on it is reached
    // through this Ref. If it goes, the loop ends, and the steps that free the camera, stop sound
    // and dust and call onComplete still run.
    engine::Ref<engine::GameObject> object = building;
    // Must be read before the object is lowered, since its own position is the target when no cage
    // is given. A target height of 0 starts the rise at -3.
    const engine::Vector3 target = cage ? cage->SpawnPosition : building->transform().position();
    // Lowered before it is activated, so an inactive object does not first appear at its final
    // height.
    building->transform().setPosition(target - engine::Vector3{0, 3, 0});
    building->setActive(true);
    co_await engine::waitSeconds(0.4);
    FollowWithShelterCamera(target);
    co_await engine::waitSeconds(0.4);
    if (KelAudioController* a = audio()) a->PlaySFX("Build");
    engine::Ref<engine::GameObject> dust = StartDust(target, particleRadius);
    // smoothDamp keeps its current speed in this variable from frame to frame, so it has to live
    // outside the loop.
    engine::Vector3 velocity{0, 0, 0};
    // The distance is squared, so 0.0001 means within 0.01 units. smoothDamp approaches its target
    // ever more slowly, hence the margin here and the exact position set after the loop.
    while (object && (object->transform().position() - target).sqrMagnitude() > 0.0001f) {
        object->transform().setPosition(
            engine::smoothDamp(object->transform().position(), target, velocity, smoothTime, KelGameManager::DeltaTime));
        co_await engine::nextFrame();
    }
    if (object) object->transform().setPosition(target);
    if (KelCameraController* c = cameras()) c->AllowShelterCameraMovement(true);
    if (KelAudioController* a = audio()) a->StopSFX();
    StopDust(dust.get());
    co_await engine::waitSeconds(1);
    if (onComplete) onComplete();
}

engine::Routine KelBuildingController::HideBuildingUnderground(engine::GameObject* building,
                                                               std::function<void()> onComplete, float smoothTime,
                                                               float particleRadius) {
    engine::Ref<engine::GameObject> object = building;
    const engine::Vector3 origin = building->transform().position() + engine::Vector3{0, 0.003f, 0};
    const engine::Vector3 target = origin - engine::Vector3{0, 3, 0};
    building->setActive(true);
    co_await engine::waitSeconds(0.2);
    FollowWithShelterCamera(origin);
    co_await engine::waitSeconds(0.3);
    if (KelAudioController* a = audio()) a->PlaySFX("Build");
    engine::Ref<engine::GameObject> dust = StartDust(origin, particleRadius);
    engine::Vector3 velocity{0, 0, 0};
    // The margin is about 0.03 units, wider than in the rise, because the object is deactivated
    // next and need not land exactly on the target.
    while (object && (object->transform().position() - target).sqrMagnitude() > 0.001f) {
        object->transform().setPosition(
            engine::smoothDamp(object->transform().position(), target, velocity, smoothTime, KelGameManager::DeltaTime));
        co_await engine::nextFrame();
    }
    if (object) {
        // Deactivated before it is moved back up, so it does not reappear at ground level. A later
        // rise without a cage takes the position set here as its target.
        object->setActive(false);
        object->transform().setPosition(origin);
    }
    if (KelAudioController* a = audio()) a->StopSFX();
    StopDust(dust.get());
    if (onComplete) onComplete();
}

// ---- materials ----

engine::MaterialPtr KelBuildingController::SharedMaterial(DecorationCategory category) const {
    switch (category) {
        case DecorationCategory::PaintBuildings: return BuildingMaterial;
        case DecorationCategory::PaintRoofs: return RoofsMaterial;
        case DecorationCategory::PaintMetal: return MetalMaterial;
        case DecorationCategory::PaintInteriors: return InteriorsMaterial;
    }
    // Reached for a value outside the four cases; ChangeMaterial ignores a null material, so
    // nothing is painted then.
    return nullptr;
}

// Copies the new look into the existing material object, so whatever already points at the shared
// material shows it without being reassigned. A null on either side changes nothing.
void KelBuildingController::ChangeMaterial(const engine::MaterialPtr& material, const engine::MaterialPtr& newMaterial) {
    if (!material || !newMaterial) return;
    // The assignment below would bring the source's name along, so the shared material's own name
    // is kept aside and put back.
    const std::string name = material->name();
    *material = *newMaterial;
    material->setName(name);
}

void KelBuildingController::SetDecoration(KelDecorationItem* item) {
    if (item) SetDecorationMaterial(SharedMaterial(item->_decorationCategory), item, true);
}

void KelBuildingController::SetDecorationMaterial(const engine::MaterialPtr& material, KelDecorationItem* item,
                                                  bool save) {
    if (!item) return;
    ChangeMaterial(material, item->_newMaterial);
    // With save false only the look changes; the owned amounts stay as they were.
    if (save) SaveChangeDecoration(item);
}

// The loop also zeroes the chosen item if it was owned, so applying the same paint again ends at 1
// and not 2, and the category is left with one owned paint.
void KelBuildingController::ChangeDecoration(KelDecorationItem* item) {
    for (const auto& d : decorationMenuItems)
        if (d->_decorationCategory == item->_decorationCategory && d->OwnedAmount != 0) d->SetOwnedAmount(0);
    // Registers the category's modifier for the new paint at once.
    item->SetOwnedAmount(item->OwnedAmount + 1);
}

void KelBuildingController::SaveChangeDecoration(KelDecorationItem* item) {
    ChangeDecoration(item);
    SaveProgress();
}

// ---- save ----

void KelBuildingController::AssignValuesFromDatabase(const std::vector<std::string>& ids,
                                                     const std::vector<int>& ownedAmounts) {
    BuildItemsList();
    if (ids.empty()) {
        ResetDecorations();
        return;
    }
    bool changed = false;
    // Surplus entries of the longer vector are ignored, and items that the save does not name keep
    // their current amount.
    for (std::size_t i = 0; i < ids.size() && i < ownedAmounts.size(); ++i) {
        KelBuildMenuItem* item = FindItem(ids[i]);
        if (!item) continue;
        item->SetOwnedAmount(ownedAmounts[i]);
        auto* decoration = dynamic_cast<KelDecorationItem*>(item);
        if (decoration && ownedAmounts[i] > 0) {
            ChangeMaterial(SharedMaterial(decoration->_decorationCategory), decoration->_newMaterial);
            // A second paint of one category in the save: the later one keeps it.
            const int before = decoration->OwnedAmount;
            for (const auto& d : decorationMenuItems)
                if (d.get() != decoration && d->_decorationCategory == decoration->_decorationCategory &&
                    d->OwnedAmount != 0) {
                    d->SetOwnedAmount(0);
                    changed = true;
                }
            // A paint is either owned once or not at all, so an amount of 3 is brought down to 1
            // and counts as a mend.
            if (before != 1) {
                decoration->SetOwnedAmount(1);
                changed = true;
            }
        }
    }
    // Only a save that needed mending is written, once everything is applied.
    if (changed) SaveProgress();
}

void KelBuildingController::ResetDecorations() {
    BuildItemsList();
    ChangeMaterial(BuildingMaterial, BuildingDefaultMaterial);
    ChangeMaterial(RoofsMaterial, RoofsDefaultMaterial);
    ChangeMaterial(MetalMaterial, MetalDefaultMaterial);
    ChangeMaterial(InteriorsMaterial, InteriorsDefaultMaterial);
    if (gm() && gm()->animalController) {
        KelAnimalController* animals = gm()->animalController;
        // The old modifiers go before the amounts are set below, because SetOwnedAmount can
        // register new ones that a later clearing would remove too. Modifiers from other sources
        // stay.
        std::erase_if(animals->modifiers, [](const KelAnimalStatModifier& m) {
            return m.sourceType == SourceType::Equipment || m.sourceType == SourceType::Decoration;
        });
        animals->RecalculateModifiers();
    }
    for (KelBuildMenuItem* item : BuildMenuItems) {
        const bool isDefault =
            std::find(std::begin(kDefaultDecorations), std::end(kDefaultDecorations), item->Id) != std::end(kDefaultDecorations);
        item->SetOwnedAmount(isDefault ? 1 : 0);
    }
    SaveProgress();
}

void KelBuildingController::SaveProgress() {
    // A save can be asked for before awake has set the link, so it is looked up again here;
    // without the component nothing is saved.
    if (!databaseLink) databaseLink = getComponent<KelBuildingControllerDatabaseLinking>();
    if (!databaseLink) return;
    std::vector<std::string> ids;
    std::vector<int> owned;
    // Items at 0 are written too, so the earlier paint of a repainted category is stored as not
    // owned and does not come back on loading.
    for (KelBuildMenuItem* item : BuildMenuItems) {
        ids.push_back(item->Id);
        owned.push_back(item->OwnedAmount);
    }
    databaseLink->SaveValuesToDatabase(ids, owned);
}
