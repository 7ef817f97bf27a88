/*
 * Puts decorations into one slot of the scene, takes them out and renders their pictures.
 * EnabledOption says what counts as installed and child 1 of SlotReference is what stands there;
 * the two differ while an old decoration sinks, because the sequences change and save the index
 * first. EnableOption brings both in line and registers the option's bonus, while the emptying
 * methods register 0. The callbacks made by the sequences keep a pointer to this slot, so it must
 * stay alive and at the same address until they have run.
 */
#include "game/shelter/KelCustomisationSlot.h"

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "game/animals/KelAnimalController.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelBuildingController.h"
#include "game/ui/KelUIController.h"

bool KelCustomisationSlot::ValidIndex(int option) const {
    return SlotUpgradeOptions && option >= 0 && option < SlotUpgradeOptions->Length();
}

std::string KelCustomisationSlot::Name() const { return SlotReference ? SlotReference->name() : std::string{}; }

void KelCustomisationSlot::RegisterModifier(int value) const {
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->animalController)
        gm->animalController->ApplyStatChangeTimerModifier({SourceType::PenUpgrade, Name(), StatType::Fun, value}, true,
                                                           false);
}

// Does not remove an earlier decoration: the caller destroys it first, or it is pushed to child 2,
// where InstalledObject no longer finds it.
engine::GameObject* KelCustomisationSlot::EnableOption(int option) {
    if (!ValidIndex(option) || !SlotReference) {
        engine::Log::error("Incorrect value");
        return nullptr;
    }
    const KelCustomisationOption& o = *SlotUpgradeOptions->Item(option);
    engine::GameObject* decoration =
        o.UpgradeObjectRef ? o.UpgradeObjectRef(SlotReference) : engine::GameObject::create(o.NameKey, SlotReference);
    decoration->setParent(SlotReference, false);
    // Child 0 belongs to the markers, and InstalledObject and the texture code look for the
    // decoration at place 1.
    decoration->setSiblingIndex(1);
    decoration->setActive(true);
    EnabledOption = option;
    RegisterModifier(o.StatBonus);
    return decoration;
}

engine::GameObject* KelCustomisationSlot::EnableOption(const std::string& nameKey) {
    if (!SlotUpgradeOptions) return nullptr;
    for (int i = 0; i < SlotUpgradeOptions->Length(); ++i)
        if (SlotUpgradeOptions->Item(i)->NameKey == nameKey) return EnableOption(i);
    // An unknown key leaves the slot as it was and, unlike a bad index, logs nothing.
    return nullptr;
}

// Records the index alone: no object is built and no modifier registered. ApplySequence uses it so
// that the save names the new option while the old decoration is still sinking; EnableOption does
// the rest later.
void KelCustomisationSlot::EnableOptionWithoutCreatingGameObject(int option) {
    if (!ValidIndex(option)) {
        engine::Log::error("Incorrect value");
        return;
    }
    EnabledOption = option;
}

engine::GameObject* KelCustomisationSlot::InstalledObject() const {
    return SlotReference && SlotReference->childCount() > 1 ? SlotReference->child(1) : nullptr;
}

void KelCustomisationSlot::SetEnabledOptionToNull() {
    if (EnabledOption) DestroyObject();
    RegisterModifier(0);
    EnabledOption.reset();
}

void KelCustomisationSlot::SetEnabledOptionToNullWithoutDestroyGameObject() {
    EnabledOption.reset();
    RegisterModifier(0);
}

const KelCustomisationOption* KelCustomisationSlot::GetEnabledOption() const {
    if (!EnabledOption || !ValidIndex(*EnabledOption)) return nullptr;
    return SlotUpgradeOptions->Item(*EnabledOption).get();
}

void KelCustomisationSlot::DestroyObject() {
    // At once, so that the next decoration takes child place 1 in the same frame.
    if (engine::GameObject* o = InstalledObject()) engine::GameObject::destroyImmediate(o);
}

std::shared_ptr<engine::Texture2D> KelCustomisationSlot::CreateTexture(int option) const {
    if (!ValidIndex(option)) return nullptr;
    return SlotUpgradeOptions->Item(option)->CreateTexture(SlotReference, DefaultCameraOffset, DefaultCameraEuler);
}

// Takes a world position, which is turned into an offset because the option adds the slot's
// position again. For a slot at (10, 0, 5), camera position (10, 4.5, 8) becomes (0, 4.5, 3). The
// option's own CameraPositionOffset still comes on top.
std::shared_ptr<engine::Texture2D> KelCustomisationSlot::CreateTexture(int option, engine::Vector3 cameraPosition,
                                                                       engine::Vector3 cameraEuler) const {
    if (!ValidIndex(option) || !SlotReference) return nullptr;
    return SlotUpgradeOptions->Item(option)->CreateTexture(
        SlotReference, cameraPosition - SlotReference->transform().position(), cameraEuler);
}

