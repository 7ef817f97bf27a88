/*
 * Bobs and turns a sign while first person is active, and outlines it when the hand's targeting
 * has recorded this marker as the one hit.
 */
#include "game/fpp/FPPMarker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "game/fpp/FPPInteractions.h"
#include "game/fpp/FPPToggle.h"

void FPPMarker::awake() {
    if (!FPP) FPP = FPPToggle::Find();
    if (!Interactions) Interactions = FPPInteractions::Find();
}

void FPPMarker::update() {
    // Returning here leaves the sign at its last height and angle, so one that stays visible
    // stands still.
    if (!FPP || !FPP->IsFFPEnabled() || !FPP->CanFPPBeActive()) {
        if (MeshRenderer) MeshRenderer->setEnabled(!HideOutsideFPP);
        Outline = false;
        return;
    }
    Outline = Interactions && Interactions->Marker == this;
    if (MeshRenderer) MeshRenderer->setEnabled(true);
    if (!Bobble) return;
    auto& t = transform();
    const float now = engine::Time::realtimeSinceStartup();
    engine::Vector3 p = t.localPosition();
    // Maps the sine from -1..1 to 0..1: a sine of 0 gives 0.5, so heights 0.7 and 1 put the sign
    // at 0.85.
    const float s = std::clamp((std::sin(now * BobbleSpeed) + 1.f) / 2.f, 0.f, 1.f);
    p.y = MinMaxBobbleHeight.x + (MinMaxBobbleHeight.y - MinMaxBobbleHeight.x) * s;
    t.setLocalPosition(p);
    t.setLocalEulerAngles({270.f, now * RotateSpeed, 0.f});
}
