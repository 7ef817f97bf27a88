#pragma once
#include <string>
#include <vector>

#include "game/core/KelDatabaseLinking.h"

class KelPhotoModeController;
struct KelPhotoData;

// Keeps the saved photos in "SavedPhotos", one entry per photo whose file
// exists; the table is written whole at every change.
class KelPhotoModeControllerDatabaseLinking : public KelDatabaseLinking {
public:
    static constexpr const char* PathID = "Path";
    static constexpr const char* DateID = "Date";
    static constexpr const char* AnimalNameID = "AnimalName";
    static constexpr const char* AnimalSpeciesID = "AnimalSpecies";

    KelPhotoModeController* photoModeController = nullptr;

    KelPhotoModeControllerDatabaseLinking();
    void SaveValuesToDatabase(const std::vector<KelPhotoData>& list);
    // "Photo_" + dd.MM.yyyy_HH:mm:ss of the record's time.
    static std::string EntryName(const KelPhotoData& photo);

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};
