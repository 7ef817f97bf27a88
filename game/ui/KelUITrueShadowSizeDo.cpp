/*
 * Runs an endless back-and-forth tween of the shadow's size from onEnable() until onDisable()
 * kills it, with the size put back to StartValue at both ends.
 */
#include "game/ui/KelUITrueShadowSizeDo.h"

#include "engine/render/soft_shadow.h"

void KelUITrueShadowSizeDo::onEnable() {
    if (!Component) return;
    tweener.kill();
    // The callbacks hold their own Ref and a copy of the start value, so each can check that the
    // shadow still exists.
    engine::Ref<engine::SoftShadow> shadow = Component;
    const float start = StartValue;
    auto reset = [shadow, start] {
        if (shadow) shadow->setSize(start);
    };
    reset();
    tweener = engine::Tweens::to([shadow] { return shadow ? shadow->size() : 0.f; },
                                 [shadow](float v) {
                                     if (shadow) shadow->setSize(v);
                                 },
                                 EndValue, Duration)
                  .setEase(Ease)
                  .setLoops(-1, engine::LoopType::Yoyo)
                  .setTarget(this, lifeToken())
                  .onStart(reset)
                  .onKill(reset);
}

void KelUITrueShadowSizeDo::onDisable() { tweener.kill(); }
