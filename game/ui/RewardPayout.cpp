/*
 * Lets each showing pay once and ties a rewarded video to the showing that asked for it.
 */
#include "game/ui/RewardPayout.h"

#include "game/core/KelGameManager.h"
#include "game/services/ads/KelAdsController.h"

bool RewardPayout::Claim() {
    if (paid) return false;
    paid = true;
    return true;
}

void RewardPayout::RequestVideo(UIScreen where, std::function<void()> payDouble) {
    KelGameManager* gm = KelGameManager::instance.get();
    if (!gm || !gm->adsController || paid) return;
    // Compared when the video ends: asked in showing 3 and reopened as 4, it pays nothing.
    const std::uint64_t askedFor = showing;
    gm->adsController->PlayRewardVideoAd(
        [this, askedFor, payDouble = std::move(payDouble)] {
            if (showing == askedFor && payDouble) payDouble();
        },
        where);
}
