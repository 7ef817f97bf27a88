#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/render/pending_view.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "game/shelter/KelCustomisationSlot.h"

class KelPenCustomisationControllerDatabaseLinking;

// The six upgrade slots of the outdoor animal pen: their markers, the slot being
// edited, the options owned for free, the pen's picture and nameplate, and the
// saved state of the slots.
class KelAnimalPenCustomisationController : public engine::Component {
public:
    static constexpr int SlotCount = 6;
    static constexpr engine::Vector3 PenCustomizationCameraPosition{26.1f, 0, -31.9f};
    static constexpr engine::Vector3 PenTextureCameraOffset{-3, 14, 6};
    static constexpr engine::Vector3 PenTextureCameraEuler{65, 154, 0};
    static constexpr float PulseRate = 1;

    // Set in the scene.
    std::vector<KelCustomisationOptionPtr> allPenCustomisationOptions;
    engine::GameObject* AnimalPen = nullptr;
    engine::GameObject* PenUpgradesHolder = nullptr;
    std::vector<engine::GameObject*> PenUpgradesMarkers;
    std::string AnimalPenIcon = "IconAnimalPen";
    std::array<KelCustomisationSlot, SlotCount> _customizationSlots;

    int activeSlot = 0;
    KelPenCustomisationControllerDatabaseLinking* databaseLinking = nullptr;
    std::vector<std::string> persistentUnlockedOptions;
    engine::RoutineHandle blinking;
    engine::Ref<engine::Renderer> blinkingRenderer;
    std::shared_ptr<engine::Texture2D> penTexture;
    bool textureDirty = false;

    const std::vector<std::string>& PersistentUnlockedOptions() const { return persistentUnlockedOptions; }
    const std::vector<KelCustomisationOptionPtr>& AllPenCustomisationOptions() const { return allPenCustomisationOptions; }

    void UpgradeAnimalPenClicked();
    void ShowAnimalPenUpgradeMarkest();
    void HideAnimalPenUpgradeMarkers();
    void SelectSlot(KelCustomisationSlot& slot);
    void DeselectSlot(KelCustomisationSlot& slot);
    // Throws std::out_of_range for 6 or more.
    KelCustomisationSlot& GetCustomisationSlot(int slot);
    engine::Vector3 GetSlotViewportPosition(int i);
    void SetActiveSlot(int slot) { activeSlot = slot; }
    int NumberOfFilledSlots() const;
    int TotalFunBonus() const;
    void ApplyPenUpgrade(const KelCustomisationOption* option);
    // Empties the active slot; the argument is not consulted.
    void RemovePenUpgrade(KelCustomisationSlot* slot);
    // The pen's picture, rendered when it is missing or the pen changed (one rendered ahead and still on
    // its way is waited for).
    std::shared_ptr<engine::Texture2D> GetAnimalPenTexture();
    // Starts rendering the pen's picture without waiting for it when it is missing or the pen changed;
    // the picture kept stays until the new one arrives. True when it started one, or one is on its way
    // (it is taken in once it has arrived).
    bool RenderPenTextureAhead();
    void UpdateShelterUIValues();
    std::string NameplateText() const;
    // Logs "Incorrect string value!" for a blank id; otherwise adds it when absent and saves.
    void UnlockOptionPersistent(const std::string& id);
    void UnlockOptionPersistent(const KelCustomisationOption& option) { UnlockOptionPersistent(option.Id); }
    void LoadDataFromDatabase(const std::vector<std::string>& slotOptions, const std::vector<std::string>& unlockedOptions);
    std::vector<std::string> SlotTexts() const;
    void SaveData();

protected:
    void awake() override;
    void start() override;

private:
    void StopBlink();
    engine::Routine RegisterNameplateLater();
    bool nameplateRegistered = false;
    engine::ScopedConnection languageChanged_;
    // Poses the camera over the pen and runs `render`.
    template <class Render>
    bool InPenPose(Render render);
    // The pen's picture rendered ahead on its way.
    engine::PendingView pendingPenTexture_;
};
