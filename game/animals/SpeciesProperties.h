/*
 * Bundles what the game shows for one species; it stores localization keys instead of finished
 * names, and the three name methods look the text up again on each call.
 */
#pragma once
#include <string>

#include "engine/ui/localization.h"
#include "game/animals/SpeciesSearchProperties.h"

// Icon, localized names and search settings of one species.
struct SpeciesProperties {
    std::string Icon;
    std::string SingularLocalizationKey;
    std::string PluralLocalizationKey;
    std::string GenitivusLocalizationKey;
    SpeciesSearchProperties SearchProperties;

    std::string LocalizedNameSingular() const { return engine::Localization::get(SingularLocalizationKey); }
    std::string LocalizedNamePlural() const { return engine::Localization::get(PluralLocalizationKey); }
    std::string LocalizedNameGenitivus() const { return engine::Localization::get(GenitivusLocalizationKey); }
};
