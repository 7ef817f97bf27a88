/*
 * Wires the game together in code: it resets process-wide state, registers the scenes, and builds
 * the boot scene and the main scene. Register gives the scene manager a builder for each scene,
 * and the boot scene's loader carries the index of the main one. BuildMainScene sets up the save
 * store, then the game manager, its controllers, the world and finally the interface, and later
 * stages use pointers set by earlier ones. The order of creation also decides the order in which
 * saved data is loaded, so moving a line can change what a save restores.
 */
#include "game/core/GameScenes.h"

#include "game/agility/jumprunner/DinoTrainingSceneBuilder.h"
#include "game/animals/AnimalsSceneBuilder.h"
#include "game/care/CareSceneBuilder.h"
#include "game/shelter/ShelterSceneBuilder.h"

#include <memory>

#include "engine/core/di_container.h"
#include "engine/core/messenger.h"
#include "engine/core/paths.h"
#include "engine/core/preferences.h"
#include "engine/core/screen.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/audio.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/localization.h"
#include "engine/ui/ui_controls.h"
#include "game/agility/pen/AgilityPenSceneBuilder.h"
#include "game/agility/pen/KelAgilityPenController.h"
#include "game/agility/KelChampionshipController.h"
#include "game/agility/jumprunner/KelDinoTrainingController.h"
#include "game/agility/championship/ChampionshipSceneBuilder.h"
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
#include "game/core/RuntimeDataboxInstaller.h"
#include "game/economy/KelAchievementsController.h"
#include "game/economy/KelDailyRewardsController.h"
#include "game/economy/KelLuckySpinController.h"
#include "game/economy/KelMessageController.h"
#include "game/economy/KelMissionsController.h"
#include "game/economy/KelNewsController.h"
#include "game/economy/KelNewsControllerDatabaseLinking.h"
#include "game/economy/KelPremiumShopController.h"
#include "game/economy/KelShelterRatingController.h"
#include "game/economy/KelStatsController.h"
#include "game/rescue/catch/CatchMinigameController.h"
#include "game/rescue/catch/CatchSceneBuilder.h"
#include "game/rescue/lostpets/KelLostAnimalsController.h"
#include "game/rescue/lostpets/KelLostAnimalsDatabaseLinking.h"
#include "game/rescue/lostpets/CatchPosterCamera.h"
#include "game/rescue/catch/KelCatchAnimalSceneSo.h"
#include "game/fpp/FPPToggle.h"
#include "game/rescue/RescueSceneBuilder.h"
#include "game/rescue/car/KelCarController.h"
#include "game/rescue/map/KelMapController.h"
#include "game/rescue/car/KelCarControllerDatabaseLinking.h"
#include "game/rescue/map/KelMapControllerDatabaseLinking.h"
#include "game/services/ads/KelAdsController.h"
#include "game/services/ads/KelAdsControllerDatabaseLinking.h"
#include "game/services/platform/KelAssetsController.h"
#include "game/services/analytics/AnalyticsServices.h"
#include "game/services/analytics/KelAnalyticsController.h"
#include "game/services/analytics/KelSocialSdkStarter.h"
#include "game/services/platform/DeepLinkListener.h"
#include "game/services/platform/KelNotificationController.h"
#include "game/services/platform/LocalNotificationService.h"
#include "game/shelter/KelAnimalPenCustomisationController.h"
#include "game/shelter/KelBuildingController.h"
#include "game/shelter/KelCageCustomisationController.h"
#include "game/shelter/KelCageManager.h"
#include "game/tutorial/KelTutorialController.h"
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/paint.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/camera_gestures.h"
#include "engine/scene/resources.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/KelAudioControllerDatabaseLinking.h"
#include "game/core/KelAudioSoundSo.h"
#include "game/core/KelLanguageControllerDatabaseLinking.h"
#include "game/core/KelQualityControllerDatabaseLinking.h"
#include "game/core/UICameraController.h"
#include "game/core/UICameraMarker.h"
#include "game/core/UICameraStack.h"
#include "game/ui/MainUIBuilder.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UIMasterCanvas.h"

using engine::GameObject;

