/*
 * Animates a coin while first person is available and takes it out of the scene when a pickup
 * event is built for it.
 */
#include "game/fpp/FPPCoin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "game/fpp/CoinPickupEvent.h"
#include "game/fpp/FPPInteractions.h"
#include "game/fpp/FPPToggle.h"

CoinPickupEvent::CoinPickupEvent(FPPCoin* coin, bool confirmed) : Coin(coin), Confirmed(confirmed) {
    if (coin) coin->gameObject().setActive(false);
}

void FPPCoin::awake() {
    if (!FPP) FPP = FPPToggle::Find();
    if (!Interactions) Interactions = FPPInteractions::Find();
}

void FPPCoin::update() {
    if (!FPP || !FPP->IsFFPEnabled() || !FPP->CanFPPBeActive()) {
        // Only the renderer is switched off. The object stays active, so update keeps running and
        // the coin list still counts the coin as out.
        if (MeshRenderer) MeshRenderer->setEnabled(false);
        Outline = false;
        return;
    }
    Outline = Interactions && Interactions->Coin == this;
    if (MeshRenderer) MeshRenderer->setEnabled(true);
    if (!Bobble) return;
    auto& t = transform();
    engine::Vector3 p = t.position();
    // The sine's -1 to 1 becomes 0 to 1: a sine of 0 gives 0.5, a height of 0.85 between 0.7 and
    // 1.
    const float s = std::clamp((std::sin(engine::Time::realtimeSinceStartup() * BobbleSpeed) + 1.f) / 2.f, 0.f, 1.f);
    p.y = MinMaxBobbleHeight.x + (MinMaxBobbleHeight.y - MinMaxBobbleHeight.x) * s;
    t.setPosition(p);
    t.setRotation(engine::Quaternion::angleAxis(engine::Time::unscaledDeltaTime() * RotateSpeed, {0, 1, 0}) *
                  t.rotation());
}
