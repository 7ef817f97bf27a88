#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/core/KelDatabaseController.h"

// The rule every save adapter follows: when enabled it takes the save
// controller from the game manager and joins the loaded notification (at the
// end of the order); when disabled it leaves it. Subclasses read their values
// in OnDataLoaded and hand them to their controller.
class KelDatabaseLinking : public engine::Component {
public:
    std::string tableID;
    std::string objectID;
    KelDatabaseController* databaseController = nullptr;

protected:
    KelDatabaseLinking(std::string table, std::string entry);
    void onEnable() override;
    void onDisable() override;
    // Takes the controller reference (called on every enable, before registering).
    virtual void OnLinked() {}
    // Reads the loaded values and pushes them into the controller.
    virtual void OnDataLoaded() = 0;

private:
    KelDatabaseController::LoadHandlerId loadHandler = 0;
    engine::Ref<KelDatabaseController> registeredWith;
};
