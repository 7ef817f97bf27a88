/*
 * Every frame forces the listed objects off in first person, on otherwise.
 */
#include "game/fpp/DisableIfFPPActive.h"

#include "game/fpp/FPPToggle.h"

void DisableIfFPPActive::update() {
    const bool fpp = FPP && FPP->IsFPPActive();
    for (auto* o : GOToDisable)
        if (o) o->setActive(!fpp);
}
