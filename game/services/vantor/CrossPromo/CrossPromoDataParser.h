#pragma once
#include <memory>

#include "engine/core/signal.h"
#include "game/services/vantor/Content/ContentAsset.h"
#include "game/services/vantor/CrossPromo/CrossPromoData.h"

namespace vantor::CrossPromo {

// Turns one downloaded content item into promotion data on its own, for a caller that has
// a single asset rather than the whole cache (the manager does its own pick).
class CrossPromoDataParser {
public:
    // A video becomes promotion data (its stored counters reset as a new wrap does); an image
    // becomes data whose still frame is the decoded picture, or nothing (nullptr, with an
    // error logged) when it does not decode. Other kinds raise nothing.
    void Parse(const Content::ContentAsset& asset);

    // The parsed data; nullptr for an image that did not decode.
    engine::Signal<std::shared_ptr<CrossPromoData>> OnFinishedParsing;
};

}  // namespace vantor::CrossPromo
