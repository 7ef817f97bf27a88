/*
 * Runs the upgrade slots of the cages: it finds a cage's slots, shows or pulses their markers,
 * starts the apply and remove sequences and turns the slots into a list for saving and back. Edits
 * go through activeSlot, so SetActiveSlot has to run before ApplyCageUpgrade or RemovePenUpgrade,
 * which otherwise return without doing anything. Both sequences call SaveData through a callback,
 * and SaveData hands the slot list and the unlocked ids to the database link. Loading walks the
 * slots in the same order as saving, since an entry is tied to its slot by position alone.
 */
#include "game/core/It.h"
#include "game/shelter/KelCageCustomisationController.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/messenger.h"
#include "engine/render/renderer.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelBuildingController.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageCustomizationDatabaseLinking.h"
#include "game/shelter/KelCageUpgradeEvent.h"
#include "game/ui/KelUIController.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
KelUIController* ui() { return gm() ? gm()->uiController : nullptr; }
}  // namespace

void KelCageCustomisationController::awake() {
    databaseLinking = getComponent<KelCageCustomizationDatabaseLinking>();
}

// With no game manager or building controller the system counts as disabled. The markers start
// hidden in either case.
void KelCageCustomisationController::start() {
    const bool enabled = gm() && gm()->buildingController && gm()->buildingController->CageCustomisationSystemEnabled();
    if (CageUpgradesHolder) CageUpgradesHolder->setActive(enabled);
    // Slots that stand under their cages rather than under the holder follow the switch one by one.
    if (!enabled)
        for (auto& [cage, slots] : _customisationSlots)
            for (auto& s : slots)
                if (s.SlotReference) s.SlotReference->setActive(false);
    HideCageUpgradeMarkers();
}

// The pointer leads into _customisationSlots itself, so callers edit the real slots; it holds only
// while neither that list nor the cage's own slot list is resized.
std::vector<KelCustomisationSlot>* KelCageCustomisationController::SlotsOf(KelCage* cage) {
    for (auto& [c, slots] : _customisationSlots)
        if (c == cage) return &slots;
    return nullptr;
}

// When the lookup throws, the previous active slot stays in place, because the assignment comes
// after the call.
void KelCageCustomisationController::SetActiveSlot(KelCage* cage, int slot) {
    activeSlot = &GetCustomisationSlot(cage, slot);
}

KelCustomisationSlot& KelCageCustomisationController::GetCustomisationSlot(KelCage* cage, int slot) {
    std::vector<KelCustomisationSlot>* slots = SlotsOf(cage);
    if (!slots) throw std::invalid_argument("cage without upgrade slots");
    // The sign is tested before the cast to an unsigned index; -1 would otherwise turn into a huge
    // position. With 3 slots, 0 to 2 pass and 3 throws.
    if (slot < 0 || slot >= static_cast<int>(slots->size()))
        throw std::out_of_range("cage slot " + std::to_string(slot));
    return (*slots)[static_cast<std::size_t>(slot)];
}

void KelCageCustomisationController::StopBlink() {
    if (blinking.running()) stopRoutine(blinking);
    blinking = {};
    // A pulse can be stopped at any opacity, so each renderer that still exists is set back to
    // fully opaque before the list is dropped.
    for (auto& r : blinkingRenderers)
        if (r) KelCustomisationSlot::SetOpacity(r.get(), 1);
    blinkingRenderers.clear();
}

// Clears the old selection first, so a bad cage or slot number throws with the markers already
// hidden and no pulse running. Hiding must also come before the activation below, or it could
// switch the chosen markers off again. The slot's first child is taken as the marker group, and
// its direct children with a renderer are the ones that pulse.
void KelCageCustomisationController::SelectSlot(KelCage* cage, int slotNum) {
    HideCageUpgradeMarkers();
    StopBlink();
    KelCustomisationSlot& slot = GetCustomisationSlot(cage, slotNum);
    if (!slot.SlotReference || slot.SlotReference->childCount() == 0) return;
    engine::GameObject* markers = slot.SlotReference->child(0);
    for (engine::GameObject* child : markers->children())
        if (auto* r = child->getComponent<engine::Renderer>()) blinkingRenderers.emplace_back(r);
    markers->setActive(true);
    // Without renderers, or while this component is inactive, the markers simply stay visible
    // without a pulse.
    if (!blinkingRenderers.empty() && isActiveAndEnabled())
        blinking = startRoutine(KelCustomisationSlot::Blink(blinkingRenderers, PulseRate));
}

void KelCageCustomisationController::DeselectSlot(KelCustomisationSlot&) { StopBlink(); }

void KelCageCustomisationController::ShowCageUpgradeMarkers(KelCage* cage) {
    // StopBlink goes first because stopAllRoutines alone would neither restore the opacity nor
    // empty the renderer list.
    StopBlink();
    stopAllRoutines();
    std::vector<KelCustomisationSlot>* slots = SlotsOf(cage);
    if (!slots) return;
    for (engine::GameObject* marker : CageUpgradesMarkers) {
        if (!marker) continue;
        // A marker belongs to this cage when it hangs directly under one of the cage's slot
        // objects; deeper descendants don't match.
        const bool mine = std::any_of(slots->begin(), slots->end(), [marker](const KelCustomisationSlot& s) {
            return s.SlotReference && marker->parent() == s.SlotReference;
        });
        if (!mine) continue;
        marker->setActive(true);
        KelCustomisationSlot::SetOpacity(marker->getComponentInChildren<engine::Renderer>(true), 1);
    }
}

