/*
 * Turns game events into progress on the authored achievements. A handler picks the list that fits
 * the event, and each matching entry goes through OnAchievementProgressRegistered, which caps the
 * step, saves, and passes it to the game service while the player is signed in. BuildLists gathers
 * pointers to the entries of all lists; totals, loading, saving and syncing walk that view, so it
 * has to be built before them. Bus events are wired in awake, those of the other controllers a few
 * frames after start.
 */
#include "game/economy/KelAchievementsController.h"

#include <cmath>

#include "engine/core/log.h"
#include "game/animals/KelAdoptionController.h"
#include "game/animals/KelAnimalController.h"
#include "game/care/KelMinigameController.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLogger.h"
#include "game/economy/KelAchievementsControllerDatabaseLinking.h"
#include "game/economy/KelShelterRatingEvent.h"
#include "game/economy/KelStatsController.h"
#include "game/services/IGameServicesClient.h"
#include "game/shelter/KelBuildMenuItem.h"
#include "game/shelter/KelBuildingEvent.h"
#include "game/shelter/KelCageCustomisationController.h"
#include "game/shelter/KelCageManager.h"
#include "game/shelter/KelCageUpgradeEvent.h"
#include "game/shelter/KelDecorationItem.h"
#include "game/shelter/KelPenUpgradeEvent.h"

// The view holds addresses of elements inside the authored vectors, so adding to or reallocating
// one of them leaves dangling pointers until this runs again.
void KelAchievementsController::BuildLists() {
    achievementLists.clear();
    // Generic because some lists hold derived achievement types; each element's address converts
    // to the common base pointer.
    const auto add = [this](auto& list) {
        std::vector<KelAchievement*> out;
        for (auto& a : list) out.push_back(&a);
        achievementLists.push_back(std::move(out));
    };
    add(localAdoptionAchievements);
    add(localCatAdoptionAchievements);
    add(localDogAdoptionAchievements);
    add(localRabbitAdoptionAchievements);
    add(localNewAnimalAchievements);
    add(localCageBuiltAchievements);
    add(localPenUpgradesAchievements);
    add(localCageUpgradesAchievements);
    add(localToolUnlockedAchievements);
    add(localDecorationAppliedAchievements);
    add(localEquipmentBuiltAchievements);
    add(localShelterRatingAchievements);
    add(localPhotosTakenAchievenents);
}

void KelAchievementsController::awake() {
    BuildLists();
    auto& bus = engine::Messenger::global();
    bus.subscribe<KelPenUpgradeEvent>(this, [this](const KelPenUpgradeEvent& e) { OnPenUpgrade(e); });
    bus.subscribe<KelCageUpgradeEvent>(this, [this](const KelCageUpgradeEvent& e) { OnCageUpgrade(e); });
    bus.subscribe<KelShelterRatingEvent>(this, [this](const KelShelterRatingEvent& e) { OnShelterRating(e); });
    bus.subscribe<KelBuildingEvent>(this, [this](const KelBuildingEvent& e) { OnBuilding(e); });
}

// The bus is global and its handlers capture `this`, so they must be gone before the component is.
// The controller connections end with `connections_`.
void KelAchievementsController::onDestroy() { engine::Messenger::global().unsubscribeAll(this); }

void KelAchievementsController::start() { startRoutine(RegisterLater()); }

engine::Routine KelAchievementsController::RegisterLater() {
    // The lookups below run once, so a controller that is still null after these three frames is
    // not picked up later.
    for (int i = 0; i < 3; ++i) co_await engine::nextFrame();
    AuthenticateGooglePlayServices([] { KelLogger::Log("Achievements signed in"); });
    KelGameManager* gm = KelGameManager::instance.get();
    if (!gm) co_return;
    connections_.emplace_back(gm->RegisterActionOnLevelUp([this] {
        if (KelGameManager* g = KelGameManager::instance.get())
            ReportLeaderboardsScore(static_cast<int>(g->Level()), LevelLeaderboardID);
    }));
    if (gm->adoptionController)
        connections_.emplace_back(
            gm->adoptionController->RegisterAdoptionCompletedEvent([this](Species s) { OnAdoptionCompleted(s); }));
    if (gm->animalController)
        connections_.emplace_back(
            gm->animalController->RegisterNewAnimalAcquiredEvent([this](KelAnimal*) { OnNewAnimalAcquired(); }));
    if (gm->cageManager) connections_.emplace_back(gm->cageManager->RegisterCageBuiltEvent([this] { OnCageBuilt(); }));
    if (gm->minigameController)
        for (KelToolAchievement& a : localToolUnlockedAchievements) {
            // The handler outlives this loop, so it keeps a pointer to the list's element. The
            // tool list must not reallocate while the connection lives.
            KelToolAchievement* target = &a;
            connections_.emplace_back(gm->minigameController->RegisterToolUnlockedEvent(
                [this, target](const std::string&) { OnAchievementProgressRegistered(*target, 1); }, a.minigameTool));
        }
}

