/*
 * Keeps the buttons of the bottom bar in step with the ads, car and lucky spin controllers, and
 * runs the small locked box. The car and free-prize buttons need both the caller's wish and a
 * working feature, and a missing controller counts as off. The box opens and closes either at once
 * or by animation; each way sets lockedContainerIsVisible and first kills the tweens tagged with
 * this menu, so two requests do not pull at the width together. Opening also notes the time, from
 * which update() closes the box again.
 */
#include "game/ui/KelUIBottomMenu.h"

#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelLuckySpinController.h"
#include "game/rescue/car/KelCarController.h"
#include "game/services/ads/KelAdsController.h"
#include "game/ui/KelUIController.h"

namespace {

void setActive(engine::GameObject* object, bool active) {
    if (object) object->setActive(active);
}

KelLuckySpinController* luckySpin() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->luckySpinController : nullptr;
}

}  // namespace

void KelUIBottomMenu::Show() { gameObject().setActive(true); }

void KelUIBottomMenu::Hide() { gameObject().setActive(false); }

void KelUIBottomMenu::UpdateGUI() { SetNoAdsButtonActive(KelAdsController::InterstitialAdsActive); }

void KelUIBottomMenu::SetNoAdsButtonActive(bool active) { setActive(NoAdsButton, active); }

void KelUIBottomMenu::SetUpgradeCarButtonActive(bool active) {
    KelGameManager* gm = KelGameManager::instance.get();
    const KelCarController* car = gm ? gm->carController : nullptr;
    // A missing manager or car controller, or a car level of 0, hides the button even when active
    // is true.
    setActive(UpdateCarButton, active && car && car->SystemEnabled() && car->carLevel > 0);
}

void KelUIBottomMenu::SetFreePrizeButtonActive(bool active) {
    const KelLuckySpinController* spin = luckySpin();
    setActive(FreePrizeButton, active && spin && spin->SystemEnabled());
}

void KelUIBottomMenu::SetFreePrizeImagesGray(bool gray) {
    for (engine::Image* image : freePrizeImages)
        if (image) image->setMaterialFloat(grayMaterial, gray ? 1.f : 0.f);
}

void KelUIBottomMenu::UpdateFreePrizeButton() {
    if (FreePrizeButton)
        if (auto* button = FreePrizeButton->getComponent<engine::Button>()) button->setInteractable(true);
    // Closes the box before the looks change and also stops a running slide.
    HideLockedContainerInstant();

    const KelLuckySpinController* spin = luckySpin();
    // Needs the unlocked spin and an unused free turn; without a lucky spin controller it is false
    // and the button gets its grey look.
    const bool freeSpinReady = spin && spin->IsLuckySpinUnlocked() && !spin->FreeSpinUsed();
    setActive(freePrizeRosette, freeSpinReady);
    setActive(freePrizePadlock, false);
    SetFreePrizeImagesGray(!freeSpinReady);
    // The box object is switched on just while there is a reason to show in it. Its open or closed
    // width is a separate state.
    if (lockedContainer) lockedContainer->gameObject().setActive(!freeSpinReady);
    setActive(FreePrizeNotificationIcon, freeSpinReady);
    UpdateLockedText();
}

void KelUIBottomMenu::UpdateLockedText() {
    if (!lockedText) return;
    const KelLuckySpinController* spin = luckySpin();
    // Not unlocked wins over used up. With a free spin ready neither branch runs and the old text
    // stays.
    if (!spin || !spin->IsLuckySpinUnlocked())
        lockedText->setText(engine::Localization::get("UI.SPECIALREWARDUNLOCKED"));
    else if (spin->FreeSpinUsed())
        lockedText->setText(engine::Localization::get("UI.COMEBACKTOMORROW"));
}

// ---- locked box ----

void KelUIBottomMenu::SetLockedContainer(float width, float alpha) {
    // Stops a slide in progress, whose next step would overwrite the width and alpha set here.
    engine::Tweens::kill(static_cast<const void*>(this));
    if (lockedContainer) lockedContainer->setSizeDelta({width, lockedContainer->sizeDelta().y});
    if (lockedText) lockedText->setAlpha(alpha);
}

engine::Sequence KelUIBottomMenu::AnimateLockedContainer(float width, float alpha) {
    engine::Tweens::kill(static_cast<const void*>(this));  // the newest request wins
    engine::Sequence sequence = engine::Tweens::sequence();
    if (lockedContainer) {
        // The setters keep checked references instead of the raw pointers, as the box or its text
        // may be gone before the slide ends.
        engine::Ref<engine::RectTransform> box(lockedContainer);
        sequence.append(engine::Tweens::to(
            [box] { return box ? box->sizeDelta().x : 0.f; },
            [box](float w) {
                if (box) box->setSizeDelta({w, box->sizeDelta().y});
            },
            width, LockedContainerAnimationTime));
    }
    if (lockedText) {
        engine::Ref<engine::TextLabel> text(lockedText);
        // Joined, not appended: the text fades during the slide and not after it. Without a box
        // the sequence holds the fade alone.
        sequence.join(engine::Tweens::to(
            [text] { return text ? text->alpha() : 0.f; },
            [text](float a) {
                if (text) text->setAlpha(a);
            },
            alpha, LockedContainerAnimationTime));
    }
    // This tag is what the kill calls above look for; without it an older slide would go on beside
    // a newer one.
    sequence.setTarget(static_cast<const void*>(this), lifeToken());
    return sequence;
}

engine::Sequence KelUIBottomMenu::ShowLockedContainerSequence() {
    // The text is renewed before the box opens, because the lucky spin's state may have changed
    // since the last time.
    UpdateLockedText();
    lockedContainerIsVisible = true;
    lastLockedContainerShowTime = engine::Time::time();
    return AnimateLockedContainer(lockedContainerVisibleSize, 1.f);
}

engine::Sequence KelUIBottomMenu::HideLockedContainerSequence() {
    // Cleared when the closing starts, not when it ends, so update() asks for it once and does not
    // restart it each frame.
    lockedContainerIsVisible = false;
    return AnimateLockedContainer(lockedContainerHiddenSize, 0.f);
}

void KelUIBottomMenu::ShowLockedContainerInstant() {
    UpdateLockedText();
    lockedContainerIsVisible = true;
    lastLockedContainerShowTime = engine::Time::time();
    SetLockedContainer(lockedContainerVisibleSize, 1.f);
}

void KelUIBottomMenu::HideLockedContainerInstant() {
    lockedContainerIsVisible = false;
    SetLockedContainer(lockedContainerHiddenSize, 0.f);
}

void KelUIBottomMenu::OnNoAdsButtonClicked() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->uiController) gm->uiController->ShowBuyVipScreen(nullptr);
}

// ---- lifecycle ----

void KelUIBottomMenu::start() {
    if (KelGameManager* gm = KelGameManager::instance.get())
        gm->RegisterActionOnLevelUp([] {
            KelGameManager* manager = KelGameManager::instance.get();
            if (manager && manager->uiController && manager->uiController->bottomMenu)
                manager->uiController->bottomMenu->UpdateFreePrizeButton();
        });
}

void KelUIBottomMenu::update() {
    // A box opened at game time 10 starts to close at the first update after 13. Opening it again
    // renews the time and so puts the closing off.
    if (lockedContainerIsVisible &&
        engine::Time::time() - lastLockedContainerShowTime > LockedContainerAutoHideDelay)
        HideLockedContainerSequence();
}

// A disabled menu gets no updates, so the automatic closing could not run; the box is shut without
// animation.
void KelUIBottomMenu::onDisable() { HideLockedContainerInstant(); }
