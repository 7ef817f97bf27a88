/*
 * Shows the listed objects only while FPP mode is off, rechecked every frame.
 */
#include "game/shelter/DisableIfFPPActive.h"

#include "game/shelter/FPPToggle.h"

void DisableIfFPPActive::update() {
    const bool fpp = FPP && FPP->IsFPPActive();
    for (auto* o : GOToDisable)
        if (o) o->setActive(!fpp);
}
