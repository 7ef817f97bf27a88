/*
 * Reads the species catalogue, a JSON text, into a map from species to its icon, name keys and
 * search settings, and lists the species found there.
 */
#include "game/animals/KelSpeciesController.h"

#include <nlohmann/json.hpp>

namespace {
// The position in this table is cast to the Species value, so the order must match that enum:
// "Rabbit" at index 2 becomes value 2.
const char* const kSpeciesNames[] = {"Cat",        "Dog",     "Rabbit",   "Other",    "Unknown", "Australian",
                                     "WildCat",    "Kangaroo", "Atypical", "Lion",    "SpecialOther"};
}

std::vector<::Species> KelSpeciesController::Species() const {
    std::vector<::Species> out;
    for (const auto& [species, properties] : SpeciesPropertiesMap) out.push_back(species);
    return out;
}

bool KelSpeciesController::LoadFromCatalogue(const std::string& catalogueText) {
    using nlohmann::json;
    // With exceptions turned off, malformed text gives a discarded value, which the next line
    // turns into false.
    json doc = json::parse(catalogueText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return false;
    for (const json& s : doc.value("species", json::array())) {
        const std::string name = s.value("species", std::string{});
        int value = -1;
        for (int i = 0; i < static_cast<int>(std::size(kSpeciesNames)); ++i)
            if (name == kSpeciesNames[i]) value = i;
        // An entry with an unknown name is skipped and the others still load.
        if (value < 0) continue;
        SpeciesProperties p;
        p.Icon = s.value("icon", std::string{});
        p.SingularLocalizationKey = s.value("singular", std::string{});
        p.PluralLocalizationKey = s.value("plural", std::string{});
        p.GenitivusLocalizationKey = s.value("genitivus", std::string{});
        p.SearchProperties.ShowInSearchMenu = s.value("showInSearchMenu", true);
        p.SearchProperties.CoinsPrice = s.value("coinsPrice", 0);
        p.SearchProperties.Sprite = s.value("searchSprite", std::string{});
        // A species listed twice keeps its last entry, and species the catalogue does not name
        // keep what they had.
        SpeciesPropertiesMap[static_cast<::Species>(value)] = p;
    }
    return true;
}
