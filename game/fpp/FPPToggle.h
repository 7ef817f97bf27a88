#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
class DragPan;
class PinchZoom;
}  // namespace engine
namespace BUI {
class UIMasterCanvas;
}
class KelUIController;
class KelBuilding;
class FPPMobility;
class ShitMarkers;

// Switches the shelter camera between the top view and the first-person walk.
class FPPToggle : public engine::Component {
public:
    // The two faces of the toggle button.
    engine::GameObject* OnObject = nullptr;
    engine::GameObject* OffObject = nullptr;
    // Shows and hides the canvases below by name.
    BUI::UIMasterCanvas* MasterCanvas = nullptr;
    // Top-view canvases hidden while in first person.
    std::vector<std::string> CanvasesToHide;
    // First-person canvases shown while in first person.
    std::vector<std::string> CanvasesToShow;
    std::vector<engine::GameObject*> ObjectsToHide;
    std::vector<engine::GameObject*> ObjectsToShow;
    // The top view's gestures, off while first person is chosen.
    engine::PinchZoom* CameraPinch = nullptr;
    engine::DragPan* DragCamera = nullptr;
    // Read for the active screen.
    KelUIController* UiController = nullptr;
    // The shelter camera, shared by both views.
    engine::Camera* Camera = nullptr;
    // Owns the body the camera follows.
    FPPMobility* Mobility = nullptr;
    // The toggle button's object (shown and touchable only where first person may be shown).
    engine::GameObject* ToggleGroup = nullptr;
    // The screen-edge poop markers, refreshed two frames after every re-evaluation.
    ::ShitMarkers* ShitMarkers = nullptr;
    // The pen-slot upgrade canvas object.
    engine::GameObject* PenSlotUpgradeCanvas = nullptr;

    // Set while the reward screen was opened from first person.
    bool FPPReward = false;
    // The top-view pose saved on entering first person.
    std::optional<engine::Vector3> CameraTopViewPos;
    std::optional<engine::Quaternion> CameraTopViewRot;
    // Camera settings of the two views.
    static constexpr float FPPNearClip = 0.22f, FPPFarClip = 208.f, TopNearClip = 4.28f, TopFarClip = 204.f;
    static constexpr float FPPFieldOfView = 65.f;
    // The preferences counting the switches.
    static constexpr const char* OpenCounterKey = "FPPCounter_Open";
    static constexpr const char* CloseCounterKey = "FPPCounter_Close";

    // The player's choice of first person (not saved: every run starts in the top view).
    bool IsFFPEnabled() const { return fppEnabled; }
    // Chosen and allowed on the current screen.
    bool IsFPPActive() const { return fppEnabled && CanFPPBeActive(); }
    // The shelter or options screen, or the reward screen opened from first person; never under the pen upgrade.
    bool CanFPPBeActive() const;
    bool PenUpgradeActive() const;
    bool FPPRewardScreen() const;
    bool TopDownCameraMovementAllowed() const { return !fppEnabled && !PenUpgradeActive(); }

    // The player's switch.
    void Toggle();
    // Re-evaluates the view after a screen opened or closed.
    void HandleCurrentState() {
        ++handledStates;
        Evaluate(false);
    }
    // The pen upgrade screen holds the first-person view off while it is up.
    void SetPenUpgradeMenuVisibility(bool visible);
    // Answers a link: a pending first-person request opens first person when it may open.
    static void OnDeepLinkActivated();
    // The scene's switch: the screen controller's reference when it has one, else found in the scene.
    static FPPToggle* Find();

    // Storage of the choice (set directly by tests).
    bool fppEnabled = false;
    bool penUpgradeMenuVisible = false;
    // Calls of HandleCurrentState so far.
    int handledStates = 0;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void Evaluate(bool manualToggle);
    void SwitchToFPP();
    void SwitchToTopView();
    std::vector<KelBuilding*> Buildings;
    int framesSinceStart = -1;
    int evaluateInFrames = -1;
    int refreshMarkersInFrames = -1;
    bool subscribed = false;
};
