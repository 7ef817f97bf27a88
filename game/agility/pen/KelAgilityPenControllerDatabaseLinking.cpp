/*
 * Moves one flag and one count between the agility pen and its fixed save entry. When the data is
 * loaded, both values are read, absent ones are replaced by defaults, and the pen found on the
 * same game object receives them in a single OnLoaded call. Save goes the other way and takes its
 * values as arguments, so the pen pointer plays no part in it.
 */
#include "game/agility/pen/KelAgilityPenControllerDatabaseLinking.h"

#include <cstdint>

#include "Initial_KEYS.h"
#include "game/agility/pen/KelAgilityPenController.h"

namespace keys = Initial_KEYS::ProgressionData::AgilityPenController;

KelAgilityPenControllerDatabaseLinking::KelAgilityPenControllerDatabaseLinking()
    : KelDatabaseLinking(Initial_KEYS::ProgressionData::TableName, keys::EntryName) {}

void KelAgilityPenControllerDatabaseLinking::OnLinked() {
    agilityPenController = gameObject().getComponent<KelAgilityPenController>();
}

void KelAgilityPenControllerDatabaseLinking::OnDataLoaded() {
    auto& db = *databaseController;
    const char* flag = keys::_ShowedFirstTrainForAgilityChampionshipOnMaxedAnimal;
    const char* count = keys::_MaxedAnimalsCountWhichCanParticipateInChampionship;
    // Each value is tested before it is read, so an entry with neither gives OnLoaded(false, 0),
    // and one holding only a count of 3 gives OnLoaded(false, 3).
    const bool showed = db.ValueExists<bool>(tableID, objectID, flag) && db.GetData<bool>(tableID, objectID, flag);
    const int maxed = db.ValueExists<std::int32_t>(tableID, objectID, count) ? db.GetData<std::int32_t>(tableID, objectID, count) : 0;
    if (agilityPenController) agilityPenController->OnLoaded(showed, maxed);
}

void KelAgilityPenControllerDatabaseLinking::Save(bool showedFirstTrainForAgilityChampionshipOnMaxedAnimal,
                                                   int maxedAnimalsCountWhichCanParticipateInChampionship) {
    if (!databaseController) return;
    databaseController->SetData<bool>(tableID, objectID, keys::_ShowedFirstTrainForAgilityChampionshipOnMaxedAnimal,
                                      showedFirstTrainForAgilityChampionshipOnMaxedAnimal);
    databaseController->SetData<std::int32_t>(tableID, objectID, keys::_MaxedAnimalsCountWhichCanParticipateInChampionship,
                                              maxedAnimalsCountWhichCanParticipateInChampionship);
    databaseController->SaveDatabase();
}
