/*
 * Moves the tutorial's seven values between the controller and one database entry. OnLinked ties
 * the two objects together, OnDataLoaded reads the entry and passes it to
 * AssignValuesFromDatabase, and the controller's SaveData comes back through SaveValuesToDatabase.
 * Reading and writing must use the same key and type for a value, or it will not survive a
 * restart.
 */
#include "game/tutorial/KelTutorialControllerDatabaseLinking.h"

#include "Initial_KEYS.h"
#include "game/core/KelGameManager.h"
#include "game/tutorial/KelTutorialController.h"

namespace Keys = Initial_KEYS::ProgressionData::TutorialController;

KelTutorialControllerDatabaseLinking::KelTutorialControllerDatabaseLinking()
    : KelDatabaseLinking(Initial_KEYS::ProgressionData::TableName, Keys::EntryName) {}

void KelTutorialControllerDatabaseLinking::OnLinked() {
    // Without a game manager or controller the pointer stays null, and OnDataLoaded then reads the
    // values and drops them.
    tutorialController = KelGameManager::instance ? KelGameManager::instance->tutorialController : nullptr;
    if (tutorialController) tutorialController->databaseLinking = this;
}

int KelTutorialControllerDatabaseLinking::GetAgilityTutorialLevel() {
    auto& db = *databaseController;
    // Tested before reading, so an entry without this value counts as a chain not yet started.
    return db.ValueExists<int>(tableID, objectID, Keys::_AgiltyTutorialLevel)
               ? db.GetData<int>(tableID, objectID, Keys::_AgiltyTutorialLevel)
               : 0;
}

std::string KelTutorialControllerDatabaseLinking::GetAgilityTutorialAnimalId() {
    auto& db = *databaseController;
    return db.ValueExists<std::string>(tableID, objectID, Keys::_AgiltyTutorialAnimalId)
               ? db.GetData<std::string>(tableID, objectID, Keys::_AgiltyTutorialAnimalId)
               : std::string();
}

void KelTutorialControllerDatabaseLinking::OnDataLoaded() {
    auto& db = *databaseController;
    const int shelter = db.GetData<int>(tableID, objectID, Keys::_ShelterTutorialLevel);
    const int map = db.GetData<int>(tableID, objectID, Keys::_MapTutorialLevel);
    const int upgrade = db.GetData<int>(tableID, objectID, Keys::_UpgradeTutorialLevel);
    const int photoMode = db.GetData<int>(tableID, objectID, Keys::_PhotoModeTutorialLevel);
    const int agility = GetAgilityTutorialLevel();
    const std::string animalId = GetAgilityTutorialAnimalId();
    const bool cash = db.GetData<bool>(tableID, objectID, Keys::_CashRewardAcquired);
    // The values are all read before this call, because it may save or reset progress and so
    // change the very entry they come from.
    if (tutorialController)
        tutorialController->AssignValuesFromDatabase(shelter, map, upgrade, photoMode, agility, animalId, cash);
}

void KelTutorialControllerDatabaseLinking::SaveValuesToDatabase(int shelterTutorialLevel, int mapTutorialLevel,
                                                                int upgradeTutorialLevel, int photoModeTutorialLevel,
                                                                int agilityTutorialLevel,
                                                                const std::string& agilityTutorialAnimalId,
                                                                bool cashRewardAcquired) {
    // A save requested before dbInitLoaded is set is dropped, not queued.
    if (!databaseController || !databaseController->dbInitLoaded) return;
    auto& db = *databaseController;
    db.SetData(tableID, objectID, Keys::_ShelterTutorialLevel, shelterTutorialLevel);
    db.SetData(tableID, objectID, Keys::_MapTutorialLevel, mapTutorialLevel);
    db.SetData(tableID, objectID, Keys::_UpgradeTutorialLevel, upgradeTutorialLevel);
    db.SetData(tableID, objectID, Keys::_PhotoModeTutorialLevel, photoModeTutorialLevel);
    db.SetData(tableID, objectID, Keys::_AgiltyTutorialLevel, agilityTutorialLevel);
    db.SetData(tableID, objectID, Keys::_AgiltyTutorialAnimalId, agilityTutorialAnimalId);
    db.SetData(tableID, objectID, Keys::_CashRewardAcquired, cashRewardAcquired);
    // Saving once, after the seven values are set, keeps the stored levels, animal and cash flag
    // in step with each other.
    db.SaveDatabase();
}
