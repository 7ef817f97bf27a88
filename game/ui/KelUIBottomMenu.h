#pragma once
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/tween.h"

namespace engine {
class Image;
class RectTransform;
class TextLabel;
}  // namespace engine

// The bottom bar of the main view: the no-ads button, the upgrade-car button
// and the free-prize button with its mark, rosette, padlock, pictures and the
// small "locked" box that slides out beside it.
class KelUIBottomMenu : public engine::Component {
public:
    static constexpr float LockedContainerAnimationTime = 0.3f;
    static constexpr float LockedContainerAutoHideDelay = 3.f;

    engine::GameObject* NoAdsButton = nullptr;
    engine::GameObject* UpdateCarButton = nullptr;
    engine::GameObject* FreePrizeButton = nullptr;
    engine::GameObject* FreePrizeNotificationIcon = nullptr;
    engine::GameObject* freePrizeRosette = nullptr;
    engine::GameObject* freePrizePadlock = nullptr;
    // Greyed while no free spin is available.
    std::vector<engine::Image*> freePrizeImages;
    // The grey look: the material value set to 1 on a greyed picture, 0 for its own look.
    std::string grayMaterial = "_Grayscale";
    // The sliding box; only its width (size delta x) changes.
    engine::RectTransform* lockedContainer = nullptr;
    engine::TextLabel* lockedText = nullptr;
    float lockedContainerHiddenSize = 140.f;
    float lockedContainerVisibleSize = 404.f;
    // Game time at which the box was last opened.
    float lastLockedContainerShowTime = 0.f;
    bool lockedContainerIsVisible = false;

    void Show();
    void Hide();
    // Shows the no-ads button from the ads controller's interstitial state.
    void UpdateGUI();
    void SetNoAdsButtonActive(bool active);
    // Shown only when active and the car feature is on with a car bought.
    void SetUpgradeCarButtonActive(bool active);
    // Shown only when active and the lucky spin feature is on.
    void SetFreePrizeButtonActive(bool active);
    // Looks of the free-prize button for the lucky spin's state; the box is closed at once.
    void UpdateFreePrizeButton();
    // Opens the box over 0.3 s; it closes by itself 3 s later.
    engine::Sequence ShowLockedContainerSequence();
    // Closes the box over 0.3 s.
    engine::Sequence HideLockedContainerSequence();
    void ShowLockedContainerInstant();
    void HideLockedContainerInstant();
    // The box's text for the lucky spin's state (unchanged while a free spin is available).
    void UpdateLockedText();

    // Button handler.
    void OnNoAdsButtonClicked();

protected:
    void start() override;
    void update() override;
    void onDisable() override;

private:
    engine::Sequence AnimateLockedContainer(float width, float alpha);
    void SetLockedContainer(float width, float alpha);
    void SetFreePrizeImagesGray(bool gray);
};
