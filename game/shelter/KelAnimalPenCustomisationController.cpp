/*
 * Runs the editing of the pen's slots, from the nameplate button through markers and slot
 * selection to applying, removing, saving and picturing the upgrades. Applying and removing act on
 * the slot at activeSlot, so that index has to be set first; the slot's own sequence then calls
 * back to save the data and later to give camera and screens back. Changes to the slots set
 * textureDirty, which makes the next picture request render again. Loading and saving pass the
 * slots as a list of name keys ordered by slot index.
 */
#include "game/core/It.h"
#include "game/shelter/KelAnimalPenCustomisationController.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/messenger.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/ui/localization.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelBuildingController.h"
#include "game/shelter/KelPenCustomisationControllerDatabaseLinking.h"
#include "game/shelter/KelPenUpgradeEvent.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUIShelterMenu.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
KelUIController* ui() { return gm() ? gm()->uiController : nullptr; }
}  // namespace

void KelAnimalPenCustomisationController::awake() {
    databaseLinking = getComponent<KelPenCustomisationControllerDatabaseLinking>();
}

// With the customisation system off, or without a game manager or building controller, the holder
// is switched off and neither nameplate nor language callback is set up.
void KelAnimalPenCustomisationController::start() {
    const bool enabled = gm() && gm()->buildingController && gm()->buildingController->PenCustomisationSystemEnabled();
    if (PenUpgradesHolder) PenUpgradesHolder->setActive(enabled);
    HideAnimalPenUpgradeMarkers();
    if (enabled) startRoutine(RegisterNameplateLater());
}

// Waits out the frame before touching the menu. Until nameplateRegistered is set,
// LoadDataFromDatabase leaves the nameplate alone; the update made here then shows whatever was
// loaded meanwhile.
engine::Routine KelAnimalPenCustomisationController::RegisterNameplateLater() {
    co_await engine::endOfFrame();
    nameplateRegistered = true;
    UpdateShelterUIValues();
    languageChanged_ = engine::Localization::onLanguageChanged([this] { UpdateShelterUIValues(); });
}

// The total is written out in the text, so it has to change along with SlotCount. With two filled
// slots the label ends in "( 2/6 )".
std::string KelAnimalPenCustomisationController::NameplateText() const {
    return engine::Localization::get("UI.UPGRADEPEN") + " ( " + std::to_string(NumberOfFilledSlots()) + "/6 )";
}

void KelAnimalPenCustomisationController::UpdateShelterUIValues() {
    KelUIController* u = ui();
    KelUIShelterMenu* menu = u ? u->shelterMenu : nullptr;
    // The whole pen has one nameplate, anchored to the object of the last slot (index 5).
    engine::GameObject* anchor = _customizationSlots[5].SlotReference;
    if (!menu || !anchor) return;
    // A nameplate that could be updated is done; falling through registers the button, so repeated
    // calls don't add another one.
    if (menu->UpdateNameplate(anchor, NameplateText())) return;
    // The menu keeps the callback, so it holds a reference it can test rather than a bare this.
    engine::Ref<KelAnimalPenCustomisationController> self(this);
    menu->RegisterNewOnscreenButton(anchor, NameplateText(), AnimalPenIcon, [self] {
        if (self) self->UpgradeAnimalPenClicked();
    }, true);
}

void KelAnimalPenCustomisationController::UpgradeAnimalPenClicked() {
    ShowAnimalPenUpgradeMarkest();
    if (KelUIController* u = ui()) u->ShowPenUpgradeMenu();
}

void KelAnimalPenCustomisationController::StopBlink() {
    if (blinking.running()) stopRoutine(blinking);
    blinking = {};
    // A blink can be stopped halfway through a fade, so full opacity is put back before the
    // renderer is let go.
    if (blinkingRenderer) KelCustomisationSlot::SetOpacity(blinkingRenderer.get(), 1);
    blinkingRenderer = nullptr;
}

void KelAnimalPenCustomisationController::ShowAnimalPenUpgradeMarkest() {
    StopBlink();
    for (engine::GameObject* marker : PenUpgradesMarkers) {
        if (!marker) continue;
        marker->setActive(true);
        KelCustomisationSlot::SetOpacity(marker->getComponentInChildren<engine::Renderer>(true), 1);
    }
}

void KelAnimalPenCustomisationController::HideAnimalPenUpgradeMarkers() {
    for (engine::GameObject* marker : PenUpgradesMarkers)
        if (marker) marker->setActive(false);
}

