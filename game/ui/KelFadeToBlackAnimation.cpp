/*
 * Fades a black image in and out with one routine and calls back at full black and at the end.
 * PlayAnimation() stores the half time and callbacks, then starts Fade(), which switches the
 * object off when done.
 */
#include "game/ui/KelFadeToBlackAnimation.h"

#include <algorithm>

#include "engine/ui/ui_graphics.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelGameManager.h"

void KelFadeToBlackAnimation::PlayAnimation(float animationTime, std::function<void()> faded,
                                            std::function<void()> ended) {
    // The last fade left the object inactive, so it is switched on before the routine starts.
    gameObject().setActive(true);
    animationHalfTime = animationTime * 0.5f;
    onFadedToBlack = std::move(faded);
    onAnimationEnded = std::move(ended);
    // A new call replaces a running fade, whose callbacks not yet called are dropped.
    stopAllRoutines();
    startRoutine(Fade());
    if (KelGameManager::instance && KelGameManager::instance->audioController)
        KelGameManager::instance->audioController->PlaySFXThreadSafe("ActionComplete01");
}

void KelFadeToBlackAnimation::SetAlpha(float alpha) {
    if (BackgroundImage) BackgroundImage->setColor(engine::Color(0, 0, 0, alpha));
}

engine::Routine KelFadeToBlackAnimation::Fade() {
    // With animationTime 2 the picture darkens for 1 s, holds 0.2 s, clears for 1 s and waits 0.2
    // s. A time of 0 skips both loops, so t / half never divides by zero.
    const float half = animationHalfTime;
    float t = 0;
    while (t < half) {
        SetAlpha(std::clamp(t / half, 0.0f, 1.0f));
        t += KelGameManager::DeltaTime;
        co_await engine::nextFrame();
    }
    SetAlpha(1);
    if (onFadedToBlack) onFadedToBlack();
    co_await engine::waitSeconds(0.2);
    t = 0;
    while (t < half) {
        SetAlpha(1 - std::clamp(t / half, 0.0f, 1.0f));
        t += KelGameManager::DeltaTime;
        co_await engine::nextFrame();
    }
    SetAlpha(0);
    co_await engine::waitSeconds(0.2);
    if (onAnimationEnded) onAnimationEnded();
    gameObject().setActive(false);
}
