#include "game/core/GameScenes.h"

#include <memory>

#include "engine/di_container.h"
#include "engine/paths.h"
#include "engine/scene.h"
#include "engine/ui_controls.h"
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
#include "game/animals/KelAnimalsDatabaseLinking.h"
#include "game/animals/KelWaitingAnimalsControllerDatabaseLinking.h"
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
// >>> cages
#include <string>
#include <vector>

#include "engine/material.h"
#include "engine/paint.h"
#include "engine/rect_transform.h"
#include "engine/renderer.h"
#include "engine/ui_graphics.h"
#include "game/animals/Species.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageManagerDatabaseLinking.h"
#include "game/ui/KelUIBar.h"
// <<< cages
// >>> animal factory, species catalogue and bodies
#include "engine/paint.h"
#include "engine/physics.h"
#include "engine/resources.h"
#include "game/animals/AnimalOutOfBoundsDetector.h"
#include "game/animals/AnimalOutOfBoundsDetectorController.h"
// <<< animal factory, species catalogue and bodies
// >>> minigame controller (save adapter, tool catalogue, fallback bowls)
#include "game/care/KelBowl.h"
#include "game/care/KelMinigameControllerDatabaseLinking.h"
#include "game/care/KelParticleSystem.h"
// <<< minigame controller
#include "game/ui/KelUIController.h"
#include "game/ui/MainUIBuilder.h"
#include "game/ui/KelUITopMenu.h"
// >>> cameras, audio, language and quality (links, catalogues, rigs)
#include "engine/camera.h"
#include "engine/camera_gestures.h"
#include "game/core/KelAudioControllerDatabaseLinking.h"
#include "game/core/KelAudioSoundSo.h"
#include "game/core/KelLanguageControllerDatabaseLinking.h"
#include "game/core/KelQualityControllerDatabaseLinking.h"
#include "game/core/UICameraController.h"
#include "game/core/UICameraMarker.h"
#include "game/core/UICameraStack.h"
// <<< cameras, audio, language and quality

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
    engine::StoreSettings store;
    store.compressJson = settings.targetSaveVersion >= 1;
    store.encryption = settings.targetSaveVersion >= 1;
    store.encryptionKey = settings.saveEncryptionKey;
    runtime.setSettings(store);
    engine::ProjectContext::container();
    // Given after the container is built, so that the save is read once, by the save controller.
    runtime.setFilePath(engine::Paths::persistentDataPath() / KelDatabaseController::SaveFileName);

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

    // >>> cameras, audio, language and quality (links, catalogues, rigs)
    {
        gm->languageController->gameObject().addComponent<KelLanguageControllerDatabaseLinking>();
        auto* quality = gm->qualityController;
        quality->gameObject().addComponent<KelQualityControllerDatabaseLinking>();
        quality->qualityLevels = {"HighQualityPipeline", "LowQualityPipeline"};

        auto* audio = gm->audioController;
        audio->gameObject().addComponent<KelAudioControllerDatabaseLinking>();
        const auto& sounds = KelAudioSoundSo::LoadCatalogue("audio_sounds");
        audio->musicSo = sounds.music;
        audio->agilityMusicSo = sounds.agilityMusic;
        audio->sfxSo = sounds.sfx;

        auto* cameras = gm->cameraController;
        GameObject* uiRig = GameObject::create("UICamera");
        auto* uiCamera = uiRig->addComponent<engine::Camera>();
        uiCamera->setDepth(10);
        auto* uiMarker = uiRig->addComponent<UICameraMarker>();
        uiMarker->Camera = uiCamera;
        uiRig->addComponent<UICameraController>()->UICamera = uiCamera;

        GameObject* shelterRig = GameObject::create("ShelterCameraRig");
        shelterRig->transform().setPosition({0.f, 14.f, -14.f});
        shelterRig->transform().setEulerAngles({45.f, 0.f, 0.f});
        shelterRig->addComponent<engine::DragPan>();
        GameObject* shelterCameraObject = GameObject::create("Shelter3DCamera", shelterRig);
        shelterCameraObject->setTag("MainCamera");
        auto* shelterCamera = shelterCameraObject->addComponent<engine::Camera>();
        shelterCameraObject->addComponent<engine::PinchZoom>()->zoom = shelterCamera->fieldOfView();
        auto* shelterStack = shelterCameraObject->addComponent<UICameraStack>();
        shelterStack->Camera = shelterCamera;
        shelterStack->UICameras = {uiMarker};

        GameObject* detailsRig = GameObject::create("AnimalDetailsCamera");
        auto* detailsCamera = detailsRig->addComponent<engine::Camera>();
        detailsCamera->setFieldOfView(KelCameraController::animalDetailsCameraDefaultFov);
        detailsRig->addComponent<engine::PinchZoom>()->zoom = KelCameraController::animalDetailsCameraDefaultFov;
        auto* detailsStack = detailsRig->addComponent<UICameraStack>();
        detailsStack->Camera = detailsCamera;
        detailsStack->UICameras = {uiMarker};
        detailsRig->setActive(false);

        const auto photoRig = [](const char* name) {
            GameObject* rig = GameObject::create(name);
            GameObject::create("Camera", rig)->addComponent<engine::Camera>()->setTargetSize(512, 512);
            rig->setActive(false);
            return rig;
        };
        cameras->shelterCameraRig = shelterRig;
        cameras->animalDetailsCamera = detailsRig;
        cameras->animalPhotoCamera = photoRig("AnimalPhotoCamera");
        cameras->toolPhotoCamera = photoRig("ToolPhotoCamera");
        cameras->uiCamera = uiRig;
    }
    // <<< cameras, audio, language and quality

    // >>> animal roster and waiting animals (save adapters beside their controllers)
    {
        gm->animalController->databaseLinking =
            gm->animalController->gameObject().addComponent<KelAnimalsDatabaseLinking>();
        gm->waitingAnimalController->WaitingAnimalIcons = {"WaitingAnimalCat", "WaitingAnimalDog", "WaitingAnimalRabbit",
                                                            "WaitingAnimalOther", "WaitingAnimalRare"};
        gm->waitingAnimalController->databaseLink =
            gm->waitingAnimalController->gameObject().addComponent<KelWaitingAnimalsControllerDatabaseLinking>();
    }
    // <<< animal roster and waiting animals

    // >>> cages (three groups of cage places, the cage manager's roots and its save adapter)
    {
        auto* cageManager = gm->cageManager;
        cageManager->gameObject().addComponent<KelCageManagerDatabaseLinking>();
        const auto floorMaterial = engine::Material::make(engine::Material("CageFloor", {0.62f, 0.6f, 0.56f, 1.f}));
        const auto dirtMaterial = engine::Material::make(engine::Material("CageDirt", {0.42f, 0.3f, 0.18f, 1.f}));

        // A cage place: floor, camera anchor, dirt overlay, two name labels and the first-person need bars.
        const auto makeCage = [&](GameObject* group, int id, Species preferred, engine::Vector3 localPosition) {
            GameObject* cageObject = GameObject::create("Cage" + std::to_string(id), group);
            cageObject->transform().setLocalPosition(localPosition);
            auto* cage = cageObject->addComponent<KelCage>();
            cage->ID = id;
            cage->PrefferedAnimalSpecies = preferred;

            auto* floor = GameObject::create("Floor", cageObject)->addComponent<engine::Renderer>();
            floor->setSize({3.f, 0.1f, 3.f});
            floor->setCenter({0.f, -0.05f, 0.f});
            floor->setSharedMaterial(0, floorMaterial);

            GameObject::create("CameraAnchor", cageObject)->transform().setLocalPosition({0.8f, 1.4f, -2.2f});

            GameObject* dirtRoot = GameObject::create("Cage Dirt", cageObject);
            GameObject* dirt = GameObject::create("Dirt", dirtRoot);
            dirt->transform().setLocalPosition({0.f, 0.01f, 0.f});
            auto* dirtRenderer = dirt->addComponent<engine::Renderer>();
            dirtRenderer->setSize({2.6f, 0.02f, 2.6f});
            dirtRenderer->setSharedMaterial(0, dirtMaterial);
            dirt->addComponent<engine::MaterialCloner>(0);
            dirt->addComponent<engine::PaintableTexture>(0, 32, 32);
            dirt->addComponent<engine::PaintChangeCounter>();
            dirt->setActive(false);

            GameObject* labels = GameObject::create("Labels", cageObject);
            labels->transform().setLocalPosition({0.f, 2.2f, 0.f});
            GameObject::create("JustAnimalName", labels)->addComponent<engine::TextLabel>();
            GameObject::create("FPPAnimalName", labels)->addComponent<engine::TextLabel>();

            GameObject* needs = GameObject::create("FPPNeeds", labels);
            needs->transform().setLocalPosition({0.f, 0.5f, 0.f});
            const char* stats[] = {"Health", "Food", "Hygiene", "Fun"};
            for (int i = 0; i < 4; ++i) {
                const std::string stat = stats[i];
                GameObject* icon = GameObject::create(stat + "Icon", needs);
                icon->addComponent<engine::RectTransform>()->setSizeDelta({24, 24});
                icon->addComponent<engine::Image>()->setSpriteName("StatIcon" + stat);
                icon->transform().setLocalPosition({-0.7f, -0.25f * static_cast<float>(i), 0.f});
                icon->setActive(false);
                GameObject* barObject = GameObject::create(stat + "Bar", needs);
                barObject->addComponent<engine::RectTransform>()->setSizeDelta({120, 16});
                barObject->transform().setLocalPosition({0.1f, -0.25f * static_cast<float>(i), 0.f});
                GameObject* foreground = GameObject::create("BarForeground", barObject);
                foreground->addComponent<engine::RectTransform>()->stretch();
                foreground->addComponent<engine::Image>();
                barObject->addComponent<KelUIBar>();
                barObject->setActive(false);
            }
            // Unbuilt until the save lists it.
            cageObject->setActive(false);
        };

        // Ids 0 to 3 are built in a new game; each group keeps room for the cages that the next purchases add
        // (dog enclosure 4th and 7th, cat enclosure 5th and 8th, building 6th and 9th to 12th).
        struct CageGroup {
            const char* name;
            engine::Vector3 position;
            Species preferred;
            std::vector<int> ids;
        };
        const CageGroup groups[] = {
            {"DogEnclosure", {-14.f, 0.f, 6.f}, Species::Dog, {1, 3, 4}},
            {"CatEnclosure", {-14.f, 0.f, -4.f}, Species::Cat, {0, 5, 6}},
            {"DogCagesBuilding", {4.f, 0.f, 2.f}, Species::Dog, {2, 7, 8, 9, 10, 11}},
        };
        GameObject* roots[3] = {};
        for (int g = 0; g < 3; ++g) {
            roots[g] = GameObject::create(groups[g].name);
            roots[g]->transform().setPosition(groups[g].position);
            const auto& ids = groups[g].ids;
            for (std::size_t i = 0; i < ids.size(); ++i) {
                const float column = static_cast<float>(i % 3);
                const float row = static_cast<float>(i / 3);
                makeCage(roots[g], ids[i], groups[g].preferred, {column * 3.5f, 0.f, -row * 4.f});
            }
        }
        cageManager->DogEnclosure = roots[0];
        cageManager->CatEnclosure = roots[1];
        cageManager->DogCagesBuilding = roots[2];
    }
    // <<< cages

    // >>> animal factory, species catalogue and bodies
    {
        // The factory reads the model catalogue when it is created; the bodies go under "Animals".
        gm->animalFactory->AnimalContainer = GameObject::create("Animals");
        if (const auto catalogue = engine::Resources::loadText(KelAnimalFactory::CatalogueResource))
            gm->SpeciesController->LoadFromCatalogue(*catalogue);

        // Activity points: clinic, bath, pen and the photo corner.
        GameObject* pointsRoot = GameObject::create("AnimalActivityPoints");
        const auto point = [pointsRoot](const char* name, engine::Vector3 position) {
            GameObject* p = GameObject::create(name, pointsRoot);
            p->transform().setPosition(position);
            return p;
        };
        auto* positions = gm->animalPositionController;
        positions->HealthSpawnPoint = point("HealthSpawnPoint", {20.f, 0.f, 10.f});
        positions->WashSpawnPoint = point("WashSpawnPoint", {20.f, 0.f, 0.f});
        positions->FunSpawnPoint = point("FunSpawnPoint", {-2.f, 0.f, -12.f});
        positions->PhotoSpawnPoints = {point("PhotoSpawnPoint0", {10.f, 0.f, -10.f}),
                                       point("PhotoSpawnPoint1", {11.5f, 0.f, -10.f}),
                                       point("PhotoSpawnPoint2", {13.f, 0.f, -10.f})};

        // The out-of-bounds guard below the pen floor, on only during the ball and walk minigames.
        GameObject* detector = GameObject::create("AnimalOutOfBoundsDetector");
        detector->transform().setPosition({0.f, -3.f, 0.f});
        auto* detectorBox = detector->addComponent<engine::BoxCollider>();
        detectorBox->setSize({400.f, 1.f, 400.f});
        detectorBox->setIsTrigger(true);
        detector->addComponent<AnimalOutOfBoundsDetector>();
        GameObject::create("AnimalOutOfBoundsDetectorController")
            ->addComponent<AnimalOutOfBoundsDetectorController>()
            ->animalOutOfBoundsDetector = detector;

        // The band-aid decal drawn over a bandaged wound.
        auto* bandAid = GameObject::create("BandAidDecal", &gm->minigameController->gameObject())
                            ->addComponent<engine::PaintDecal>();
        bandAid->textureName = "BandAid";
        gm->minigameController->BandageDecal = bandAid;
    }
    // <<< animal factory, species catalogue and bodies

    // >>> minigame controller (save adapter, tool catalogue, fallback bowls)
    {
        auto* minigames = gm->minigameController;
        minigames->databaseLink = minigames->gameObject().addComponent<KelMinigameControllerDatabaseLinking>();

        // The catalogue: the basic tool of each kind is owned in a new game.
        const auto broom = [](const char* id, std::int32_t cost, std::uint32_t rating, float radius) {
            KelBroom b(id, std::string("TOOL.") + id, cost == 0, cost);
            b._rating = rating;
            b._radius = radius;
            b._audioClipName = "Broom01";
            return b;
        };
        const auto hose = [](const char* id, std::int32_t cost, std::uint32_t rating, float speed) {
            KelHose h(id, std::string("TOOL.") + id, cost == 0, cost);
            h._rating = rating;
            h._particleStartSpeed = speed;
            return h;
        };
        const auto toy = [](const char* id, std::int32_t cost, std::uint32_t rating, float speed) {
            KelToy t(id, std::string("TOOL.") + id, cost == 0, cost);
            t._rating = rating;
            t._minigameSpeed = speed;
            return t;
        };
        minigames->CleanBrooms = {broom("BroomBasic", 0, 1, 0.08f), broom("BroomSoft", 40, 2, 0.1f),
                                  broom("BroomMagic", 120, 3, 0.12f)};
        minigames->WashHoses = {hose("HoseBasic", 0, 1, 4.2f), hose("HoseFoam", 40, 2, 4.8f),
                                hose("HoseRainbow", 120, 3, 5.4f)};
        minigames->BallToys = {toy("BallBasic", 0, 1, 1.f), toy("BallTennis", 40, 2, 1.25f),
                               toy("BallGlow", 120, 3, 1.5f)};
        minigames->startDefaultCleanBroomId = "BroomBasic";
        minigames->startDefaultHoseId = "HoseBasic";
        minigames->startDefaultBallId = "BallBasic";

        // Fallback bowls: a dish with a content disc that sinks as the animal eats.
        const auto bowlTemplate = [](std::string name, engine::Color color, float size) {
            return [name, color, size](GameObject* parent) {
                GameObject* object = GameObject::create(name, parent);
                auto* dish = object->addComponent<engine::Renderer>();
                dish->setSize({size, size * 0.4f, size});
                dish->setCenter({0.f, size * 0.2f, 0.f});
                dish->setSharedMaterial(0, engine::Material::make(engine::Material(name, {0.85f, 0.85f, 0.9f, 1.f})));
                GameObject* content = GameObject::create("Content", object);
                auto* fill = content->addComponent<engine::Renderer>();
                fill->setSize({size * 0.85f, 0.02f, size * 0.85f});
                fill->setSharedMaterial(0, engine::Material::make(engine::Material(name + "Content", color)));
                auto* bowl = object->addComponent<KelBowl>();
                bowl->_minBowlContentHeight = 0.02f;
                bowl->_maxBowlContentHeight = size * 0.35f;
                bowl->BowlContent = content;
                GameObject::create("Particles", object)->addComponent<KelParticleSystem>();
                return object;
            };
        };
        struct BowlKind {
            MinigameType type;
            const char* name;
            engine::Color content;
            const char* sprite;
        };
        const BowlKind bowls[] = {
            {MinigameType::Food, "FoodBowl", {0.55f, 0.35f, 0.2f, 1.f}, "BowlFood"},
            {MinigameType::Water, "WaterBowl", {0.35f, 0.6f, 0.9f, 1.f}, "BowlWater"},
            {MinigameType::Snack, "SnackBowl", {0.8f, 0.55f, 0.3f, 1.f}, "BowlSnack"},
            {MinigameType::Medicine, "MedicineBowl", {0.9f, 0.4f, 0.5f, 1.f}, "BowlMedicine"},
        };
        for (const BowlKind& kind : bowls) {
            KelMinigameBowlSettings::BowlSettings record;
            record.DefaultBowl = bowlTemplate(kind.name, kind.content, 0.22f);
            record.PremiumBowl = bowlTemplate(std::string("Premium") + kind.name, kind.content, 0.26f);
            record.DefaultBowlSprite = kind.sprite;
            record.PremiumBowlSprite = std::string(kind.sprite) + "Premium";
            minigames->bowlSettings.FallbackBowlSettings[kind.type] = std::move(record);
        }
        minigames->heartParticleEffectPrefab = [](GameObject* parent) {
            GameObject* hearts = GameObject::create("HeartParticles", parent);
            hearts->addComponent<KelParticleSystem>()->Play();
            return hearts;
        };
    }
    // <<< minigame controller

    // The interface comes last: it refers to the controllers above.
    MainUIBuilder::Build(*gm);
}
