/*
 * Sets up one catch scene for a given pet and turns the way it ends into a single published
 * result. PrepareMinigame creates the pet and connects to the signals of the pet, the exit button
 * and the snack buttons. Caught and RunnedAway fill in the result and call Finish, which publishes
 * it once. Snack purchases and lack of money are passed on through this object's own signals and
 * then the caller's callbacks.
 */
#include "game/rescue/catch/CatchMinigameSceneController.h"

#include "engine/core/messenger.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelGameManager.h"
#include "game/rescue/catch/CatchMinigameAnimal.h"
#include "game/rescue/catch/CatchMinigameAnimalFactory.h"
#include "game/rescue/catch/CatchMinigameAudioController.h"
#include "game/rescue/catch/CatchMinigameFinishEvent.h"
#include "game/rescue/catch/CatchMinigameSnackButton.h"
#include "game/rescue/catch/CatchMinigameSnackController.h"
#include "game/rescue/catch/CatchMinigameTutorial.h"
#include "game/rescue/catch/CatchMinigameUIGame.h"

namespace {
// Null when there is no game manager, so callers test the result before playing a sound.
KelAudioController* Audio() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->audioController : nullptr;
}
}  // namespace

void CatchMinigameSceneController::PrepareMinigame(const KelAnimalSo::Template& modelTemplate, engine::MaterialPtr coat,
                                                   std::function<void()> noCash,
                                                   std::function<void(const KelSnackSo&)> bought) {
    // A second call would create another pet and connect the buttons twice, so it is ignored.
    if (prepared) return;
    prepared = true;
    noCashCallback = std::move(noCash);
    boughtCallback = std::move(bought);
    catchMinigameResult = CatchMinigameResult{};
    connections.clear();
    if (catchMinigameAnimalFactory) animal = catchMinigameAnimalFactory->Create(modelTemplate, coat);
    if (CatchMinigameAnimal* pet = animal.get()) {
        connections.emplace_back(pet->Caught.connect([this] {
            KelAudioController* audio = Audio();
            if (audio && catchMinigameAudioController) audio->PlaySFX(catchMinigameAudioController->SuccessSoundSo);
            // Set before Finish, which publishes a copy of the result as it stands at that moment.
            catchMinigameResult.IsSuccess = true;
            Finish();
        }));
        // PlayerExited is left as it is: the exit button only marks the result, and when the pet
        // then runs away the event carries both IsSuccess false and PlayerExited true.
        connections.emplace_back(pet->RunnedAway.connect([this] {
            catchMinigameResult.IsSuccess = false;
            Finish();
        }));
    }
    if (catchMinigameUIGame)
        connections.emplace_back(catchMinigameUIGame->ExitButtonClicked.connect([this] { catchMinigameResult.PlayerExited = true; }));
    if (catchMinigameTutorial)
        for (CatchMinigameSnackButton* button : catchMinigameTutorial->SnackButtonsArray()) {
            connections.emplace_back(button->NoCashForBuySnack.connect([this] {
                noCashForBuySnack.emit();
                if (noCashCallback) noCashCallback();
            }));
            connections.emplace_back(button->BoughtSnack.connect([this](const KelSnackSo& snack) {
                boughtSnack.emit(snack);
                if (boughtCallback) boughtCallback(snack);
            }));
        }
    if (snackController) snackController->Init();
    if (catchMinigameAudioController) {
        // A scene id with no entry in the table simply plays no ambient sound.
        const auto it = catchMinigameAudioController->AmbientByScene.find(SceneSo.Id);
        if (it != catchMinigameAudioController->AmbientByScene.end())
            if (KelAudioController* audio = Audio()) audio->PlaySFX(it->second);
    }
}

void CatchMinigameSceneController::PrepareMinigame(const KelAnimalSo::Template& modelTemplate, engine::MaterialPtr coat,
                                                   engine::Signal<>& noCash, engine::Signal<const KelSnackSo&>& bought) {
    // A connection of our own tells whether the signal still exists when the scene calls it back.
    const engine::Connection noCashAlive = noCash.connect([] {});
    const engine::Connection boughtAlive = bought.connect([](const KelSnackSo&) {});
    // The callbacks hold the signals by reference, so each checks its probe connection before
    // touching the signal.
    PrepareMinigame(
        modelTemplate, std::move(coat),
        [&noCash, noCashAlive] {
            if (noCashAlive.connected()) noCash.emit();
        },
        [&bought, boughtAlive](const KelSnackSo& snack) {
            if (boughtAlive.connected()) bought.emit(snack);
        });
    // They end with the scene.
    connections.emplace_back(noCashAlive);
    connections.emplace_back(boughtAlive);
}

void CatchMinigameSceneController::Finish() {
    // The first ending wins; a later Caught or RunnedAway publishes nothing more.
    if (finished) return;
    finished = true;
    engine::Messenger::global().publish(CatchMinigameFinishEvent{catchMinigameResult});
}

void CatchMinigameSceneController::onDestroy() {
    // Disconnected before the pet is destroyed, so that nothing it emits on the way out reaches
    // this controller.
    connections.clear();
    if (CatchMinigameAnimal* pet = animal.get()) engine::Destroy(&pet->gameObject());
}
