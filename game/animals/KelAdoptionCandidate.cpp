/*
 * Yields the text shown for an adopter; a person named "Ana" is looked up as "UI.ANA".
 */
#include "game/animals/KelAdoptionCandidate.h"

#include <cctype>

#include "engine/ui/localization.h"

std::string KelAdoptionCandidate::DisplayName() const {
    if (_isNationalPark) return _name;
    std::string key = "UI.";
    for (char c : _name) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return engine::Localization::get(key);
}
