/*
 * Picks one candidate spot at random and remembers it, so that repeated throws aim at the same
 * place, and hides the markers of all candidates on request.
 */
#include "game/rescue/catch/KelThrowRegion.h"

#include "engine/core/random.h"

KelThrowPoint* KelThrowRegion::GetThrowPoint() {
    if (!throwPoint && !throwPoints.empty()) {
        const int i = engine::Random::global().range(0, static_cast<int>(throwPoints.size()));
        throwPoint = engine::Ref<KelThrowPoint>(throwPoints[static_cast<std::size_t>(i)]);
    }
    return throwPoint.get();
}

void KelThrowRegion::DisableAllThrowPoints(bool animated) {
    for (KelThrowPoint* p : throwPoints)
        if (p) p->SetVisible(false, animated);
}
