/*
 * Lets the player choose the animal's pose and offers the poses that its model has animations for.
 * A press locks the chosen button, announces the change and then switches the locomotion state.
 * The same animal reference serves all presses until the next SetUp.
 */
#include "game/animals/KelUIPhotoModePoseScreen.h"

#include "engine/ui/ui_controls.h"
#include "game/animals/AnimalAnimationHelper.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelPhotoModeController.h"
#include "game/core/KelGameManager.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
}  // namespace

// Looks the model up by name in the factory's table. If the manager, animal or entry is missing,
// so stays null and the sitting, lying and happy buttons are all shown; standing is not filtered.
void KelUIPhotoModePoseScreen::SetUp(std::function<void()> onReturnAction, KelAnimal* animal) {
    onBackClicked = std::move(onReturnAction);
    currentAnimal = animal;
    const KelAnimalSo* so = nullptr;
    if (gm() && gm()->animalFactory && animal) {
        const auto it = gm()->animalFactory->Animals.find(animal->ModelName);
        if (it != gm()->animalFactory->Animals.end()) so = &it->second;
    }
    if (SittingButton) SittingButton->setActive(!so || so->HasSittingAnimation);
    if (LyingButton) LyingButton->setActive(!so || so->HasLyingAnimation);
    if (HappyButton) HappyButton->setActive(!so || so->HasHappyAnimation);
    Select(StandingButton);
}

// Frees the previous button first, so pressing the same one again leaves it locked. Either button
// may be null.
void KelUIPhotoModePoseScreen::Select(engine::GameObject* button) {
    if (selectedButton)
        if (auto* b = selectedButton->getComponent<engine::Button>()) b->setInteractable(true);
    selectedButton = button;
    if (button)
        if (auto* b = button->getComponent<engine::Button>()) b->setInteractable(false);
    if (gm() && gm()->photoModeController) gm()->photoModeController->PhotoPoseChangedEvent.emit();
}

// Without an animal, model or locomotion this does nothing, although the caller has already marked
// the button.
void KelUIPhotoModePoseScreen::Pose(int state) {
    engine::AnimalLocomotion* locomotion =
        currentAnimal && currentAnimal->MyModel ? currentAnimal->MyModel->MyAnimalController() : nullptr;
    if (!locomotion) return;
    // Clears the other poses before setting the wanted one, so two are not left on together. For
    // Sit, it turns off Idle, LieDown and Fun, then turns Sit on and makes it the active state.
    for (int s : {AnimalAnimationHelper::Idle, AnimalAnimationHelper::Sit, AnimalAnimationHelper::LieDown,
                  AnimalAnimationHelper::Fun})
        if (s != state) locomotion->setState(s, false);
    locomotion->setState(state, true);
    locomotion->setActiveState(state);
}

void KelUIPhotoModePoseScreen::OnStandingButtonPressed() {
    Select(StandingButton);
    Pose(AnimalAnimationHelper::Idle);
}
void KelUIPhotoModePoseScreen::OnSittingButtonPressed() {
    Select(SittingButton);
    Pose(AnimalAnimationHelper::Sit);
}
void KelUIPhotoModePoseScreen::OnLyingButtonPressed() {
    Select(LyingButton);
    Pose(AnimalAnimationHelper::LieDown);
}
void KelUIPhotoModePoseScreen::OnHappyButtonPressed() {
    Select(HappyButton);
    Pose(AnimalAnimationHelper::Fun);
}
void KelUIPhotoModePoseScreen::OnBackButtonClicked() {
    // Calls a copy, so the member may be reassigned during the call.
    if (auto back = onBackClicked) back();
}
