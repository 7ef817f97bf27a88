#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace engine {
class TextLabel;
}

namespace _SCRIPTS::Qiv {

// A text filled from the localization table: Prefix + text of LocalizationKey
// (with ReplaceKey replaced by ReplaceValue) + Suffix. Follows language changes.
class LocalizedTMPText : public engine::Component {
public:
    std::string Prefix;
    std::string LocalizationKey;
    std::string Suffix;
    std::string ReplaceKey;
    std::string ReplaceValue;
    bool TranslateReplaceValue = false;  // ReplaceValue is itself a key
    engine::Ref<engine::TextLabel> Text;  // the label written; the one on this object when unset
    std::string ChooseLocalizationKey;    // editor helper, see ChooseKey

    // Writes the text; nothing without a key.
    void Localize();
    // Every key of the localization table (editor helper).
    static std::vector<std::string> LocalizationKeys();
    // Copies ChooseLocalizationKey into LocalizationKey (editor helper).
    void ChooseKey();

protected:
    void start() override;
    void onDestroy() override;

private:
    engine::ScopedConnection languageListener_;
};

}  // namespace _SCRIPTS::Qiv
