/*
 * Runs a looping tween sequence on one material value of an image, built in onEnable() and killed
 * in onDisable().
 */
#include "game/ui/KelShine.h"

#include "engine/ui/ui_graphics.h"

void KelShine::onEnable() {
    if (Type == Types::Image && image.unset()) image = getComponent<engine::Image>();
    if (!image) return;
    sequence.kill();
    engine::Ref<engine::Image> target = image;
    auto set = [target](float v) {
        if (target) target->setMaterialFloat(shineLocationPropertyId, v);
    };
    engine::Tween sweep =
        engine::Tweens::to([target] { return target ? target->materialFloat(shineLocationPropertyId) : 0.f; }, set,
                           1.f, Duration);
    sequence = engine::Tweens::sequence();
    // Each loop lasts Delay + Duration. The callback puts the value back to 0 at its start;
    // without it the shine would stay at 1 during the next Delay.
    sequence.insertCallback(0, [set] { set(0.f); })
        .insert(Delay, sweep)
        .setLoops(-1, engine::LoopType::Restart)
        .setTarget(this, lifeToken());
}

void KelShine::onDisable() { sequence.kill(); }
