#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/object.h"
#include "game/shelter/KelCustomisationSlot.h"

class KelCage;
class KelCageCustomizationDatabaseLinking;

// The upgrade slots of every cage: markers, the slot being edited, the cage
// options owned for free, and every cage slot's saved option as one flat list
// (cages in authored order, each cage's slots in order).
class KelCageCustomisationController : public engine::Component {
public:
    static constexpr float PulseRate = 1;
    using CageSlots = std::pair<KelCage*, std::vector<KelCustomisationSlot>>;

    // Set in the scene.
    std::vector<KelCustomisationOptionPtr> allCageDecorations;
    engine::GameObject* CageUpgradesHolder = nullptr;
    std::vector<engine::GameObject*> CageUpgradesMarkers;
    // Authored order is the order of the saved list; built once, never resized.
    std::vector<CageSlots> _customisationSlots;

    KelCustomisationSlot* activeSlot = nullptr;
    std::vector<std::string> persistentUnlockedOptions;
    KelCageCustomizationDatabaseLinking* databaseLinking = nullptr;
    engine::RoutineHandle blinking;

    const std::vector<std::string>& PersistentUnlockedOptions() const { return persistentUnlockedOptions; }
    const std::vector<KelCustomisationOptionPtr>& AllCageDecorations() const { return allCageDecorations; }

    void SetActiveSlot(KelCage* cage, int slot);
    // Throws std::invalid_argument for a cage without slots, std::out_of_range past its slots.
    KelCustomisationSlot& GetCustomisationSlot(KelCage* cage, int slot);
    std::vector<KelCustomisationSlot>* SlotsOf(KelCage* cage);
    void SelectSlot(KelCage* cage, int slotNum);
    void DeselectSlot(KelCustomisationSlot& slot);
    void ShowCageUpgradeMarkers(KelCage* cage);
    void HideCageUpgradeMarkers();
    void HideCageUpgrades(KelCage* cage);
    void ShowCageUpgrades(KelCage* cage);
    int NumberOfFilledSlots() const;
    void ApplyCageUpgrade(const KelCustomisationOption* option, KelCage* cage);
    // Empties the active slot; `onFinished` runs once it has sunk.
    void RemovePenUpgrade(KelCustomisationSlot* slot, KelCage* cage, std::function<void()> onFinished);
    void UnlockOptionPersistent(const std::string& id);
    void UnlockOptionPersistent(const KelCustomisationOption& option) { UnlockOptionPersistent(option.Id); }
    // Each cage takes as many entries as it has slots, in save order; a short list empties the rest.
    void LoadDataFromDatabase(const std::vector<std::string>& slotOptions, const std::vector<std::string>& unlockedOptions);
    std::vector<std::string> SlotTexts() const;
    void SaveData();

protected:
    void awake() override;
    void start() override;

private:
    void StopBlink();
    std::vector<engine::Ref<engine::Renderer>> blinkingRenderers;
};