// Leaves just the chosen slot's marker visible and pulsing. A slot without a reference object or
// child ends with all markers hidden.
void KelAnimalPenCustomisationController::SelectSlot(KelCustomisationSlot& slot) {
    HideAnimalPenUpgradeMarkers();
    StopBlink();
    if (!slot.SlotReference || slot.SlotReference->childCount() == 0) return;
    engine::GameObject* markers = slot.SlotReference->child(0);
    markers->setActive(true);
    blinkingRenderer = markers->getComponentInChildren<engine::Renderer>(true);
    // On an inactive component the marker is shown steadily, without the routine.
    if (blinkingRenderer && isActiveAndEnabled())
        blinking = startRoutine(KelCustomisationSlot::Blink({blinkingRenderer}, PulseRate));
}

void KelAnimalPenCustomisationController::DeselectSlot(KelCustomisationSlot&) { ShowAnimalPenUpgradeMarkest(); }

KelCustomisationSlot& KelAnimalPenCustomisationController::GetCustomisationSlot(int slot) {
    // SetActiveSlot stores its index unchecked, so a bad one surfaces here, when the slot is first
    // used.
    if (slot < 0 || slot >= SlotCount) throw std::out_of_range("pen slot " + std::to_string(slot));
    return _customizationSlots[static_cast<std::size_t>(slot)];
}

engine::Vector3 KelAnimalPenCustomisationController::GetSlotViewportPosition(int i) {
    engine::Camera* camera = gm() && gm()->cameraController ? gm()->cameraController->GetShelter3DCamera() : nullptr;
    // The index is checked against the marker list, not SlotCount, because the list is filled in
    // the scene and may be shorter or hold nulls.
    if (!camera || i < 0 || i >= static_cast<int>(PenUpgradesMarkers.size()) || !PenUpgradesMarkers[static_cast<std::size_t>(i)])
        return {0, 0, 0};
    return camera->worldToViewportPoint(PenUpgradesMarkers[static_cast<std::size_t>(i)]->transform().position());
}

int KelAnimalPenCustomisationController::NumberOfFilledSlots() const {
    return static_cast<int>(std::count_if(_customizationSlots.begin(), _customizationSlots.end(),
                                          [](const KelCustomisationSlot& s) { return s.EnabledOption.has_value(); }));
}

// Empty slots add nothing: bonuses of 5 and 10 with four empty slots give 15.
int KelAnimalPenCustomisationController::TotalFunBonus() const {
    int sum = 0;
    for (const auto& s : _customizationSlots)
        if (const KelCustomisationOption* o = s.GetEnabledOption()) sum += o->StatBonus;
    return sum;
}

void KelAnimalPenCustomisationController::ApplyPenUpgrade(const KelCustomisationOption* option) {
    if (!option) return;
    textureDirty = true;
    KelCustomisationSlot& slot = GetCustomisationSlot(activeSlot);
    engine::Ref<KelAnimalPenCustomisationController> self(this);
    // The callbacks run later, when activeSlot may already point elsewhere, so key and index are
    // copied now. The option itself is captured as a plain pointer and must outlive the sequence.
    const std::string nameKey = option->NameKey;
    const int slotIndex = activeSlot;
    slot.ApplySequence(*this, option, {2, 2}, [self] {
        if (self) self->SaveData();
    }, [self, option, nameKey, slotIndex] {
        if (!self) return;
        if (gm() && gm()->cameraController) gm()->cameraController->AllowShelterCameraMovement(true);
        if (KelUIController* u = ui()) u->ShowDecorationCompletedScreen(option);
        self->UpdateShelterUIValues();
        engine::Messenger::global().publish(
            KelPenUpgradeEvent{self->NumberOfFilledSlots(), slotIndex, nameKey, BuildingStatus::Completed});
    });
}

// Uses the same two callbacks as ApplyPenUpgrade, but ends on the shelter menu and publishes no
// KelPenUpgradeEvent.
void KelAnimalPenCustomisationController::RemovePenUpgrade(KelCustomisationSlot*) {
    textureDirty = true;
    engine::Ref<KelAnimalPenCustomisationController> self(this);
    GetCustomisationSlot(activeSlot).RemoveSequence(*this, [self] {
        if (self) self->SaveData();
    }, [self] {
        if (!self) return;
        if (gm() && gm()->cameraController) gm()->cameraController->AllowShelterCameraMovement(true);
        if (KelUIController* u = ui()) u->ShowShelterMenu();
        self->UpdateShelterUIValues();
    });
}

