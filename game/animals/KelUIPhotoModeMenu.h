/*
 * Holds the state of the photo screen: links to its tabs and widgets, the animal shown, the orbit
 * position and the handles of the running photo and fade. SetUp has to come first, since it sets
 * the animal and resets the drag and fade state that the click and drag handlers use. The widget
 * pointers start null and the code tests them before use.
 */
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/object.h"

namespace engine {
class Graphic;
class Image;
class TextLabel;
struct PointerEvent;
}
class KelAnimal;
class KelUIGalleryScreen;
class KelUIPhotoModePlaceScreen;
class KelUIPhotoModePoseScreen;
class KelUIPhotoModeOutfitScreen;
class KelPhotoModeDragSurface;

// The photo-mode screen: the main tab with its buttons, the place, pose and
// outfit tabs, the gallery panel, the camera orbit by drag and the photo flash.
class KelUIPhotoModeMenu : public engine::Component {
public:
    // Share of the 0 to 1 orbit range covered by a drag across the whole screen width;
    // Ysensitivity is the same for the height.
    static constexpr float Xsensitivity = 0.2f;
    static constexpr float Ysensitivity = 0.6f;

    KelUIGalleryScreen* PhotoGallery = nullptr;
    engine::GameObject* PhotoModeTab = nullptr;
    KelUIPhotoModePlaceScreen* PlaceTab = nullptr;
    KelUIPhotoModePoseScreen* PoseTab = nullptr;
    KelUIPhotoModeOutfitScreen* OutfitTab = nullptr;
    engine::GameObject* UpgradeButton = nullptr;
    engine::GameObject* Logo = nullptr;
    // Its text tells whether the photo was saved.
    engine::GameObject* PhotoSavedInfoBox = nullptr;
    engine::Image* Background = nullptr;
    KelPhotoModeDragSurface* DragSurface = nullptr;
    // Faded together to one shared alpha; entries may be null, and the first one gives the
    // starting alpha.
    std::vector<engine::Graphic*> uiToFadeOut;
    // A Ref, tested before use, because the animal can go away while the menu is open.
    engine::Ref<KelAnimal> currentAnimal;
    bool cameraSpinAllowed = false;
    // Orbit position, each axis from 0 to 1; SetUp returns it to the middle of x and the low end
    // of y.
    engine::Vector2 dragPosition{0.5f, 0};
    // Target of the latest fade, not the alpha now on screen; a request for the same target is
    // ignored.
    float previousFadeAlpha = 1;

    KelUIPhotoModePlaceScreen* PhotoModePlaceScreen() const { return PlaceTab; }

    void SetUp(KelAnimal* animal);
    void Refresh();
    void OnTakePhotoClicked();
    void OnGalleryButtonClicked();
    void OnPlaceButtonClicked() { ShowPlaceTab(); }
    void OnPoseButtonClicked() { ShowPoseTab(); }
    void OnOutfitButtonClicked() { ShowOutfitTab(); }
    void OnUpgradeButtonClicked();
    void OnBackButtonClicked();
    void AllowCameraSpin() { cameraSpinAllowed = true; }
    void DisallowCameraSpin() { cameraSpinAllowed = false; }
    void ShowPlaceTab();
    void ShowPoseTab();
    void ShowOutfitTab();
    void HidePlaceTab();
    void HidePoseTab();
    void HideOutfitTab();
    void ShowGallery();
    void HideGallery();
    void ShowPhotoModeTab();
    void OnDrag(const engine::PointerEvent& e);
    void FadeUIElements(float alpha);
    // True while the photo sequence runs.
    bool TakingPhoto() const { return photoRoutine.running(); }

private:
    engine::Routine AllowSpinAtEndOfFrame();
    engine::Routine PhotoSequence();
    engine::Routine Fade(float alpha);
    engine::RoutineHandle photoRoutine;
    // Belongs to a routine on the UI controller, so it must be stopped there.
    engine::RoutineHandle fadeRoutine;
};
