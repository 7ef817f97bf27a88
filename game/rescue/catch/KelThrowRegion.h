#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/rescue/catch/KelThrowPoint.h"

// One stage of the catch: the candidate spots of which one is drawn, once, and kept.
class KelThrowRegion : public engine::Component {
public:
    /// The candidate spots (authored).
    std::vector<KelThrowPoint*> throwPoints;

    /// The spot drawn for the region: drawn uniformly the first time (or when the drawn one is
    /// gone), then the same for every later throw. nullptr for a region without spots.
    KelThrowPoint* GetThrowPoint();
    /// The candidates.
    const std::vector<KelThrowPoint*>& GetThrowPoints() const { return throwPoints; }
    /// Hides every candidate's marker, in list order.
    void DisableAllThrowPoints(bool animated);

private:
    engine::Ref<KelThrowPoint> throwPoint;
};
