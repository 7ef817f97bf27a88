/*
 * Runs an endless back-and-forth scale tween while the component is enabled.
 */
#include "game/ui/Pulsing.h"

#include "engine/scene/tween.h"

namespace _SCRIPTS::Tamsk {

void Pulsing::onEnable() {
    // Ends tweens still on the object, so enabling again cannot stack a second endless one.
    engine::Tweens::kill(&gameObject());
    transform().setLocalScale(startScale);
    engine::Tweens::scale(gameObject(), targetScale, duration).setEase(ease).setLoops(-1, engine::LoopType::Yoyo);
}

void Pulsing::onDisable() { engine::Tweens::kill(&gameObject()); }

}  // namespace _SCRIPTS::Tamsk
