#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/messenger.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/core/Species.h"
#include "game/economy/KelAchievement.h"
#include "game/economy/KelDecorationAchievement.h"
#include "game/economy/KelEquipmentAchievement.h"
#include "game/economy/KelShelterRatingAchievement.h"
#include "game/economy/KelToolAchievement.h"

class IGameServicesClient;
class KelAchievementsControllerDatabaseLinking;
struct KelPenUpgradeEvent;
struct KelCageUpgradeEvent;
struct KelShelterRatingEvent;
struct KelBuildingEvent;

// Thirteen authored lists of achievements, advanced by game events, saved, and
// mirrored to the store's game service while the player is signed in.
class KelAchievementsController : public engine::Component {
public:
    // The service's id of the level leaderboard.
    static inline const std::string LevelLeaderboardID = "CgkIo9XvqLkWEAIQLevel";

    // Authored lists, in the order of `achievementLists`.
    std::vector<KelAchievement> localAdoptionAchievements;
    std::vector<KelAchievement> localCatAdoptionAchievements;
    std::vector<KelAchievement> localDogAdoptionAchievements;
    std::vector<KelAchievement> localRabbitAdoptionAchievements;
    std::vector<KelAchievement> localNewAnimalAchievements;
    std::vector<KelAchievement> localCageBuiltAchievements;
    std::vector<KelAchievement> localPenUpgradesAchievements;
    std::vector<KelAchievement> localCageUpgradesAchievements;
    std::vector<KelToolAchievement> localToolUnlockedAchievements;
    std::vector<KelDecorationAchievement> localDecorationAppliedAchievements;
    std::vector<KelEquipmentAchievement> localEquipmentBuiltAchievements;
    std::vector<KelShelterRatingAchievement> localShelterRatingAchievements;
    std::vector<KelAchievement> localPhotosTakenAchievenents;

    // Every achievement of the thirteen lists, list by list (rebuilt by BuildLists).
    std::vector<std::vector<KelAchievement*>> achievementLists;
    bool userAuthenticated = false;
    // The game-services client (set in the scene).
    std::shared_ptr<IGameServicesClient> client;
    KelAchievementsControllerDatabaseLinking* databaseLinking = nullptr;

    // Collects the lists into `achievementLists`; call again after the lists change.
    void BuildLists();

    // One event's steps for an achievement: nothing once completed.
    void OnAchievementProgressRegistered(KelAchievement& achievement, int progressSteps);
    int GetTotalAchievementNumber() const;
    int GetCompletedAchievementsNumber() const;
    void ShowAchievementsUI();
    void ShowLeaderboardsUI();
    void ReportLeaderboardsScore(int score, const std::string& leaderboardID);
    void AuthenticateGooglePlayServices(std::function<void()> onLoaded);

    // Load and save entry points of the adapter.
    void AssignValuesFromDatabase(const std::vector<std::string>& ids, const std::vector<int>& progress);
    void SaveProgress();

    // Event handlers (wired on the frames after start; callable by the features that report them).
    void OnAdoptionCompleted(Species species);
    void OnNewAnimalAcquired();
    void OnCageBuilt();
    void OnPhotoTaken();
    void OnPenUpgrade(const KelPenUpgradeEvent& e);
    void OnCageUpgrade(const KelCageUpgradeEvent& e);
    void OnShelterRating(const KelShelterRatingEvent& e);
    void OnBuilding(const KelBuildingEvent& e);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    engine::Routine RegisterLater();
    void StepAll(std::vector<KelAchievement>& list);
    // Brings one local achievement to the service.
    void Mirror(const KelAchievement& achievement, int steps);
    void SyncAndShowAchievements();
    // What the achievements listen to on the other controllers; ends with them.
    std::vector<engine::ScopedConnection> connections_;
};
