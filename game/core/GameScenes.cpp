#include "game/core/GameScenes.h"

#include <memory>

#include "engine/di_container.h"
#include "engine/paths.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "game/agility/KelAgilityPenController.h"
#include "game/agility/KelChampionshipController.h"
#include "game/agility/KelDinoTrainingController.h"
#include "game/animals/KelAdoptionController.h"
#include "game/animals/KelAdoptionHistoryController.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelAnimalPositionController.h"
#include "game/animals/KelPhotoModeController.h"
#include "game/animals/KelSpeciesController.h"
#include "game/animals/KelWaitingAnimalController.h"
#include "game/care/KelInputController.h"
#include "game/care/KelMinigameController.h"
#include "game/core/GameDataboxes.h"
#include "game/core/GameSettings.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelDatabaseController.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelGameManagerDatabaseLinking.h"
#include "game/core/KelLanguageController.h"
#include "game/core/KelLevelLoader.h"
#include "game/core/KelQualityController.h"
#include "game/core/KelUIOptionsMenu.h"
#include "game/core/RuntimeDataboxInstaller.h"
#include "game/economy/KelAchievementsController.h"
#include "game/economy/KelDailyRewardsController.h"
#include "game/economy/KelLuckySpinController.h"
#include "game/economy/KelMessageController.h"
#include "game/economy/KelMissionsController.h"
#include "game/economy/KelPremiumShopController.h"
#include "game/economy/KelShelterRatingController.h"
#include "game/economy/KelStatsController.h"
#include "game/economy/KelTutorialController.h"
#include "game/rescue/CatchMinigameController.h"
#include "game/rescue/KelCarController.h"
#include "game/rescue/KelLostAnimalsController.h"
#include "game/rescue/KelMapController.h"
#include "game/services/KelAdsController.h"
#include "game/services/KelAssetsController.h"
#include "game/shelter/KelAnimalPenCustomisationController.h"
#include "game/shelter/KelBuildingController.h"
#include "game/shelter/KelCageCustomisationController.h"
#include "game/shelter/KelCageManager.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUITopMenu.h"

using engine::GameObject;

void GameScenes::Register() {
    engine::SceneManager::registerScene(BootSceneIndex, BootSceneName, [](engine::Scene&) { BuildBootScene(); });
    engine::SceneManager::registerScene(MainSceneIndex, MainSceneName, [](engine::Scene&) { BuildMainScene(); });
    if (engine::ProjectContext::installerCount() == 0)
        engine::ProjectContext::registerInstaller(std::make_shared<RuntimeDataboxInstaller>(&GameDataboxes::Runtime()));
}

void GameScenes::BuildBootScene() {
    GameObject* loaderObject = GameObject::create("LevelLoader");
    auto* loader = loaderObject->addComponent<KelLevelLoader>();
    GameObject* canvas = GameObject::create("UI_Loading");
    loader->sliderProgressBar = GameObject::create("ProgressBar", canvas)->addComponent<engine::Slider>();
    loader->progressText = GameObject::create("ProgressText", canvas)->addComponent<engine::TextLabel>();
    loader->levelIDToLoad = MainSceneIndex;
}

namespace {
template <class T>
T* controller(const char* name) {
    return GameObject::create(name)->addComponent<T>();
}
}  // namespace