// Puts the process-wide services back to their starting state, so that another run in the same
// process does not begin with the objects, preferences or data of the last one. The scene registry
// is emptied too, so Register has to run again before a scene can be loaded by its index or name.
void GameScenes::ResetProcess() {
    engine::Runtime::instance().reset();
    engine::SceneManager::clearRegistry();
    engine::ProjectContext::reset();
    engine::Preferences::reset();
    engine::Application::reset();
    engine::WallClock::reset();
    engine::Messenger::global().clear();
    // Both stores are replaced by new objects, so a reference or pointer taken from GameDataboxes
    // before this call must not be used after it.
    GameDataboxes::Reset();
    engine::Localization::reset();
    engine::Screen::reset();
    engine::AudioSink::clear();
    AnalyticsServices::Reset();
    LocalNotificationService::instance().Reload();
}

void GameScenes::Register() {
    // The OpenGL driver starts before the game and its threads (the save's and the photos' writers), as a
    // window starts it: the first picture is rendered after the boot (a portrait, while the shelter idles),
    // and LeakSanitizer crashes at exit on the dynamic TLS of a driver first loaded under those threads.
    // The renderer is the process's own: only its first start costs anything.
    engine::GlRenderer::shared();
    // The scene argument is ignored here: the builders create their objects with
    // GameObject::create and name no scene.
    engine::SceneManager::registerScene(BootSceneIndex, BootSceneName, [](engine::Scene&) { BuildBootScene(); });
    engine::SceneManager::registerScene(MainSceneIndex, MainSceneName, [](engine::Scene&) { BuildMainScene(); });
    // One named marker object is the whole content of this scene.
    engine::SceneManager::registerScene(TransitionTestSceneIndex, TransitionTestSceneName,
                                        [](engine::Scene&) { GameObject::create("TransitionTestMarker"); });
    // These three builders register their own scenes, so the indices and names of those scenes are
    // not listed here.
    CatchSceneBuilder::Register();
    DinoTrainingSceneBuilder::Register();
    ChampionshipSceneBuilder::Register();
    // The check keeps a second call of Register from adding the installer twice. The installer is
    // given the address of the current runtime store, and GameDataboxes::Reset replaces that
    // store, so an installer made before a reset must not be kept past it.
    if (engine::ProjectContext::installerCount() == 0)
        engine::ProjectContext::registerInstaller(std::make_shared<RuntimeDataboxInstaller>(&GameDataboxes::Runtime()));
}

// Builds the loader and the two widgets it shows its progress through. The widgets are bare
// components under one canvas object, with no position or look set here.
void GameScenes::BuildBootScene() {
    GameObject* loaderObject = GameObject::create("LevelLoader");
    auto* loader = loaderObject->addComponent<KelLevelLoader>();
    GameObject* canvas = GameObject::create("UI_Loading");
    loader->sliderProgressBar = GameObject::create("ProgressBar", canvas)->addComponent<engine::Slider>();
    loader->progressText = GameObject::create("ProgressText", canvas)->addComponent<engine::TextLabel>();
    // The same constant registers the main scene in Register, so the loader and the registry
    // cannot disagree about the index.
    loader->levelIDToLoad = MainSceneIndex;
}

namespace {
// Creates an object with that name and a single component of type T, and returns the component.
// The pointer does not own anything. Further components, such as the database adapters, are added
// later through its gameObject().
template <class T>
T* controller(const char* name) {
    return GameObject::create(name)->addComponent<T>();
}

// The catch scenes a lost pet can be caught in: the ones the catch scene builder registers.
std::vector<std::shared_ptr<const KelCatchAnimalSceneSo>> catchAnimalScenes() {
    // Each entry is copied into a shared pointer of its own, so the list does not depend on the
    // storage of the scene builder.
    std::vector<std::shared_ptr<const KelCatchAnimalSceneSo>> out;
    for (const KelCatchAnimalSceneSo& so : CatchSceneBuilder::Scenes())
        out.push_back(std::make_shared<const KelCatchAnimalSceneSo>(so));
    return out;
}

// The lost pets: their scenes, what gates a free poster, and the camera that takes the posters' photos,
// far below the shelter so nothing else is in the picture.
void setUpLostPets(KelGameManager& gm) {
    KelLostAnimalsController* lost = gm.lostAnimalsController;
    lost->catchAnimalScenes = catchAnimalScenes();
    // A function instead of a value, because the view can change while the game runs. With no
    // toggle in the scene the answer is false.
    lost->FPP = [] {
        const FPPToggle* toggle = FPPToggle::Find();
        return toggle && toggle->IsFPPActive();
    };
    // Reads the tutorial through the manager's static instance at each call, and answers false
    // while the manager or its tutorial controller is missing.
    lost->MainTutorialCompleted = [] {
        KelGameManager* g = KelGameManager::instance.get();
        return g && g->tutorialController && g->tutorialController->IsTutorialCompleted(TutorialChain::Main);
    };
    lost->gameObject().addComponent<KelLostAnimalsDatabaseLinking>();

    GameObject* rig = GameObject::create("PosterCamera");
    rig->transform().setPosition({0, -500, 0});
    GameObject* lens = GameObject::create("Lens", rig);
    auto* camera = lens->addComponent<engine::Camera>();
    camera->setTargetSize(512, 384);
    // The view ends after 20 units, so the shelter, hundreds of units above, stays out of the
    // picture whichever way the lens turns.
    camera->setFarClipPlane(20);
    // Only the lens is switched off. The rig stays active with the CatchPosterCamera on it, which
    // holds the camera and can so reach the lens.
    lens->setActive(false);
    rig->addComponent<CatchPosterCamera>()->Camera = camera;
}
}  // namespace