void KelCageCustomisationController::HideCageUpgradeMarkers() {
    for (engine::GameObject* marker : CageUpgradesMarkers)
        if (marker) marker->setActive(false);
}

void KelCageCustomisationController::HideCageUpgrades(KelCage* cage) {
    if (auto* slots = SlotsOf(cage))
        for (auto& s : *slots)
            if (s.SlotReference) s.SlotReference->setActive(false);
}

void KelCageCustomisationController::ShowCageUpgrades(KelCage* cage) {
    if (auto* slots = SlotsOf(cage))
        for (auto& s : *slots)
            if (s.SlotReference) s.SlotReference->setActive(true);
}

int KelCageCustomisationController::NumberOfFilledSlots() const {
    int n = 0;
    for (const auto& [cage, slots] : _customisationSlots)
        for (const auto& s : slots) n += s.EnabledOption.has_value() ? 1 : 0;
    return n;
}

// The slot changed is activeSlot; the cage is used only for the completion screen. The callbacks
// run later, so this controller and the cage are held as Refs, while the option is a plain pointer
// and has to outlive the sequence.
void KelCageCustomisationController::ApplyCageUpgrade(const KelCustomisationOption* option, KelCage* cage) {
    if (!option || !activeSlot) return;
    engine::Ref<KelCageCustomisationController> self(this);
    engine::Ref<KelCage> cageRef(cage);
    const std::string nameKey = option->NameKey;
    activeSlot->ApplySequence(*this, option, {0.5f, 0.5f}, [self] {
        if (self) self->SaveData();
    }, [option, cageRef, nameKey] {
        if (gm() && gm()->cameraController) gm()->cameraController->AllowShelterCameraMovement(true);
        if (KelUIController* u = ui()) u->ShowDecorationCompletedScreen(option, cageRef.get());
        engine::Messenger::global().publish(KelCageUpgradeEvent{nameKey, BuildingStatus::Completed});
    });
}

// Works on activeSlot, not on the slot passed in. Without an active slot it returns at once and
// onFinished is not called.
void KelCageCustomisationController::RemovePenUpgrade(KelCustomisationSlot*, KelCage* cage,
                                                      std::function<void()> onFinished) {
    if (!activeSlot) return;
    engine::Ref<KelCageCustomisationController> self(this);
    engine::Ref<KelCage> cageRef(cage);
    activeSlot->RemoveSequence(*this, [self] {
        if (self) self->SaveData();
    }, [cageRef, onFinished] {
        if (gm() && gm()->cameraController) gm()->cameraController->AllowShelterCameraMovement(true);
        if (KelUIController* u = ui(); u && cageRef) u->ShowAnimalDetailsMenuFromShelter(cageRef.get());
        if (onFinished) onFinished();
    });
}

void KelCageCustomisationController::UnlockOptionPersistent(const std::string& id) {
    if (ItNamespace::It::IsNullOrWhiteSpace(id)) {
        engine::Log::error("Incorrect string value!");
        return;
    }
    // An id already owned is not added twice, but the save below still happens.
    if (std::find(persistentUnlockedOptions.begin(), persistentUnlockedOptions.end(), id) ==
        persistentUnlockedOptions.end())
        persistentUnlockedOptions.push_back(id);
    SaveData();
}

// One position p runs through all cages. With cages of 2 and 3 slots, entries 0 and 1 go to the
// first and 2 to 4 to the second; a list of 3 entries leaves the last two slots empty. Nothing is
// saved here.
void KelCageCustomisationController::LoadDataFromDatabase(const std::vector<std::string>& slotOptions,
                                                          const std::vector<std::string>& unlockedOptions) {
    std::size_t p = 0;
    for (auto& [cage, slots] : _customisationSlots) {
        for (auto& slot : slots) {
            if (p >= slotOptions.size()) {
                engine::Log::info("Triggered fix.");
                slot.SetEnabledOptionToNull();
                continue;
            }
            const std::string& entry = slotOptions[p++];
            const KelCustomisationOption* current = slot.GetEnabledOption();
            // A slot that already holds the saved option is left alone; one holding a different
            // option is emptied before the new one is enabled.
            if (!entry.empty() && current && current->NameKey == entry) continue;
            if (current || entry.empty()) slot.SetEnabledOptionToNull();
            if (!entry.empty()) slot.EnableOption(entry);
        }
    }
    // The loaded ids replace the current list, so an unlock not in the save is lost.
    persistentUnlockedOptions = unlockedOptions;
}

std::vector<std::string> KelCageCustomisationController::SlotTexts() const {
    std::vector<std::string> texts;
    for (const auto& [cage, slots] : _customisationSlots)
        for (const auto& s : slots) {
            const KelCustomisationOption* o = s.GetEnabledOption();
            // An empty slot still adds an empty string, which keeps later entries in position: a
            // cage with only its second of two slots filled gives "" and then the key.
            texts.push_back(o ? o->NameKey : std::string{});
        }
    return texts;
}

void KelCageCustomisationController::SaveData() {
    // Looks the link up again in case saving is asked for before awake has run; without a link
    // nothing is saved.
    if (!databaseLinking) databaseLinking = getComponent<KelCageCustomizationDatabaseLinking>();
    if (databaseLinking) databaseLinking->SaveValuesToDatabase(SlotTexts(), persistentUnlockedOptions);
}
