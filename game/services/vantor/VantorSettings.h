#pragma once
#include <string>

namespace vantor {

// The services SDK's constants. The server addresses are settings (empty in the
// shipped data), given once by the game's ads bridge from its data before the SDK
// starts and the same for every game of the process: with no configuration server
// the SDK takes its offline path.
struct VantorSettings {
    // The configuration server, e.g. "https://config.example" (no trailing slash).
    static inline std::string ConfigServer;
    // The content servers, production and test, as plain addresses.
    static inline std::string ProductionContentServer;
    static inline std::string TestContentServer;
    // The maker's privacy-policy page.
    static inline std::string PrivacyPolicyURL;

    // The configuration address for an app key; empty when no server is set.
    static std::string ConfigUrl(const std::string& appKey) {
        if (ConfigServer.empty()) return {};
        return ConfigServer + "/" + appKey + "/config.json";
    }

    static constexpr const char* LoggerPrefix = "<color=white>vantor</color>:";
    static constexpr double DefaultInterstitialDelay = 60.0;
    static constexpr const char* AdsBehaviourKey = "show_type";
    static constexpr const char* ConfigPrefsKey = "_vantor_config_backup";
    static constexpr const char* InterstitialAdTypeString = "interstitial";
    static constexpr const char* RewardedAdTypeString = "video";
    static constexpr const char* InterstitialDelayKey = "interstitial_delay";
    static constexpr const char* InterstitialDelayKeyLocationTemplate = "interstitial_{0}_delay";
    static constexpr const char* InterstitialFirstBootKey = "interstitial_first_boot";
    static constexpr const char* LocalAssetsFileName = "VantorData.dat";
};

}  // namespace vantor