void GameScenes::BuildMainScene() {
    const GameSettings settings = GameSettings::Load();

    // The runtime database asset carries the settings of the version in use.
    engine::DataStore& runtime = GameDataboxes::Runtime();
    runtime.setFilePath(engine::Paths::persistentDataPath() / KelDatabaseController::SaveFileName);
    engine::StoreSettings store;
    store.compressJson = settings.targetSaveVersion >= 1;
    store.encryption = settings.targetSaveVersion >= 1;
    store.encryptionKey = settings.saveEncryptionKey;
    runtime.setSettings(store);
    engine::ProjectContext::container();

    // The game manager comes first so that it is the instance before any adapter is enabled.
    GameObject* gmObject = GameObject::create("GameManager");
    auto* gm = gmObject->addComponent<KelGameManager>();
    gmObject->addComponent<KelGameManagerDatabaseLinking>();
    gm->DebugModeEnabled = settings.debugModeEnabled;
    gm->_hireHelpEnabled = settings.hireHelpEnabled;
    gm->_hireHelpCost = settings.hireHelpCost;
    gm->_photoModeEnabled = settings.photoModeEnabled;
    gm->_developerMenuPasswordEnabled = settings.developerMenuPasswordEnabled;
    gm->_developerMenuPassword = settings.developerMenuPassword;

    auto* db = controller<KelDatabaseController>("DatabaseController");
    db->runtimeData = &runtime;
    db->initialData = &GameDataboxes::Initial();
    db->encryptionKey = settings.saveEncryptionKey;
    db->targetSaveVersion = settings.targetSaveVersion;
    db->initialDataResource = settings.initialDatabaseResource;
    gm->databaseController = db;

    GameObject* ui = GameObject::create("UI");
    gm->uiController = ui->addComponent<KelUIController>();
    gm->uiController->topMenu = GameObject::create("UI_TopMenu", ui)->addComponent<KelUITopMenu>();
    gm->uiController->optionsMenu = GameObject::create("UI_OptionsMenu", ui)->addComponent<KelUIOptionsMenu>();

    gm->languageController = controller<KelLanguageController>("LanguageController");
    gm->qualityController = controller<KelQualityController>("QualityController");
    gm->animalController = controller<KelAnimalController>("AnimalController");
    gm->animalFactory = controller<KelAnimalFactory>("AnimalFactory");
    gm->animalPositionController = controller<KelAnimalPositionController>("AnimalPositionController");
    gm->waitingAnimalController = controller<KelWaitingAnimalController>("WaitingAnimalController");
    gm->cageManager = controller<KelCageManager>("CageManager");
    gm->buildingController = controller<KelBuildingController>("BuildingController");
    gm->cameraController = controller<KelCameraController>("CameraController");
    gm->inputController = controller<KelInputController>("InputController");
    gm->minigameController = controller<KelMinigameController>("MinigameController");
    gm->audioController = controller<KelAudioController>("AudioController");
    gm->adoptionController = controller<KelAdoptionController>("AdoptionController");
    gm->mapController = controller<KelMapController>("MapController");
    gm->tutorialController = controller<KelTutorialController>("TutorialController");
    gm->dailyRewardsController = controller<KelDailyRewardsController>("DailyRewardsController");
    gm->premiumShopController = controller<KelPremiumShopController>("PremiumShopController");
    gm->adsController = controller<KelAdsController>("AdsController");
    gm->missionsController = controller<KelMissionsController>("MissionsController");
    gm->statsController = controller<KelStatsController>("StatsController");
    gm->adoptionHistoryController = controller<KelAdoptionHistoryController>("AdoptionHistoryController");
    gm->googlePlayServicesController = controller<KelAchievementsController>("AchievementsController");
    gm->messageController = controller<KelMessageController>("MessageController");
    gm->ratingController = controller<KelShelterRatingController>("ShelterRatingController");
    gm->penCustomizationController = controller<KelAnimalPenCustomisationController>("PenCustomisationController");
    gm->cageCustomisationController = controller<KelCageCustomisationController>("CageCustomisationController");
    gm->lostAnimalsController = controller<KelLostAnimalsController>("LostAnimalsController");
    gm->catchMinigameController = controller<CatchMinigameController>("CatchMinigameController");
    gm->assetsController = controller<KelAssetsController>("AssetsController");
    gm->photoModeController = controller<KelPhotoModeController>("PhotoModeController");
    gm->carController = controller<KelCarController>("CarController");
    gm->luckySpinController = controller<KelLuckySpinController>("LuckySpinController");
    gm->championshipController = controller<KelChampionshipController>("ChampionshipController");
    gm->dinoTrainingController = controller<KelDinoTrainingController>("DinoTrainingController");
    gm->AgilityPenController = controller<KelAgilityPenController>("AgilityPenController");
    gm->SpeciesController = controller<KelSpeciesController>("SpeciesController");
}
