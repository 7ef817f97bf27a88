#pragma once
#include <vector>

#include "engine/core/messenger.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
class RectTransform;
}
class CatchMinigameSnackController;
class CatchMinigameAnimal;
class CatchMinigameSnackButton;

// The hint hand of every catch game, shown once the player has been idle a moment: pulsing over
// the first two snack buttons while the pet waits, sliding down from the snack in hand to show the
// drag, and stroking the pet's back on the last stage with a marker above it. Also finds the
// snack buttons.
class CatchMinigameTutorial : public engine::Component {
public:
    engine::GameObject* TutorialHand = nullptr;
    /// The stroke marker; its first child is the drawn part.
    engine::GameObject* strokeWorldUI = nullptr;
    engine::GameObject* snackButtonsContainer = nullptr;
    engine::Camera* camera = nullptr;
    CatchMinigameSnackController* snackController = nullptr;

    /// The snack buttons below the container, in hierarchy order (found once).
    const std::vector<CatchMinigameSnackButton*>& SnackButtonsArray();
    void ShowStrokeWorldUI(bool instant);
    void HideStrokeWorldUI(bool instant);
    void UpdateStrokeWorldUI();
    bool Ready() const { return ready; }

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    engine::Routine GetReady();
    void ShowHand();
    void PlaceHand(engine::Vector2 screen);
    void HandOff();
    engine::Vector2 ScreenOf(engine::Vector3 world) const;
    CatchMinigameAnimal* animal = nullptr;
    bool ready = false;
    bool strokeWorldUIActive = false;
    bool buttonsFound = false;
    std::vector<CatchMinigameSnackButton*> snackButtons;
    double lastInputTime = 0;
    engine::Subscription prepared, petting, aiming, spawned;
};
