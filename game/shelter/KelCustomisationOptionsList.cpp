/*
 * Finds an option's place in the list by pointer, so a copy with the same Id counts as absent.
 */
#include "game/shelter/KelCustomisationOptionsList.h"

#include "engine/core/log.h"

int KelCustomisationOptionsList::IndexOf(const KelCustomisationOption* option) const {
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i].get() == option) return static_cast<int>(i);
    // A null option is logged as "null".
    engine::Log::error("The element " + (option ? option->NameKey : std::string("null")) +
                       " is not present in collection");
    return -1;
}
