#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/core/LiveValue.h"

class KelUIController;
class KelLanguageController;
class KelQualityController;
class KelAnimalController;
class KelAnimalFactory;
class KelAnimalPositionController;
class KelWaitingAnimalController;
class KelCageManager;
class KelBuildingController;
class KelCameraController;
class KelDatabaseController;
class KelInputController;
class KelMinigameController;
class KelAudioController;
class KelAdoptionController;
class KelMapController;
class KelTutorialController;
class KelDailyRewardsController;
class KelPremiumShopController;
class KelAdsController;
class KelMissionsController;
class KelStatsController;
class KelAdoptionHistoryController;
class KelAchievementsController;
class KelMessageController;
class KelShelterRatingController;
class KelAnimalPenCustomisationController;
class KelCageCustomisationController;
class KelLostAnimalsController;
class CatchMinigameController;
class KelAssetsController;
class KelPhotoModeController;
class KelCarController;
class KelLuckySpinController;
class KelChampionshipController;
class KelDinoTrainingController;
class KelAgilityPenController;
class KelSpeciesController;
class KelNewsController;
class KelGameManagerDatabaseLinking;
class IKelGameManagerScreens;
class IKelTutorialProgress;
class IKelCarUpgrade;

// The hub of the main scene: every component reaches the controllers through
// `KelGameManager::instance`. Also holds the balances, the level and the care
// actions counted toward it.
class KelGameManager : public engine::Component {
    // The frame time, debug mode, balances and start count belong to the live game manager, so every new main
    // scene starts from a clean game.
    float deltaTime_ = 0;
    bool debugMode_ = false;
    std::uint32_t money_ = 0;
    std::uint32_t goldCoins_ = 0;
    std::uint32_t appSession_ = 0;

public:
    using GameManagerEventHandler = std::function<void()>;

    // The one live game manager; empty when none exists.
    static engine::Ref<KelGameManager> instance;
    // The live game manager for the static names below; nullptr when none exists.
    static KelGameManager* Live() { return instance.get(); }
    // The names every component reads these values by (`KelGameManager::Money`): see LiveValue.
    static constexpr LiveValue<KelGameManager, float, &KelGameManager::deltaTime_> DeltaTime{};
    static constexpr LiveValue<KelGameManager, bool, &KelGameManager::debugMode_> DEBUG_MODE{};
    static constexpr LiveValue<KelGameManager, std::uint32_t, &KelGameManager::money_> Money{};
    static constexpr LiveValue<KelGameManager, std::uint32_t, &KelGameManager::goldCoins_> GoldCoins{};
    static constexpr LiveValue<KelGameManager, std::uint32_t, &KelGameManager::appSession_> AppSession{};

    static constexpr const char* moneyID = "Money";
    static constexpr const char* coinsID = "GoldCoins";
    static const char* tableID();
    static const char* objectID();

    // Controllers, set in the scene.
    KelUIController* uiController = nullptr;
    KelLanguageController* languageController = nullptr;
    KelQualityController* qualityController = nullptr;
    KelAnimalController* animalController = nullptr;
    KelAnimalFactory* animalFactory = nullptr;
    KelAnimalPositionController* animalPositionController = nullptr;
    KelWaitingAnimalController* waitingAnimalController = nullptr;
    KelCageManager* cageManager = nullptr;
    KelBuildingController* buildingController = nullptr;
    KelCameraController* cameraController = nullptr;
    KelDatabaseController* databaseController = nullptr;
    KelInputController* inputController = nullptr;
    KelMinigameController* minigameController = nullptr;
    KelAudioController* audioController = nullptr;
    KelAdoptionController* adoptionController = nullptr;
    KelMapController* mapController = nullptr;
    KelTutorialController* tutorialController = nullptr;
    KelDailyRewardsController* dailyRewardsController = nullptr;
    KelPremiumShopController* premiumShopController = nullptr;
    KelAdsController* adsController = nullptr;
    KelMissionsController* missionsController = nullptr;
    KelStatsController* statsController = nullptr;
    KelAdoptionHistoryController* adoptionHistoryController = nullptr;
    KelAchievementsController* googlePlayServicesController = nullptr;
    KelMessageController* messageController = nullptr;
    KelShelterRatingController* ratingController = nullptr;
    KelAnimalPenCustomisationController* penCustomizationController = nullptr;
    KelCageCustomisationController* cageCustomisationController = nullptr;
    KelLostAnimalsController* lostAnimalsController = nullptr;
    CatchMinigameController* catchMinigameController = nullptr;
    KelAssetsController* assetsController = nullptr;
    KelPhotoModeController* photoModeController = nullptr;
    KelCarController* carController = nullptr;
    KelLuckySpinController* luckySpinController = nullptr;
    KelChampionshipController* championshipController = nullptr;
    KelDinoTrainingController* dinoTrainingController = nullptr;
    KelAgilityPenController* AgilityPenController = nullptr;
    KelSpeciesController* SpeciesController = nullptr;
    KelNewsController* newsController = nullptr;