// One event moves every entry of the list, which lets one list hold several tiers. With targets 5
// and 20, the fifth event completes the first entry and brings the second to 5; from then on the
// first ignores its steps.
void KelAchievementsController::StepAll(std::vector<KelAchievement>& list) {
    for (KelAchievement& a : list) OnAchievementProgressRegistered(a, 1);
}

// A cat, dog or rabbit counts twice, once in the general list and once in its species' list. Any
// other species counts only in the general one.
void KelAchievementsController::OnAdoptionCompleted(Species species) {
    StepAll(localAdoptionAchievements);
    if (species == Species::Cat) StepAll(localCatAdoptionAchievements);
    if (species == Species::Dog) StepAll(localDogAdoptionAchievements);
    if (species == Species::Rabbit) StepAll(localRabbitAdoptionAchievements);
}

void KelAchievementsController::OnNewAnimalAcquired() { StepAll(localNewAnimalAchievements); }
void KelAchievementsController::OnCageBuilt() { StepAll(localCageBuiltAchievements); }

// The event carries no count; the total comes from the statistics and has to include the new photo
// already. At progress 2 a total of 3 gives a step, a total of 2 gives none. An entry that lags
// further behind still gains one step per call. Without a statistics controller the total is 0 and
// nothing moves.
void KelAchievementsController::OnPhotoTaken() {
    KelGameManager* gm = KelGameManager::instance.get();
    const int photos = gm && gm->statsController ? gm->statsController->NumberOfPhotosTaken() : 0;
    for (KelAchievement& a : localPhotosTakenAchievenents)
        if (a.currentProgress < photos) OnAchievementProgressRegistered(a, 1);
}

// Only a finished upgrade counts, not one that has merely started. An entry steps while it is
// behind the event's slot total, so a repeated event with an unchanged total cannot push it past
// that total.
void KelAchievementsController::OnPenUpgrade(const KelPenUpgradeEvent& e) {
    if (e.Status != BuildingStatus::Completed) return;
    for (KelAchievement& a : localPenUpgradesAchievements)
        if (a.currentProgress < e.TotalUpgradedSlots) OnAchievementProgressRegistered(a, 1);
}

// Works like OnPenUpgrade, except that the total is the number of filled slots asked from the
// customisation controller at this moment.
void KelAchievementsController::OnCageUpgrade(const KelCageUpgradeEvent& e) {
    if (e.Status != BuildingStatus::Completed) return;
    KelGameManager* gm = KelGameManager::instance.get();
    const int filled = gm && gm->cageCustomisationController ? gm->cageCustomisationController->NumberOfFilledSlots() : 0;
    for (KelAchievement& a : localCageUpgradesAchievements)
        if (a.currentProgress < filled) OnAchievementProgressRegistered(a, 1);
}

void KelAchievementsController::OnShelterRating(const KelShelterRatingEvent& e) {
    for (KelShelterRatingAchievement& a : localShelterRatingAchievements)
        if (a.shelterRating < e.CurrentShelterRating) OnAchievementProgressRegistered(a, 1);
}

// Decorations are matched by their category, so any item of that category counts, while equipment
// is matched by the exact item id.
void KelAchievementsController::OnBuilding(const KelBuildingEvent& e) {
    if (e.Status != BuildingStatus::Completed || !e.Building) return;
    if (e.Building->Category == BuildMenuCategory::Decorations) {
        // The event carries the base item type, and the decoration category exists only on the
        // derived one. An item of another class is ignored.
        const auto* decoration = dynamic_cast<const KelDecorationItem*>(e.Building);
        if (!decoration) return;
        for (KelDecorationAchievement& a : localDecorationAppliedAchievements)
            if (a.decorationCategory == decoration->_decorationCategory) OnAchievementProgressRegistered(a, 1);
    } else if (e.Building->Category == BuildMenuCategory::Equipment) {
        for (KelEquipmentAchievement& a : localEquipmentBuiltAchievements)
            if (a.equipmentId == e.Building->Id) OnAchievementProgressRegistered(a, 1);
    }
}

// The completed check comes first, so a finished achievement causes no further saves or service
// calls. Saving does not depend on the sign-in: steps made while signed out are kept locally.
void KelAchievementsController::OnAchievementProgressRegistered(KelAchievement& achievement, int progressSteps) {
    if (achievement.IsCompleted()) return;
    achievement.IncreaseAchievementProgress(progressSteps);
    SaveProgress();
    if (userAuthenticated) Mirror(achievement, 1);
}

