/*
 * Ties a component's enabled time to one load-handler registration and remembers the controller
 * used, so that disabling can undo it there.
 */
#include "game/core/KelDatabaseLinking.h"

#include "game/core/KelGameManager.h"

KelDatabaseLinking::KelDatabaseLinking(std::string table, std::string entry)
    : tableID(std::move(table)), objectID(std::move(entry)) {}

void KelDatabaseLinking::onEnable() {
    KelGameManager* gm = KelGameManager::instance.get();
    databaseController = gm ? gm->databaseController : nullptr;
    OnLinked();
    registeredWith = databaseController;
    if (databaseController) loadHandler = databaseController->RegisterOnLoad([this] { OnDataLoaded(); });
}

void KelDatabaseLinking::onDisable() {
    // Goes by the controller joined at enable, even if databaseController was changed since.
    if (KelDatabaseController* db = registeredWith.get()) db->UnregisterOnLoad(loadHandler);
    registeredWith.reset();
    loadHandler = 0;
}
