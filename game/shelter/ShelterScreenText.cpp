/*
 * Turns stat types and bonus numbers into localized text for the shelter's screens; BonusLine
 * takes its last word from Genitive.
 */
#include "game/shelter/ShelterScreenText.h"

#include "engine/ui/localization.h"

namespace sheltertext {

std::string Genitive(StatType stat) {
    switch (stat) {
        case StatType::Health: return engine::Localization::get("UI.HEALTHGENITIVE");
        case StatType::Food: return engine::Localization::get("UI.FOODGENITIVE");
        case StatType::Hygiene: return engine::Localization::get("UI.HYGIENEGENITIVE");
        case StatType::Fun: return engine::Localization::get("UI.FUNGENITIVE");
    }
    // A stat outside the four cases gives an empty string.
    return {};
}

std::string BonusLine(int bonus, StatType stat) {
    // Only 0 takes this branch; 2 begins the line with "+ 2 ".
    if (bonus == 0) return engine::Localization::get("UI.NOSPECIALEFFECTS");
    return "+ " + std::to_string(bonus) + " " + engine::Localization::get("UI.TO") + " " + Genitive(stat);
}

}  // namespace sheltertext
