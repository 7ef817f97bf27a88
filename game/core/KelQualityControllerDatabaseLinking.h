#pragma once
#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "game/core/KelDatabaseController.h"

class KelQualityController;

// Carries the graphics level between the quality controller and the save.
class KelQualityControllerDatabaseLinking : public engine::Component {
public:
    static constexpr const char* qualityID = "Quality";

    std::string tableID;
    std::string objectID;
    KelDatabaseController* databaseController = nullptr;
    KelQualityController* qualityController = nullptr;

    KelQualityControllerDatabaseLinking();
    // Writes the level; the file follows with the next save anyone requests.
    void SaveValuesToDatabase(int quality);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void OnDataLoaded();
    KelDatabaseController::LoadHandlerId loadHandler = 0;
    // The controller the handler is registered with; it may go first when the scene unloads.
    engine::Ref<KelDatabaseController> registeredWith;
};
