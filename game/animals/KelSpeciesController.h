#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/animals/SpeciesProperties.h"
#include "game/core/Species.h"

// Per-species icons, names and map-search settings (authored in the species catalogue).
class KelSpeciesController : public engine::Component {
public:
    // The authored entries.
    std::map<::Species, SpeciesProperties> SpeciesPropertiesMap;
    SpeciesProperties fallbackSpeciesProperties{"IconOther", "", "", "", {}};

    // The species present in the dictionary, in value order.
    std::vector<::Species> Species() const;
    // The entry for the species, else the fallback.
    const SpeciesProperties& GetSpeciesProperties(::Species species) const {
        auto it = SpeciesPropertiesMap.find(species);
        return it != SpeciesPropertiesMap.end() ? it->second : fallbackSpeciesProperties;
    }
    // Fills the dictionary from the "species" list of the catalogue text; false when it cannot be read.
    bool LoadFromCatalogue(const std::string& catalogueText);
};
