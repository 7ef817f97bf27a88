/*
 * Keeps the player's answers in the preferences as 1 or 0 and hands them to the game. The consent
 * screen calls HandleConsents, which stores the answers, runs the game's handler and closes the
 * screen; on later launches start runs the same handler from what is stored. The handler, the
 * screen and the current instance are static, so the static methods can be called without an
 * instance.
 */
#include "game/services/consent/GDPRMain.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "engine/core/preferences.h"
#include "game/services/consent/GDPRUI.h"

namespace Corvane::GDPR {

namespace {
// A missing key reads as no, as does a stored value other than 1.
bool isOne(const char* key) { return engine::Preferences::hasKey(key) && engine::Preferences::getInt(key, 0) == 1; }
}  // namespace

bool GDPRMain::IsAnalyticsConsent() { return isOne(AnalyticsConsentKey); }
bool GDPRMain::IsAdvertisementConsent() { return isOne(AdvertisementConsentKey); }
bool GDPRMain::IsPlayerInAppropriateAge() { return isOne(AppropriateAgeKey); }
// Tests that answers exist, not what they are: a stored refusal (0) counts as given.
bool GDPRMain::ConsentsGiven() {
    return engine::Preferences::hasKey(AnalyticsConsentKey) && engine::Preferences::hasKey(AdvertisementConsentKey);
}

bool GDPRMain::IsEuropeanUnionMember(const std::string& countryCode) {
    static constexpr std::array<std::string_view, 27> Members{"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI",
                                                              "FR", "GR", "ES", "NL", "IE", "LT", "LU", "MT", "DE",
                                                              "PL", "PT", "RO", "SE", "SK", "SI", "HU", "IT", "LV"};
    for (std::string_view m : Members)
        if (m == countryCode) return true;
    return false;
}

std::optional<std::string> GDPRMain::LocaleCountry() {
    const char* locale = nullptr;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name); v && *v) {
            locale = v;
            break;
        }
    if (!locale) return std::nullopt;
    std::string l(locale);
    l = l.substr(0, l.find_first_of(".@"));
    const auto underscore = l.find('_');
    // A locale without a country, such as "C", gives an empty string rather than none: awake then
    // counts the player as outside the EU, while none leaves the default of true.
    if (underscore == std::string::npos) return std::string();
    std::string code = l.substr(underscore + 1);
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return code;
}

void GDPRMain::awake() {
    if (const auto code = LocaleCountry()) SetCountryCode(*code);
    _gdprUi = gameObject().getComponent<GDPRUI>();
    _current = this;
}

void GDPRMain::onDestroy() {
    if (_current == this) _current = nullptr;
    if (_gdprUi && &_gdprUi->gameObject() == &gameObject()) _gdprUi = nullptr;
}

void GDPRMain::start() {
    if (ConsentsGiven() && _onFilledConsentsAction) _onFilledConsentsAction();
}

void GDPRMain::EnableGdprPanel() {
    if (!ConsentsGiven()) return;
    if (engine::Preferences::hasKey(AppropriateAgeKey) && !IsPlayerInAppropriateAge()) return;
    if (_gdprUi) _gdprUi->EnableGdprPanel(true);
}

void GDPRMain::HandleConsents(bool isAnalyticsConsent, bool isAdvertisementConsent, bool isPlayerAnAdult,
                              bool ageGiven) {
    engine::Preferences::setInt(AnalyticsConsentKey, isAnalyticsConsent ? 1 : 0);
    engine::Preferences::setInt(AdvertisementConsentKey, isAdvertisementConsent ? 1 : 0);
    // Left untouched without an age, so a missing key keeps meaning that none was given.
    if (ageGiven) engine::Preferences::setInt(AppropriateAgeKey, isPlayerAnAdult ? 1 : 0);
    // Stored before the handler runs, so a handler that asks IsAnalyticsConsent gets the new
    // answer.
    engine::Preferences::save();
    // Kept after the hand-over: a later change (a withdrawal in the options) applies at once too.
    if (_onFilledConsentsAction) _onFilledConsentsAction();
    if (_gdprUi) _gdprUi->Close();
}

}  // namespace Corvane::GDPR
