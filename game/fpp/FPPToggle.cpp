/*
 * Moves one camera between two views by working out the whole state again each time. The button,
 * links, screen events and the pen upgrade menu all end in Evaluate, which combines the player's
 * choice (fppEnabled) with what the active screen allows, then applies one of the two switches or
 * neither. It can run many times in the same view, so both switches must bear repeating. update()
 * counts down frames for delayed work.
 */
#include "game/fpp/FPPToggle.h"

#include "engine/core/messenger.h"
#include "engine/core/preferences.h"
#include "engine/scene/camera.h"
#include "engine/scene/camera_gestures.h"
#include "engine/scene/scene.h"
#include "game/core/KelGameManager.h"
#include "game/fpp/FPPMobility.h"
#include "game/fpp/FPPOpenEvent.h"
#include "game/fpp/ShitMarkers.h"
#include "game/services/platform/DeepLinkActivatedEvent.h"
#include "game/services/platform/DeepLinkListener.h"
#include "game/shelter/KelBuilding.h"
#include "game/core/IKelTutorialProgress.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UIMasterCanvas.h"

namespace {
// With no UI controller the shelter screen is assumed, so CanFPPBeActive then depends on the pen
// upgrade alone.
UIScreen ActiveScreenOf(const KelUIController* ui) { return ui ? ui->ActiveScreen() : UIScreen::ShelterMenu; }
}  // namespace

bool FPPToggle::PenUpgradeActive() const {
    if (penUpgradeMenuVisible) return true;
    return PenSlotUpgradeCanvas && PenSlotUpgradeCanvas->activeInHierarchy();
}

bool FPPToggle::CanFPPBeActive() const {
    if (PenUpgradeActive()) return false;
    const UIScreen s = ActiveScreenOf(UiController);
    return s == UIScreen::ShelterMenu || s == UIScreen::Options || (s == UIScreen::RewardScreen && FPPReward);
}

bool FPPToggle::FPPRewardScreen() const { return FPPReward && ActiveScreenOf(UiController) == UIScreen::RewardScreen; }

void FPPToggle::Toggle() {
    // Read before the flip, so that the counter matches the direction: switching out of first
    // person adds 1 to CloseCounterKey, switching into it adds 1 to OpenCounterKey.
    const bool leaving = fppEnabled;
    fppEnabled = !fppEnabled;
    const char* key = leaving ? CloseCounterKey : OpenCounterKey;
    engine::Preferences::setInt(key, engine::Preferences::getInt(key, 0) + 1);
    Evaluate(true);
}

void FPPToggle::SetPenUpgradeMenuVisibility(bool visible) {
    if (visible == penUpgradeMenuVisible) return;
    penUpgradeMenuVisible = visible;
    Evaluate(false);
}

void FPPToggle::Evaluate(bool manualToggle) {
    // A screen closed by the scene's unload asks again; the scene has nothing left to switch.
    if (engine::Scene* scene = gameObject().scene(); scene && scene->isUnloading()) return;
    const UIScreen screen = ActiveScreenOf(UiController);
    // While first person is chosen, SwitchToFPP below shows these again on Options or a reward
    // screen opened from first person; on other screens they stay hidden.
    if (screen != UIScreen::ShelterMenu && MasterCanvas)
        for (const auto& name : CanvasesToShow) MasterCanvas->Hide(name);
    const bool active = IsFPPActive();
    if (OnObject) OnObject->setActive(active);
    if (OffObject) OffObject->setActive(!active);
    // Follows the choice, not `active`: on a screen that interrupts the walk the gestures stay
    // off, since the camera still stands at the body.
    const bool gestures = !fppEnabled && !PenUpgradeActive();
    if (CameraPinch) CameraPinch->setEnabled(gestures);
    if (DragCamera) DragCamera->setEnabled(gestures);
    if (Camera) {
        Camera->setNearClipPlane(active ? FPPNearClip : TopNearClip);
        Camera->setFarClipPlane(active ? FPPFarClip : TopFarClip);
    }
    // Where first person is not allowed neither switch runs: the camera keeps its pose, and the
    // saved top-view pose waits for the next allowed screen.
    const bool can = CanFPPBeActive();
    if (ToggleGroup) ToggleGroup->setActive(can);
    if (can) {
        if (fppEnabled) {
            SwitchToFPP();
            // Sent on re-evaluations too, with Manual false, even if first person was already on.
            engine::Messenger::global().publish(FPPOpenEvent{manualToggle});
        } else {
            SwitchToTopView();
        }
    }
    if (gameObject().activeInHierarchy()) refreshMarkersInFrames = 2;
}

