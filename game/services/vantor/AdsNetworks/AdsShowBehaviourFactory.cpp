/*
 * Chooses the show strategy from one metadata number, read afresh at each call. The strategy comes
 * back uninitialized: the caller must pass it the networks through Initialize before asking for
 * Next. Each call makes a new object, so groups never share a position or a stack.
 */
#include "game/services/vantor/AdsNetworks/AdsShowBehaviourFactory.h"

#include "game/services/vantor/AdsNetworks/AdsShowBehaviourRandom.h"
#include "game/services/vantor/AdsNetworks/AdsShowBehaviourWeightIsPriority.h"
#include "game/services/vantor/AdsNetworks/AdsShowBehaviourWeightIsPriorityAndForce.h"
#include "game/services/vantor/AdsNetworks/AdsShowBehaviourWeightIsPriorityAndSpecified.h"
#include "game/services/vantor/Vantor.h"
#include "game/services/vantor/VantorSettings.h"

namespace vantor::AdsNetworks {

std::unique_ptr<IAdsShowBehaviour> AdsShowBehaviourFactory::Create() {
    // A missing key counts as 0, which falls to the default case; so does a number without a case,
    // such as 7.
    const int kind = Vantor::HasMetadataKey(VantorSettings::AdsBehaviourKey)
                         ? Vantor::GetMetadataValue(VantorSettings::AdsBehaviourKey, 0)
                         : 0;
    switch (kind) {
        case 1:
            return std::make_unique<AdsShowBehaviourWeightIsPriority>();
        case 2:
            return std::make_unique<AdsShowBehaviourWeightIsPriorityAndSpecified>();
        case 3:
            return std::make_unique<AdsShowBehaviourWeightIsPriorityAndForce>();
        default:
            return std::make_unique<AdsShowBehaviourRandom>();
    }
}

}  // namespace vantor::AdsNetworks
