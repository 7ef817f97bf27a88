#pragma once
#include "game/core/KelDatabaseLinking.h"

class KelAdsController;

// Hands the saved no-ads state ("ProgressionData" / "AdsController" / "InterstitialAdsActive") to the ads
// controller when the save has loaded. It writes nothing: the no-ads grant writes the state itself.
class KelAdsControllerDatabaseLinking : public KelDatabaseLinking {
public:
    static constexpr const char* interstitialAdsActiveID = "InterstitialAdsActive";
    KelAdsController* adsController = nullptr;

    KelAdsControllerDatabaseLinking();

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};