void FPPToggle::SwitchToFPP() {
    if (Camera) {
        auto& t = Camera->gameObject().transform();
        // Saved only while empty. A repeated call finds the camera already at the body, and saving
        // that pose would lose the way back to the top view. For the same reason this comes before
        // MoveCameraToBody.
        if (!CameraTopViewPos) CameraTopViewPos = t.position();
        if (!CameraTopViewRot) CameraTopViewRot = t.rotation();
        Camera->setFieldOfView(FPPFieldOfView);
    }
    if (Mobility) {
        Mobility->MoveCameraToBody();
        Mobility->AlignCameraWithBody();
    }
    if (MasterCanvas) {
        for (const auto& name : CanvasesToHide) MasterCanvas->Hide(name);
        for (const auto& name : CanvasesToShow) MasterCanvas->Show(name, BUI::ShowCanvasMode::Additive);
    }
    for (auto* o : ObjectsToHide) o->setActive(false);
    for (auto* o : ObjectsToShow) o->setActive(true);
    for (auto* b : Buildings) b->SetRoofVisivility(true);
    // The top view's side and bottom menus would cover the walk's stick and hold; the top menu stays.
    if (UiController) {
        UiController->HideRightMenu();
        UiController->HideBottomMenu();
    }
}

void FPPToggle::SwitchToTopView() {
    if (Camera) {
        auto& t = Camera->gameObject().transform();
        // Empty when the top view is merely re-evaluated, so a camera the player has panned stays
        // where it is.
        if (CameraTopViewPos) t.setPosition(*CameraTopViewPos);
        if (CameraTopViewRot) t.setRotation(*CameraTopViewRot);
    }
    CameraTopViewPos.reset();
    CameraTopViewRot.reset();
    if (MasterCanvas) {
        for (const auto& name : CanvasesToHide) MasterCanvas->Show(name, BUI::ShowCanvasMode::Additive);
        for (const auto& name : CanvasesToShow) MasterCanvas->Hide(name);
    }
    for (auto* o : ObjectsToHide) o->setActive(true);
    for (auto* o : ObjectsToShow) o->setActive(false);
    if (UiController && UiController->ActiveScreen() == UIScreen::ShelterMenu) {
        UiController->ShowRightMenu();
        UiController->ShowBottomMenu(true, true);
    }
}

FPPToggle* FPPToggle::Find() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->uiController && gm->uiController->FPP) return gm->uiController->FPP;
    return engine::SceneManager::findObjectOfType<FPPToggle>(true);
}

void FPPToggle::OnDeepLinkActivated() {
    if (!DeepLinkListener::DeepLinkFPP) return;
    // The request is used up even if first person cannot open now; it is not kept for a later
    // screen.
    DeepLinkListener::DeepLinkFPP = false;
    auto* toggle = engine::SceneManager::findObjectOfType<FPPToggle>();
    if (toggle && !toggle->fppEnabled && toggle->CanFPPBeActive()) toggle->Toggle();
}

void FPPToggle::start() {
    Buildings = engine::SceneManager::findObjectsOfType<KelBuilding>(true);
    framesSinceStart = 0;
    // One handler for the process, whichever switch starts: removed before it is added again.
    auto& bus = engine::Messenger::global();
    bus.unsubscribe<DeepLinkActivatedEvent>(&DeepLinkListener::DeepLinkFPP);
    bus.subscribe<DeepLinkActivatedEvent>(&DeepLinkListener::DeepLinkFPP,
                                          [](const DeepLinkActivatedEvent&) { OnDeepLinkActivated(); });
}

void FPPToggle::onEnable() {
    evaluateInFrames = 2;
    if (!subscribed) {
        subscribed = true;
        engine::Messenger::global().subscribe<ActiveUIScreenSetEvent>(this, [this](const ActiveUIScreenSetEvent& e) {
            Evaluate(false);
            if (e.OldActiveScreen == UIScreen::CarUpgrade) evaluateInFrames = 1;
        });
    }
}

void FPPToggle::onDisable() {
    // The link handler is keyed by the address of DeepLinkFPP, not by this, so it outlives the
    // switch.
    if (subscribed) engine::Messenger::global().unsubscribeAll(this);
    subscribed = false;
}

void FPPToggle::update() {
    // Each countdown acts once on reaching 0 and is idle at 0 or below: the 2 from onEnable
    // becomes 1 on the first update and evaluates on the second.
    if (evaluateInFrames > 0 && --evaluateInFrames == 0) Evaluate(false);
    if (refreshMarkersInFrames > 0 && --refreshMarkersInFrames == 0 && ShitMarkers) ShitMarkers->Refresh();
    // A link that launched the app opens first person once the main tutorial is done.
    if (framesSinceStart >= 0 && ++framesSinceStart == 5) {
        auto* gm = KelGameManager::instance.get();
        const bool tutorialDone =
            gm && gm->TutorialProgress() && gm->TutorialProgress()->IsTutorialCompleted(TutorialChain::Main);
        // Checked a single time, on the fifth update after start(). If the tutorial is not done by
        // then, the request stays set.
        if (tutorialDone && DeepLinkListener::DeepLinkFPP) {
            DeepLinkListener::DeepLinkFPP = false;
            if (!fppEnabled && CanFPPBeActive()) Toggle();
        }
    }
}
