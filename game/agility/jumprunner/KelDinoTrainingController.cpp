#include "game/agility/jumprunner/KelDinoTrainingController.h"

#include "engine/core/log.h"
#include "game/agility/pen/KelAnimalChampionshipController.h"
#include "game/agility/jumprunner/KelDinoTrainingSceneController.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalModel.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"

namespace {
KelGameManager* Manager() { return KelGameManager::instance.get(); }
KelUIController* UI() {
    KelGameManager* gm = Manager();
    return gm ? gm->uiController : nullptr;
}
}  // namespace

void KelDinoTrainingController::start() {
    exitSubscription_ = engine::Messenger::global().subscribe<DinoTrainingSceneExitEvent>(
        [this](const DinoTrainingSceneExitEvent&) { UnloadTraining(); });
    sceneTransition.main.setObjectsActive = [this](bool active) {
        SetActiveMainSceneObjects(active);
        KelGameManager* gm = Manager();
        if (!active && gm && gm->audioController) gm->audioController->PlayRandomAgilityMusic();
    };
}

void KelDinoTrainingController::onDestroy() {
    exitSubscription_.reset();
    // The shelter goes with this component: its objects need not (and cannot) be switched back.
    sceneTransition.main.setObjectsActive = nullptr;
}

KelDinoTrainingSceneController* KelDinoTrainingController::SceneController() const { return scene_.get(); }

void KelDinoTrainingController::ShowGoToDinoTrainingView(KelAnimal* animal) {
    trainingAnimal = engine::Ref<KelAnimal>(animal);
    if (KelUIController* ui = UI())
        ui->ShowGoToDinoTrainingView(
            settings.TrainGoldCoinsCost, [this] { GoToDinoTrainingViewCancelClicked(); },
            [this](int price) { GoToDinoTrainingViewConfirmClicked(price); });
}

void KelDinoTrainingController::GoToDinoTrainingViewCancelClicked() {
    KelGameManager* gm = Manager();
    if (gm && gm->audioController) gm->audioController->PlayUIClick();
    if (KelUIController* ui = UI()) ui->BackFromGoToDinoTrainingView();
}

void KelDinoTrainingController::GoToDinoTrainingViewConfirmClicked(int price) {
    KelGameManager* gm = Manager();
    if (gm && gm->audioController) gm->audioController->PlayUIClick();
    // One training at a time: a second press while the scene loads pays nothing.
    if (!trainingAnimal || IsDinoTrainingActive) return;
    if (!KelGameManager::PayGoldCoins(price, true)) return;
    paidPrice_ = price;
    // The confirmation closes now: once the scene is in, the main interface is off and could not close it.
    if (KelUIController* ui = UI()) {
        ui->HideGoToDinoTrainingView();
        ui->BlockClicks();
    }
    currentDinoTrainingPlayerAnimalData = std::make_shared<KelDinoTrainingPlayerAnimalData>(*trainingAnimal);
    const bool withTutorial = isAgilityTutorialActive && isAgilityTutorialActive();
    engine::Ref<KelAnimal> animal = trainingAnimal;
    LoadDinoTraining(currentDinoTrainingPlayerAnimalData, withTutorial, [animal] {
        if (KelUIController* ui = UI(); ui && animal) ui->ShowChampionshipAnimalDetails(animal.get());
    });
}

void KelDinoTrainingController::LoadDinoTraining(std::shared_ptr<KelDinoTrainingPlayerAnimalData> record,
                                                 bool withTutorial, std::function<void()> exitAction) {
    if (IsDinoTrainingActive && sceneTransition.busy()) return;
    onExitAction = std::move(exitAction);
    IsDinoTrainingActive = true;
    const bool started = sceneTransition.Enter<KelDinoTrainingSceneController>(
        [this, record, withTutorial](KelDinoTrainingSceneController& scene) {
            if (KelUIController* ui = UI()) {
                ui->HideGoToDinoTrainingView();
                ui->UnblockClicks();
            }
            paidPrice_ = 0;
            scene_ = engine::Ref<KelDinoTrainingSceneController>(&scene);
            scene.OnSceneLoaded(record, settings, withTutorial);
        },
        [this](const std::string& why) { LoadFailed(why); });
    if (!started) {
        LoadFailed("another scene is being entered or left");
        return;
    }
    DinoTrainingStart.emit();
}

// The scene could not be entered: the shelter is back as it was, and so is the price.
void KelDinoTrainingController::LoadFailed(const std::string& why) {
    engine::Log::error("The training could not start: " + why);
    if (paidPrice_ > 0) KelGameManager::AddGoldCoins(static_cast<std::uint32_t>(paidPrice_));
    paidPrice_ = 0;
    currentDinoTrainingPlayerAnimalData.reset();
    onExitAction = nullptr;
    IsDinoTrainingActive = false;
    scene_ = nullptr;
    if (KelUIController* ui = UI()) ui->UnblockClicks();
}

void KelDinoTrainingController::SetActiveMainSceneObjects(bool value) {
    for (const auto& o : objectsToDisableWhenLoadScene)
        if (o) o->setActive(value);
    if (setActiveShelterAnimalsAndCar) setActiveShelterAnimalsAndCar(value);
}

void KelDinoTrainingController::UnloadTraining() {
    // The gain of every run is applied once, and only for a shelter animal's own entry (a developer
    // run has no record and changes no animal).
    if (trainingAnimal && currentDinoTrainingPlayerAnimalData && trainingAnimal->MyModel &&
        trainingAnimal->MyModel->MyChampionshipController)
        trainingAnimal->MyModel->MyChampionshipController->RegisterTrainingCompleted(*currentDinoTrainingPlayerAnimalData);
    currentDinoTrainingPlayerAnimalData.reset();
    const bool left = sceneTransition.Leave(
        [this] {
            KelGameManager* gm = Manager();
            // The details camera frames the animal the exit action shows; a developer run goes back to where it was.
            if (onExitAction && gm && gm->cameraController) gm->cameraController->TurnOnAnimalDetailsCamera();
            if (gm && gm->audioController) gm->audioController->PlayRandomMusic();
            std::function<void()> action = std::move(onExitAction);
            onExitAction = nullptr;
            if (action) action();
        },
        [this] {
            IsDinoTrainingActive = false;
            scene_ = nullptr;
        });
    if (!left && !sceneTransition.busy()) {
        IsDinoTrainingActive = false;
        scene_ = nullptr;
    }
}
