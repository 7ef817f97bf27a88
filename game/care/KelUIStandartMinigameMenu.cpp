/*
 * Drives the common screen of a care minigame, from its opening to the pulsing finish button. Show
 * picks the skip button, stores the animal, fills the name label and hides the finish button; the
 * running minigame then reports through UpdateProgressBar and HandleMinigameFinished. The flag
 * pulseButton ties the end together: it blocks a second activation and also keeps the Pulse
 * routine alive, so HideFinishButton ends the pulse by clearing it.
 */
#include "game/care/KelUIStandartMinigameMenu.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelSpeciesController.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelGameManager.h"
#include "game/services/ads/KelAdsController.h"
#include "game/ui/KelUIBar.h"

namespace {
void setActive(engine::GameObject* o, bool active) {
    if (o) o->setActive(active);
}
// Without a game manager or an ads controller the answer is true.
bool allowSkips() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm && gm->adsController ? gm->adsController->AllowSkipButtonInMinigames() : true;
}
}  // namespace

void KelUIStandartMinigameMenu::Show(KelAnimal* a, MinigameType type) {
    minigame = type;
    gameObject().setActive(true);
    SetUpSkipButtons(type);
    // Has to come before FillNameLabel, which reads the member and not the parameter.
    animal = a;
    FillNameLabel();
    HideFinishButton();
}

void KelUIStandartMinigameMenu::Hide() { gameObject().setActive(false); }

void KelUIStandartMinigameMenu::SetUpSkipButtons(MinigameType type) {
    const bool allow = allowSkips();
    // A wait left from an earlier Show would otherwise end during the present minigame and switch
    // its buttons.
    if (nutrimentSkip_.running()) stopRoutine(nutrimentSkip_);
    if (type == MinigameType::Nutriment) {
        setActive(SkipForGoldButton, false);
        setActive(SkipButton, false);
        nutrimentSkip_ = startRoutine(NutrimentSkipRoutine());
        return;
    }
    // The buttons get opposite states. With UseSkipForGold false and allow true, SkipButton is
    // shown and SkipForGoldButton hidden; changing either input swaps them.
    setActive(SkipForGoldButton, UseSkipForGold ? allow : !allow);
    setActive(SkipButton, UseSkipForGold ? !allow : allow);
}

engine::Routine KelUIStandartMinigameMenu::NutrimentSkipRoutine() {
    co_await engine::waitSeconds(NutrimentSkipDelay);
    // Read after the wait, so coins gained or spent meanwhile count. If allow is true, a balance
    // of 0 shows SkipButton and any other balance SkipForGoldButton.
    const bool allow = allowSkips();
    const bool hasGold = KelGameManager::GoldCoins != 0;
    setActive(SkipForGoldButton, hasGold ? allow : !allow);
    setActive(SkipButton, hasGold ? !allow : allow);
}

void KelUIStandartMinigameMenu::FillNameLabel() {
    if (!NameLabel || !animal) return;
    if (auto* text = NameLabel->getComponentInChildren<engine::TextLabel>(true)) text->setText(animal->Name());
    KelGameManager* gm = KelGameManager::instance.get();
    if (!gm || !gm->SpeciesController) return;
    auto images = NameLabel->getComponentsInChildren<engine::Image>(true);
    if (images.size() > 1) images[1]->setSpriteName(gm->SpeciesController->GetSpeciesProperties(animal->Species()).Icon);
}

void KelUIStandartMinigameMenu::UpdateProgressBar(std::uint32_t value, std::uint32_t max) {
    if (MinigameProgressBar)
        MinigameProgressBar->SetProperBarLengthAndColor(static_cast<int>(value), static_cast<int>(max));
}

void KelUIStandartMinigameMenu::HandleMinigameFinished() {
    if (onMinigameFinishedAction)
        onMinigameFinishedAction();
    else
        ActivateFinishButton();
}

void KelUIStandartMinigameMenu::ShowFinishHideSkips() {
    setActive(FinishButton, true);
    setActive(SkipButton, false);
    setActive(SkipForGoldButton, false);
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->audioController) gm->audioController->PlaySFX("MinigameCompleted");
}

void KelUIStandartMinigameMenu::ActivateFinishButton() {
    // A repeated call must not play the sound again or start a second Pulse on the same button.
    if (pulseButton) return;
    ShowFinishHideSkips();
    pulseButton = true;
    startRoutine(Pulse(FinishButton, [this] { return pulseButton; }));
}

void KelUIStandartMinigameMenu::HideFinishButton() {
    pulseButton = false;
    setActive(FinishButton, false);
}

engine::Vector3 KelUIStandartMinigameMenu::FinishButtonPosition() {
    // The lookup is done once and kept, so FinishButton has to be assigned before the first call.
    if (!finishButtonReferenceSet) {
        finishButtonRectTransform = ComponentReference<engine::RectTransform>(FinishButton, GetComponentWay::OnTarget);
        finishButtonReferenceSet = true;
    }
    // Our interface is drawn in screen space: the middle in pixels is its world position.
    if (engine::RectTransform* r = finishButtonRectTransform.Component()) {
        const engine::Vector2 p = r->screenCenter();
        return {p.x, p.y, 0};
    }
    return FinishButton ? FinishButton->transform().position() : engine::Vector3{};
}

engine::Routine KelUIStandartMinigameMenu::Pulse(engine::GameObject* button, std::function<bool()> pulsing) {
    if (!button) co_return;
    // A stopped pulse leaves the button at its last scale, so a new one starts from 1.
    button->transform().setLocalScale({1, 1, 1});
    float s = 1;
    bool up = true;
    while (pulsing()) {
        // With pulseRate 0.2 and a DeltaTime of 0.02 the scale moves by 0.004 a frame, about 25
        // frames from 1 to 1.1. The limits are tested after the step, so a long frame can pass
        // them slightly.
        s += (up ? 1.f : -1.f) * KelGameManager::DeltaTime * pulseRate;
        button->transform().setLocalScale({s, s, s});
        // Each limit counts only while the scale moves towards it; a value still past the limit
        // after turning does not turn again.
        if (!up && s <= 1)
            up = true;
        else if (up && s >= 1.1f)
            up = false;
        co_await engine::nextFrame();
    }
}
