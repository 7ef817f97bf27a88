/*
 * Writes a localized string into a text label and writes it again on each language change. start()
 * finds the label, fills it once and then subscribes; Localize() rebuilds the whole string from
 * the fields each time.
 */
#include "game/core/It.h"
#include "game/ui/LocalizedTMPText.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"

namespace _SCRIPTS::Qiv {

namespace {


std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains the key cannot
    // loop: "a" to "aa" turns "aba" into "aabaa".
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

void LocalizedTMPText::start() {
    if (Text.unset()) Text = getComponent<engine::TextLabel>();
    Localize();
    if (!languageListener_.connected()) languageListener_ = engine::Localization::onLanguageChanged([this] { Localize(); });
}

// Ends the subscription, whose callback holds a raw pointer to this component.
void LocalizedTMPText::onDestroy() { languageListener_.reset(); }

void LocalizedTMPText::Localize() {
    if (ItNamespace::It::IsNullOrWhiteSpace(LocalizationKey)) return;
    engine::TextLabel* label = Text.get();
    if (!label) return;
    std::string body = engine::Localization::get(LocalizationKey);
    if (!ItNamespace::It::IsNullOrWhiteSpace(ReplaceKey) && !ItNamespace::It::IsNullOrWhiteSpace(ReplaceValue)) {
        const std::string with = TranslateReplaceValue ? engine::Localization::get(ReplaceValue) : ReplaceValue;
        body = replaceAll(std::move(body), ReplaceKey, with);
    }
    label->setText(Prefix + body + Suffix);
}

std::vector<std::string> LocalizedTMPText::LocalizationKeys() { return engine::Localization::keys(); }

void LocalizedTMPText::ChooseKey() { LocalizationKey = ChooseLocalizationKey; }

}  // namespace _SCRIPTS::Qiv
