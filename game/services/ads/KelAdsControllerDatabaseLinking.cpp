/*
 * Joins the save system to the ads controller: OnLinked finds the controller and registers itself
 * there, and OnDataLoaded passes it the saved flag.
 */
#include "game/services/ads/KelAdsControllerDatabaseLinking.h"

#include "Initial_KEYS.h"
#include "game/core/KelGameManager.h"
#include "game/services/ads/KelAdsController.h"

namespace Keys = Initial_KEYS::ProgressionData::AdsController;

KelAdsControllerDatabaseLinking::KelAdsControllerDatabaseLinking()
    : KelDatabaseLinking(Initial_KEYS::ProgressionData::TableName, Keys::EntryName) {}

void KelAdsControllerDatabaseLinking::OnLinked() {
    KelGameManager* gm = KelGameManager::instance.get();
    adsController = gm ? gm->adsController : nullptr;
    if (adsController) adsController->databaseLinking = this;
}

void KelAdsControllerDatabaseLinking::OnDataLoaded() {
    // Without a controller or database nothing is handed over, and the controller keeps its
    // current state.
    if (!adsController || !databaseController) return;
    adsController->LoadData(databaseController->GetData<bool>(tableID, objectID, interstitialAdsActiveID));
}