void GameScenes::BuildMainScene() {
    const GameSettings settings = GameSettings::Load();

    // The runtime database asset carries the settings of the version in use.
    engine::DataStore& runtime = GameDataboxes::Runtime();
    // A target save version of 0 leaves compression and encryption off, and version 1 or higher
    // turns both on. The key is handed over in either case.
    engine::StoreSettings store;
    store.compressJson = settings.targetSaveVersion >= 1;
    store.encryption = settings.targetSaveVersion >= 1;
    store.encryptionKey = settings.saveEncryptionKey;
    runtime.setSettings(store);
    // Called for its effect, and the result is dropped: it makes the container exist while the
    // store still has no file path. Setting the path first would undo the order explained below.
    engine::ProjectContext::container();
    // Given after the container is built, so that the save is read once, by the save controller.
    runtime.setFilePath(engine::Paths::persistentDataPath() / KelDatabaseController::SaveFileName);

    // The game manager comes first so that it is the instance before any adapter is enabled.
    GameObject* gmObject = GameObject::create("GameManager");
    auto* gm = gmObject->addComponent<KelGameManager>();
    gmObject->addComponent<KelGameManagerDatabaseLinking>();
    // The manager gets copies of these settings, since the local settings object ends with this
    // function.
    gm->DebugModeEnabled = settings.debugModeEnabled;
    gm->_hireHelpEnabled = settings.hireHelpEnabled;
    gm->_hireHelpCost = settings.hireHelpCost;
    gm->_photoModeEnabled = settings.photoModeEnabled;
    gm->_developerMenuPasswordEnabled = settings.developerMenuPasswordEnabled;
    gm->_developerMenuPassword = settings.developerMenuPassword;
    gm->_developerMenuEnabled = settings.developerMenuEnabled;

    auto* db = controller<KelDatabaseController>("DatabaseController");
    // The controller works on two stores: the player's save and the shipped defaults, for which it
    // is given the resource name. Its key and version come from the same settings as the store's
    // above, so the two agree.
    db->runtimeData = &runtime;
    db->initialData = &GameDataboxes::Initial();
    db->encryptionKey = settings.saveEncryptionKey;
    db->targetSaveVersion = settings.targetSaveVersion;
    db->initialDataResource = settings.initialDatabaseResource;
    gm->databaseController = db;

    gm->languageController = controller<KelLanguageController>("LanguageController");
    gm->qualityController = controller<KelQualityController>("QualityController");
    // Adapters register for the load in scene order: the cages and the waiting queue load before the
    // animals that are restored into them.
    gm->cageManager = controller<KelCageManager>("CageManager");
    gm->waitingAnimalController = controller<KelWaitingAnimalController>("WaitingAnimalController");
    gm->animalController = controller<KelAnimalController>("AnimalController");
    gm->animalFactory = controller<KelAnimalFactory>("AnimalFactory");
    gm->animalPositionController = controller<KelAnimalPositionController>("AnimalPositionController");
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
    // Its save loads after the tutorial's (an object listed later), whose main chain decides whether interstitials wait.
    gm->adsController->gameObject().addComponent<KelAdsControllerDatabaseLinking>();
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
    // Takes the controller itself, so it cannot move above the line that creates it.
    ChampionshipSceneBuilder::BuildManager(*gm->championshipController);
    // This check and the next capture the manager and read its tutorial controller at each call.
    // Unlike the lost pets' check, they do not go through the static instance, so they may be
    // called only while this manager is alive.
    gm->championshipController->isAgilityTutorialActive = [gm] {
        return gm->tutorialController && gm->tutorialController->IsAgilityTutorialActive;
    };
    gm->championshipController->isMainTutorialCompleted = [gm] {
        return gm->tutorialController && gm->tutorialController->IsTutorialCompleted(TutorialChain::Main);
    };
    gm->dinoTrainingController = controller<KelDinoTrainingController>("DinoTrainingController");
    gm->AgilityPenController = controller<KelAgilityPenController>("AgilityPenController");
    gm->SpeciesController = controller<KelSpeciesController>("SpeciesController");
    gm->newsController = controller<KelNewsController>("NewsController");
    // Both values are in place before the database adapter is added to the same object.
    gm->newsController->displayNews = settings.displayNews;
    gm->newsController->appVersion = settings.appVersion;
    gm->newsController->gameObject().addComponent<KelNewsControllerDatabaseLinking>();
    // Needs the lost animals controller to be stored in the manager already, because it fills that
    // controller in without a null check.
    setUpLostPets(*gm);
    // The services beside the play: analytics (its key a setting), the social SDK, reminders and deep links.
    controller<KelAnalyticsController>("AnalyticsController")->AttributionApiKey = settings.attributionApiKey;
    // No field of the manager refers to this object or the next two, and creating them is all the
    // wiring they get here.
    controller<KelSocialSdkStarter>("SocialSdkStarter");
    controller<KelNotificationController>("NotificationController");
    controller<DeepLinkListener>("DeepLinkListener");

    // >>> cameras, audio, language and quality (links, catalogues, rigs)
    {
        gm->languageController->gameObject().addComponent<KelLanguageControllerDatabaseLinking>();
        auto* quality = gm->qualityController;
        quality->gameObject().addComponent<KelQualityControllerDatabaseLinking>();
        // Level 0 is the high quality pipeline and level 1 the low one, so swapping the names
        // changes what each index selects.
        quality->qualityLevels = {"HighQualityPipeline", "LowQualityPipeline"};

        auto* audio = gm->audioController;
        audio->gameObject().addComponent<KelAudioControllerDatabaseLinking>();
        // One catalogue supplies all three lists: the ordinary music, the agility music and the
        // sound effects.
        const auto& sounds = KelAudioSoundSo::LoadCatalogue("audio_sounds");
        audio->musicSo = sounds.music;
        audio->agilityMusicSo = sounds.agilityMusic;
        audio->sfxSo = sounds.sfx;

        auto* cameras = gm->cameraController;
        GameObject* uiRig = GameObject::create("UICamera");
        auto* uiCamera = uiRig->addComponent<engine::Camera>();
        // The other cameras built here keep their default depth, which sets this one apart from
        // them.
        uiCamera->setDepth(10);
        // Both camera stacks below list this one marker, so the shelter view and the animal
        // details view share a single interface camera.
        auto* uiMarker = uiRig->addComponent<UICameraMarker>();
        uiMarker->Camera = uiCamera;
        uiRig->addComponent<UICameraController>()->UICamera = uiCamera;

        GameObject* shelterRig = GameObject::create("ShelterCameraRig");
        // The tilt is on the rig and the camera hangs 20 units back from it, so the camera is
        // about 20 * sin 45 = 14.1 units from the rig's point in height and as much in depth. A
        // new angle changes both.
        shelterRig->transform().setEulerAngles({45.f, 0.f, 0.f});
        // Panning sits on the rig and zooming on the camera, so a drag moves the point looked at
        // and leaves the camera's offset from it alone.
        shelterRig->addComponent<engine::DragPan>();
        GameObject* shelterCameraObject = GameObject::create("Shelter3DCamera", shelterRig);
        // The rig is the point looked at: the camera stands back from it, so that moving the rig to a target frames it.
        shelterCameraObject->transform().setLocalPosition({0.f, 0.f, -20.f});
        // No other camera built here gets this tag, so a search by it finds the shelter's view.
        shelterCameraObject->setTag("MainCamera");
        auto* shelterCamera = shelterCameraObject->addComponent<engine::Camera>();
        // The zoom starts from the camera's present field of view, so that the first pinch goes on
        // from what is shown instead of jumping.
        shelterCameraObject->addComponent<engine::PinchZoom>()->zoom = shelterCamera->fieldOfView();
        auto* shelterStack = shelterCameraObject->addComponent<UICameraStack>();
        shelterStack->Camera = shelterCamera;
        shelterStack->UICameras = {uiMarker};

        GameObject* detailsRig = GameObject::create("AnimalDetailsCamera");
        auto* detailsCamera = detailsRig->addComponent<engine::Camera>();
        // The field of view and the zoom below take the same constant, which keeps them equal at
        // the start, as on the shelter's camera.
        detailsCamera->setFieldOfView(KelCameraController::animalDetailsCameraDefaultFov);
        detailsRig->addComponent<engine::PinchZoom>()->zoom = KelCameraController::animalDetailsCameraDefaultFov;
        auto* detailsStack = detailsRig->addComponent<UICameraStack>();
        detailsStack->Camera = detailsCamera;
        detailsStack->UICameras = {uiMarker};
        // Off at the start, which leaves the shelter's camera as the view of the world.
        detailsRig->setActive(false);

        // Makes a rig with a child camera that has a square target of 512 by 512. The whole rig is
        // switched off, so it has to be made active before its camera can take a picture.
        const auto photoRig = [](const char* name) {
            GameObject* rig = GameObject::create(name);
            GameObject::create("Camera", rig)->addComponent<engine::Camera>()->setTargetSize(512, 512);
            rig->setActive(false);
            return rig;
        };
        // The camera controller is given the rigs and not their Camera components, so it can move
        // or switch each one as a whole.
        cameras->shelterCameraRig = shelterRig;
        cameras->animalDetailsCamera = detailsRig;
        cameras->animalPhotoCamera = photoRig("AnimalPhotoCamera");
        cameras->toolPhotoCamera = photoRig("ToolPhotoCamera");
        cameras->uiCamera = uiRig;
    }
    // <<< cameras, audio, language and quality

    AnimalsSceneBuilder::BuildRoster(gm);

    // These builders get everything through the manager, so the controllers and the camera rigs
    // above have to be stored in it by now. The shelter camera is framed after the cages and
    // buildings are made.
    ShelterSceneBuilder::BuildCages(gm);
    ShelterSceneBuilder::BuildBuildings(gm);
    ShelterSceneBuilder::FrameShelterCamera(gm);
    ShelterSceneBuilder::BuildCustomisation(gm);
    AgilityPenSceneBuilder::Build(gm);

    // Bodies follow both the roster and the cages, so the objects of those two steps exist when
    // they are built.
    AnimalsSceneBuilder::BuildBodies(gm);

    CareSceneBuilder::BuildMinigames(gm);

    RescueSceneBuilder::BuildCar(gm);
    // The car loads before the map, whose new locations read the car level; both after the animals.
    gm->carController->gameObject().addComponent<KelCarControllerDatabaseLinking>();
    gm->mapController->gameObject().addComponent<KelMapControllerDatabaseLinking>();

    // The interface comes last: it refers to the controllers above.
    MainUIBuilder::Build(*gm);

    // A catch scene has its own interface: the shelter's HUD and menu go while one is open.
    if (gm->uiController && gm->uiController->masterCanvas) {
        // The canvas is there only once the interface has been built, and without it nothing is
        // added to the list.
        GameObject& master = gm->uiController->masterCanvas->gameObject();
        // The objects are found by name, and a name that is not found is skipped. Renaming either
        // one in the interface therefore needs the same change here, or it stays on screen during
        // a catch scene.
        for (const char* name : {"HUD", "UI_ShelterMenu"})
            if (GameObject* o = master.find(name)) gm->catchMinigameController->objectsToSwitchOff.push_back(o);
    }
    // This call and the next come after the interface, so that its objects exist for them as well
    // as the controllers.
    DinoTrainingSceneBuilder::WireMainScene(*gm);
    ChampionshipSceneBuilder::ListObjectsToHide(*gm->championshipController);
}