// Switches the camera object on just for the render call. False means that render was not run, so
// callers leave textureDirty as it was. With the pen at (10, 0, 5) the camera stands at (7, 14,
// 11).
template <class Render>
bool KelAnimalPenCustomisationController::InPenPose(Render render) {
    engine::Camera* camera =
        gm() && gm()->cameraController ? gm()->cameraController->GetAnimalTextureRenderCamera() : nullptr;
    if (!camera || !AnimalPen) return false;
    engine::GameObject& o = camera->gameObject();
    o.setActive(true);
    o.transform().setPosition(AnimalPen->transform().position() + PenTextureCameraOffset);
    o.transform().setEulerAngles(PenTextureCameraEuler);
    render(*camera);
    o.setActive(false);
    return true;
}

bool KelAnimalPenCustomisationController::RenderPenTextureAhead() {
    if (pendingPenTexture_.valid()) {
        if (!pendingPenTexture_.arrived()) return true;
        penTexture = std::make_shared<engine::Texture2D>(pendingPenTexture_.wait());
    }
    // An up-to-date picture needs no work, including one just taken in above.
    if (penTexture && !textureDirty) return false;
    // A change while the picture is on its way marks the pen dirty again and renders once more.
    const bool started = InPenPose([&](engine::Camera& camera) {
        pendingPenTexture_ = engine::renderCameraLater(camera, camera.pixelWidth(), camera.pixelHeight());
    });
    // Without a camera or pen the flag stays set, so a later call tries again.
    if (started) textureDirty = false;
    return started;
}

std::shared_ptr<engine::Texture2D> KelAnimalPenCustomisationController::GetAnimalPenTexture() {
    // A picture on its way is had now, rather than the old one shown.
    if (pendingPenTexture_.valid()) penTexture = std::make_shared<engine::Texture2D>(pendingPenTexture_.wait());
    // If the pen changed after the awaited render was started, that picture is outdated too and a
    // new one is rendered on the spot.
    if (penTexture && !textureDirty) return penTexture;
    if (InPenPose([&](engine::Camera& camera) {
            penTexture = std::make_shared<engine::Texture2D>(
                engine::renderCamera(camera, camera.pixelWidth(), camera.pixelHeight()));
        }))
        textureDirty = false;
    // When posing fails this is the previous picture, or null if there was none.
    return penTexture;
}

void KelAnimalPenCustomisationController::UnlockOptionPersistent(const std::string& id) {
    if (ItNamespace::It::IsNullOrWhiteSpace(id)) {
        engine::Log::error("Incorrect string value!");
        return;
    }
    // A repeated id leaves the list unchanged, though the save below still runs.
    if (std::find(persistentUnlockedOptions.begin(), persistentUnlockedOptions.end(), id) ==
        persistentUnlockedOptions.end())
        persistentUnlockedOptions.push_back(id);
    SaveData();
}

void KelAnimalPenCustomisationController::LoadDataFromDatabase(const std::vector<std::string>& slotOptions,
                                                               const std::vector<std::string>& unlockedOptions) {
    // Slots past the end of a short list keep their state, and surplus entries are ignored: four
    // entries touch slots 0 to 3.
    for (std::size_t i = 0; i < slotOptions.size() && i < _customizationSlots.size(); ++i) {
        KelCustomisationSlot& slot = _customizationSlots[i];
        if (slotOptions[i].empty()) {
            slot.SetEnabledOptionToNull();
        } else {
            // A slot that already holds this option keeps its decoration.
            const KelCustomisationOption* current = slot.GetEnabledOption();
            if (current && current->NameKey == slotOptions[i]) continue;
            // The old option is cleared before the new one is enabled.
            if (current) slot.SetEnabledOptionToNull();
            slot.EnableOption(slotOptions[i]);
        }
    }
    // Replaces the list rather than merging, so unlocks missing from the loaded data are dropped.
    persistentUnlockedOptions = unlockedOptions;
    textureDirty = true;
    if (nameplateRegistered) UpdateShelterUIValues();
}

// Empty slots yield an empty string instead of being skipped, which keeps positions equal to slot
// indices for LoadDataFromDatabase.
std::vector<std::string> KelAnimalPenCustomisationController::SlotTexts() const {
    std::vector<std::string> texts;
    for (const auto& s : _customizationSlots) {
        const KelCustomisationOption* o = s.GetEnabledOption();
        texts.push_back(o ? o->NameKey : std::string{});
    }
    return texts;
}

void KelAnimalPenCustomisationController::SaveData() {
    // Looks the component up again in case a save comes before awake has run; if there is none,
    // nothing is saved.
    if (!databaseLinking) databaseLinking = getComponent<KelPenCustomisationControllerDatabaseLinking>();
    if (databaseLinking) databaseLinking->SaveValuesToDatabase(SlotTexts(), persistentUnlockedOptions);
}
