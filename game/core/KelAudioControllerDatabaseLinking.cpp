/*
 * Loads the two audio switches from the options table into the audio controller, and writes them
 * back when the controller asks.
 */
#include "game/core/KelAudioControllerDatabaseLinking.h"

#include "Runtime_KEYS.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelGameManager.h"

KelAudioControllerDatabaseLinking::KelAudioControllerDatabaseLinking()
    : KelDatabaseLinking(Runtime_KEYS::OptionsData::TableName,
                         Runtime_KEYS::OptionsData::AudioController::EntryName) {}

// Without a game manager audioController is null, and OnDataLoaded then drops the values it has
// read.
void KelAudioControllerDatabaseLinking::OnLinked() { audioController = KelGameManager::instance ? KelGameManager::instance->audioController : nullptr; }

void KelAudioControllerDatabaseLinking::OnDataLoaded() {
    auto& db = *databaseController;
    const bool musicOn = db.GetData<bool>(tableID, objectID, musicOnID);
    const bool sfxOn = db.GetData<bool>(tableID, objectID, sfxOnID);
    if (audioController) audioController->SetUpLoadedData(musicOn, sfxOn);
}

void KelAudioControllerDatabaseLinking::SaveValuesToDatabase(bool musicOn, bool sfxOn) {
    // With no database the new switch values last only in the controller's memory.
    if (!databaseController) return;
    databaseController->SetData<bool>(tableID, objectID, musicOnID, musicOn);
    databaseController->SetData<bool>(tableID, objectID, sfxOnID, sfxOn);
    databaseController->SaveDatabase();
}
