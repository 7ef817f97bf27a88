#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace Corvane::GDPR {

class GDPRUI;

// The player's consents: asked for on the first launch (analytics, advertising and, where the audience is young,
// the age), kept as preferences, and handed to the game's consent handler each time they are known: at every
// start, and again at once whenever the player changes them.
class GDPRMain : public engine::Component {
public:
    struct PartnerData {
        std::string PartnerName;
        std::string PartnerPolicyLink;
        bool IsAnalyticsPartner = false;
    };

    static constexpr const char* AnalyticsConsentKey = "ANALYTICS_CONSENT";
    static constexpr const char* AdvertisementConsentKey = "ADVERTISEMENT_CONSENT";
    static constexpr const char* AppropriateAgeKey = "APPROPRIATE_AGE";

    bool EnableDebugMessages = false;
    // The consent texts (CSV); none when the table is missing.
    std::optional<std::string> LocalizationCsv;
    std::string GameName;
    bool ExpressGDPRPopup = false;
    bool AgeControl = false;
    int TargetAge = 16;
    std::vector<PartnerData> _partnersData;

    // True until the device's country has been read.
    bool IsEUPlayer() const { return isEUPlayer_; }
    void SetCountryCode(const std::string& code) { isEUPlayer_ = IsEuropeanUnionMember(code); }

    static bool IsAnalyticsConsent();
    static bool IsAdvertisementConsent();
    // The player gave an age old enough for data use (false when no age was ever given).
    static bool IsPlayerInAppropriateAge();
    // Both consents are stored.
    static bool ConsentsGiven();
    static void SetOnFilledConsentsAction(std::function<void()> action) { _onFilledConsentsAction = std::move(action); }
    // Opens the screen again on the data-management panel, when the consents are stored and the player is not
    // known to be under age.
    static void EnableGdprPanel();
    // Stores the answers and hands them over; `ageGiven` false keeps the age unrecorded.
    static void HandleConsents(bool isAnalyticsConsent, bool isAdvertisementConsent, bool isPlayerAnAdult,
                               bool ageGiven = true);
    std::vector<PartnerData> GetPartnersDataList() const { return _partnersData; }
    static bool IsEuropeanUnionMember(const std::string& countryCode);
    // The two-letter country of the locale ("de_DE.UTF-8" gives "DE"); none when no locale is set.
    static std::optional<std::string> LocaleCountry();

    static GDPRUI* Ui() { return _gdprUi; }
    static GDPRMain* Current() { return _current; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    static inline std::function<void()> _onFilledConsentsAction;
    static inline GDPRUI* _gdprUi = nullptr;
    static inline GDPRMain* _current = nullptr;
    bool isEUPlayer_ = true;
};

}  // namespace Corvane::GDPR
