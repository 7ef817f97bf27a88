/*
 * Picks at most one advisor message per call, by testing the candidates in a fixed order: rating,
 * adoption, shelter upgrade, then help. The adoption and help messages share nextMessageAt, so
 * either one delays both. The rating and upgrade messages ignore that delay and are held back by
 * flags instead.
 */
#include "game/economy/KelMessageController.h"

#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelMessageControllerDatabaseLinking.h"
#include "game/shelter/KelBuildingController.h"
#include "game/core/IKelTutorialProgress.h"

namespace {
engine::DateTime later(const engine::DateTime& t, int minutes) {
    return engine::DateTime(t.ticks() + minutes * engine::DateTime::TicksPerMinute, t.kind());
}
}  // namespace

// The two shown flags start afresh, but alreadyRated is left alone because it comes from the save.
void KelMessageController::start() {
    nextMessageAt = engine::WallClock::now();
    upgraddeAvailableShown = false;
    rateMessageAlreadeShown = false;
}

const KelMessage* KelMessageController::GetMessage(::Message m) const {
    for (const auto& message : messages)
        if (message.Message == m) return &message;
    return nullptr;
}

// Without an animal the tutorial, rating and adoption checks are skipped. The flag or the next
// time is set before returning, so a call that gets a message has already used it up.
std::pair<KelAnimal*, ::Message> KelMessageController::CheckForMessageCondidtions(KelAnimal* animal) {
    if (!animal) return UpgradeOrHelp();
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->TutorialProgress() && gm->TutorialProgress()->AgilityTutorialActive()) return {animal, ::Message::Null};
    if (engine::Time::realtimeSinceStartup() > _timeForRateGameMessageToAppear && !alreadyRated &&
        !rateMessageAlreadeShown) {
        rateMessageAlreadeShown = true;
        return {nullptr, ::Message::RateGame};
    }
    const engine::DateTime now = engine::WallClock::now();
    if (animal->Status().GreenStatus() && now > nextMessageAt) {
        // After an adoption message at 12:00, neither adoption nor help can follow until the clock
        // is past 12:05.
        nextMessageAt = later(now, _messageDelayMinutes);
        return {animal, ::Message::ReadyForAdoption};
    }
    return UpgradeOrHelp();
}

std::pair<KelAnimal*, ::Message> KelMessageController::UpgradeOrHelp() {
    KelGameManager* gm = KelGameManager::instance.get();
    // Offered once per start, and the threshold itself counts: 1500 money is too little, 1501 is
    // enough.
    if (gm && gm->buildingController && gm->buildingController->BuildingAvailable() && !upgraddeAvailableShown &&
        KelGameManager::Money >= upgradeMoneyThreshold) {
        upgraddeAvailableShown = true;
        return {nullptr, ::Message::UpgradeShelter};
    }
    if (gm && gm->animalController) {
        const auto [critical, animal] = gm->animalController->AnimalIsCritical();
        const engine::DateTime now = engine::WallClock::now();
        if (critical && now > nextMessageAt) {
            nextMessageAt = later(now, _messageDelayMinutes);
            return {animal, ::Message::HelpAnimal};
        }
    }
    return {nullptr, ::Message::Null};
}

void KelMessageController::RateGame() {
    alreadyRated = true;
    SaveData();
    // The store page opens through the platform; this build has no store to open.
}

void KelMessageController::SaveData() {
    if (databaseLinking) databaseLinking->SaveValuesToDatabase(alreadyRated);
}
