/*
 * Declares the pose tab, which remembers the locked button and passes the chosen state on to the
 * animal's locomotion.
 */
#pragma once
#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/object.h"

class KelAnimal;

// The photo-mode tab that sets the animal standing, sitting, lying or happy.
class KelUIPhotoModePoseScreen : public engine::Component {
public:
    engine::GameObject* StandingButton = nullptr;
    engine::GameObject* SittingButton = nullptr;
    engine::GameObject* LyingButton = nullptr;
    engine::GameObject* HappyButton = nullptr;
    // The button locked as the current choice; Select unlocks it when another is chosen.
    engine::GameObject* selectedButton = nullptr;
    engine::Ref<KelAnimal> currentAnimal;
    std::function<void()> onBackClicked;

    void SetUp(std::function<void()> onReturnAction, KelAnimal* animal);
    void OnStandingButtonPressed();
    void OnSittingButtonPressed();
    void OnLyingButtonPressed();
    void OnHappyButtonPressed();
    void OnBackButtonClicked();

private:
    void Select(engine::GameObject* button);
    // Takes one of the AnimalAnimationHelper states for standing, sitting, lying or fun.
    void Pose(int state);
};