// The service takes increments for achievements with several steps, so `steps` is a difference,
// not a total. Zero or a negative difference sends nothing, and the service's progress is not
// moved back.
void KelAchievementsController::Mirror(const KelAchievement& achievement, int steps) {
    if (!client) return;
    if (achievement.maxProgress < 2)
        client->ReportProgress(achievement.googlePlayId, 100.0);
    else if (steps > 0)
        client->IncrementAchievement(achievement.googlePlayId, steps);
}

int KelAchievementsController::GetTotalAchievementNumber() const {
    int n = 0;
    for (const auto& list : achievementLists) n += static_cast<int>(list.size());
    return n;
}

int KelAchievementsController::GetCompletedAchievementsNumber() const {
    int n = 0;
    for (const auto& list : achievementLists)
        for (const KelAchievement* a : list) n += a->IsCompleted() ? 1 : 0;
    return n;
}

// A score that arrives while signed out is dropped, not queued.
void KelAchievementsController::ReportLeaderboardsScore(int score, const std::string& leaderboardID) {
    if (userAuthenticated && client) client->ReportScore(score, leaderboardID);
}

// The flag is cleared before the request, so until the service answers, progress is saved but not
// mirrored. `onLoaded` runs on success only; after a failure the flag stays false and a later call
// can try again.
void KelAchievementsController::AuthenticateGooglePlayServices(std::function<void()> onLoaded) {
    userAuthenticated = false;
    if (!client) return;
    client->SignIn([this, onLoaded = std::move(onLoaded)](bool success, const std::string& reason) {
        if (!success) {
            KelLogger::LogWarning("Achievemnts not initialised. Result = " + reason);
            return;
        }
        userAuthenticated = true;
        if (onLoaded) onLoaded();
    });
}

void KelAchievementsController::ShowLeaderboardsUI() {
    if (!client) return;
    if (userAuthenticated) {
        client->ShowLeaderboardsView();
        return;
    }
    // The view opens from the sign-in callback, so a failed sign-in shows nothing.
    AuthenticateGooglePlayServices([this] { client->ShowLeaderboardsView(); });
}

void KelAchievementsController::ShowAchievementsUI() {
    if (!client) return;
    if (userAuthenticated) {
        SyncAndShowAchievements();
        return;
    }
    AuthenticateGooglePlayServices([this] { SyncAndShowAchievements(); });
}

// Runs only after ShowAchievementsUI has checked `client`. Entries the service already has as
// completed are skipped, and the view opens after the differences have been sent.
void KelAchievementsController::SyncAndShowAchievements() {
    client->LoadAchievements([this](const std::vector<IGameServicesClient::ServiceAchievement>& remote) {
        for (const auto& r : remote) {
            if (r.completed) continue;
            const KelAchievement* local = nullptr;
            for (const auto& list : achievementLists) {
                for (const KelAchievement* a : list)
                    if (a->googlePlayId == r.id) {
                        local = a;
                        break;
                    }
                if (local) break;
            }
            // An id the game does not know is left to the service's own view, opened once below.
            if (!local) continue;
            // For several steps, `completion` is a fraction of the target: 0.3 of 10 is 3 steps,
            // so a local progress of 5 sends 2. Rounding matters because 0.3 times 10 may come out
            // just below 3, and a plain cast would cut it to 2.
            if (local->maxProgress < 2)
                Mirror(*local, 1);
            else
                Mirror(*local, local->currentProgress -
                                   static_cast<int>(std::nearbyint(r.completion * local->maxProgress)));
        }
        client->ShowAchievementsView();
    });
}

// Loaded values replace the current progress rather than adding to it. They are capped, so a
// stored 12 against a target of 10 becomes 10. Ids without an achievement are skipped, and nothing
// is saved or mirrored from here.
void KelAchievementsController::AssignValuesFromDatabase(const std::vector<std::string>& ids,
                                                         const std::vector<int>& progress) {
    for (std::size_t i = 0; i < ids.size() && i < progress.size(); ++i)
        for (auto& list : achievementLists)
            for (KelAchievement* a : list)
                if (a->googlePlayId == ids[i]) a->SetAchievementProgress(progress[i]);
}

// Writes the progress of every achievement, not just the changed one. Until the adapter has linked
// itself, progress lives in memory only.
void KelAchievementsController::SaveProgress() {
    if (!databaseLinking) return;
    std::vector<std::string> ids;
    std::vector<int> progress;
    for (const auto& list : achievementLists)
        for (const KelAchievement* a : list) {
            ids.push_back(a->googlePlayId);
            progress.push_back(a->currentProgress);
        }
    databaseLinking->SaveValuesToDatabase(ids, progress);
}
