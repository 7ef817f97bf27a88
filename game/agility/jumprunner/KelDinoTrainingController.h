#pragma once
#include <functional>
#include <string>
#include <memory>
#include <vector>

#include "engine/core/messenger.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/agility/jumprunner/KelDinoTrainingControllerSettings.h"
#include "game/agility/jumprunner/KelDinoTrainingPlayerAnimalData.h"
#include "game/core/AdditiveSceneVisit.h"

class KelAnimal;
class KelDinoTrainingSceneController;

// The jump-runner training as the shelter sees it: the entry confirmation with its price, the
// trip into the "KelDinoTraining" scene with the animal's record, and, when the scene publishes its
// exit event, the gain applied to the animal and the player back on the animal's details.
class KelDinoTrainingController : public engine::Component {
public:
    /// Published by the training scene when the player leaves it.
    struct DinoTrainingSceneExitEvent {};

    /// True from the start of the scene load until the unload's covering has opened (the audio controller reads it).
    bool IsDinoTrainingActive = false;
    static constexpr const char* DinoTrainingSceneName = "KelDinoTraining";
    /// The trip into the scene and back behind the scene transition.
    AdditiveSceneVisit sceneTransition{DinoTrainingSceneName};
    /// Main-scene objects switched off while the scene is open.
    std::vector<engine::Ref<engine::GameObject>> objectsToDisableWhenLoadScene;
    /// The shelter's animals and the parked car, switched with the listed objects (set by the main scene).
    std::function<void(bool active)> setActiveShelterAnimalsAndCar;
    /// Whether the agility tutorial chain is being played (set by the main scene; none: never).
    std::function<bool()> isAgilityTutorialActive;
    KelDinoTrainingControllerSettings settings;
    /// The record of the animal in training: set at a paid entry, cleared when the result is applied.
    std::shared_ptr<KelDinoTrainingPlayerAnimalData> currentDinoTrainingPlayerAnimalData;
    /// The animal for which the confirmation was last shown; kept after the training.
    engine::Ref<KelAnimal> trainingAnimal;
    /// Runs once after the scene has been unloaded.
    std::function<void()> onExitAction;
    /// Raised when a training scene load starts.
    engine::Signal<> DinoTrainingStart;
    /// Raised by the scene when a run ends (true: won).
    engine::Signal<bool> DinoTrainingEnd;
    /// Raised by the scene when the player has earned another try.
    engine::Signal<> DinoTrainingTryAgain;

    const KelDinoTrainingControllerSettings& Settings() const { return settings; }
    /// Remembers the animal and shows the confirmation with the training's price.
    void ShowGoToDinoTrainingView(KelAnimal* animal);
    /// The confirmation's confirm with the price it shows: pays it and loads the scene for the animal.
    void GoToDinoTrainingViewConfirmClicked(int price);
    /// The confirmation's cancel: back to the previous screen.
    void GoToDinoTrainingViewCancelClicked();
    /// Loads the scene for the record; the developer page calls it with a record made without an animal.
    void LoadDinoTraining(std::shared_ptr<KelDinoTrainingPlayerAnimalData> playerAnimalData, bool withTutorial,
                          std::function<void()> onExitAction);
    /// Switches the listed objects, the parked car and the shelter's animals on or off.
    void SetActiveMainSceneObjects(bool value);
    /// The scene's controller while the scene is open, else nullptr.
    KelDinoTrainingSceneController* SceneController() const;

protected:
    void start() override;
    void onDestroy() override;

private:
    void UnloadTraining();
    void LoadFailed(const std::string& why);
    /// Gold paid for the entry under way, given back when the scene cannot be entered.
    int paidPrice_ = 0;
    engine::Subscription exitSubscription_;
    engine::Ref<KelDinoTrainingSceneController> scene_;
};
