#include "game/core/KelAudioControllerDatabaseLinking.h"

#include "Runtime_KEYS.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelGameManager.h"

KelAudioControllerDatabaseLinking::KelAudioControllerDatabaseLinking()
    : tableID(Runtime_KEYS::OptionsData::TableName),
      objectID(Runtime_KEYS::OptionsData::AudioController::EntryName) {}

void KelAudioControllerDatabaseLinking::onEnable() {
    KelGameManager* gm = KelGameManager::instance.get();
    databaseController = gm ? gm->databaseController : nullptr;
    audioController = gm ? gm->audioController : nullptr;
    registeredWith = databaseController;
    if (databaseController) loadHandler = databaseController->RegisterOnLoad([this] { OnDataLoaded(); });
}

void KelAudioControllerDatabaseLinking::onDisable() {
    if (KelDatabaseController* db = registeredWith.get()) db->UnregisterOnLoad(loadHandler);
    registeredWith.reset();
    loadHandler = 0;
}

void KelAudioControllerDatabaseLinking::OnDataLoaded() {
    auto& db = *databaseController;
    const bool musicOn = db.GetData<bool>(tableID, objectID, musicOnID);
    const bool sfxOn = db.GetData<bool>(tableID, objectID, sfxOnID);
    if (audioController) audioController->SetUpLoadedData(musicOn, sfxOn);
}

void KelAudioControllerDatabaseLinking::SaveValuesToDatabase(bool musicOn, bool sfxOn) {
    if (!databaseController) return;
    databaseController->SetData<bool>(tableID, objectID, musicOnID, musicOn);
    databaseController->SetData<bool>(tableID, objectID, sfxOnID, sfxOn);
    databaseController->SaveDatabase();
}
