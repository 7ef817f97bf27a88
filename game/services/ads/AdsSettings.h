#pragma once
#include <string>

// The authored settings of the ads (data/ads.json). Every account value (game
// ids, app keys, ad units, the mediation key, server addresses) is empty in the
// shipped data; per-platform values are chosen for the platform the game runs on.
struct AdsSettings {
    bool useVantor = true;
    bool testMode = false;
    std::string engineAdsGameId;
    bool interstitialAdsEnabled = true;
    bool removeAdsRemovesRewardAds = true;
    bool allowSkipButtonsInMinigames = true;
    int timeForFirstInterstitialAdToAppear = 90;
    int timeForNextInterstitialAdToAppear = 180;
    bool vipReminderEnabled = true;
    int vipReminderAfterAddNumber = 3;
    bool vipReminderBeforeFirstAdd = false;

    std::string configServer, productionContentServer, testContentServer, privacyPolicyUrl;
    std::string vantorAppId;
    std::string engineAdsNetworkId = "engineads";
    std::string mediationNetworkId = "mediation";
    std::string engineAdsRewardedPlacement = "rewardedVideo";
    std::string engineAdsInterstitialPlacement = "video";
    std::string mediationRewardedUnit, mediationInterstitialUnit, mediationSdkKey;

    // The settings of the resource "ads" for this platform; the defaults above for what it lacks.
    static AdsSettings Load();
};