    KelGameManagerDatabaseLinking* databaseLinking = nullptr;
    // What shows the balances, the level and debug mode, and offers what a price lacks: the screen controller,
    // which hands itself over when it is created.
    IKelGameManagerScreens* screens = nullptr;
    // `tutorialController` and `carController` as the rooms below them reach them: through the interface each
    // controller hands over when it is created (and takes back when it goes). None while the field names no
    // controller, or another one than the one that handed it over.
    IKelTutorialProgress* TutorialProgress() const;
    IKelCarUpgrade* CarUpgrade() const;
    void HandOver(const KelTutorialController* controller, IKelTutorialProgress* progress);
    void HandOver(const KelCarController* controller, IKelCarUpgrade* car);
    // Raised after every level gained.
    engine::Signal<> onLevelUp;
    std::vector<int> missionsToCompleteArray;

    // Scene settings.
    bool DebugModeEnabled = false;
    bool _hireHelpEnabled = true;
    std::uint32_t _hireHelpCost = 0;
    bool _photoModeEnabled = true;
    bool _developerMenuPasswordEnabled = true;
    std::string _developerMenuPassword;
    // Whether the developer menu may open at all; off in the player's build.
    bool _developerMenuEnabled = false;

    float timer = 0;
    float cleanTime = 10;

    static bool HireHelpEnabled();
    static std::uint32_t HireHelpEnabledCost();
    static bool PhotoModeEnabled();
    static bool DeveloperMenuPasswordEnabled();
    static std::string DeveloperMenuPassword();
    static bool DeveloperMenuEnabled();

    void SetDebugModeEnebledStatus();
    void SwitchDebugMode();

    // Balances.
    static void AddMoney(std::uint32_t value);
    static bool PayMoney(std::uint32_t value);
    static bool SetMoney(std::uint32_t value);
    static void AddGoldCoins(std::uint32_t value, bool updateUI = true, bool markForSave = true);
    static bool PayGoldCoins(std::uint32_t value, bool showPremiumShop = true);
    static bool PayGoldCoins(int value, bool showPremiumShop = true);
    static void SetGoldCoins(std::uint32_t value);
    void UpdateGoldCoinsUI();
    void SetGoldCoinsUI(std::uint32_t value);
    void SetMoney(int value);
    void SetCoins(int value);

    // Level and the care actions counted toward it.
    std::uint32_t Level() const { return level_; }
    std::uint32_t MissionsCompleted() const { return missionsCompleted_; }
    int MissionsToComplete() const;
    bool CompleteMission();
    void LevelUP();
    engine::Connection RegisterActionOnLevelUp(GameManagerEventHandler action);
    void AssignValuesFromDatabase(std::uint32_t level, std::uint32_t completedMissions,
                                  const std::vector<int>& missionsToComplete, std::uint32_t money,
                                  std::uint32_t goldCoins, std::uint32_t appSession);
    struct DatabaseSaveData {
        std::uint32_t Level;
        std::uint32_t MissionsCompleted;
        std::vector<int> missionsToCompleteArray;
        std::uint32_t Money;
        std::uint32_t GoldCoins;
        std::uint32_t AppSession;
    };
    DatabaseSaveData GetDataForDatabaseSave() const;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    static void SaveBalance(const char* valueName, std::uint32_t balance);
    static void UpdateMoneyLabel();
    static void UpdateGoldLabel();
    void RaiseLevel();
    void RefreshLevelLabelAndSave();

    std::uint32_t level_ = 0;
    std::uint32_t missionsCompleted_ = 0;
    const void* tutorialProgressOwner_ = nullptr;
    IKelTutorialProgress* tutorialProgress_ = nullptr;
    const void* carUpgradeOwner_ = nullptr;
    IKelCarUpgrade* carUpgrade_ = nullptr;
};
