/*
 * Drives the offer of one more cage. Showing it writes the current counts and the price and starts
 * the dimming; confirming checks for room, takes the money and then builds. Going back hides the
 * offer, starts the fade-out and returns to the last location. The dimming runs as coroutines that
 * outlive a single call, so they hold their objects through refs and test them again after a wait.
 */
#include "game/shelter/KelUIBuildCageScreen.h"

#include <algorithm>

#include "engine/core/ref.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimalController.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelCageManager.h"
#include "game/ui/KelUIController.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
}

std::string KelUIBuildCageScreen::AnimalsInShelterText() {
    const int housed = gm() && gm()->animalController ? gm()->animalController->GetNumberOfAnimalsInCages() : 0;
    const int built = gm() && gm()->cageManager ? gm()->cageManager->NumberOfActiveCages() : 0;
    return std::to_string(housed) + "/" + std::to_string(built);
}

void KelUIBuildCageScreen::ShowScreen() {
    if (AnimalsInShelterLabel) AnimalsInShelterLabel->setText(AnimalsInShelterText());
    if (CageCostLabel) CageCostLabel->setText(std::to_string(KelCageManager::CageCost));
    StartFadeIn(DarkBackground);
}

void KelUIBuildCageScreen::OnConfirmButtonClicked() {
    if (!gm() || !gm()->cageManager) return;
    // Room is checked before the payment, so a full shelter is not charged.
    if (!gm()->cageManager->CanBuildNewCage()) return;
    if (!KelGameManager::PayMoney(KelCageManager::CageCost)) return;
    if (engine::GameObject* background = gameObject().find("Background")) background->setActive(false);
    gm()->cageManager->BuildNewCage();
}

void KelUIBuildCageScreen::OnBackButtonClicked() {
    if (!gm() || !gm()->uiController) return;
    gm()->uiController->HideBuildCageScreen();
    StartFadeOut(DarkBackground);
    gm()->uiController->NavigateToLastLocation();
}

void KelUIBuildCageScreen::StartFadeIn(engine::GameObject* darkBackground) {
    if (darkBackground && gm() && gm()->isActiveAndEnabled()) gm()->startRoutine(FadeIn(darkBackground));
}

void KelUIBuildCageScreen::StartFadeOut(engine::GameObject* darkBackground) {
    if (darkBackground && gm() && gm()->isActiveAndEnabled()) gm()->startRoutine(FadeOut(darkBackground));
}

engine::Routine KelUIBuildCageScreen::FadeIn(engine::GameObject* darkBackground) {
    engine::Ref<engine::GameObject> dark = darkBackground;
    engine::Ref<engine::Image> image = darkBackground->getComponent<engine::Image>();
    // An inactive parent would keep the dimming hidden even after its own setActive.
    if (dark->parent()) dark->parent()->setActive(true);
    // The target opacity has to be read before the alpha is zeroed. With 0.6 as the target, t =
    // 0.25 gives 0.15.
    const float target = image ? image->color().a : 1.f;
    if (image) image->setAlpha(0);
    dark->setActive(true);
    co_await engine::waitSeconds(0.5);
    for (float t = 0; t < 1; t += KelGameManager::DeltaTime) {
        if (!image) co_return;
        image->setAlpha(std::clamp(t, 0.f, 1.f) * target);
        co_await engine::nextFrame();
    }
    // The loop stops short of 1: with steps of 0.25 its last t is 0.75, so the full opacity is set
    // here.
    if (image) image->setAlpha(target);
}

engine::Routine KelUIBuildCageScreen::FadeOut(engine::GameObject* darkBackground) {
    engine::Ref<engine::GameObject> dark = darkBackground;
    engine::Ref<engine::Image> image = darkBackground->getComponent<engine::Image>();
    const float remembered = image ? image->color().a : 1.f;
    for (float t = 0; t < 1; t += KelGameManager::DeltaTime) {
        if (!image) co_return;
        image->setAlpha(remembered * (1 - std::clamp(t, 0.f, 1.f)));
        co_await engine::nextFrame();
    }
    if (dark) dark->setActive(false);
    // The opacity goes back once the object is hidden, because the next FadeIn reads its target
    // from the image.
    if (image) image->setAlpha(remembered);
}
