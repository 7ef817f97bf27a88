/*
 * Joins a photo record's animal name, species, time and path into one line of text.
 */
#include "game/animals/KelPhotoData.h"

#include "game/animals/SavedDates.h"
#include "game/animals/SpeciesNames.h"

std::string KelPhotoData::ToString() const {
    return "Photo of " + AnimalName + " (" + SpeciesName(AnimalSpecies) + "), takan at " +
           saveddates::FormatDateTime(DateTime) + ", saved at " + Path;
}
