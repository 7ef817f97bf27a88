#pragma once
#include <functional>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "game/animals/KelAnimalSo.h"
#include "game/rescue/catch/CatchMinigameResult.h"
#include "game/rescue/catch/KelCatchAnimalSceneSo.h"

class CatchMinigameAnimalFactory;
class CatchMinigameSnackController;
class CatchMinigameUIGame;
class CatchMinigameTutorial;
class CatchMinigameAnimal;
class CatchMinigameAudioController;
class KelSnackSo;

// Runs one catch scene for the shelter's catch manager: has the pet made, hears how the scene
// ends and publishes one CatchMinigameFinishEvent with the result.
class CatchMinigameSceneController : public engine::Component {
public:
    /// The scene this controller runs.
    KelCatchAnimalSceneSo SceneSo;
    CatchMinigameAnimalFactory* catchMinigameAnimalFactory = nullptr;
    CatchMinigameSnackController* snackController = nullptr;
    CatchMinigameUIGame* catchMinigameUIGame = nullptr;
    CatchMinigameTutorial* catchMinigameTutorial = nullptr;
    CatchMinigameAudioController* catchMinigameAudioController = nullptr;

    /// Called by the snack buttons' relays: the player lacked money for a snack / bought one.
    engine::Signal<> noCashForBuySnack;
    engine::Signal<const KelSnackSo&> boughtSnack;

    /// Sets the scene up for one pet, once: the pet made with its coat, the scene's events heard,
    /// the snack controller started, the ambient sound played. `noCash` and `bought` are called back.
    void PrepareMinigame(const KelAnimalSo::Template& modelTemplate, engine::MaterialPtr coat,
                         std::function<void()> noCash, std::function<void(const KelSnackSo&)> bought);
    /// The same with the shelter controller's own callbacks, raised for as long as they exist.
    void PrepareMinigame(const KelAnimalSo::Template& modelTemplate, engine::MaterialPtr coat, engine::Signal<>& noCash,
                         engine::Signal<const KelSnackSo&>& bought);
    /// The pet (nullptr before PrepareMinigame or once gone).
    CatchMinigameAnimal* Animal() const { return animal.get(); }
    const CatchMinigameResult& Result() const { return catchMinigameResult; }
    /// The finish event was published.
    bool Finished() const { return finished; }

protected:
    void onDestroy() override;

private:
    void Finish();
    engine::Ref<CatchMinigameAnimal> animal;
    CatchMinigameResult catchMinigameResult;
    bool prepared = false, finished = false;
    std::function<void()> noCashCallback;
    std::function<void(const KelSnackSo&)> boughtCallback;
    std::vector<engine::ScopedConnection> connections;
};
