#pragma once
#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "game/core/KelDatabaseController.h"

class KelLanguageController;

// Carries the chosen language between the language controller and the save.
class KelLanguageControllerDatabaseLinking : public engine::Component {
public:
    static constexpr const char* languageID = "Language";

    std::string tableID;
    std::string objectID;
    KelDatabaseController* databaseController = nullptr;
    KelLanguageController* languageController = nullptr;

    KelLanguageControllerDatabaseLinking();
    // Writes the language; the file follows with the next save anyone requests.
    void SaveValuesToDatabase(const std::string& language);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void OnDataLoaded();
    KelDatabaseController::LoadHandlerId loadHandler = 0;
    // The controller the handler is registered with; it may go first when the scene unloads.
    engine::Ref<KelDatabaseController> registeredWith;
};