std::shared_ptr<engine::Texture2D> KelCustomisationSlot::CreateEmptyTexture(engine::Vector3 cameraOffset,
                                                                            engine::Vector3 cameraEuler) const {
    if (!SlotUpgradeOptions || SlotUpgradeOptions->Length() == 0 || !SlotReference) return nullptr;
    // Option 0's camera offset without a copy of its decoration.
    KelCustomisationOption empty = *SlotUpgradeOptions->Item(0);
    // Cleared on a local copy, so the shared option in the list keeps its builder. The installed
    // decoration is hidden during the render, which leaves the bare slot in the picture.
    empty.UpgradeObjectRef = nullptr;
    return empty.CreateTexture(SlotReference, cameraOffset, cameraEuler);
}

// ---- animated apply and remove ----

namespace {
KelBuildingController* buildings() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->buildingController : nullptr;
}
void hideUIForBuilding() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (!gm) return;
    if (gm->uiController) gm->uiController->HideAllUI();
    if (gm->cameraController) gm->cameraController->TurnOnShelter3DCamera();
}
}  // namespace

void KelCustomisationSlot::ApplySequence(engine::Component& host, const KelCustomisationOption* option, Radii radii,
                                         const std::function<void()>& save, std::function<void()> onRisen) {
    // An option outside the list gives -1 and ends here, before the UI is hidden or anything is
    // saved.
    const int index = SlotUpgradeOptions ? SlotUpgradeOptions->IndexOf(option) : -1;
    if (!ValidIndex(index)) {
        engine::Log::error("Incorrect value");
        return;
    }
    hideUIForBuilding();
    KelBuildingController* b = buildings();
    // Without a building controller or an active host the whole change happens at once, and
    // onRisen runs before this method returns.
    const bool animate = b && host.isActiveAndEnabled();
    engine::Component* hostPtr = &host;
    // Captures by value, since after a sink it runs when this method's parameters are gone.
    auto rise = [this, hostPtr, index, radii, onRisen, animate]() {
        engine::GameObject* placed = EnableOption(index);
        if (animate && placed)
            hostPtr->startRoutine(buildings()->LiftBuildingFromTheGround(placed, onRisen, 1.5f, radii.rise, nullptr));
        else if (onRisen)
            onRisen();
    };
    if (engine::GameObject* old = EnabledOption ? InstalledObject() : nullptr) {
        // The index changes before the save and the sink, so a game closed in mid animation loads
        // with the new option. The new bonus is registered only when EnableOption runs in the
        // rise.
        EnableOptionWithoutCreatingGameObject(index);
        if (save) save();
        auto replace = [this, rise] {
            // The old object must go first, so that child place 1 is free for the one EnableOption
            // creates.
            DestroyObject();
            rise();
        };
        if (animate)
            host.startRoutine(b->HideBuildingUnderground(old, replace, 1, radii.sinkBeforeReplace));
        else
            replace();
        return;
    }
    // EnableOption places the decoration before the save, as the rise needs it.
    engine::GameObject* placed = EnableOption(index);
    if (save) save();
    if (animate && placed)
        host.startRoutine(b->LiftBuildingFromTheGround(placed, std::move(onRisen), 1.5f, radii.rise, nullptr));
    else if (onRisen)
        onRisen();
}

void KelCustomisationSlot::RemoveSequence(engine::Component& host, const std::function<void()>& save,
                                          std::function<void()> onSunk) {
    hideUIForBuilding();
    // Only the animation uses this pointer; DestroyObject looks child 1 up again once the sink is
    // over.
    engine::GameObject* old = InstalledObject();
    SetEnabledOptionToNullWithoutDestroyGameObject();
    if (save) save();
    // onSunk runs while the decoration object still exists but the slot already counts as empty.
    // Without an animation both steps run at once.
    auto finish = [this, onSunk] {
        if (onSunk) onSunk();
        DestroyObject();
    };
    KelBuildingController* b = buildings();
    if (old && b && host.isActiveAndEnabled())
        host.startRoutine(b->HideBuildingUnderground(old, finish, 1, 2));
    else
        finish();
}

// Changes only the renderer's first material and keeps its red, green and blue.
void KelCustomisationSlot::SetOpacity(engine::Renderer* renderer, float opacity) {
    if (!renderer) return;
    engine::MaterialPtr m = renderer->material(0);
    if (!m) return;
    engine::Color c = m->color();
    c.a = opacity;
    m->setColor(c);
}

// Opacity moves in a straight line and turns round at each end: with pulseRate 2 it takes about
// half a second from 1 to 0 and as long back. The loop has no end of its own, so whoever starts
// the routine must stop it.
engine::Routine KelCustomisationSlot::Blink(std::vector<engine::Ref<engine::Renderer>> renderers, float pulseRate) {
    float opacity = 1;
    float direction = 1;
    while (true) {
        opacity += direction * KelGameManager::DeltaTime * pulseRate;
        if (opacity >= 1) direction = -1;
        if (opacity <= 0) direction = 1;
        // A reference whose renderer is gone is skipped, and the others go on blinking.
        for (auto& r : renderers)
            if (r) SetOpacity(r.get(), opacity);
        // Hands control back until the next frame; without it the endless loop would never return.
        co_await engine::nextFrame();
    }
}
